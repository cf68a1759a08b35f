# What `cmake --install` lays out, the way a game packaged by Debian does: the command, a menu
# entry with its icon, AppStream metadata, a manual page, the licences. The game reads none of it
# when it runs; every file is for the desktop, the software centre or the player.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(data ${PROJECT_SOURCE_DIR}/data)

install(TARGETS blocktoe RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The desktop file carries the name the window reports (SDL takes it from the executable), so
# the desktop matches the open window to the entry and its icon.
install(FILES ${data}/blocktoe.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${data}/org.blocktoe.Blocktoe.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(${data}/blocktoe.6.in ${CMAKE_BINARY_DIR}/blocktoe.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/blocktoe.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The icon is drawn once as SVG; the PNGs the menus of older desktops want are rendered from it.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(icon_pngs)
foreach(size 16 24 32 48 64 128 256 512)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/blocktoe.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${data}/blocktoe.svg
    DEPENDS ${data}/blocktoe.svg
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${icons}/${size}x${size}/apps)
endforeach()
add_custom_target(blocktoe_icons ALL DEPENDS ${icon_pngs} COMMENT "Rendering the icon")
install(FILES ${data}/blocktoe.svg DESTINATION ${icons}/scalable/apps)

# The licences: ours, and that of every part of another project compiled into the executable,
# as the Debian package it came from states it. The fonts are the ones the renderer embeds, so
# their licences follow a change of font by themselves.
set(embedded_packages nlohmann-json3-dev "JSON for Modern C++: the preferences file")
if(BLOCKTOE_WINDOW)
  list(APPEND embedded_packages libstb-dev "stb single-file libraries: images and type")
endif()
get_property(fonts GLOBAL PROPERTY BLOCKTOE_EMBEDDED_FONTS)
foreach(font ${fonts})
  execute_process(COMMAND dpkg-query --search ${font} OUTPUT_VARIABLE owner
                  RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the font ${font} belongs to no Debian package, so its licence cannot "
                        "be installed with the game: choose a packaged font")
  endif()
  string(REGEX REPLACE ":.*" "" owner "${owner}")
  get_filename_component(name ${font} NAME)
  list(APPEND embedded_packages ${owner} "the font ${name}")
endforeach()

set(BLOCKTOE_EMBEDDED_LIST "")
while(embedded_packages)
  list(POP_FRONT embedded_packages package what)
  set(licence /usr/share/doc/${package}/copyright)
  if(NOT EXISTS ${licence})
    message(FATAL_ERROR "${licence} is missing: scripts/setup installs ${package}")
  endif()
  install(FILES ${licence} DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME ${package}.copyright)
  string(APPEND BLOCKTOE_EMBEDDED_LIST "  ${package}.copyright: ${what}\n")
endwhile()
file(READ ${PROJECT_SOURCE_DIR}/LICENSE BLOCKTOE_LICENSE_TEXT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
configure_file(${data}/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/copyright ${data}/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
