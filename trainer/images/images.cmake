# The window icon and the picture, compiled into the trainer; included by trainer/CMakeLists.txt
# after the target expr exists. The images are made by make_images.py and committed, so the
# build needs nothing but the files themselves.
qt_add_resources(trainer images
  PREFIX /images
  BASE images
  FILES images/expr.png images/monkey.gif
)

# The program file carries the icon too, for Explorer and the taskbar.
if(WIN32)
  target_sources(expr PRIVATE images/expr.rc)
  set_source_files_properties(images/expr.rc PROPERTIES
    INCLUDE_DIRECTORIES ${CMAKE_CURRENT_LIST_DIR})
endif()

# A Linux desktop finds the program through its entry and takes the window's icon from the
# entry's Icon, so both go to the standard places of the menu and the hicolor icon theme.
if(UNIX AND NOT APPLE)
  install(FILES images/expr.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
    RENAME org.exprtrainer.expr.png)
  install(FILES images/org.exprtrainer.expr.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
