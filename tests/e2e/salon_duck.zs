# The duck's hair salon: no tail, five tufts, a comb that sheds hair only over the face, and nails
# caught by their own pictures. Then on to its dress-up.
include road/duck.zs
tap 703 220
wait 3
tap 384 475
wait 3
expect-scene Duck_HairSalon
shot salon_duck_open.png

# Scissors: the probe sits 90 right of and 155 above the finger; one move over each tuft cuts it.
tap 171 185
wait 2
down 0 269 511
move 0 269 511
wait 2
move 0 277 296
wait 2
move 0 351 234
wait 2
shot salon_duck_cutting.png
move 0 223 239
wait 2
move 0 278 188
wait 2
up 0 278 188
wait 20
shot salon_duck_cut.png

# Comb: a stroke over the face.
tap 286 73
wait 2
down 0 300 560
move 0 300 560
wait 3
move 0 310 570
wait 3
move 0 320 580
wait 3
move 0 330 560
wait 3
move 0 340 570
wait 3
move 0 350 580
wait 3
move 0 360 560
wait 3
move 0 370 570
wait 3
move 0 380 580
wait 3
move 0 390 560
wait 3
move 0 400 570
wait 3
move 0 410 580
wait 3
wait 10
shot salon_duck_combing.png
up 0 410 560
wait 2

# Nails: the cutter's probe sits 107 right of and 8 below the finger; it snaps onto a nail it meets
# and clips it on a tap.
tap 58 273
wait 2
shot salon_duck_nails.png
down 0 95 329
move 0 95 329
wait 1
up 0 95 329
wait 1
tap 97 326
wait 1
down 0 139 298
move 0 139 298
wait 1
up 0 139 298
wait 1
tap 143 295
wait 1
down 0 196 310
move 0 196 310
wait 1
up 0 196 310
wait 1
tap 203 315
wait 1
down 0 469 326
move 0 469 326
wait 1
up 0 469 326
wait 1
tap 477 327
wait 1
wait 12
shot salon_duck_clipping.png
down 0 426 291
move 0 426 291
wait 1
up 0 426 291
wait 1
tap 430 293
wait 1
down 0 373 298
move 0 373 298
wait 1
up 0 373 298
wait 1
tap 377 312
wait 1
wait 2
expect-scene Duck_HairSalon
shot salon_duck_nails_done.png

# The column's next button leads to the duck's dress-up.
tap 710 812
wait 35
tap 710 642
wait 2
expect-scene Duck_Dressup
