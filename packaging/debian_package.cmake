# The Debian package: `cpack` in a build configured with
# ORVANDEL_DEBIAN_PACKAGE=ON (./package.sh does it all) writes
# orvandel_VERSION_ARCH.deb. The shared-library dependencies are computed by
# dpkg-shlibdeps; the fonts, the icon theme and Qt's translations (for its
# dialogs in the user's language) are what the files need beyond the
# libraries.

set(ORVANDEL_CONTACT "The Orvandel developers <developers@orvandel.org>")

install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
execute_process(COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/packaging/changelog COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvandel)
set(CPACK_PACKAGE_VENDOR "The Orvandel developers")
set(CPACK_PACKAGE_CONTACT "${ORVANDEL_CONTACT}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "explore regular polygons and the crossings of their diagonals")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, hicolor-icon-theme, qt6-translations-l10n")
# CPack puts the summary first and indents these lines by one space.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Orvandel draws a regular polygon of 3 to 60 corners with every edge and
diagonal, finds the points where diagonals cross and marks each with a dot
coloured by how many diagonals pass through it, and counts them in a
statistics panel. Lines of your own, a magnifier and saving the picture
come with it.

The package holds the window program orvandel and the command orvandel-cli,
which draws the same pictures and prints the same statistics without a
window.")
include(CPack)
