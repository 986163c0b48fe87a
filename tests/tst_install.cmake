# Installs the build into a fresh prefix and checks that a Linux desktop finds the program:
# the program, its desktop entry and the icon that the entry names, each where it belongs,
# no expr in bin/ to shadow coreutils' one, and (tst_install_window.sh) a real start of the
# program that the entry's Exec names, whose window the entry's StartupWMClass matches.
#   cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<source> -DPREFIX=<empty dir> [-DCONFIG=<cfg>] -P tst_install.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR SOURCE_DIR PREFIX)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
unset(ENV{DESTDIR}) # a DESTDIR in the caller's environment would move everything elsewhere
set(config_args)
if(CONFIG)
  set(config_args --config "${CONFIG}")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" ${config_args}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

include(GNUInstallDirs)
set(bindir "${PREFIX}/${CMAKE_INSTALL_BINDIR}")
set(program "${bindir}/expr-trainer")
set(entry "${PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/org.exprtrainer.expr.desktop")
set(icon "${PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps/org.exprtrainer.expr.png")

set(failures)
foreach(file program entry icon)
  if(NOT EXISTS "${${file}}")
    list(APPEND failures "missing: ${${file}}")
  endif()
endforeach()

function(expect_same installed source)
  if(EXISTS "${installed}")
    file(SHA256 "${installed}" a)
    file(SHA256 "${source}" b)
    if(NOT a STREQUAL b)
      set(failures ${failures} "${installed} differs from ${source}" PARENT_SCOPE)
    endif()
  endif()
endfunction()
# coreutils has /usr/bin/expr: a file of that name in bin/ would shadow it.
if(EXISTS "${bindir}/expr")
  list(APPEND failures "${bindir}/expr would shadow the system's expr")
endif()

expect_same("${icon}" "${SOURCE_DIR}/trainer/images/expr.png")
expect_same("${entry}" "${SOURCE_DIR}/trainer/images/org.exprtrainer.expr.desktop")

# The entry must name the installed icon; the desktop looks the icon up by that name in
# the theme, so the names have to agree exactly.
if(EXISTS "${entry}")
  file(STRINGS "${entry}" lines ENCODING UTF-8)
  if(NOT "Icon=org.exprtrainer.expr" IN_LIST lines)
    list(APPEND failures "the desktop entry lacks the line Icon=org.exprtrainer.expr")
  endif()

  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  if(NOT DESKTOP_FILE_VALIDATE)
    message(FATAL_ERROR "desktop-file-validate not found (Debian package desktop-file-utils; scripts/test installs it)")
  endif()
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${entry}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR output MATCHES "error|warning")
    list(APPEND failures "desktop-file-validate:\n${output}")
  endif()

  # The script bounds its own waits well within this timeout, which is only the last guard.
  execute_process(COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/tst_install_window.sh" "${bindir}" "${entry}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 90)
  if(result EQUAL 0)
    message(STATUS "${output}")
  else()
    list(APPEND failures "starting the installed program (${result}):\n${output}")
  endif()
endif()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "installed and found: ${program}, ${entry}, ${icon}")
