# A prelude that is not there stops the run on the include line.
expect-scene SplashActivity
include no_such_prelude.zs
