# Runs zumiko-headless on a script and checks its exit status and, when WHERE is given, that stderr
# names FILE:LINE. ARGS are more command-line arguments, separated by commas.
#   cmake -DHOST=... -DSCRIPT=... -DSTATUS=1 -DWHERE=name.zs:3 [-DARGS=--surface,1080x1920] -P ExitStatus.cmake
string(REPLACE "," ";" extra "${ARGS}")
execute_process(COMMAND ${HOST} --script ${SCRIPT} --no-gl ${extra} RESULT_VARIABLE status ERROR_VARIABLE err
                OUTPUT_QUIET)
if(NOT status EQUAL ${STATUS})
  message(FATAL_ERROR "expected exit ${STATUS}, got ${status}\n${err}")
endif()
if(WHERE)
  string(FIND "${err}" "${WHERE}:" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stderr does not name ${WHERE}:\n${err}")
  endif()
endif()
