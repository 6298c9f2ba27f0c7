# Every category button down the left, and from each panel its item at (300, 80).
tap 70 775
wait 40
tap 300 80
wait 5
tap 70 655
wait 40
tap 300 80
wait 5
tap 70 535
wait 40
tap 300 80
wait 5
tap 70 415
wait 40
tap 300 80
wait 5
tap 70 295
wait 40
tap 300 80
wait 5
tap 70 175
wait 40
tap 300 80
wait 5
