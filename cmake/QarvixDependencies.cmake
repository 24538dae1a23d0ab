# Finds every dependency and stops the configure step with the Debian package
# to install when one is missing.
find_package(PkgConfig QUIET)
if(NOT PKG_CONFIG_FOUND)
  message(FATAL_ERROR "pkg-config not found: install the Debian package 'pkg-config' (or run scripts/install-deps.sh)")
endif()

macro(qarvix_require_qt component package)
  find_package(Qt5 5.15 QUIET COMPONENTS ${component})
  if(NOT Qt5${component}_FOUND)
    message(FATAL_ERROR "Qt5 ${component} not found: install the Debian package '${package}' (or run scripts/install-deps.sh)")
  endif()
endmacro()

qarvix_require_qt(Core qtbase5-dev)
qarvix_require_qt(Gui qtbase5-dev)
qarvix_require_qt(Widgets qtbase5-dev)
qarvix_require_qt(Network qtbase5-dev)
qarvix_require_qt(Test qtbase5-dev)
qarvix_require_qt(Multimedia qtmultimedia5-dev)
qarvix_require_qt(LinguistTools qttools5-dev)

macro(qarvix_require_pkg name module package)
  pkg_check_modules(${name} QUIET IMPORTED_TARGET ${module})
  if(NOT ${name}_FOUND)
    message(FATAL_ERROR "${module} not found: install the Debian package '${package}' (or run scripts/install-deps.sh)")
  endif()
endmacro()

qarvix_require_pkg(TINYXML tinyxml libtinyxml-dev)
qarvix_require_pkg(HIDAPI hidapi-hidraw libhidapi-dev)
qarvix_require_pkg(UDEV libudev libudev-dev)
qarvix_require_pkg(XTST xtst libxtst-dev)
qarvix_require_pkg(X11 x11 libx11-dev)

find_program(LRELEASE_EXECUTABLE lrelease)
if(NOT LRELEASE_EXECUTABLE)
  message(FATAL_ERROR "lrelease not found: install the Debian package 'qttools5-dev-tools' (or run scripts/install-deps.sh)")
endif()
