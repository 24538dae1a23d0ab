# Sanitizer and fuzzing builds. Each goes to a build folder of its own and
# instruments every target built there; build only the targets you need
# (scripts/test.sh builds the libraries with parsers and threads and their
# tests):
#
#   -DQARVIX_ASAN=ON   AddressSanitizer + UndefinedBehaviorSanitizer
#   -DQARVIX_TSAN=ON   ThreadSanitizer, on every target: the transport, the
#                      light tickers and the macro player run threads
#   -DQARVIX_FUZZ=ON   the libFuzzer targets of tests/fuzz, with the code
#                      under test built with coverage, ASan and UBSan;
#                      needs clang (CMAKE_CXX_COMPILER=clang++)
#
# Run-time options for the tests are in scripts/test.sh; suppressions in
# tests/sanitizers/.

option(QARVIX_ASAN "Build everything with -fsanitize=address,undefined" OFF)
option(QARVIX_TSAN "Build everything with -fsanitize=thread" OFF)
option(QARVIX_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(QARVIX_TSAN AND (QARVIX_ASAN OR QARVIX_FUZZ))
  message(FATAL_ERROR "QARVIX_TSAN cannot be combined with QARVIX_ASAN or QARVIX_FUZZ: use separate build folders")
endif()

if(QARVIX_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "QARVIX_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ "
                      "(Debian packages clang-14 libclang-rt-14-dev)")
endif()

# The time limit of each test (qarvix_add_test) is multiplied by this. The
# limits fit the optimised build; an instrumented one runs several times
# slower (the ASan build is not optimised at all), and its tests run beside
# each other on machines that other builds keep busy.
if(QARVIX_ASAN OR QARVIX_TSAN)
  set(QARVIX_TEST_TIMEOUT_SCALE 3)
else()
  set(QARVIX_TEST_TIMEOUT_SCALE 1)
endif()

set(QARVIX_SANITIZER_FLAGS "")
if(QARVIX_ASAN OR QARVIX_FUZZ)
  # Every undefined-behaviour finding stops the program, so a test fails on it.
  # -fno-sanitize=vptr: Qt's moc casts are not covered by RTTI in the
  # system's (uninstrumented) Qt libraries.
  list(APPEND QARVIX_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
       -fno-sanitize=vptr -fno-omit-frame-pointer)
endif()
if(QARVIX_TSAN)
  list(APPEND QARVIX_SANITIZER_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
endif()
if(QARVIX_SANITIZER_FLAGS)
  add_compile_options(${QARVIX_SANITIZER_FLAGS})
  add_link_options(${QARVIX_SANITIZER_FLAGS})
endif()
if(QARVIX_FUZZ)
  # Coverage for the fuzzer in every library; the fuzz executables add
  # -fsanitize=fuzzer themselves (tests/fuzz/CMakeLists.txt).
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
