# Lays every screenshot under SHOTS on one sheet, in the road's order (the file names sort that way).
file(GLOB shots ${SHOTS}/*.png)
list(SORT shots COMPARE NATURAL)
execute_process(COMMAND ${SHEET_TOOL} ${OUT} --columns 8 --shrink 4 ${shots} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the contact sheet was not written")
endif()
