wait 1
tap 100
