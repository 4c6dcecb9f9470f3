# Compiles one help project in a copy of its sources (the compiler writes beside the project
# file) and fails on any warning, so that a broken link or a missing picture stops the build.
# The pages (and the project and contents files) come from PAGES_DIR, the style sheet and the
# pictures from SHARED_DIR.
file(REMOVE_RECURSE ${STAGE_DIR})
file(COPY ${SHARED_DIR}/help.css ${SHARED_DIR}/pictures DESTINATION ${STAGE_DIR})
file(GLOB pages ${PAGES_DIR}/*.htm ${PAGES_DIR}/*.hhc ${PAGES_DIR}/*.hhp)
file(COPY ${pages} DESTINATION ${STAGE_DIR})
execute_process(
  COMMAND ${CHMCMD} talvo.hhp
  WORKING_DIRECTORY ${STAGE_DIR}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "Warning|Error" OR NOT EXISTS ${STAGE_DIR}/talvo.chm)
  message(FATAL_ERROR "chmcmd failed to compile the help in ${PAGES_DIR}:\n${output}")
endif()
file(COPY_FILE ${STAGE_DIR}/talvo.chm ${OUTPUT})
