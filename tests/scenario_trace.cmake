# Runs one scenario script and compares the trace lines it keeps with the
# expected ones. Called by scenarios.cmake with TENDRO, ASSETS, START, SCRIPT,
# EXPECTED and ACTUAL.
execute_process(COMMAND ${TENDRO} --headless --assets ${ASSETS} ${START} --script ${SCRIPT} --trace ${ACTUAL}.all
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT}: exit status ${status}")
endif()

set(keep ".")
file(STRINGS ${SCRIPT} keep_line REGEX "^# trace: ")
if(keep_line)
  string(REGEX REPLACE "^# trace: " "" keep "${keep_line}")
endif()
execute_process(COMMAND grep -E "${keep}" INPUT_FILE ${ACTUAL}.all OUTPUT_FILE ${ACTUAL})

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL} RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -u ${EXPECTED} ${ACTUAL})
  message(FATAL_ERROR "${SCRIPT}: the trace differs from ${EXPECTED} (written to ${ACTUAL})")
endif()
