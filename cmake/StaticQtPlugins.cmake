# A program linked to a static Qt carries only the plugins it names: the
# Windows platform, the offscreen and minimal platforms for runs without a
# desktop, and JPEG pictures (BMP is built into Qt Gui).
#   drib_import_qt_plugins(<target>)
# Does nothing with a shared Qt, which loads its plugins at run time.
function(drib_import_qt_plugins target)
  find_package(Qt6 REQUIRED COMPONENTS Gui)
  get_target_property(qt_core_type Qt6::Core TYPE)
  if(NOT qt_core_type STREQUAL "STATIC_LIBRARY")
    return()
  endif()
  set(plugins Qt6::QOffscreenIntegrationPlugin Qt6::QMinimalIntegrationPlugin Qt6::QJpegPlugin)
  if(WIN32)
    list(APPEND plugins Qt6::QWindowsIntegrationPlugin)
  endif()
  qt_import_plugins(${target} INCLUDE ${plugins})
endfunction()
