# The nail cutter (already picked) snaps onto the first nail; a tap clips it.
down 0 63 470
wait 1
up 0 63 470
wait 1
tap 61 466
wait 20
