# The Debian package: cpack -G DEB in the build folder. What Debian's own
# check (lintian) asks of a binary package: a machine-readable copyright
# file, a Debian changelog, stripped programs, compressed manual pages, a
# maintainer that can be written to and a Debian revision.
set(KELMO_RELEASE_DATE 2026-12-21 CACHE STRING "The release date of this version (YYYY-MM-DD)")
set(KELMO_MAINTAINER "The Kelmo authors <kelmo@users.noreply.github.com>" CACHE STRING
  "The package's maintainer, as Name <address>")
set(KELMO_DEB_REVISION 1 CACHE STRING "The package's Debian revision")

set(CPACK_PACKAGE_NAME kelmo)
set(CPACK_PACKAGE_VENDOR "The Kelmo authors")
set(CPACK_PACKAGE_CONTACT "${KELMO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "belt length around 2 to 10 pulleys (Japanese user interface)")
# Lines of at most 80 characters, as the control file wants them.
set(CPACK_PACKAGE_DESCRIPTION "Kelmo computes the length of a closed belt around 2 to 10 pulleys,
with open and crossed segments, refuses pulleys that touch or nest, draws
the pulleys and the belt, fills random clear layouts and writes DXF files.
Its belt design window fits belts, analyses the drive and exports it;
kelmo-belt runs the same geometry from the command line.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KELMO_DEB_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program needs beyond the libraries it links: the Japanese fonts,
# Qt's X11 platform plugin and its Japanese texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-ipafont-gothic, fonts-ipafont-mincho, qt6-qpa-plugins, qt6-translations-l10n")

# The Debian changelog goes into the package only (an installation by hand
# has the upstream one); it is added to the staged files before they are packed.
execute_process(COMMAND date -u -R -d "${KELMO_RELEASE_DATE} 12:00:00"
  OUTPUT_VARIABLE KELMO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
set(KELMO_DEB_VERSION ${PROJECT_VERSION}-${KELMO_DEB_REVISION})
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in
  ${PROJECT_BINARY_DIR}/packaging/changelog.Debian @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/deb_extras.cmake.in
  ${PROJECT_BINARY_DIR}/packaging/deb_extras.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/packaging/deb_extras.cmake)
include(CPack)
