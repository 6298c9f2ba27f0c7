# On a 1080 x 1920 surface the script's design points still land on the buttons (exact fit).
expect-scene SplashActivity
tap 398 236
wait 1
expect-scene HelloWorld
tap 168 194
wait 1
expect-scene ChooseViewScreen
tap 384 900
expect-log --->  X : 384  Y : 900
