# `cmake --install` layout: the program in bin/, and on freedesktop systems its
# manual page, desktop entry, AppStream metadata and hicolor icons, the last
# three under one id. The Debian package installs exactly this tree.

include(GNUInstallDirs)

set(tavrelo_linux_dir "${PROJECT_SOURCE_DIR}/packaging/linux")
set(tavrelo_icons_dir "${PROJECT_SOURCE_DIR}/packaging/icons")

install(TARGETS Tavrelo
        RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
        BUNDLE DESTINATION .)

if(UNIX AND NOT APPLE)
  install(FILES "${tavrelo_linux_dir}/Tavrelo.1"
          DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  install(FILES "${tavrelo_linux_dir}/${TAVRELO_APP_ID}.desktop"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${tavrelo_linux_dir}/${TAVRELO_APP_ID}.metainfo.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
  foreach(size 16 32 48 64)
    install(FILES "${tavrelo_icons_dir}/tavrelo-${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME "${TAVRELO_APP_ID}.png")
  endforeach()
  install(FILES "${tavrelo_icons_dir}/tavrelo.svg"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
          RENAME "${TAVRELO_APP_ID}.svg")
endif()
