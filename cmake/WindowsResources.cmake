# The Windows resources of a program: the program icon (resources/
# dribbledesk.ico), which Explorer shows and Qt takes as the windows' default
# icon (IDI_ICON1), and the version information of the file's properties.
#   drib_add_windows_resources(<target> "<description>")
# Does nothing when building for another system.
function(drib_add_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  enable_language(RC)
  set(DRIB_RC_NAME ${target})
  set(DRIB_RC_DESCRIPTION "${description}")
  set(DRIB_RC_ICON ${PROJECT_SOURCE_DIR}/resources/dribbledesk.ico)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS ${DRIB_RC_ICON})
endfunction()
