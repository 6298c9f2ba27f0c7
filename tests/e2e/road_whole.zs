# The whole road, as a child plays it: from the library load through the splash, the main menu and the
# pickers, then for each of the six animals its bath (every tool and the shower), its hair salon
# (scissors, comb, nails), its dress-up (every category, the photo) and the paint scene, and back.
# On the way: the home, level and back keys from each kind of scene, a pause and resume, a banner
# notice and a renderer re-initialisation. Every step checks the scene; every scene is photographed
# (the contact-sheet build target lays the shots on one picture). What every animal's turn repeats is in
# steps/.
expect-scene SplashActivity
wait 2
shot road_0_1_splash.png
tap 398 236
wait 30
expect-scene HelloWorld
shot road_0_2_menu.png
# The animal picker's back key and the activity picker's home button lead to the main menu.
tap 168 194
wait 150
expect-scene ChooseViewScreen
back
wait 2
expect-scene HelloWorld
expect-log Tested OK
tap 168 194
wait 150
tap 250 200
wait 3
expect-scene Levelscreen
shot road_0_3_activity_picker.png
tap 77 850
wait 3
expect-scene HelloWorld

# ==== Tiger ====
tap 168 194
wait 150
expect-scene ChooseViewScreen
tap 250 200
wait 3
expect-scene Levelscreen
shot road_1_tiger_0_picker.png
# The bath: shampoo into the hair, soap foam, the shower on and off, towel, dryer.
tap 384 475
wait 30
expect-scene Tiger_Bath
shot road_1_tiger_1_bath.png
# The back key leaves for the activity picker; its bath button brings the bath back.
back
wait 2
expect-scene Levelscreen
tap 384 475
wait 30
expect-scene Tiger_Bath
include steps/bath_foam.zs
shot road_1_tiger_2_foam.png
tap 212 864
wait 40
shot road_1_tiger_3_shower.png
# Into the background and back with the shower running.
pause
wait 10
resume
include steps/bath_rinse_dry.zs
shot road_1_tiger_4_dry.png
# The column's next leads to the hair salon.
include steps/column_next.zs
expect-scene Tiger_HairSalon
shot road_1_tiger_5_salon.png
# Scissors, comb, nail clippers.
include steps/salon_cut_comb.zs
shot road_1_tiger_6_combed.png
tap 58 273
wait 2
shot road_1_tiger_7_nails.png
include steps/salon_nail.zs
# On to the dress-up.
include steps/column_next.zs
expect-scene Tiger_Dressup
wait 30
shot road_1_tiger_8_dressup.png
# Every category button, and an item from its panel.
include steps/dressup_every_category.zs
shot road_1_tiger_9_dressed.png
# The photo opens the paint scene.
tap 563 775
wait 3
expect-scene Design
wait 5
shot road_1_tiger_10_paint.png
# Paint a stroke, erase across it, and fly a sticker in.
include steps/paint_stroke_erase_sticker.zs
shot road_1_tiger_11_painted.png
back
wait 2
expect-scene Levelscreen
back
wait 2
expect-scene HelloWorld

# ==== Elephant ====
tap 168 194
wait 150
expect-scene ChooseViewScreen
include steps/picker_swipe.zs
tap 250 200
wait 3
expect-scene Levelscreen
shot road_2_elephant_0_picker.png
# The bath: shampoo into the hair, soap foam, the shower on and off, towel, dryer.
tap 384 475
wait 30
expect-scene Elephant_Bath
shot road_2_elephant_1_bath.png
include steps/bath_foam.zs
shot road_2_elephant_2_foam.png
tap 212 864
wait 40
shot road_2_elephant_3_shower.png
include steps/bath_rinse_dry.zs
shot road_2_elephant_4_dry.png
# The column's next leads to the hair salon.
include steps/column_next.zs
expect-scene Elephant_HairSalon
shot road_2_elephant_5_salon.png
# A banner notice squashes the scene; the column's level button leads to the animal picker.
banner 61
wait 40
expect-log 61 View Scale
shot road_2_elephant_5b_banner.png
banner 101
wait 40
tap 710 812
wait 31
tap 710 342
wait 3
expect-scene ChooseViewScreen
wait 150
include steps/picker_swipe.zs
tap 250 200
wait 3
expect-scene Levelscreen
tap 703 220
wait 2
tap 384 475
wait 3
expect-scene Elephant_HairSalon
# Scissors, comb, nail clippers.
include steps/salon_cut_comb.zs
shot road_2_elephant_6_combed.png
tap 58 273
wait 2
shot road_2_elephant_7_nails.png
include steps/salon_nail.zs
# On to the dress-up.
include steps/column_next.zs
expect-scene Elephant_Dressup
wait 30
shot road_2_elephant_8_dressup.png
# Every category button, and an item from its panel.
include steps/dressup_every_category.zs
shot road_2_elephant_9_dressed.png
# The photo opens the paint scene.
tap 563 775
wait 3
expect-scene Design
wait 5
shot road_2_elephant_10_paint.png
# Paint a stroke, erase across it, and fly a sticker in.
include steps/paint_stroke_erase_sticker.zs
shot road_2_elephant_11_painted.png
back
wait 2
expect-scene Levelscreen
back
wait 2
expect-scene HelloWorld

