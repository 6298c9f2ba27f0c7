# From the start into the tiger's dress-up: the activity picker's third page, its button, and the
# dress panel sliding in from the right.
include tiger.zs
tap 703 220
wait 2
tap 703 220
wait 2
tap 384 475
wait 3
expect-scene Tiger_Dressup
wait 60
