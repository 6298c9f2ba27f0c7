# A giraffe's bath from start to finish: every tool in turn, the shower, then on to the hair salon.
# The walk to the giraffe's activity picker is the shell's (splash, main menu, animal row).
include road/giraffe.zs
# The bath page's button opens the bath as the finger goes down.
tap 384 475
wait 1
expect-scene Giraffe_Bath
wait 30
shot bath_1_open.png
# Shampoo: picked up at its button, dragged until it enters the head (it stays there), tapped to pour.
down 0 48 783
stroke 0 66 774 400 600 20
up 0 400 600
wait 2
shot bath_2_shampoo_on_head.png
tap 347 627
wait 14
shot bath_3_shampoo_pour.png
wait 200
# Soap: rubbed to and fro up the long neck and back down until the foam is thick.
down 0 48 593
rub 0 400 300 400 720 100 18 260
rub 0 400 720 400 300 -100 18 260
shot bath_4_soap.png
up 0 400 500
wait 2
shot bath_5_foam.png
# Shower: the valve starts the rain; the foam washes off and the body gets wet.
tap 212 864
wait 30
shot bath_6_shower.png
wait 90
tap 212 864
wait 70
shot bath_7_wet.png
# Towel: wipes the drops it touches.
down 0 48 405
rub 0 400 280 400 575 80 12.5 60
shot bath_8_towel.png
up 0 400 500
# Dryer: blows everything dry; the patches show where its air meets them.
tap 212 864
wait 30
tap 212 864
wait 2
down 0 48 215
stroke 0 480 350 577 447 30
shot bath_9_dryer.png
up 0 580 450
wait 2
shot bath_10_dry.png
# The option button folds the column out; next leads to the giraffe's hair salon.
tap 710 812
wait 31
shot bath_11_column.png
tap 710 642
wait 2
expect-scene Giraffe_HairSalon
