# In the paint scene: a stroke in red, the blue pencil's long stroke, the eraser across both, and a
# sticker from the clip-art strip flown in.
drag 150 880 600 880 15
tap 297 190
wait 10
drag 120 760 620 380 30
tap 33 190
wait 10
drag 380 900 380 700 20
tap 384 65
wait 2
tap 159 190
wait 40
