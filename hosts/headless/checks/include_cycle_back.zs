# The other half of include_cycle.zs.
wait 1
include ./include_cycle.zs
