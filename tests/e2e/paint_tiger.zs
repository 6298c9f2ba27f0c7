# The paint scene on the tiger's photo: the dress-up's done button opens it; then pencils, the
# rainbow, the eraser, a brush shape, two stickers (one dragged, one pinched), clear-all and home.
include road/tiger_dressup.zs
# A dress on, then the photo.
tap 495 60
wait 30
tap 563 775
wait 2
expect-scene Design
wait 5
shot paint_1_open.png

# Red (the brush's first colour), then the blue pencil (5), then the rainbow (2) in one long stroke.
drag 150 880 600 880 15
tap 297 190
wait 10
drag 150 820 600 820 15
tap 99 190
wait 10
drag 120 760 620 380 40
shot paint_2_strokes.png

# The eraser (1) wipes a band across the strokes; the photo shows again under it.
tap 33 190
wait 10
drag 380 900 380 700 20
drag 390 900 390 700 20
shot paint_3_erased.png

# The brush tab, the third shape, and the green pencil (12) through the pencil tab.
tap 239 65
wait 2
tap 185 190
wait 2
tap 94 65
wait 2
tap 759 190
wait 10
drag 100 330 650 330 20
shot paint_4_brush_shape.png

# Clip-art: one from each set; both fly to the middle of the photo.
tap 384 65
wait 2
tap 159 190
wait 40
tap 529 65
wait 2
tap 371 190
wait 40
shot paint_5_stickers.png

# The top sticker is dragged up and to the right (mirrored on the way), the other pinched to 2.5 times.
drag 370 450 560 620 20
pinch 352 450 388 450 325 450 415 450 10
wait 2
shot paint_6_drag_pinch.png

# Clear-all: the paint goes and the stickers leave; the clip-art strip stays.
tap 674 65
wait 5
shot paint_7_cleared.png
expect-scene Design

# Home.
tap 680 750
wait 2
expect-scene HelloWorld