# ==== Duck ====
tap 168 194
wait 150
expect-scene ChooseViewScreen
include steps/picker_swipe.zs
include steps/picker_swipe.zs
tap 250 200
wait 3
expect-scene Levelscreen
shot road_3_duck_0_picker.png
# The bath: shampoo into the hair, soap foam, the shower on and off, towel, dryer.
tap 384 475
wait 30
expect-scene Duck_Bath
shot road_3_duck_1_bath.png
include steps/bath_foam.zs
shot road_3_duck_2_foam.png
tap 212 864
wait 40
shot road_3_duck_3_shower.png
include steps/bath_rinse_dry.zs
shot road_3_duck_4_dry.png
# The column's next leads to the hair salon.
include steps/column_next.zs
expect-scene Duck_HairSalon
shot road_3_duck_5_salon.png
# Scissors, comb, nail clippers.
include steps/salon_cut_comb.zs
shot road_3_duck_6_combed.png
tap 58 273
wait 2
shot road_3_duck_7_nails.png
include steps/salon_nail.zs
# On to the dress-up.
include steps/column_next.zs
expect-scene Duck_Dressup
wait 30
shot road_3_duck_8_dressup.png
# A new GL context: every picture comes back.
reinit
wait 2
shot road_3_duck_8b_reinit.png
# Every category button, and an item from its panel.
include steps/dressup_every_category.zs
shot road_3_duck_9_dressed.png
# The photo opens the paint scene.
tap 563 775
wait 3
expect-scene Design
wait 5
shot road_3_duck_10_paint.png
# Paint a stroke, erase across it, and fly a sticker in.
include steps/paint_stroke_erase_sticker.zs
shot road_3_duck_11_painted.png
# The paint scene's home picture leads to the main menu.
tap 680 750
wait 3
expect-scene HelloWorld

# ==== Rhino ====
tap 168 194
wait 150
expect-scene ChooseViewScreen
include steps/picker_swipe.zs
include steps/picker_swipe.zs
include steps/picker_swipe.zs
tap 250 200
wait 3
expect-scene Levelscreen
shot road_4_rhino_0_picker.png
# The bath: shampoo into the hair, soap foam, the shower on and off, towel, dryer.
tap 384 475
wait 30
expect-scene Rhino_Bath
shot road_4_rhino_1_bath.png
# The column's home leads to the main menu; the way back is the picker's.
tap 710 812
wait 31
tap 710 192
wait 3
expect-scene HelloWorld
tap 168 194
wait 150
expect-scene ChooseViewScreen
include steps/picker_swipe.zs
include steps/picker_swipe.zs
include steps/picker_swipe.zs
tap 250 200
wait 3
expect-scene Levelscreen
tap 384 475
wait 30
expect-scene Rhino_Bath
include steps/bath_foam.zs
shot road_4_rhino_2_foam.png
tap 212 864
wait 40
shot road_4_rhino_3_shower.png
include steps/bath_rinse_dry.zs
shot road_4_rhino_4_dry.png
# The column's next leads to the hair salon.
include steps/column_next.zs
expect-scene Rhino_HairSalon
shot road_4_rhino_5_salon.png
# Scissors, comb, nail clippers.
include steps/salon_cut_comb.zs
shot road_4_rhino_6_combed.png
tap 58 273
wait 2
shot road_4_rhino_7_nails.png
include steps/salon_nail.zs
# On to the dress-up.
include steps/column_next.zs
expect-scene Rhino_Dressup
wait 30
shot road_4_rhino_8_dressup.png
# Every category button, and an item from its panel.
include steps/dressup_every_category.zs
shot road_4_rhino_9_dressed.png
# The photo opens the paint scene.
tap 563 775
wait 3
expect-scene Design
wait 5
shot road_4_rhino_10_paint.png
# Paint a stroke, erase across it, and fly a sticker in.
include steps/paint_stroke_erase_sticker.zs
shot road_4_rhino_11_painted.png
back
wait 2
expect-scene Levelscreen
back
wait 2
expect-scene HelloWorld

