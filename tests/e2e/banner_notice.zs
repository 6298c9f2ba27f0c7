# The Java side makes room for a banner: the running scene shrinks toward its bottom edge.
expect-scene SplashActivity
wait 2
banner 75
expect-log 75 View Scale
wait 40
shot banner_75.png
# A text without a number gives 1 % of the height; a full-height notice brings it back.
banner abc
expect-log 0 View Scale
wait 40
banner 101
expect-log 101 View Scale
wait 40
expect-scene SplashActivity
shot banner_100.png
