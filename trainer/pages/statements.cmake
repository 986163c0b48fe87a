# The statements' texts, compiled into the trainer; included by trainer/CMakeLists.txt.
set(statement_files)
foreach(task RANGE 1 36)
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