# ==== Giraffe ====
tap 168 194
wait 150
expect-scene ChooseViewScreen
include steps/picker_to_the_end.zs
wait 5
tap 100 200
wait 3
expect-scene Levelscreen
shot road_5_giraffe_0_picker.png
# The bath: shampoo into the hair, soap foam, the shower on and off, towel, dryer.
tap 384 475
wait 30
expect-scene Giraffe_Bath
shot road_5_giraffe_1_bath.png
include steps/bath_foam.zs
shot road_5_giraffe_2_foam.png
tap 212 864
wait 40
shot road_5_giraffe_3_shower.png
include steps/bath_rinse_dry.zs
shot road_5_giraffe_4_dry.png
# The column's next leads to the hair salon.
include steps/column_next.zs
expect-scene Giraffe_HairSalon
shot road_5_giraffe_5_salon.png
# The back key leaves the salon for the activity picker.
back
wait 2
expect-scene Levelscreen
tap 703 220
wait 2
tap 384 475
wait 3
expect-scene Giraffe_HairSalon
# Scissors, comb, nail clippers.
include steps/salon_cut_comb.zs
shot road_5_giraffe_6_combed.png
tap 58 273
wait 2
shot road_5_giraffe_7_nails.png
include steps/salon_nail.zs
# On to the dress-up.
include steps/column_next.zs
expect-scene Giraffe_Dressup
wait 30
shot road_5_giraffe_8_dressup.png
# Every category button, and an item from its panel.
include steps/dressup_every_category.zs
shot road_5_giraffe_9_dressed.png
# The photo opens the paint scene.
tap 563 775
wait 3
expect-scene Design
wait 5
shot road_5_giraffe_10_paint.png
# Paint a stroke, erase across it, and fly a sticker in.
include steps/paint_stroke_erase_sticker.zs
shot road_5_giraffe_11_painted.png
back
wait 2
expect-scene Levelscreen
back
wait 2
expect-scene HelloWorld

# ==== Hippo ====
tap 168 194
wait 150
expect-scene ChooseViewScreen
include steps/picker_to_the_end.zs
wait 5
tap 700 200
wait 3
expect-scene Levelscreen
shot road_6_hippo_0_picker.png
# The bath: shampoo into the hair, soap foam, the shower on and off, towel, dryer.
tap 384 475
wait 30
expect-scene Hippo_Bath
shot road_6_hippo_1_bath.png
include steps/bath_foam.zs
shot road_6_hippo_2_foam.png
tap 212 864
wait 40
shot road_6_hippo_3_shower.png
include steps/bath_rinse_dry.zs
shot road_6_hippo_4_dry.png
# The column's next leads to the hair salon.
include steps/column_next.zs
expect-scene Hippo_HairSalon
shot road_6_hippo_5_salon.png
# Scissors, comb, nail clippers.
include steps/salon_cut_comb.zs
shot road_6_hippo_6_combed.png
tap 58 273
wait 2
shot road_6_hippo_7_nails.png
include steps/salon_nail.zs
# On to the dress-up.
include steps/column_next.zs
expect-scene Hippo_Dressup
wait 30
shot road_6_hippo_8_dressup.png
# The back key leaves the dress-up for the activity picker.
back
wait 2
expect-scene Levelscreen
tap 703 220
wait 2
tap 703 220
wait 2
tap 384 442
wait 30
expect-scene Hippo_Dressup
# Every category button, and an item from its panel.
include steps/dressup_every_category.zs
shot road_6_hippo_9_dressed.png
# The photo opens the paint scene.
tap 563 775
wait 3
expect-scene Design
wait 5
shot road_6_hippo_10_paint.png
# Paint a stroke, erase across it, and fly a sticker in.
include steps/paint_stroke_erase_sticker.zs
shot road_6_hippo_11_painted.png
back
wait 2
expect-scene Levelscreen
back
wait 2
expect-scene HelloWorld
