# qarvix_add_library(<name> SOURCES ... [LIBS ...])
# A static library of one src/ folder; its folder is its public include path.
function(qarvix_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/qarvix_pch.h)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# qarvix_add_test(<name> SOURCES ... [LIBS ...] [TIMEOUT seconds])
# A QtTest executable registered with CTest, run on the offscreen platform
# with its own home and data folders so it never touches the user's files.
function(qarvix_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QARVIX_TEST_TMP=${CMAKE_BINARY_DIR}/testtmp")
endfunction()
