# From the start to the duck's activity picker (its bath page): splash, main menu, the animal row.
wait 2
tap 398 236
wait 30
tap 168 194
wait 150
expect-scene ChooseViewScreen
# One fling of the animal row brings the duck into view.
drag 700 200 200 200 10
wait 200
tap 350 200
wait 1
expect-scene Levelscreen
