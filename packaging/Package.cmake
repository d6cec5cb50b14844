# The Debian package: "cpack -G DEB" in the build folder writes pelbrook_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME pelbrook)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pelbrook developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "unit conversion utility with 80-bit precision")
set(CPACK_PACKAGE_DESCRIPTION [[Pelbrook converts values between 613 units in 21 measurement categories,
from acceleration to volume, in 80-bit extended arithmetic. Values may be
typed as expressions such as 4+1/12, and the command-line converter
pelbrook-convert converts single values or batches.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# Dependencies come from the libraries the programs link (dpkg-shlibdeps, from dpkg-dev);
# the SVG icon plug-in and the X11 platform plug-in come with the linked Qt SVG and Qt GUI.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
