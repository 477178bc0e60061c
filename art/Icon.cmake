# kelvane_draw_icon(MODE OUTPUT COMMENT [SIZES...]): the game's icon (art/icon/), drawn from
# its drawing and its hand-made 32-pixel picture by the artwork baker at build time. MODE is
# the baker's --icon-raw, --icon-ico or --icon-png; OUTPUT the file it writes, or for
# --icon-png the folder that gets <size>.png for each of SIZES. Sets KELVANE_ICON_FILES to the
# files written.
function(kelvane_draw_icon mode output comment)
  set(svg ${PROJECT_SOURCE_DIR}/art/icon/kelvane.svg)
  set(xpm ${PROJECT_SOURCE_DIR}/art/icon/kelvane-32.xpm)
  if(mode STREQUAL "--icon-png")
    set(files ${ARGN})
    list(TRANSFORM files REPLACE "(.+)" "${output}/\\1.png")
    set(folder ${output})
  else()
    set(files ${output})
    get_filename_component(folder ${output} DIRECTORY)
  endif()
  add_custom_command(
    OUTPUT ${files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:kelvane_artbake> ${mode} ${output} ${svg} ${xpm} ${ARGN}
    DEPENDS kelvane_artbake ${svg} ${xpm}
    COMMENT "${comment}"
    VERBATIM)
  set(KELVANE_ICON_FILES ${files} PARENT_SCOPE)
endfunction()
