# Gives the program its icon: a Qt resource (":/icons/...") that the window sets
# as the application icon, and on Windows the .rc with the icon that Explorer and
# the taskbar show plus the manifest (themed common controls, no elevation).

set(TAVRELO_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")

function(tavrelo_add_app_resources target)
  # AUTORCC compiles the .qrc in the target's own directory, wherever this is called from.
  target_sources(${target} PRIVATE "${TAVRELO_PACKAGING_DIR}/tavrelo.qrc")
  set_target_properties(${target} PROPERTIES AUTORCC ON)

  if(WIN32)
    target_sources(${target} PRIVATE "${TAVRELO_PACKAGING_DIR}/windows/tavrelo.rc")
    if(MSVC)
      # The .rc already embeds our manifest; the linker's own would clash with it.
      target_link_options(${target} PRIVATE /MANIFEST:NO)
    endif()
  endif()
endfunction()
