# The duck's dress-up: five categories (no earrings) and no tail. One item of each goes on, then the
# photo and the paint scene.
include road/duck.zs
tap 703 220
wait 2
tap 703 220
wait 2
tap 384 475
wait 3
expect-scene Duck_Dressup
wait 60
shot dressup_duck_open.png

# Dress, then shoes, necklace, goggles and cap: each button brings its panel in, then one item.
tap 495 60
wait 30
tap 70 655
wait 60
tap 500 60
wait 30
tap 70 535
wait 60
tap 495 60
wait 30
tap 70 415
wait 60
tap 685 60
wait 30
tap 70 295
wait 60
tap 630 60
wait 30
shot dressup_duck_dressed.png

# Done: the photo, then the paint scene.
tap 563 775
wait 2
expect-scene Design
shot dressup_duck_design.png
