# The headless demo the play command runs where there is no display: the game from its first scene,
# with a screenshot now and then.
wait 30
shot 01_start.png
wait 120
shot 02_later.png
