# Runs zumiko-headless on a script and checks its exit status and, when WHERE is given, that stderr
# names each FILE:LINE in it (several joined by '+', in the order stderr gives them), and when TEXT is
# given, that stderr contains it. ARGS are more command-line arguments, separated by commas.
#   cmake -DHOST=... -DSCRIPT=... -DSTATUS=1 -DWHERE=name.zs:3 [-DTEXT=usage] [-DARGS=--surface,1080x1920]
#         -P ExitStatus.cmake
string(REPLACE "," ";" extra "${ARGS}")
execute_process(COMMAND ${HOST} --script ${SCRIPT} --no-gl ${extra} RESULT_VARIABLE status ERROR_VARIABLE err
                OUTPUT_QUIET)
if(NOT status EQUAL ${STATUS})
  message(FATAL_ERROR "expected exit ${STATUS}, got ${status}\n${err}")
endif()
if(WHERE)
  string(REPLACE "+" ";" places "${WHERE}")
  set(from 0)
  foreach(place ${places})
    string(SUBSTRING "${err}" ${from} -1 tail)
    string(FIND "${tail}" "${place}:" at)
    if(at EQUAL -1)
      string(FIND "${tail}" "${place})" at)  # an include line, as "(included from FILE:LINE)"
    endif()
    if(at EQUAL -1)
      message(FATAL_ERROR "stderr does not name ${place}: (after what it named before)\n${err}")
    endif()
    math(EXPR from "${from} + ${at} + 1")
  endforeach()
endif()
if(TEXT)
  string(FIND "${err}" "${TEXT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stderr does not say \"${TEXT}\":\n${err}")
  endif()
endif()
