# With no display at all, the desktop host says so in one line and runs the headless demo, which ends
# by itself with status 0 having written its screenshots; its last line says where they are.
file(REMOVE_RECURSE ${DEMO_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER ${HOST}
          --demo-dir ${DEMO_DIR} --demo-script ${DEMO_SCRIPT}
  RESULT_VARIABLE status OUTPUT_VARIABLE err ERROR_VARIABLE err TIMEOUT 100)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zumiko without a display ended with ${status}:\n${err}")
endif()
string(REGEX MATCHALL "no display" said "${err}")
list(LENGTH said lines)
if(NOT lines EQUAL 1)
  message(FATAL_ERROR "expected one 'no display' line, got:\n${err}")
endif()
file(GLOB shots ${DEMO_DIR}/*.png)
if(NOT shots)
  message(FATAL_ERROR "the demo wrote no screenshot to ${DEMO_DIR}")
endif()
string(STRIP "${err}" all)
string(REGEX REPLACE ".*\n" "" last "${all}")
string(FIND "${last}" "screenshots to ${DEMO_DIR}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the last line does not say the screenshots are in ${DEMO_DIR}: ${last}")
endif()
