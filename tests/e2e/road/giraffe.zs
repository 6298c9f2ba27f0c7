# A child's first walk to the giraffe: splash -> main menu -> animal picker -> the giraffe's activity
# picker (its bath page).
expect-scene SplashActivity
wait 2
tap 398 236
expect-log method called
wait 1
expect-scene HelloWorld
wait 30
tap 168 194
wait 1
expect-scene ChooseViewScreen
# The row slides in from the left and springs back onto the left edge.
wait 120
# Drag the row left until the giraffe is in view, let it settle, then tap it.
include ../steps/picker_to_the_end.zs
tap 100 200
wait 1
expect-scene Levelscreen
