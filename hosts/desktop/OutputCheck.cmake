# Runs a host with no display and checks its exit status and what it printed (stdout and stderr
# together): SAID is a regular expression the output must match, FIRST one that must match before any
# line matching THEN (when given). ARGS and ENV are lists separated by commas.
#   cmake -DHOST=... -DARGS=--frames -DSTATUS=2 -DSAID="needs a count" [-DENV=NAME=VALUE] -P OutputCheck.cmake
string(REPLACE "," ";" args "${ARGS}")
string(REPLACE "," ";" env "${ENV}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${env} ${HOST} ${args}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 60)
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "expected exit ${STATUS}, got ${status}:\n${out}")
endif()
if(NOT out MATCHES "${SAID}")
  message(FATAL_ERROR "the output does not match '${SAID}':\n${out}")
endif()
if(THEN)
  string(REGEX MATCH "${SAID}" said "${out}")
  string(FIND "${out}" "${said}" at_said)
  string(REGEX MATCH "${THEN}" then "${out}")
  string(FIND "${out}" "${then}" at_then)
  if(NOT then OR at_then LESS at_said)
    message(FATAL_ERROR "'${SAID}' does not come before '${THEN}':\n${out}")
  endif()
endif()
