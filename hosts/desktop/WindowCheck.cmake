# Runs the desktop host under xvfb-run for a few frames and checks that it quit cleanly having drawn
# a frame: the shot of its last frame exists and is a PNG.
file(REMOVE ${SHOT})
get_filename_component(_dir ${SHOT} DIRECTORY)
file(MAKE_DIRECTORY ${_dir})
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24" ${HOST} --frames 20 --shot ${SHOT}
  RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 100)
message("${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zumiko under Xvfb ended with ${status}")
endif()
if(NOT err MATCHES "quit after 20 frames")
  message(FATAL_ERROR "zumiko did not report its frames")
endif()
if(NOT EXISTS ${SHOT})
  message(FATAL_ERROR "no frame was written to ${SHOT}")
endif()
file(READ ${SHOT} head LIMIT 8 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${SHOT} is not a PNG")
endif()
