# setup.exe and uninstall.exe (setup/, uninstall/): their portable plans
# (payload, registry values, shortcuts, removal list and log) in a library of
# their own, unit-tested natively; the programs themselves in the Windows
# build. setup.exe carries every installed file as a resource taken from the
# build's own outputs; a piece that does not exist yet stops setup's build
# with its name, and nothing stands in for it.
set(install_plan_sources)
set(setup_window_sources)
set(uninstall_window_sources)
foreach(program setup uninstall)
  file(GLOB_RECURSE program_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${program}/*.cpp)
  foreach(source ${program_sources})
    if(source MATCHES "${windows_only_pattern}")
      list(APPEND ${program}_window_sources ${source})
    else()
      list(APPEND install_plan_sources ${source})
    endif()
  endforeach()
endforeach()

add_library(install_plans STATIC ${install_plan_sources})
# ${CMAKE_BINARY_DIR} holds help_pages.h, the list of help pages the build writes.
target_include_directories(install_plans PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
target_compile_options(install_plans PRIVATE ${common_warnings})

if(NOT WIN32)
  if(SUBLIRA_SANITIZE)
    target_compile_options(install_plans PRIVATE ${sanitize_flags})
  endif()
  if(TARGET sublira_unit_tests)
    target_link_libraries(sublira_unit_tests PRIVATE install_plans)
  endif()
  return()
endif()

add_executable(uninstall WIN32 ${uninstall_window_sources} uninstall/uninstall.rc)
target_link_libraries(uninstall PRIVATE install_plans sublira_win32 sublira_portable ${windows_libraries})
target_link_options(uninstall PRIVATE ${static_link})

# The payload: resource name, type, the file, and what makes it. The
# documents are every file the document build writes (cmake/help_documents.cmake:
# the help file and its contents, and what make_documents.py names), each under
# the resource name its file name gives, which setup/payload_ids.h numbers.
set(payload_documents help.hlp help.cnt ${document_names})
set(payload_programs Sublira uninstall upgrade Cinevue)
set(missing_payload)
foreach(program ${payload_programs})
  if(NOT TARGET ${program})
    list(APPEND missing_payload "${program}.exe (no ${program} target in this tree)")
  endif()
endforeach()
file(READ ${CMAKE_SOURCE_DIR}/setup/payload_ids.h payload_ids)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/setup/payload_ids.h)

set(payload_lines
  "IDR_PAYLOAD_SUBLIRA EXE \"$<TARGET_FILE:Sublira>\""
  "IDR_PAYLOAD_UNINSTALL EXE \"$<TARGET_FILE:uninstall>\"")
if(TARGET upgrade)
  list(APPEND payload_lines "IDR_PAYLOAD_UPGRADE EXE \"$<TARGET_FILE:upgrade>\"")
endif()
if(TARGET Cinevue)
  list(APPEND payload_lines "IDR_PAYLOAD_CINEVUE EXE \"$<TARGET_FILE:Cinevue>\"")
endif()
set(payload_files)
foreach(document ${payload_documents})
  string(REGEX REPLACE "\\.(doc|hlp|cnt|txt)$" "" stem ${document})
  string(REGEX REPLACE "[^A-Za-z0-9]+" "_" stem ${stem})
  string(TOUPPER ${stem} stem)
  if(document MATCHES "\\.(hlp|cnt|txt)$")
    string(TOUPPER ${CMAKE_MATCH_1} extension)
    set(stem ${stem}_${extension})
  endif()
  # An unnumbered name would become a resource setup never finds.
  string(FIND "${payload_ids}" "#define IDR_PAYLOAD_${stem} " numbered)
  if(numbered EQUAL -1)
    list(APPEND missing_payload "${document} (setup/payload_ids.h has no IDR_PAYLOAD_${stem})")
  endif()
  list(APPEND payload_lines "IDR_PAYLOAD_${stem} EXE \"${CMAKE_BINARY_DIR}/${document}\"")
  list(APPEND payload_files ${CMAKE_BINARY_DIR}/${document})
endforeach()
# The help pages, numbered as help_pages.h numbers them (cmake/help_documents.cmake).
list(APPEND payload_lines ${help_page_resources})
list(APPEND payload_files ${help_page_outputs})
file(GLOB payload_languages CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/languages/*.lan)
foreach(language ${payload_languages})
  get_filename_component(stem ${language} NAME_WE)
  string(REGEX REPLACE "[^A-Za-z0-9]+" "_" stem ${stem})
  string(TOUPPER ${stem} stem)
  list(APPEND payload_lines "IDR_LAN_${stem} LAN \"${language}\"")
  list(APPEND payload_files ${language})
endforeach()
string(REPLACE ";" "\n" payload_text "${payload_lines}")
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/setup_payload.rc CONTENT
  "// Written by the build: the files setup.exe carries, from the build's outputs.\n#include \"setup/payload_ids.h\"\n${payload_text}\n")

if(missing_payload)
  string(REPLACE ";" "\n  " missing_text "${missing_payload}")
  string(REPLACE ";" ", " missing_list "${missing_payload}")
  message(WARNING "setup.exe cannot be built yet; its payload lacks:\n  ${missing_text}")
  add_custom_target(setup
    COMMAND ${CMAKE_COMMAND} -E echo "setup.exe: the payload lacks ${missing_list}"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
  return()
endif()

add_executable(setup WIN32 ${setup_window_sources} setup/setup.rc)
target_include_directories(setup PRIVATE ${CMAKE_BINARY_DIR})
target_link_libraries(setup PRIVATE install_plans sublira_win32 sublira_portable ${windows_libraries})
target_link_options(setup PRIVATE ${static_link})
add_dependencies(setup ${payload_programs} help_documents)
# The programs are linked into the build folder itself.
list(TRANSFORM payload_programs APPEND .exe OUTPUT_VARIABLE program_files)
list(TRANSFORM program_files PREPEND ${CMAKE_BINARY_DIR}/)
set_source_files_properties(setup/setup.rc PROPERTIES OBJECT_DEPENDS
  "${payload_files};${program_files};${CMAKE_BINARY_DIR}/setup_payload.rc")
# The end-to-end cases install and remove the programs just built.
if(TARGET e2e_driver)
  add_dependencies(e2e_driver setup uninstall)
endif()
