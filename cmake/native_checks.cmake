# Native build: unit tests under sanitizers, benchmarks and fuzz targets.
option(SUBLIRA_SANITIZE "Build the unit tests with address and undefined-behaviour sanitizers" ON)

if(SUBLIRA_SANITIZE)
  set(sanitize_flags -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(sublira_portable PRIVATE ${sanitize_flags})
  target_link_options(sublira_portable INTERFACE ${sanitize_flags})
  if(TARGET sublira-cli)
    target_compile_options(sublira-cli PRIVATE ${sanitize_flags})
  endif()
endif()

# The optimised command line a user builds carries its C++ library, which
# spares every run the loading of the shared one.
if(NOT SUBLIRA_SANITIZE AND TARGET sublira-cli)
  target_link_options(sublira-cli PRIVATE -static-libstdc++ -static-libgcc)
endif()

find_package(GTest REQUIRED)
enable_testing()

file(GLOB unit_test_sources CONFIGURE_DEPENDS tests/unit/*.cpp tests/doubles/*.cpp)
add_executable(sublira_unit_tests ${unit_test_sources})
target_link_libraries(sublira_unit_tests PRIVATE sublira_portable GTest::gtest GTest::gtest_main)
target_compile_options(sublira_unit_tests PRIVATE ${common_warnings})
if(SUBLIRA_SANITIZE)
  target_compile_options(sublira_unit_tests PRIVATE ${sanitize_flags})
endif()
target_compile_definitions(sublira_unit_tests PRIVATE
  SUBLIRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  SUBLIRA_SHARED_DIR="${SUBLIRA_SHARED_DIR}"
  SUBLIRA_BINARY_DIR="${CMAKE_BINARY_DIR}")
include(GoogleTest)
# A temp folder of the build's own: cases that name their folders in it must
# not meet those of another work tree testing at the same time. It stays as
# short as /tmp nearly, since a case builds a path of 259 characters in it.
string(MD5 build_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${build_hash}" 0 8 build_hash)
set(unit_test_temp /tmp/sublira-${build_hash})
file(MAKE_DIRECTORY ${unit_test_temp})
gtest_discover_tests(sublira_unit_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
                     PROPERTIES ENVIRONMENT "TMPDIR=${unit_test_temp}")
# The language-file test makes one case per file it finds: a language file
# added or changed rebuilds it, so the list of cases follows the folder.
file(GLOB language_files CONFIGURE_DEPENDS resources/languages/*.lan)
set_property(SOURCE tests/unit/language_files_test.cpp APPEND PROPERTY OBJECT_DEPENDS ${language_files})

# sublira-cli: found by the unit tests that run it, and checked against
# ffmpeg's subtitle demuxers (skipped when ffmpeg is not installed).
if(TARGET sublira-cli)
  target_compile_definitions(sublira-cli PRIVATE SUBLIRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_compile_definitions(sublira_unit_tests PRIVATE SUBLIRA_CLI="$<TARGET_FILE:sublira-cli>")
  add_dependencies(sublira_unit_tests sublira-cli)
  add_test(NAME ffmpeg_interop
           COMMAND ${CMAKE_SOURCE_DIR}/tools/ffmpeg_interop.sh $<TARGET_FILE:sublira-cli>
                   ${CMAKE_SOURCE_DIR}/tests/fixtures)
  set_tests_properties(ffmpeg_interop PROPERTIES SKIP_RETURN_CODE 77)
  # Automatic synchronization on a small film the shared generator builds
  # (espeak-ng and python3-numpy, which tools/install_deps.sh installs).
  add_test(NAME align_behaviour
           COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/align_behaviour_test.py $<TARGET_FILE:sublira-cli>
                   ${CMAKE_BINARY_DIR}/align_behaviour)
  set_tests_properties(align_behaviour PROPERTIES TIMEOUT 300 ENVIRONMENT SUBLIRA_SHARED_DIR=${SUBLIRA_SHARED_DIR})
endif()

# Benchmarks (not run by the tests).
find_package(benchmark QUIET)
file(GLOB bench_sources CONFIGURE_DEPENDS bench/*.cpp)
if(benchmark_FOUND AND bench_sources)
  # The console platform stands in for the program's windows while the
  # readers and writers run.
  add_executable(sublira_bench ${bench_sources} ${CMAKE_SOURCE_DIR}/platform/console/console_platform.cpp)
  target_link_libraries(sublira_bench PRIVATE sublira_portable benchmark::benchmark)
  target_compile_options(sublira_bench PRIVATE ${common_warnings})
  target_compile_definitions(sublira_bench PRIVATE SUBLIRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()

# Fuzz targets (clang's libFuzzer), one per fuzz/*_fuzz.cpp, built on request
# only: tools/fuzz.sh configures build/fuzz with clang and runs them. The
# portable sources are compiled again with the fuzzer's coverage.
if(CMAKE_CXX_COMPILER_ID MATCHES Clang)
  set(fuzz_flags -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  file(GLOB fuzz_sources CONFIGURE_DEPENDS fuzz/*_fuzz.cpp)
  foreach(fuzz_source ${fuzz_sources})
    get_filename_component(fuzz_name ${fuzz_source} NAME_WE)
    add_executable(${fuzz_name} EXCLUDE_FROM_ALL ${fuzz_source} ${portable_sources} tests/doubles/fake_platform.cpp)
    target_include_directories(${fuzz_name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_options(${fuzz_name} PRIVATE ${common_warnings} ${fuzz_flags})
    target_link_options(${fuzz_name} PRIVATE ${fuzz_flags})
    target_compile_definitions(${fuzz_name} PRIVATE SUBLIRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  endforeach()
endif()
