# Four flings of the animal row to the left bring its far end into view; then it settles.
drag 700 200 100 200 10
wait 5
drag 700 200 100 200 10
wait 5
drag 700 200 100 200 10
wait 5
drag 700 200 100 200 10
wait 200
