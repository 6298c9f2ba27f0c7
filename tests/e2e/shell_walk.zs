# A child's first walk: splash -> main menu -> animal picker -> giraffe -> activity picker, page by page.
expect-scene SplashActivity
wait 2
shot shell_1_splash.png
tap 398 236
expect-log method called
wait 1
expect-scene HelloWorld
wait 30
shot shell_2_main_menu.png
tap 168 194
wait 1
expect-scene ChooseViewScreen
# The row slides in from the left and springs back onto the left edge.
wait 120
shot shell_3_animal_picker.png
# Drag the row left until the giraffe is in view, let it settle, then tap it.
include steps/picker_to_the_end.zs
shot shell_4_row_dragged.png
tap 100 200
wait 1
expect-scene Levelscreen
shot shell_5_bath_page.png
tap 703 220
wait 1
shot shell_6_hair_page.png
tap 703 220
wait 1
shot shell_7_dressup_page.png
tap 70 220
tap 70 220
wait 1
expect-scene Levelscreen
back
wait 1
expect-scene HelloWorld
