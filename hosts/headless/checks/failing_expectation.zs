# The splash is running, so the second expectation fails on line 3.
expect-scene SplashActivity
expect-scene NoSuchScene
