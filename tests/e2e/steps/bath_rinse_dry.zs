# With the shower running: it rinses a while, then its valve turns it off. The towel is rubbed up the
# wet body; the valve runs the shower once more, then the dryer blows up the body.
wait 80
tap 212 864
wait 70
down 0 48 405
rub 0 400 280 400 575 80 12.5 60
up 0 400 500
tap 212 864
wait 30
tap 212 864
wait 2
down 0 48 215
rub 0 450 300 450 534 80 12.5 40
up 0 450 420
wait 2
