# The tiger's hair salon, reached as a player would: splash, main menu, the animal row, the
# activity picker's hair page. Then the scissors, the comb and the nail clippers, one after another.
include road/tiger.zs
tap 703 220
wait 3
tap 384 475
wait 3
expect-scene Tiger_HairSalon
shot salon_open.png

# Scissors: every tuft shows on the tiger; the probe sits 90 right of and 155 above the finger.
tap 171 185
wait 2
shot salon_haircut_start.png
down 0 264 569
wait 1
move 0 264 569
wait 2
move 0 392 473
wait 2
move 0 190 461
wait 2
move 0 222 147
wait 2
move 0 372 73
wait 2
move 0 279 197
wait 2
move 0 362 161
wait 2
wait 15
shot salon_haircut_cutting.png
move 0 183 366
wait 2
move 0 394 369
wait 2
move 0 382 250
wait 2
move 0 246 282
wait 2
move 0 287 449
wait 2
move 0 221 40
wait 2
up 0 221 40
wait 2
expect-log --->  X : 221  Y :  40
shot salon_haircut_done.png

# Comb: one stroke over the face sheds a hair per move.
tap 286 73
wait 2
down 0 300 560
wait 1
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
wait 20
shot salon_combing.png
up 0 410 560
wait 2
expect-log --->  X : 410  Y : 560

# Nails: the zoomed paw; the cutter snaps onto a nail's hit box and clips it on a tap.
tap 58 273
wait 2
shot salon_nails_open.png
down 0 63 470
move 0 63 470
wait 1
up 0 63 470
wait 1
tap 61 466
wait 1
down 0 80 373
move 0 80 373
wait 1
up 0 80 373
wait 1
tap 79 368
wait 1
down 0 116 358
move 0 116 358
wait 1
up 0 116 358
wait 1
tap 120 348
wait 1
down 0 176 354
move 0 176 354
wait 1
up 0 176 354
wait 1
tap 178 343
wait 1
down 0 364 409
move 0 364 409
wait 1
up 0 364 409
wait 1
shot salon_nails_snapped.png
tap 365 403
wait 1
wait 12
shot salon_nails_clipping.png
down 0 407 413
move 0 407 413
wait 1
up 0 407 413
wait 1
tap 412 401
wait 1
down 0 450 421
move 0 450 421
wait 1
up 0 450 421
wait 1
tap 456 410
wait 1
down 0 337 503
move 0 337 503
wait 1
up 0 337 503
wait 1
tap 339 502
wait 1
down 0 384 505
move 0 384 505
wait 1
up 0 384 505
wait 1
tap 386 500
wait 1
down 0 430 513
move 0 430 513
wait 1
up 0 430 513
wait 1
tap 434 509
wait 1
wait 2
shot salon_nails_done.png

# The option column folds out; next leads to the tiger's dress-up.
tap 710 812
wait 35
shot salon_column.png
tap 710 642
wait 2
expect-scene Tiger_Dressup
