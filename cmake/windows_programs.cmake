# Windows programs, cross-compiled with MinGW-w64 i686 and linked statically
# so each .exe stands alone.
set(static_link -static -static-libgcc -static-libstdc++)
set(windows_libraries comctl32 comdlg32 shell32 advapi32 gdi32 user32 ole32 uuid winmm vfw32 version msacm32)

# The program's entry point is built into Sublira.exe alone, so the test
# programs can link the same windows and platform code with their own.
set(entry_point ${CMAKE_SOURCE_DIR}/shell/startup/program_entry_win32.cpp)
list(REMOVE_ITEM program_window_sources ${entry_point})

# The system's sound decoders stand behind a portable function the alignment
# calls, so they go with the portable library and reach every program that
# aligns, the command line too.
set(system_sound_decoder ${CMAKE_SOURCE_DIR}/operations/work/auto_sync/system_sound_decoder_win32.cpp)
list(REMOVE_ITEM program_window_sources ${system_sound_decoder})
target_sources(sublira_portable PRIVATE ${system_sound_decoder})
target_link_libraries(sublira_portable PUBLIC msacm32)
file(GLOB platform_win32_sources CONFIGURE_DEPENDS platform/win32/*.cpp)
add_library(sublira_win32 STATIC ${program_window_sources} ${platform_win32_sources})
target_link_libraries(sublira_win32 PUBLIC sublira_portable)
target_compile_options(sublira_win32 PRIVATE ${common_warnings})
target_compile_definitions(sublira_win32 PUBLIC WINVER=0x0600 _WIN32_WINNT=0x0600 _WIN32_IE=0x0600)

if(EXISTS ${entry_point})
  add_executable(Sublira WIN32 ${entry_point} resources/sublira.rc)
  target_link_libraries(Sublira PRIVATE sublira_win32 sublira_portable ${windows_libraries})
  target_link_options(Sublira PRIVATE ${static_link})
endif()

if(TARGET sublira-cli)
  target_link_options(sublira-cli PRIVATE ${static_link})
endif()

# End-to-end driver: GoogleTest cross-compiled from Debian's sources.
set(gtest_root /usr/src/googletest/googletest)
file(GLOB e2e_sources CONFIGURE_DEPENDS tests/e2e/*.cpp)
if(EXISTS ${gtest_root}/src/gtest-all.cc AND e2e_sources)
  add_library(gtest_win32 STATIC ${CMAKE_SOURCE_DIR}/tests/e2e/gtest/gtest_all.cc)
  target_include_directories(gtest_win32 PUBLIC ${gtest_root}/include PRIVATE ${gtest_root})
  add_executable(e2e_driver ${e2e_sources})
  target_link_libraries(e2e_driver PRIVATE gtest_win32 ${windows_libraries})
  # ${CMAKE_BINARY_DIR}: help_pages.h, the help pages setup installs.
  target_include_directories(e2e_driver PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
  # Read under Wine through its Z: drive (the FAQ sources the word processor's text is held to).
  # The driver runs under Wine, which shows the Unix root as drive Z:.
  string(REPLACE "/" "\\\\" shared_windows "Z:${SUBLIRA_SHARED_DIR}")
  target_compile_definitions(e2e_driver PRIVATE SUBLIRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                             SUBLIRA_SHARED_DIR="${shared_windows}")
  target_link_options(e2e_driver PRIVATE ${static_link})
endif()

# The film the automatic synchronization's end-to-end cases align to, made by
# the shared generator and ffmpeg.
if(TARGET e2e_driver)
  set(sync_films ${CMAKE_BINARY_DIR}/films/sync_film_mp3.avi)
  add_custom_command(OUTPUT ${sync_films}
                     COMMAND ${CMAKE_COMMAND} -E env SUBLIRA_SHARED_DIR=${SUBLIRA_SHARED_DIR}
                             bash ${CMAKE_SOURCE_DIR}/tools/make_sync_films.sh ${CMAKE_BINARY_DIR}/films
                     DEPENDS ${CMAKE_SOURCE_DIR}/tools/make_sync_films.sh
                     COMMENT "Making the film of the automatic synchronization cases")
  add_custom_target(sync_films ALL DEPENDS ${sync_films})
  add_dependencies(e2e_driver sync_films)
endif()

# Small Win32 programs the end-to-end tests use, one per file under tests/e2e/programs.
file(GLOB e2e_program_sources CONFIGURE_DEPENDS tests/e2e/programs/*.cpp)
# A program with a resource script of its own beside it uses that one.
foreach(source ${e2e_program_sources})
  get_filename_component(name ${source} NAME_WE)
  get_filename_component(folder ${source} DIRECTORY)
  set(resources resources/sublira.rc)
  if(EXISTS ${folder}/${name}.rc)
    set(resources ${folder}/${name}.rc)
  endif()
  add_executable(${name} WIN32 ${source} ${resources})
  target_link_libraries(${name} PRIVATE sublira_win32 sublira_portable ${windows_libraries})
  target_link_options(${name} PRIVATE ${static_link})
endforeach()

# The hook the end-to-end driver loads into a program under test to measure
# its texts with the program's own fonts (tests/e2e/text_fit.h).
add_library(text_fit_hook SHARED ${CMAKE_SOURCE_DIR}/tests/e2e/hooks/text_fit_hook.cpp)
set_target_properties(text_fit_hook PROPERTIES PREFIX "")
target_link_libraries(text_fit_hook PRIVATE comctl32 gdi32 user32)
target_compile_options(text_fit_hook PRIVATE ${common_warnings})
target_link_options(text_fit_hook PRIVATE ${static_link})
if(TARGET e2e_driver)
  add_dependencies(e2e_driver text_fit_hook)
endif()
