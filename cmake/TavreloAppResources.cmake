# Gives the program its icon: the raw RGBA pixels of each size as Qt resources
# (":/icons/tavrelo-<size>.rgba") in the window library, which sets them as the
# application icon, and on Windows the executable's .rc with the icon that
# Explorer and the taskbar show, the version resource, and the manifest (themed
# common controls, per-monitor DPI awareness, no elevation), and the
# installer's identity (installer-identity.nsh), which says the same.

set(TAVRELO_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")
set(TAVRELO_COMPANY "The Tavrelo developers")
# The year of the build (SOURCE_DATE_EPOCH's, where it is set).
string(TIMESTAMP TAVRELO_BUILD_YEAR "%Y" UTC)
set(TAVRELO_COPYRIGHT "Copyright (c) 2012-${TAVRELO_BUILD_YEAR} ${TAVRELO_COMPANY}")

function(tavrelo_add_app_resources executable window_library)
  # A static library's resources go into an object library that every program
  # linking it takes whole, so the tests see the same icons as the program.
  # Raw pixels, stored uncompressed, so that the window reads them in place.
  qt_add_resources(${window_library} tavrelo_icons
    PREFIX /icons
    BASE "${TAVRELO_PACKAGING_DIR}/icons"
    OPTIONS --no-compress
    FILES "${TAVRELO_PACKAGING_DIR}/icons/tavrelo-16.rgba" "${TAVRELO_PACKAGING_DIR}/icons/tavrelo-32.rgba"
          "${TAVRELO_PACKAGING_DIR}/icons/tavrelo-48.rgba" "${TAVRELO_PACKAGING_DIR}/icons/tavrelo-64.rgba")

  if(WIN32)
    configure_file("${TAVRELO_PACKAGING_DIR}/windows/tavrelo.rc.in" "${CMAKE_CURRENT_BINARY_DIR}/tavrelo.rc" @ONLY)
    configure_file("${TAVRELO_PACKAGING_DIR}/windows/installer-identity.nsh.in"
                   "${CMAKE_CURRENT_BINARY_DIR}/installer-identity.nsh" @ONLY)
    target_sources(${executable} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/tavrelo.rc")
    if(MSVC)
      # The .rc already embeds our manifest; the linker's own would clash with it.
      target_link_options(${executable} PRIVATE /MANIFEST:NO)
    endif()
  endif()
endfunction()
