# cmake -DPROPS=<file> -DTARGET=<name> -P CheckNoWidgets.cmake
# PROPS holds the target's evaluated include directories and compile
# definitions (written by qarvix_forbid_widgets); any sign of Qt Widgets in
# them fails the build.
file(READ "${PROPS}" props)
if(props MATCHES "QtWidgets" OR props MATCHES "QT_WIDGETS_LIB")
  message(FATAL_ERROR "${TARGET} has Qt Widgets on its include path or in its definitions; "
                      "the store, the device link and the light engine must not depend on the widget toolkit "
                      "(check what it links: ${PROPS})")
endif()
