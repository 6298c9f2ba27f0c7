# This file includes one that includes this file again: the second include is refused, not run forever.
wait 1
include include_cycle_back.zs
