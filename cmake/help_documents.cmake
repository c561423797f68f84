# The documents installed beside the program, made from their sources in
# resources/ by Python 3 into the build folder: the help file and its contents
# file (resources/help), the read-me and the English FAQ (resources/documents).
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
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/readme.txt ${CMAKE_BINARY_DIR}/FAQ-English.doc
  COMMAND Python3::Interpreter ${document_source_dir}/make_documents.py ${document_source_dir} ${CMAKE_BINARY_DIR}
  DEPENDS ${document_source_dir}/make_documents.py ${document_source_dir}/readme.txt
          ${document_source_dir}/faq_english.txt
  COMMENT "Writing readme.txt and FAQ-English.doc"
  VERBATIM)

add_custom_target(help_documents ALL DEPENDS
  ${CMAKE_BINARY_DIR}/help.hlp ${CMAKE_BINARY_DIR}/help.cnt
  ${CMAKE_BINARY_DIR}/readme.txt ${CMAKE_BINARY_DIR}/FAQ-English.doc)
# The unit tests read the compiled help file back.
if(TARGET sublira_unit_tests)
  add_dependencies(sublira_unit_tests help_documents)
endif()
