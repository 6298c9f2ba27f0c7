# The stand-in scene is running, so the second expectation fails on line 3.
expect-scene StageTestLayer
expect-scene NoSuchScene
