# Cinevue (player/) and the upgrade checker (upgrade/): programs of their own
# beside Sublira, sharing platform/, core/ and the win32/ kit with it. Their
# portable rules are libraries the native unit tests link; their windows are
# built into the Windows programs only.
foreach(program player upgrade)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${program}/*.cpp)
  set(${program}_portable_sources)
  set(${program}_window_sources)
  foreach(source ${sources})
    if(source MATCHES "${windows_only_pattern}")
      list(APPEND ${program}_window_sources ${source})
    else()
      list(APPEND ${program}_portable_sources ${source})
    endif()
  endforeach()
  add_library(${program}_portable STATIC ${${program}_portable_sources})
  target_link_libraries(${program}_portable PUBLIC sublira_portable)
  target_compile_options(${program}_portable PRIVATE ${common_warnings})
  if(NOT WIN32 AND SUBLIRA_SANITIZE)
    target_compile_options(${program}_portable PRIVATE ${sanitize_flags})
  endif()
endforeach()

if(WIN32)
  add_executable(Cinevue WIN32 ${player_window_sources} player/cinevue.rc)
  target_link_libraries(Cinevue PRIVATE player_portable sublira_win32 sublira_portable ${windows_libraries})
  target_link_options(Cinevue PRIVATE ${static_link})

  add_executable(upgrade WIN32 ${upgrade_window_sources} upgrade/upgrade.rc)
  target_link_libraries(upgrade PRIVATE upgrade_portable sublira_win32 sublira_portable ${windows_libraries} ws2_32)
  target_link_options(upgrade PRIVATE ${static_link})

  # The films the player's end-to-end cases open, made by ffmpeg.
  set(test_films ${CMAKE_BINARY_DIR}/films/counter_25fps.avi)
  add_custom_command(OUTPUT ${test_films}
                     COMMAND bash ${CMAKE_SOURCE_DIR}/tools/make_test_films.sh ${CMAKE_BINARY_DIR}/films
                     DEPENDS ${CMAKE_SOURCE_DIR}/tools/make_test_films.sh
                     COMMENT "Making the test films")
  add_custom_target(test_films ALL DEPENDS ${test_films})
else()
  target_link_libraries(sublira_unit_tests PRIVATE player_portable upgrade_portable)
endif()

# The end-to-end driver serves the upgrade checker's version file itself.
if(TARGET e2e_driver)
  target_link_libraries(e2e_driver PRIVATE ws2_32)
  add_dependencies(e2e_driver Cinevue upgrade test_films)
endif()

# The fuzz target of the upgrade checker's reply reading takes its sources too.
if(TARGET upgrade_reply_fuzz)
  target_sources(upgrade_reply_fuzz PRIVATE ${upgrade_portable_sources})
endif()
