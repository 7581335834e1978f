# Runs jsontool on INPUT with ARGS and checks its exit code, standard output (against
# EXPECTED_OUT when given) and standard error (against the text ERROR_TEXT when given).
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${TOOL} ${args}
  INPUT_FILE ${INPUT}
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE rc)
if(NOT rc EQUAL EXPECTED_RC)
  message(FATAL_ERROR "jsontool exited ${rc}, expected ${EXPECTED_RC}; stderr: ${err}")
endif()
if(DEFINED EXPECTED_OUT)
  file(READ ${EXPECTED_OUT} expected)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "jsontool printed:\n[${out}]\nexpected:\n[${expected}]")
  endif()
endif()
if(DEFINED ERROR_TEXT)
  if(NOT err STREQUAL "${ERROR_TEXT}\n")
    message(FATAL_ERROR "jsontool's error was [${err}], expected [${ERROR_TEXT}]")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "jsontool printed [${out}] for a bad document")
  endif()
endif()
