# From the start to the tiger's activity picker (its bath page): splash, main menu, the first animal.
wait 2
tap 398 236
wait 5
tap 168 194
wait 150
expect-scene ChooseViewScreen
tap 250 200
wait 3
expect-scene Levelscreen
