# The documents installed beside the program, made from their sources in
# resources/ by Python 3 into the build folder: the help file and its contents
# file (resources/help), the read-me and the FAQ documents (resources/documents).
# A fault in a source stops the build with the file and line.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(help_source_dir ${CMAKE_SOURCE_DIR}/resources/help)
file(GLOB help_sources CONFIGURE_DEPENDS ${help_source_dir}/topics/*.txt ${help_source_dir}/*.py)
# The help pages (one a topic, the contents as index.html), named from the
# topics' ids; setup carries each as a resource of its own, numbered from 400
# in this order, and the uninstaller removes each by name (help_pages.h).
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${help_source_dir}/make_help.py --pages ${help_source_dir}
  OUTPUT_VARIABLE help_page_names OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" help_page_names "${help_page_names}")
set(help_pages_dir ${CMAKE_BINARY_DIR}/help)
list(TRANSFORM help_page_names PREPEND ${help_pages_dir}/ OUTPUT_VARIABLE help_page_outputs)
set(help_page_resource 400)
set(help_page_rows)
set(help_page_resources)
foreach(page ${help_page_names})
  string(APPEND help_page_rows "    PAGE(${help_page_resource}, \"${page}\") \\\n")
  list(APPEND help_page_resources "${help_page_resource} EXE \"${help_pages_dir}/${page}\"")
  math(EXPR help_page_resource "${help_page_resource} + 1")
endforeach()
list(LENGTH help_page_names help_page_count)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/help_pages.h CONTENT
  "// Written by the build from resources/help: the help's pages, which setup
// installs in the folder \"help\" beside help.hlp: PAGE(resource, file name)
// for each, the contents first.
#pragma once

#define SUBLIRA_HELP_PAGE_COUNT ${help_page_count}
#define SUBLIRA_HELP_PAGES(PAGE) \\
${help_page_rows}
" @ONLY)

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/help.hlp ${CMAKE_BINARY_DIR}/help.cnt ${help_page_outputs}
  COMMAND Python3::Interpreter ${help_source_dir}/make_help.py ${help_source_dir}
          ${CMAKE_SOURCE_DIR}/core/help_keywords.h ${CMAKE_BINARY_DIR}/help.hlp ${CMAKE_BINARY_DIR}/help.cnt
          ${help_pages_dir}
  DEPENDS ${help_sources} ${help_source_dir}/contents.txt ${CMAKE_SOURCE_DIR}/core/help_keywords.h
  COMMENT "Compiling the help file help.hlp, its contents help.cnt and the help pages"
  VERBATIM)

set(document_source_dir ${CMAKE_SOURCE_DIR}/resources/documents)
# make_documents.py holds the table of FAQ documents and names what it writes.
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${document_source_dir}/make_documents.py --outputs
  OUTPUT_VARIABLE document_names OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${document_source_dir}/make_documents.py)
string(REPLACE "\n" ";" document_names "${document_names}")
list(TRANSFORM document_names PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE document_outputs)
file(GLOB faq_sources CONFIGURE_DEPENDS ${document_source_dir}/faq_*.txt)
add_custom_command(
  OUTPUT ${document_outputs}
  COMMAND Python3::Interpreter ${document_source_dir}/make_documents.py ${document_source_dir} ${CMAKE_BINARY_DIR}
  DEPENDS ${document_source_dir}/make_documents.py ${document_source_dir}/readme.txt ${faq_sources}
  COMMENT "Writing readme.txt and the FAQ documents"
  VERBATIM)

add_custom_target(help_documents ALL DEPENDS
  ${CMAKE_BINARY_DIR}/help.hlp ${CMAKE_BINARY_DIR}/help.cnt ${help_page_outputs} ${document_outputs})
# The unit tests read the compiled help file back.
if(TARGET sublira_unit_tests)
  add_dependencies(sublira_unit_tests help_documents)
endif()
