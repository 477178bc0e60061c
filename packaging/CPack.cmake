# The Debian package: `scripts/package.sh` (cpack -G DEB) writes dist/kelvane_<version>_<arch>.deb
# from a build configured with CMAKE_INSTALL_BINDIR=games, where Debian keeps games.
set(CPACK_GENERATOR DEB)
# Values reach CPack as written: the maintainer's quotes included.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME kelvane)
set(CPACK_PACKAGE_VENDOR "${KELVANE_ORGANISATION}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${KELVANE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "noughts and crosses with pictures, for one or two players")
set(CPACK_PACKAGE_DESCRIPTION
    "Kelvane is noughts and crosses on a 3 x 3 grid, played with pictures instead of
letters, in twelve picture styles from Naughts & Crosses to Cats & Dogs.
One player plays against the computer, which completes its own lines and
blocks the player's, or two players share the mouse. The first to fill a row,
a column or a diagonal wins.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_OUTPUT_FILE_PREFIX "${PROJECT_SOURCE_DIR}/dist")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KELVANE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KELVANE_WEB_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows need a display plugin and a font; neither shows up as a linked library.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# Sharp pieces on high-density screens come through Qt's svg image plugin, loaded only there;
# without it the pictures are shown enlarged. Japanese and Chinese need a CJK font, Arabic and
# Hebrew one with their letters: Qt falls back to them from the dialog font, else draws boxes.
# Qt's Wayland plugin lets the game run natively on a Wayland desktop instead of through its X
# compatibility server.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6, fonts-noto-cjk, fonts-dejavu-core, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
