# The Debian package, made by CPack from what cmake/install.cmake lays out (scripts/package
# builds it). Its dependencies are worked out by dpkg-shlibdeps from the libraries the
# executable links, so installing it brings exactly the runtime packages the game needs.
set(BLOCKTOE_PACKAGE_CONTACT "Blocktoe developers <blocktoe@example.org>" CACHE STRING
    "Maintainer of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME blocktoe)
set(CPACK_PACKAGE_VENDOR "Blocktoe developers")
set(CPACK_PACKAGE_CONTACT ${BLOCKTOE_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tic-tac-toe on nine blocks in 3D")
# Debian shows the description as it stands, so its lines are kept short here.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Tap one of nine blocks and your cross explodes into place in slow motion"
       "with a camera shake; the computer answers a second later; three in a row"
       "wins. Five themed arenas (classic, skull, western, winter, space) are"
       "unlocked with coins earned by beating the computer. Play against the"
       "computer or with two players on one device, in a portrait window or on"
       "the full screen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens EGL for the GL ES context only when the window opens, and the game opens libcurl at
# its first web request, both out of dpkg-shlibdeps' sight; Mesa's drivers, software ones among
# them, draw where no vendor driver is installed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libcurl4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libgl1-mesa-dri)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Debian keeps manual pages and changelogs compressed; a plain install keeps them readable.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/compress_docs.cmake)
include(CPack)
