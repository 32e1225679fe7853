# cmake -DGZIP=... -DINPUT=... -DOUTPUT=... -P gzip.cmake
# Compresses INPUT the way Debian wants documentation: best compression, no name or time
# stamp inside, so the same input always gives the same bytes.
execute_process(COMMAND "${GZIP}" -9 -n -c "${INPUT}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "gzip failed on ${INPUT}: ${status}")
endif()
