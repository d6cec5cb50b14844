# The Debian packages: "cpack -G DEB" in the build folder writes
#   pelbrook-convert_<version>_<arch>.deb  the command-line converter, without Qt
#   pelbrook_<version>_<arch>.deb          the window, which depends on the converter
# <version> is the release's own for a checkout of its tag, else a development version that
# names the commit (packaging/PackageVersion.cmake).
set(CPACK_PACKAGE_NAME pelbrook)
set(CPACK_PACKAGE_VERSION ${PELBROOK_PACKAGE_VERSION})
set(CPACK_PACKAGE_CONTACT ${PELBROOK_MAINTAINER})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL converter)
if(TARGET pelbrook)
  list(APPEND CPACK_COMPONENTS_ALL window)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies come from the libraries each program links (dpkg-shlibdeps, from dpkg-dev);
# the SVG icon plug-in and the X11 platform plug-in come with the linked Qt SVG and Qt GUI.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# A component's CPACK_COMPONENT_<NAME>_DEPENDS becomes a dependency on that package, same version.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# Both programs open MPFR by its soname on first use (base/MpfrLibrary.cpp) rather than link
# it, so dpkg-shlibdeps cannot see it: named here, at least the version the build was made with.
set(PELBROOK_MPFR_DEPENDS "libmpfr6 (>= ${MPFR_VERSION})")

set(CPACK_DEBIAN_CONVERTER_PACKAGE_NAME pelbrook-convert)
set(CPACK_DEBIAN_CONVERTER_PACKAGE_DEPENDS ${PELBROOK_MPFR_DEPENDS})
set(CPACK_DEBIAN_CONVERTER_DESCRIPTION [[command-line unit converter with 80-bit precision
pelbrook-convert converts values between 613 units in 21 measurement
categories, from acceleration to volume, in 80-bit extended arithmetic.
Units go by name in international or US English, by enumerator or by
common symbols (m, ft, kg, degC, kWh); values may be expressions such as
4+1/12. It converts single values or batches of tab-separated lines, and
shows the chain of steps of a conversion, every unit of a category at
once, or a length in feet, inches and fractions.
.
This package holds the converter alone; the window is in the package
pelbrook.]])

set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME pelbrook)
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS ${PELBROOK_MPFR_DEPENDS})
set(CPACK_COMPONENT_WINDOW_DEPENDS converter)
# xdg-utils opens the Readme, What's New and the settings folder; qt6-wayland lets the window
# run on a Wayland desktop without the X11 compatibility layer.
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")
set(CPACK_DEBIAN_WINDOW_DESCRIPTION [[unit conversion utility with 80-bit precision
Pelbrook converts values between 613 units in 21 measurement categories,
from acceleration to volume, in 80-bit extended arithmetic. Type a value
or an expression such as 4+1/12, pick the two units, and read the result
after every keystroke, with 0 to 18 decimals. A popup calculator, a search
across every unit, and a table of the value in every unit of a category
come with it.
.
This package holds the window; it depends on the command-line converter,
pelbrook-convert.]])

include(CPack)
