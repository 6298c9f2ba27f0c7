# The option button folds the column out; its next button leads to the next activity.
tap 710 812
wait 31
tap 710 642
wait 3
