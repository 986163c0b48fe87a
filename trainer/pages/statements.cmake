# The statements' texts, compiled into the trainer; included by trainer/CMakeLists.txt.
# The number of tasks is kept once, in tasks.h.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/tasks.h task_count_line REGEX "taskCount *= *[0-9]+")
if(NOT task_count_line MATCHES "taskCount *= *([0-9]+)")
  message(FATAL_ERROR "trainer/tasks.h does not say how many tasks there are")
endif()
set(task_count ${CMAKE_MATCH_1})
set(statement_files)
foreach(task RANGE 1 ${task_count})
  string(LENGTH "${task}" digits)
  if(digits EQUAL 1)
    set(task "0${task}")
  endif()
  list(APPEND statement_files pages/statements/${task}.txt)
endforeach()
qt_add_resources(trainer statements
  PREFIX /statements
  BASE pages/statements
  FILES ${statement_files}
)
# Configure again when the number changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tasks.h)
