# The duck's bath: no tail, and its shampoo bottle snaps onto the head. Then on to its hair salon.
include road/duck.zs
tap 384 475
wait 1
expect-scene Duck_Bath
wait 30
shot bath_duck_1_open.png

# Shampoo: into the head, where the bottle jumps to its spot; a tap on it pours.
drag 48 783 380 640 20
wait 5
shot bath_duck_2_shampoo.png
tap 262 670
wait 20
shot bath_duck_3_pour.png
wait 180

# Soap: stroke after stroke over the duck until the foam shows.
drag 48 593 300 650 30
drag 48 593 450 650 30
drag 48 593 300 450 30
drag 48 593 500 450 30
drag 48 593 350 300 30
drag 48 593 450 300 30
drag 48 593 300 650 30
drag 48 593 450 650 30
drag 48 593 300 450 30
drag 48 593 500 450 30
wait 5
shot bath_duck_4_foam.png

# Shower: the rain washes the foam away and wets the duck.
tap 212 864
wait 90
shot bath_duck_5_shower.png
tap 212 864
wait 60
shot bath_duck_6_wet.png

# Towel, then dryer.
drag 48 405 380 500 30
drag 48 405 300 350 30
shot bath_duck_7_towel.png
down 0 48 215
move 0 200 300
wait 1
move 0 500 420
wait 10
shot bath_duck_8_dryer.png
up 0 500 420
wait 2

# The column's next button leads to the duck's hair salon.
tap 710 812
wait 35
tap 710 642
wait 2
expect-scene Duck_HairSalon
