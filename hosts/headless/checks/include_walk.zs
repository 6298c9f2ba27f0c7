# An included file is found beside this one, wherever the host runs, and its lines act here: the
# included walk reaches the main menu, where this file's stroke ends with the finger's point logged.
include ../../../tests/e2e/road/tiger.zs
back
wait 2
expect-scene HelloWorld
down 0 300 500
stroke 0 300 500 400 500 400 520 4
up 0 400 520
expect-log --->  X : 400  Y : 520
