# Compiles the help project in a copy of its sources (the compiler writes beside the project
# file) and fails on any warning, so that a broken link or a missing picture stops the build.
file(REMOVE_RECURSE ${STAGE_DIR})
file(COPY ${SOURCE_DIR}/ DESTINATION ${STAGE_DIR}
     PATTERN "CMakeLists.txt" EXCLUDE PATTERN "*.cmake" EXCLUDE)
execute_process(
  COMMAND ${CHMCMD} talvo.hhp
  WORKING_DIRECTORY ${STAGE_DIR}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "Warning|Error" OR NOT EXISTS ${STAGE_DIR}/talvo.chm)
  message(FATAL_ERROR "chmcmd failed to compile the help:\n${output}")
endif()
file(COPY_FILE ${STAGE_DIR}/talvo.chm ${OUTPUT})
