# The salon's scissors, picked up, sweep the head row by row from the top; then the comb runs once
# across the face.
tap 171 185
wait 2
down 0 264 569
stroke 0 40 600 480 600 12
stroke 0 480 560 40 560 12
stroke 0 40 520 480 520 12
stroke 0 480 480 40 480 12
stroke 0 40 440 480 440 12
stroke 0 480 400 40 400 12
stroke 0 40 360 480 360 12
stroke 0 480 320 40 320 12
stroke 0 40 280 480 280 12
stroke 0 480 240 40 240 12
stroke 0 40 200 480 200 12
stroke 0 480 160 40 160 12
stroke 0 40 120 480 120 12
stroke 0 480 80 40 80 12
stroke 0 40 40 480 40 12
stroke 0 480 0 40 0 12
up 0 221 40
wait 2
tap 286 73
wait 2
down 0 300 560
stroke 0 309 560 408 560 12
up 0 410 560
wait 2
