fly 1 2
