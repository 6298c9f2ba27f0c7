# A short demo for the no-display check: the game from its first scene, with a screenshot now and then.
# The play command's own demo is the whole road (tests/e2e/road_whole.zs).
wait 30
shot 01_start.png
wait 120
shot 02_later.png
