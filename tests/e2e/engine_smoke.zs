# The first scene: the splash, with its play button at (398, 236).
expect-scene SplashActivity
wait 2
# A tap beside the button only logs its point.
tap 100 100
expect-log ccp(POSX*100,POSY*100)
expect-scene SplashActivity
tap 398 236
expect-log method called
wait 1
expect-scene HelloWorld
drag 300 500 400 520 5
expect-log --->  X : 400  Y : 520
# Lifecycle: background, foreground, a new GL context, the back key (handed to the Java side here).
pause
wait 3
resume
reinit
back
expect-log Back Key Click
shot engine_smoke.png
