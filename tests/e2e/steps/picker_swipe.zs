# The animal row moves one animal on: a swipe from right to left that holds still at its end (no fling).
down 0 684 200
stroke 0 664 200 84 200 30
move 0 84 200
move 0 84 200
up 0 84 200
wait 30
