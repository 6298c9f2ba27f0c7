# Runs zumiko-headless on a script and checks its exit status and that stderr names FILE:LINE.
#   cmake -DHOST=... -DSCRIPT=... -DSTATUS=1 -DWHERE=name.zs:3 -P ExitStatus.cmake
execute_process(COMMAND ${HOST} --script ${SCRIPT} --no-gl RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT status EQUAL ${STATUS})
  message(FATAL_ERROR "expected exit ${STATUS}, got ${status}\n${err}")
endif()
string(FIND "${err}" "${WHERE}:" at)
if(at EQUAL -1)
  message(FATAL_ERROR "stderr does not name ${WHERE}:\n${err}")
endif()
