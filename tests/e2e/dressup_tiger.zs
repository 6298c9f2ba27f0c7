# The tiger's dress-up, reached as a player would: splash, main menu, the animal row, the activity
# picker's dress-up page. One item of every category goes on, one comes off again, then the photo.
include road/tiger_dressup.zs
shot dressup_open.png

# Dress: the third item; its stars twinkle for 3 s.
tap 495 60
expect-log X : 495  Y :  60
wait 30
shot dressup_dress.png

# Earring, shoes, necklace, goggles, cap: each button brings its panel in, then one item.
tap 70 655
wait 60
tap 305 60
wait 30
shot dressup_earring.png
tap 70 535
wait 60
tap 685 60
wait 30
tap 70 415
wait 60
tap 495 60
wait 30
shot dressup_necklace.png
tap 70 295
wait 60
tap 305 60
wait 30
tap 70 175
wait 60
tap 495 60
wait 30
shot dressup_cap.png

# Drag the cap strip to its far end and pick the last cap, then take the goggles off again.
drag 650 60 150 60 20
wait 5
drag 650 60 150 60 20
wait 5
drag 650 60 150 60 20
wait 5
drag 650 60 150 60 20
wait 5
drag 650 60 150 60 20
wait 5
drag 650 60 150 60 20
wait 120
shot dressup_cap_strip_end.png
tap 650 60
wait 10
tap 70 295
wait 60
tap 115 60
wait 200

# The column folds out and back.
tap 710 775
wait 35
shot dressup_column_out.png
tap 710 775
wait 35

# Done: the photo, then the paint scene.
tap 563 775
wait 2
expect-scene Design
shot dressup_design.png
