# The bath's first two tools. The shampoo, picked up at its shelf, goes into the hair and stays there;
# a tap on it pours. The soap, picked up at its shelf, is rubbed to and fro up the body, then let go.
down 0 48 783
stroke 0 64 773 384 600 20
up 0 384 600
wait 2
tap 384 600
wait 60
down 0 48 593
rub 0 400 300 400 600 100 12.5 120
up 0 400 500
wait 2
