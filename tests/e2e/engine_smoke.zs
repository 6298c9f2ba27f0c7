# The stand-in first scene: a coloured layer with one button in the middle of the window.
expect-scene StageTestLayer
wait 2
# A tap beside the button does nothing.
tap 100 100
tap 384 512
expect-log stage test tapped
# The button replaced the scene with a fresh copy; it still answers.
wait 1
expect-scene StageTestLayer
drag 300 500 400 520 5
expect-log stage test tapped
# Lifecycle: background, foreground, a new GL context, the back key (ignored here).
pause
wait 3
resume
reinit
back
shot engine_smoke.png
