# The documents installed beside the program, made from their sources in
# resources/ by Python 3 into the build folder: the help file and its contents
# file (resources/help), the read-me and the FAQ documents (resources/documents).
# A fault in a source stops the build with the file and line.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(help_source_dir ${CMAKE_SOURCE_DIR}/resources/help)
file(GLOB help_sources CONFIGURE_DEPENDS ${help_source_dir}/topics/*.txt ${help_source_dir}/*.py)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/help.hlp ${CMAKE_BINARY_DIR}/help.cnt
  COMMAND Python3::Interpreter ${help_source_dir}/make_help.py ${help_source_dir}
          ${CMAKE_SOURCE_DIR}/core/help_keywords.h ${CMAKE_BINARY_DIR}/help.hlp ${CMAKE_BINARY_DIR}/help.cnt
  DEPENDS ${help_sources} ${help_source_dir}/contents.txt ${CMAKE_SOURCE_DIR}/core/help_keywords.h
  COMMENT "Compiling the help file help.hlp and its contents help.cnt"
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
  ${CMAKE_BINARY_DIR}/help.hlp ${CMAKE_BINARY_DIR}/help.cnt ${document_outputs})
# The unit tests read the compiled help file back.
if(TARGET sublira_unit_tests)
  add_dependencies(sublira_unit_tests help_documents)
endif()
