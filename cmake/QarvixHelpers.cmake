# The warnings every target of the project is compiled with: the program's
# libraries, the tools and the tests alike.
set(QARVIX_WARNINGS -Wall -Wextra)

# -DQARVIX_UNITY_LIBS=ON compiles each library's sources in batches of eight
# (the sanitizer and fuzz builds of scripts/test.sh use it: they are built
# once, from nothing, and a fifth faster so).
option(QARVIX_UNITY_LIBS "Build the libraries as unity builds" OFF)

# qarvix_add_library(<name> SOURCES ... [LIBS ...] [PCH <header> ...])
# A static library of one src/ folder; its folder is its public include path.
# PCH lists the library's own precompiled headers (such as <QtCore/QObject>):
# only what the library itself uses, so a lower floor never gets the headers
# of a higher one through its precompiled header. File-local helpers of one
# library's sources need names of their own (unity builds join the files).
function(qarvix_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PCH" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_PCH)
    target_precompile_headers(${name} PRIVATE ${ARG_PCH})
  endif()
  if(QARVIX_UNITY_LIBS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  target_compile_options(${name} PRIVATE ${QARVIX_WARNINGS})
endfunction()

# qarvix_forbid_widgets(<target>)
# Fails the build of the target when Qt Widgets is on its include path or in
# its compile definitions, directly or through anything it links: the store,
# the device link and the light engine must build without the widget toolkit.
function(qarvix_forbid_widgets target)
  set(props ${CMAKE_BINARY_DIR}/layercheck/${target}.txt)
  file(GENERATE OUTPUT ${props} CONTENT
    "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>\n$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>\n")
  add_custom_command(OUTPUT ${props}.ok
    COMMAND ${CMAKE_COMMAND} -DPROPS=${props} -DTARGET=${target}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckNoWidgets.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${props}.ok
    DEPENDS ${props} ${CMAKE_SOURCE_DIR}/cmake/CheckNoWidgets.cmake
    COMMENT "Checking that ${target} builds without Qt Widgets")
  add_custom_target(${target}_nowidgets DEPENDS ${props}.ok)
  add_dependencies(${target} ${target}_nowidgets)
endfunction()

# qarvix_test_environment(<test>)
# Runs a registered test on the offscreen platform in folders of its own
# under <build>/testtmp/<test>: HOME, XDG_CONFIG_HOME, XDG_DATA_HOME,
# XDG_CACHE_HOME, XDG_RUNTIME_DIR (mode 0700) and QARVIX_TEST_TMP, the root
# for anything else the test writes. A setup test, <test>.scratch (a CTest
# fixture the test requires), removes and creates them right before each
# run, so a run never sees an older one's files and different tests running
# in parallel share nothing. Two runs of the same test at once in one build
# folder (two ctest started side by side) do share them: the second one's
# setup empties the first one's folders under it, and each run's tests
# remove and write files the other counts on. Run a test again only once
# its previous run has ended.
function(qarvix_test_environment test)
  set(root ${CMAKE_BINARY_DIR}/testtmp/${test})
  add_test(NAME ${test}.scratch
    COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${PROJECT_SOURCE_DIR}/tests/support/scratchfolders.cmake)
  set_tests_properties(${test}.scratch PROPERTIES FIXTURES_SETUP ${test}.scratch)
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED ${test}.scratch)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
    QT_QPA_PLATFORM=offscreen
    QARVIX_TEST_TMP=${root}
    HOME=${root}/home
    XDG_CONFIG_HOME=${root}/config
    XDG_DATA_HOME=${root}/data
    XDG_CACHE_HOME=${root}/cache
    XDG_RUNTIME_DIR=${root}/runtime)
endfunction()

# qarvix_test_compile_settings(<target>)
# What every test and the tests' precompiled header (qarvix_testpch) compile
# with, so that all tests can reuse that header: the same Qt modules (hence
# the same Qt macros) and _REENTRANT, which some system libraries' flags
# define anyway. A test's own sources are not optimised (-O0 after the
# build type's flags): they compile in half the time, and what they test,
# the libraries, keeps the build type's optimisation.
function(qarvix_test_compile_settings target)
  target_link_libraries(${target} PRIVATE Qt5::Test Qt5::Widgets Qt5::Network)
  target_compile_options(${target} PRIVATE ${QARVIX_WARNINGS} -O0)
  target_compile_definitions(${target} PRIVATE _REENTRANT)
endfunction()

# qarvix_add_test(<name> SOURCES ... [LIBS ...] [TIMEOUT seconds])
# A QtTest executable registered with CTest, with the shared test support
# (tests/support), its precompiled header (qarvix_testpch) and the
# environment of qarvix_test_environment, so it never touches the user's
# files. TIMEOUT (300 s by default) is the limit in the optimised build; a
# sanitizer build multiplies it by QARVIX_TEST_TIMEOUT_SCALE
# (cmake/QarvixSanitizers.cmake).
function(qarvix_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY QARVIX_TEST_TARGETS ${name})
  target_link_libraries(${name} PRIVATE qarvix_testsupport ${ARG_LIBS})
  qarvix_test_compile_settings(${name})
  target_precompile_headers(${name} REUSE_FROM qarvix_testpch)
  # A test includes its own moc output, so the file AUTOMOC adds is empty:
  # without the precompiled header it compiles in a tenth of the time.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${name} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(QARVIX_TEST_TIMEOUT_SCALE)
    math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * ${QARVIX_TEST_TIMEOUT_SCALE}")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  qarvix_test_environment(${name})
endfunction()
