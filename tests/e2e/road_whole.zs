# The whole road, as a child plays it: from the library load through the splash, the main menu and the
# pickers, then for each of the six animals its bath (every tool and the shower), its hair salon
# (scissors, comb, nails), its dress-up (every category, the photo) and the paint scene, and back.
# On the way: the home, level and back keys from each kind of scene, a pause and resume, a banner
# notice and a renderer re-initialisation. Every step checks the scene; every scene is photographed
# (the contact-sheet build target lays the shots on one picture).
expect-scene SplashActivity
wait 2
shot road_0_1_splash.png
tap 398 236
wait 30
expect-scene HelloWorld
shot road_0_2_menu.png
# The animal picker's back key and the activity picker's home button lead to the main menu.
tap 168 194
wait 150
expect-scene ChooseViewScreen
back
wait 2
expect-scene HelloWorld
expect-log Tested OK
tap 168 194
wait 150
tap 250 200
wait 3
expect-scene Levelscreen
shot road_0_3_activity_picker.png
tap 77 850
wait 3
expect-scene HelloWorld

# ==== Tiger ====
tap 168 194
wait 150
expect-scene ChooseViewScreen
tap 250 200
wait 3
expect-scene Levelscreen
shot road_1_tiger_0_picker.png
# The bath: shampoo into the hair, soap foam, the shower on and off, towel, dryer.
tap 384 475
wait 30
expect-scene Tiger_Bath
shot road_1_tiger_1_bath.png
# The back key leaves for the activity picker; its bath button brings the bath back.
back
wait 2
expect-scene Levelscreen
tap 384 475
wait 30
expect-scene Tiger_Bath
down 0 48 783
move 0 64 773
move 0 81 764
move 0 98 755
move 0 115 746
move 0 132 737
move 0 148 728
move 0 165 718
move 0 182 709
move 0 199 700
move 0 216 691
move 0 232 682
move 0 249 673
move 0 266 664
move 0 283 654
move 0 300 645
move 0 316 636
move 0 333 627
move 0 350 618
move 0 367 609
move 0 384 600
up 0 384 600
wait 2
tap 384 600
wait 60
down 0 48 593
move 0 400 300
move 0 447 302
move 0 484 305
move 0 499 307
move 0 490 310
move 0 459 312
move 0 414 315
move 0 364 317
move 0 324 320
move 0 302 322
move 0 304 325
move 0 329 327
move 0 372 330
move 0 421 332
move 0 465 335
move 0 493 337
move 0 498 340
move 0 479 342
move 0 441 345
move 0 392 347
move 0 345 350
move 0 312 352
move 0 300 355
move 0 312 357
move 0 346 360
move 0 393 362
move 0 442 365
move 0 480 367
move 0 499 370
move 0 493 372
move 0 465 375
move 0 420 377
move 0 371 380
move 0 328 382
move 0 303 385
move 0 302 387
move 0 324 390
move 0 365 392
move 0 414 395
move 0 460 397
move 0 491 400
move 0 499 402
move 0 483 405
move 0 447 407
move 0 399 410
move 0 351 412
move 0 315 415
move 0 300 417
move 0 309 420
move 0 340 422
move 0 386 425
move 0 435 427
move 0 476 430
move 0 497 432
move 0 495 435
move 0 469 437
move 0 427 440
move 0 377 442
move 0 333 445
move 0 305 447
move 0 301 450
move 0 320 452
move 0 359 455
move 0 408 457
move 0 455 460
move 0 488 462
move 0 499 465
move 0 487 467
move 0 452 470
move 0 405 472
move 0 357 475
move 0 319 477
move 0 300 480
move 0 306 482
move 0 335 485
move 0 380 487
move 0 429 490
move 0 471 492
move 0 496 495
move 0 497 497
move 0 474 500
move 0 433 502
move 0 384 505
move 0 338 507
move 0 308 510
move 0 300 512
move 0 316 515
move 0 353 517
move 0 401 520
move 0 449 522
move 0 485 525
move 0 499 527
move 0 490 530
move 0 458 532
move 0 412 535
move 0 363 537
move 0 323 540
move 0 301 542
move 0 304 545
move 0 330 547
move 0 373 550
move 0 423 552
move 0 467 555
move 0 494 557
move 0 498 560
move 0 478 562
move 0 439 565
move 0 390 567
move 0 344 570
move 0 311 572
move 0 300 575
move 0 313 577
move 0 347 580
move 0 395 582
move 0 443 585
move 0 481 587
move 0 499 590
move 0 492 592
move 0 463 595
move 0 418 597
up 0 400 500
wait 2
shot road_1_tiger_2_foam.png
tap 212 864
wait 40
shot road_1_tiger_3_shower.png
# Into the background and back with the shower running.
pause
wait 10
resume
wait 80
tap 212 864
wait 70
down 0 48 405
move 0 400 280
move 0 438 285
move 0 467 290
move 0 479 295
move 0 472 300
move 0 447 305
move 0 411 310
move 0 371 315
move 0 339 320
move 0 321 325
move 0 323 330
move 0 343 335
move 0 377 340
move 0 417 345
move 0 452 350
move 0 475 355
move 0 479 360
move 0 463 365
move 0 432 370
move 0 393 375
move 0 356 380
move 0 329 385
move 0 320 390
move 0 329 395
move 0 357 400
move 0 394 405
move 0 433 410
move 0 464 415
move 0 479 420
move 0 474 425
move 0 452 430
move 0 416 435
move 0 376 440
move 0 343 445
move 0 323 450
move 0 321 455
move 0 339 460
move 0 372 465
move 0 411 470
move 0 448 475
move 0 473 480
move 0 479 485
move 0 466 490
move 0 437 495
move 0 399 500
move 0 361 505
move 0 332 510
move 0 320 515
move 0 327 520
move 0 352 525
move 0 389 530
move 0 428 535
move 0 461 540
move 0 478 545
move 0 476 550
move 0 455 555
move 0 421 560
move 0 382 565
move 0 346 570
move 0 324 575
up 0 400 500
tap 212 864
wait 30
tap 212 864
wait 2
down 0 48 215
move 0 450 300
move 0 488 306
move 0 517 312
move 0 529 318
move 0 522 324
move 0 497 330
move 0 461 336
move 0 421 342
move 0 389 348
move 0 371 354
move 0 373 360
move 0 393 366
move 0 427 372
move 0 467 378
move 0 502 384
move 0 525 390
move 0 529 396
move 0 513 402
move 0 482 408
move 0 443 414
move 0 406 420
move 0 379 426
move 0 370 432
move 0 379 438
move 0 407 444
move 0 444 450
move 0 483 456
move 0 514 462
move 0 529 468
move 0 524 474
move 0 502 480
move 0 466 486
move 0 426 492
move 0 393 498
move 0 373 504
move 0 371 510
move 0 389 516
move 0 422 522
move 0 461 528
move 0 498 534
up 0 450 420
wait 2
shot road_1_tiger_4_dry.png
# The column's next leads to the hair salon.
tap 710 812
wait 31
tap 710 642
wait 3
expect-scene Tiger_HairSalon
shot road_1_tiger_5_salon.png
# Scissors, comb, nail clippers.
tap 171 185
wait 2
down 0 264 569
move 0 40 600
move 0 80 600
move 0 120 600
move 0 160 600
move 0 200 600
move 0 240 600
move 0 280 600
move 0 320 600
move 0 360 600
move 0 400 600
move 0 440 600
move 0 480 600
move 0 480 560
move 0 440 560
move 0 400 560
move 0 360 560
move 0 320 560
move 0 280 560
move 0 240 560
move 0 200 560
move 0 160 560
move 0 120 560
move 0 80 560
move 0 40 560
move 0 40 520
move 0 80 520
move 0 120 520
move 0 160 520
move 0 200 520
move 0 240 520
move 0 280 520
move 0 320 520
move 0 360 520
move 0 400 520
move 0 440 520
move 0 480 520
move 0 480 480
move 0 440 480
move 0 400 480
move 0 360 480
move 0 320 480
move 0 280 480
move 0 240 480
move 0 200 480
move 0 160 480
move 0 120 480
move 0 80 480
move 0 40 480
move 0 40 440
move 0 80 440
move 0 120 440
move 0 160 440
move 0 200 440
move 0 240 440
move 0 280 440
move 0 320 440
move 0 360 440
move 0 400 440
move 0 440 440
move 0 480 440
move 0 480 400
move 0 440 400
move 0 400 400
move 0 360 400
move 0 320 400
move 0 280 400
move 0 240 400
move 0 200 400
move 0 160 400
move 0 120 400
move 0 80 400
move 0 40 400
move 0 40 360
move 0 80 360
move 0 120 360
move 0 160 360
move 0 200 360
move 0 240 360
move 0 280 360
move 0 320 360
move 0 360 360
move 0 400 360
move 0 440 360
move 0 480 360
move 0 480 320
move 0 440 320
move 0 400 320
move 0 360 320
move 0 320 320
move 0 280 320
move 0 240 320
move 0 200 320
move 0 160 320
move 0 120 320
move 0 80 320
move 0 40 320
move 0 40 280
move 0 80 280
move 0 120 280
move 0 160 280
move 0 200 280
move 0 240 280
move 0 280 280
move 0 320 280
move 0 360 280
move 0 400 280
move 0 440 280
move 0 480 280
move 0 480 240
move 0 440 240
move 0 400 240
move 0 360 240
move 0 320 240
move 0 280 240
move 0 240 240
move 0 200 240
move 0 160 240
move 0 120 240
move 0 80 240
move 0 40 240
move 0 40 200
move 0 80 200
move 0 120 200
move 0 160 200
move 0 200 200
move 0 240 200
move 0 280 200
move 0 320 200
move 0 360 200
move 0 400 200
move 0 440 200
move 0 480 200
move 0 480 160
move 0 440 160
move 0 400 160
move 0 360 160
move 0 320 160
move 0 280 160
move 0 240 160
move 0 200 160
move 0 160 160
move 0 120 160
move 0 80 160
move 0 40 160
move 0 40 120
move 0 80 120
move 0 120 120
move 0 160 120
move 0 200 120
move 0 240 120
move 0 280 120
move 0 320 120
move 0 360 120
move 0 400 120
move 0 440 120
move 0 480 120
move 0 480 80
move 0 440 80
move 0 400 80
move 0 360 80
move 0 320 80
move 0 280 80
move 0 240 80
move 0 200 80
move 0 160 80
move 0 120 80
move 0 80 80
move 0 40 80
move 0 40 40
move 0 80 40
move 0 120 40
move 0 160 40
move 0 200 40
move 0 240 40
move 0 280 40
move 0 320 40
move 0 360 40
move 0 400 40
move 0 440 40
move 0 480 40
move 0 480 0
move 0 440 0
move 0 400 0
move 0 360 0
move 0 320 0
move 0 280 0
move 0 240 0
move 0 200 0
move 0 160 0
move 0 120 0
move 0 80 0
move 0 40 0
up 0 221 40
wait 2
tap 286 73
wait 2
down 0 300 560
move 0 309 560
move 0 318 560
move 0 327 560
move 0 336 560
move 0 345 560
move 0 354 560
move 0 363 560
move 0 372 560
move 0 381 560
move 0 390 560
move 0 399 560
move 0 408 560
up 0 410 560
wait 2
shot road_1_tiger_6_combed.png
tap 58 273
wait 2
shot road_1_tiger_7_nails.png
down 0 63 470
wait 1
up 0 63 470
wait 1
tap 61 466
wait 20
# On to the dress-up.
tap 710 812
wait 31
tap 710 642
wait 3
expect-scene Tiger_Dressup
wait 30
shot road_1_tiger_8_dressup.png
# Every category button, and an item from its panel.
tap 70 775
wait 40
tap 300 80
wait 5
tap 70 655
wait 40
tap 300 80
wait 5
tap 70 535
wait 40
tap 300 80
wait 5
tap 70 415
wait 40
tap 300 80
wait 5
tap 70 295
wait 40
tap 300 80
wait 5
tap 70 175
wait 40
tap 300 80
wait 5
shot road_1_tiger_9_dressed.png
# The photo opens the paint scene.
tap 563 775
wait 3
expect-scene Design
wait 5
shot road_1_tiger_10_paint.png
# Paint a stroke, erase across it, and fly a sticker in.
drag 150 880 600 880 15
tap 297 190
wait 10
drag 120 760 620 380 30
tap 33 190
wait 10
drag 380 900 380 700 20
tap 384 65
wait 2
tap 159 190
wait 40
shot road_1_tiger_11_painted.png
back
wait 2
expect-scene Levelscreen
back
wait 2
expect-scene HelloWorld

# ==== Elephant ====
tap 168 194
wait 150
expect-scene ChooseViewScreen
down 0 684 200
move 0 664 200
move 0 644 200
move 0 624 200
move 0 604 200
move 0 584 200
move 0 564 200
move 0 544 200
move 0 524 200
move 0 504 200
move 0 484 200
move 0 464 200
move 0 444 200
move 0 424 200
move 0 404 200
move 0 384 200
move 0 364 200
move 0 344 200
move 0 324 200
move 0 304 200
move 0 284 200
move 0 264 200
move 0 244 200
move 0 224 200
move 0 204 200
move 0 184 200
move 0 164 200
move 0 144 200
move 0 124 200
move 0 104 200
move 0 84 200
move 0 84 200
move 0 84 200
up 0 84 200
wait 30
tap 250 200
wait 3
expect-scene Levelscreen
shot road_2_elephant_0_picker.png
# The bath: shampoo into the hair, soap foam, the shower on and off, towel, dryer.
tap 384 475
wait 30
expect-scene Elephant_Bath
shot road_2_elephant_1_bath.png
down 0 48 783
move 0 64 773
move 0 81 764
move 0 98 755
move 0 115 746
move 0 132 737
move 0 148 728
move 0 165 718
move 0 182 709
move 0 199 700
move 0 216 691
move 0 232 682
move 0 249 673
move 0 266 664
move 0 283 654
move 0 300 645
move 0 316 636
move 0 333 627
move 0 350 618
move 0 367 609
move 0 384 600
up 0 384 600
wait 2
tap 384 600
wait 60
down 0 48 593
move 0 400 300
move 0 447 302
move 0 484 305
move 0 499 307
move 0 490 310
move 0 459 312
move 0 414 315
move 0 364 317
move 0 324 320
move 0 302 322
move 0 304 325
move 0 329 327
move 0 372 330
move 0 421 332
move 0 465 335
move 0 493 337
move 0 498 340
move 0 479 342
move 0 441 345
move 0 392 347
move 0 345 350
move 0 312 352
move 0 300 355
move 0 312 357
move 0 346 360
move 0 393 362
move 0 442 365
move 0 480 367
move 0 499 370
move 0 493 372
move 0 465 375
move 0 420 377
move 0 371 380
move 0 328 382
move 0 303 385
move 0 302 387
move 0 324 390
move 0 365 392
move 0 414 395
move 0 460 397
move 0 491 400
move 0 499 402
move 0 483 405
move 0 447 407
move 0 399 410
move 0 351 412
move 0 315 415
move 0 300 417
move 0 309 420
move 0 340 422
move 0 386 425
move 0 435 427
move 0 476 430
move 0 497 432
move 0 495 435
move 0 469 437
move 0 427 440
move 0 377 442
move 0 333 445
move 0 305 447
move 0 301 450
move 0 320 452
move 0 359 455
move 0 408 457
move 0 455 460
move 0 488 462
move 0 499 465
move 0 487 467
move 0 452 470
move 0 405 472
move 0 357 475
move 0 319 477
move 0 300 480
move 0 306 482
move 0 335 485
move 0 380 487
move 0 429 490
move 0 471 492
move 0 496 495
move 0 497 497
move 0 474 500
move 0 433 502
move 0 384 505
move 0 338 507
move 0 308 510
move 0 300 512
move 0 316 515
move 0 353 517
move 0 401 520
move 0 449 522
move 0 485 525
move 0 499 527
move 0 490 530
move 0 458 532
move 0 412 535
move 0 363 537
move 0 323 540
move 0 301 542
move 0 304 545
move 0 330 547
move 0 373 550
move 0 423 552
move 0 467 555
move 0 494 557
move 0 498 560
move 0 478 562
move 0 439 565
move 0 390 567
move 0 344 570
move 0 311 572
move 0 300 575
move 0 313 577
move 0 347 580
move 0 395 582
move 0 443 585
move 0 481 587
move 0 499 590
move 0 492 592
move 0 463 595
move 0 418 597
up 0 400 500
wait 2
shot road_2_elephant_2_foam.png
tap 212 864
wait 40
shot road_2_elephant_3_shower.png
wait 80
tap 212 864
wait 70
down 0 48 405
move 0 400 280
move 0 438 285
move 0 467 290
move 0 479 295
move 0 472 300
move 0 447 305
move 0 411 310
move 0 371 315
move 0 339 320
move 0 321 325
move 0 323 330
move 0 343 335
move 0 377 340
move 0 417 345
move 0 452 350
move 0 475 355
move 0 479 360
move 0 463 365
move 0 432 370
move 0 393 375
move 0 356 380
move 0 329 385
move 0 320 390
move 0 329 395
move 0 357 400
move 0 394 405
move 0 433 410
move 0 464 415
move 0 479 420
move 0 474 425
move 0 452 430
move 0 416 435
move 0 376 440
move 0 343 445
move 0 323 450
move 0 321 455
move 0 339 460
move 0 372 465
move 0 411 470
move 0 448 475
move 0 473 480
move 0 479 485
move 0 466 490
move 0 437 495
move 0 399 500
move 0 361 505
move 0 332 510
move 0 320 515
move 0 327 520
move 0 352 525
move 0 389 530
move 0 428 535
move 0 461 540
move 0 478 545
move 0 476 550
move 0 455 555
move 0 421 560
move 0 382 565
move 0 346 570
move 0 324 575
up 0 400 500
tap 212 864
wait 30
tap 212 864
wait 2
down 0 48 215
move 0 450 300
move 0 488 306
move 0 517 312
move 0 529 318
move 0 522 324
move 0 497 330
move 0 461 336
move 0 421 342
move 0 389 348
move 0 371 354
move 0 373 360
move 0 393 366
move 0 427 372
move 0 467 378
move 0 502 384
move 0 525 390
move 0 529 396
move 0 513 402
move 0 482 408
move 0 443 414
move 0 406 420
move 0 379 426
move 0 370 432
move 0 379 438
move 0 407 444
move 0 444 450
move 0 483 456
move 0 514 462
move 0 529 468
move 0 524 474
move 0 502 480
move 0 466 486
move 0 426 492
move 0 393 498
move 0 373 504
move 0 371 510
move 0 389 516
move 0 422 522
move 0 461 528
move 0 498 534
up 0 450 420
wait 2
shot road_2_elephant_4_dry.png
# The column's next leads to the hair salon.
tap 710 812
wait 31
tap 710 642
wait 3
expect-scene Elephant_HairSalon
shot road_2_elephant_5_salon.png
# A banner notice squashes the scene; the column's level button leads to the animal picker.
banner 61
wait 40
expect-log 61 View Scale
shot road_2_elephant_5b_banner.png
banner 101
wait 40
tap 710 812
wait 31
tap 710 342
wait 3
expect-scene ChooseViewScreen
wait 150
down 0 684 200
move 0 664 200
move 0 644 200
move 0 624 200
move 0 604 200
move 0 584 200
move 0 564 200
move 0 544 200
move 0 524 200
move 0 504 200
move 0 484 200
move 0 464 200
move 0 444 200
move 0 424 200
move 0 404 200
move 0 384 200
move 0 364 200
move 0 344 200
move 0 324 200
move 0 304 200
move 0 284 200
move 0 264 200
move 0 244 200
move 0 224 200
move 0 204 200
move 0 184 200
move 0 164 200
move 0 144 200
move 0 124 200
move 0 104 200
move 0 84 200
move 0 84 200
move 0 84 200
up 0 84 200
wait 30
tap 250 200
wait 3
expect-scene Levelscreen
tap 703 220
wait 2
tap 384 475
wait 3
expect-scene Elephant_HairSalon
# Scissors, comb, nail clippers.
tap 171 185
wait 2
down 0 264 569
move 0 40 600
move 0 80 600
move 0 120 600
move 0 160 600
move 0 200 600
move 0 240 600
move 0 280 600
move 0 320 600
move 0 360 600
move 0 400 600
move 0 440 600
move 0 480 600
move 0 480 560
move 0 440 560
move 0 400 560
move 0 360 560
move 0 320 560
move 0 280 560
move 0 240 560
move 0 200 560
move 0 160 560
move 0 120 560
move 0 80 560
move 0 40 560
move 0 40 520
move 0 80 520
move 0 120 520
move 0 160 520
move 0 200 520
move 0 240 520
move 0 280 520
move 0 320 520
move 0 360 520
move 0 400 520
move 0 440 520
move 0 480 520
move 0 480 480
move 0 440 480
move 0 400 480
move 0 360 480
move 0 320 480
move 0 280 480
move 0 240 480
move 0 200 480
move 0 160 480
move 0 120 480
move 0 80 480
move 0 40 480
move 0 40 440
move 0 80 440
move 0 120 440
move 0 160 440
move 0 200 440
move 0 240 440
move 0 280 440
move 0 320 440
move 0 360 440
move 0 400 440
move 0 440 440
move 0 480 440
move 0 480 400
move 0 440 400
move 0 400 400
move 0 360 400
move 0 320 400
move 0 280 400
move 0 240 400
move 0 200 400
move 0 160 400
move 0 120 400
move 0 80 400
move 0 40 400
move 0 40 360
move 0 80 360
move 0 120 360
move 0 160 360
move 0 200 360
move 0 240 360
move 0 280 360
move 0 320 360
move 0 360 360
move 0 400 360
move 0 440 360
move 0 480 360
move 0 480 320
move 0 440 320
move 0 400 320
move 0 360 320
move 0 320 320
move 0 280 320
move 0 240 320
move 0 200 320
move 0 160 320
move 0 120 320
move 0 80 320
move 0 40 320
move 0 40 280
move 0 80 280
move 0 120 280
move 0 160 280
move 0 200 280
move 0 240 280
move 0 280 280
move 0 320 280
move 0 360 280
move 0 400 280
move 0 440 280
move 0 480 280
move 0 480 240
move 0 440 240
move 0 400 240
move 0 360 240
move 0 320 240
move 0 280 240
move 0 240 240
move 0 200 240
move 0 160 240
move 0 120 240
move 0 80 240
move 0 40 240
move 0 40 200
move 0 80 200
move 0 120 200
move 0 160 200
move 0 200 200
move 0 240 200
move 0 280 200
move 0 320 200
move 0 360 200
move 0 400 200
move 0 440 200
move 0 480 200
move 0 480 160
move 0 440 160
move 0 400 160
move 0 360 160
move 0 320 160
move 0 280 160
move 0 240 160
move 0 200 160
move 0 160 160
move 0 120 160
move 0 80 160
move 0 40 160
move 0 40 120
move 0 80 120
move 0 120 120
move 0 160 120
move 0 200 120
move 0 240 120
move 0 280 120
move 0 320 120
move 0 360 120
move 0 400 120
move 0 440 120
move 0 480 120
move 0 480 80
move 0 440 80
move 0 400 80
move 0 360 80
move 0 320 80
move 0 280 80
move 0 240 80
move 0 200 80
move 0 160 80
move 0 120 80
move 0 80 80
move 0 40 80
move 0 40 40
move 0 80 40
move 0 120 40
move 0 160 40
move 0 200 40
move 0 240 40
move 0 280 40
move 0 320 40
move 0 360 40
move 0 400 40
move 0 440 40
move 0 480 40
move 0 480 0
move 0 440 0
move 0 400 0
move 0 360 0
move 0 320 0
move 0 280 0
move 0 240 0
move 0 200 0
move 0 160 0
move 0 120 0
move 0 80 0
move 0 40 0
up 0 221 40
wait 2
tap 286 73
wait 2
down 0 300 560
move 0 309 560
move 0 318 560
move 0 327 560
move 0 336 560
move 0 345 560
move 0 354 560
move 0 363 560
move 0 372 560
move 0 381 560
move 0 390 560
move 0 399 560
move 0 408 560
up 0 410 560
wait 2
shot road_2_elephant_6_combed.png
tap 58 273
wait 2
shot road_2_elephant_7_nails.png
down 0 63 470
wait 1
up 0 63 470
wait 1
tap 61 466
wait 20
# On to the dress-up.
tap 710 812
wait 31
tap 710 642
wait 3
expect-scene Elephant_Dressup
wait 30
shot road_2_elephant_8_dressup.png
# Every category button, and an item from its panel.
tap 70 775
wait 40
tap 300 80
wait 5
tap 70 655
wait 40
tap 300 80
wait 5
tap 70 535
wait 40
tap 300 80
wait 5
tap 70 415
wait 40
tap 300 80
wait 5
tap 70 295
wait 40
tap 300 80
wait 5
tap 70 175
wait 40
tap 300 80
wait 5
shot road_2_elephant_9_dressed.png
# The photo opens the paint scene.
tap 563 775
wait 3
expect-scene Design
wait 5
shot road_2_elephant_10_paint.png
# Paint a stroke, erase across it, and fly a sticker in.
drag 150 880 600 880 15
tap 297 190
wait 10
drag 120 760 620 380 30
tap 33 190
wait 10
drag 380 900 380 700 20
tap 384 65
wait 2
tap 159 190
wait 40
shot road_2_elephant_11_painted.png
back
wait 2
expect-scene Levelscreen
back
wait 2
expect-scene HelloWorld

# ==== Duck ====
tap 168 194
wait 150
expect-scene ChooseViewScreen
down 0 684 200
move 0 664 200
move 0 644 200
move 0 624 200
move 0 604 200
move 0 584 200
move 0 564 200
move 0 544 200
move 0 524 200
move 0 504 200
move 0 484 200
move 0 464 200
move 0 444 200
move 0 424 200
move 0 404 200
move 0 384 200
move 0 364 200
move 0 344 200
move 0 324 200
move 0 304 200
move 0 284 200
move 0 264 200
move 0 244 200
move 0 224 200
move 0 204 200
move 0 184 200
move 0 164 200
move 0 144 200
move 0 124 200
move 0 104 200
move 0 84 200
move 0 84 200
move 0 84 200
up 0 84 200
wait 30
down 0 684 200
move 0 664 200
move 0 644 200
move 0 624 200
move 0 604 200
move 0 584 200
move 0 564 200
move 0 544 200
move 0 524 200
move 0 504 200
move 0 484 200
move 0 464 200
move 0 444 200
move 0 424 200
move 0 404 200
move 0 384 200
move 0 364 200
move 0 344 200
move 0 324 200
move 0 304 200
move 0 284 200
move 0 264 200
move 0 244 200
move 0 224 200
move 0 204 200
move 0 184 200
move 0 164 200
move 0 144 200
move 0 124 200
move 0 104 200
move 0 84 200
move 0 84 200
move 0 84 200
up 0 84 200
wait 30
tap 250 200
wait 3
expect-scene Levelscreen
shot road_3_duck_0_picker.png
# The bath: shampoo into the hair, soap foam, the shower on and off, towel, dryer.
tap 384 475
wait 30
expect-scene Duck_Bath
shot road_3_duck_1_bath.png
down 0 48 783
move 0 64 773
move 0 81 764
move 0 98 755
move 0 115 746
move 0 132 737
move 0 148 728
move 0 165 718
move 0 182 709
move 0 199 700
move 0 216 691
move 0 232 682
move 0 249 673
move 0 266 664
move 0 283 654
move 0 300 645
move 0 316 636
move 0 333 627
move 0 350 618
move 0 367 609
move 0 384 600
up 0 384 600
wait 2
tap 384 600
wait 60
down 0 48 593
move 0 400 300
move 0 447 302
move 0 484 305
move 0 499 307
move 0 490 310
move 0 459 312
move 0 414 315
move 0 364 317
move 0 324 320
move 0 302 322
move 0 304 325
move 0 329 327
move 0 372 330
move 0 421 332
move 0 465 335
move 0 493 337
move 0 498 340
move 0 479 342
move 0 441 345
move 0 392 347
move 0 345 350
move 0 312 352
move 0 300 355
move 0 312 357
move 0 346 360
move 0 393 362
move 0 442 365
move 0 480 367
move 0 499 370
move 0 493 372
move 0 465 375
move 0 420 377
move 0 371 380
move 0 328 382
move 0 303 385
move 0 302 387
move 0 324 390
move 0 365 392
move 0 414 395
move 0 460 397
move 0 491 400
move 0 499 402
move 0 483 405
move 0 447 407
move 0 399 410
move 0 351 412
move 0 315 415
move 0 300 417
move 0 309 420
move 0 340 422
move 0 386 425
move 0 435 427
move 0 476 430
move 0 497 432
move 0 495 435
move 0 469 437
move 0 427 440
move 0 377 442
move 0 333 445
move 0 305 447
move 0 301 450
move 0 320 452
move 0 359 455
move 0 408 457
move 0 455 460
move 0 488 462
move 0 499 465
move 0 487 467
move 0 452 470
move 0 405 472
move 0 357 475
move 0 319 477
move 0 300 480
move 0 306 482
move 0 335 485
move 0 380 487
move 0 429 490
move 0 471 492
move 0 496 495
move 0 497 497
move 0 474 500
move 0 433 502
move 0 384 505
move 0 338 507
move 0 308 510
move 0 300 512
move 0 316 515
move 0 353 517
move 0 401 520
move 0 449 522
move 0 485 525
move 0 499 527
move 0 490 530
move 0 458 532
move 0 412 535
move 0 363 537
move 0 323 540
move 0 301 542
move 0 304 545
move 0 330 547
move 0 373 550
move 0 423 552
move 0 467 555
move 0 494 557
move 0 498 560
move 0 478 562
move 0 439 565
move 0 390 567
move 0 344 570
move 0 311 572
move 0 300 575
move 0 313 577
move 0 347 580
move 0 395 582
move 0 443 585
move 0 481 587
move 0 499 590
move 0 492 592
move 0 463 595
move 0 418 597
up 0 400 500
wait 2
shot road_3_duck_2_foam.png
tap 212 864
wait 40
shot road_3_duck_3_shower.png
wait 80
tap 212 864
wait 70
down 0 48 405
move 0 400 280
move 0 438 285
move 0 467 290
move 0 479 295
move 0 472 300
move 0 447 305
move 0 411 310
move 0 371 315
move 0 339 320
move 0 321 325
move 0 323 330
move 0 343 335
move 0 377 340
move 0 417 345
move 0 452 350
move 0 475 355
move 0 479 360
move 0 463 365
move 0 432 370
move 0 393 375
move 0 356 380
move 0 329 385
move 0 320 390
move 0 329 395
move 0 357 400
move 0 394 405
move 0 433 410
move 0 464 415
move 0 479 420
move 0 474 425
move 0 452 430
move 0 416 435
move 0 376 440
move 0 343 445
move 0 323 450
move 0 321 455
move 0 339 460
move 0 372 465
move 0 411 470
move 0 448 475
move 0 473 480
move 0 479 485
move 0 466 490
move 0 437 495
move 0 399 500
move 0 361 505
move 0 332 510
move 0 320 515
move 0 327 520
move 0 352 525
move 0 389 530
move 0 428 535
move 0 461 540
move 0 478 545
move 0 476 550
move 0 455 555
move 0 421 560
move 0 382 565
move 0 346 570
move 0 324 575
up 0 400 500
tap 212 864
wait 30
tap 212 864
wait 2
down 0 48 215
move 0 450 300
move 0 488 306
move 0 517 312
move 0 529 318
move 0 522 324
move 0 497 330
move 0 461 336
move 0 421 342
move 0 389 348
move 0 371 354
move 0 373 360
move 0 393 366
move 0 427 372
move 0 467 378
move 0 502 384
move 0 525 390
move 0 529 396
move 0 513 402
move 0 482 408
move 0 443 414
move 0 406 420
move 0 379 426
move 0 370 432
move 0 379 438
move 0 407 444
move 0 444 450
move 0 483 456
move 0 514 462
move 0 529 468
move 0 524 474
move 0 502 480
move 0 466 486
move 0 426 492
move 0 393 498
move 0 373 504
move 0 371 510
move 0 389 516
move 0 422 522
move 0 461 528
move 0 498 534
up 0 450 420
wait 2
shot road_3_duck_4_dry.png
# The column's next leads to the hair salon.
tap 710 812
wait 31
tap 710 642
wait 3
expect-scene Duck_HairSalon
shot road_3_duck_5_salon.png
# Scissors, comb, nail clippers.
tap 171 185
wait 2
down 0 264 569
move 0 40 600
move 0 80 600
move 0 120 600
move 0 160 600
move 0 200 600
move 0 240 600
move 0 280 600
move 0 320 600
move 0 360 600
move 0 400 600
move 0 440 600
move 0 480 600
move 0 480 560
move 0 440 560
move 0 400 560
move 0 360 560
move 0 320 560
move 0 280 560
move 0 240 560
move 0 200 560
move 0 160 560
move 0 120 560
move 0 80 560
move 0 40 560
move 0 40 520
move 0 80 520
move 0 120 520
move 0 160 520
move 0 200 520
move 0 240 520
move 0 280 520
move 0 320 520
move 0 360 520
move 0 400 520
move 0 440 520
move 0 480 520
move 0 480 480
move 0 440 480
move 0 400 480
move 0 360 480
move 0 320 480
move 0 280 480
move 0 240 480
move 0 200 480
move 0 160 480
move 0 120 480
move 0 80 480
move 0 40 480
move 0 40 440
move 0 80 440
move 0 120 440
move 0 160 440
move 0 200 440
move 0 240 440
move 0 280 440
move 0 320 440
move 0 360 440
move 0 400 440
move 0 440 440
move 0 480 440
move 0 480 400
move 0 440 400
move 0 400 400
move 0 360 400
move 0 320 400
move 0 280 400
move 0 240 400
move 0 200 400
move 0 160 400
move 0 120 400
move 0 80 400
move 0 40 400
move 0 40 360
move 0 80 360
move 0 120 360
move 0 160 360
move 0 200 360
move 0 240 360
move 0 280 360
move 0 320 360
move 0 360 360
move 0 400 360
move 0 440 360
move 0 480 360
move 0 480 320
move 0 440 320
move 0 400 320
move 0 360 320
move 0 320 320
move 0 280 320
move 0 240 320
move 0 200 320
move 0 160 320
move 0 120 320
move 0 80 320
move 0 40 320
move 0 40 280
move 0 80 280
move 0 120 280
move 0 160 280
move 0 200 280
move 0 240 280
move 0 280 280
move 0 320 280
move 0 360 280
move 0 400 280
move 0 440 280
move 0 480 280
move 0 480 240
move 0 440 240
move 0 400 240
move 0 360 240
move 0 320 240
move 0 280 240
move 0 240 240
move 0 200 240
move 0 160 240
move 0 120 240
move 0 80 240
move 0 40 240
move 0 40 200
move 0 80 200
move 0 120 200
move 0 160 200
move 0 200 200
move 0 240 200
move 0 280 200
move 0 320 200
move 0 360 200
move 0 400 200
move 0 440 200
move 0 480 200
move 0 480 160
move 0 440 160
move 0 400 160
move 0 360 160
move 0 320 160
move 0 280 160
move 0 240 160
move 0 200 160
move 0 160 160
move 0 120 160
move 0 80 160
move 0 40 160
move 0 40 120
move 0 80 120
move 0 120 120
move 0 160 120
move 0 200 120
move 0 240 120
move 0 280 120
move 0 320 120
move 0 360 120
move 0 400 120
move 0 440 120
move 0 480 120
move 0 480 80
move 0 440 80
move 0 400 80
move 0 360 80
move 0 320 80
move 0 280 80
move 0 240 80
move 0 200 80
move 0 160 80
move 0 120 80
move 0 80 80
move 0 40 80
move 0 40 40
move 0 80 40
move 0 120 40
move 0 160 40
move 0 200 40
move 0 240 40
move 0 280 40
move 0 320 40
move 0 360 40
move 0 400 40
move 0 440 40
move 0 480 40
move 0 480 0
move 0 440 0
move 0 400 0
move 0 360 0
move 0 320 0
move 0 280 0
move 0 240 0
move 0 200 0
move 0 160 0
move 0 120 0
move 0 80 0
move 0 40 0
up 0 221 40
wait 2
tap 286 73
wait 2
down 0 300 560
move 0 309 560
move 0 318 560
move 0 327 560
move 0 336 560
move 0 345 560
move 0 354 560
move 0 363 560
move 0 372 560
move 0 381 560
move 0 390 560
move 0 399 560
move 0 408 560
up 0 410 560
wait 2
shot road_3_duck_6_combed.png
tap 58 273
wait 2
shot road_3_duck_7_nails.png
down 0 63 470
wait 1
up 0 63 470
wait 1
tap 61 466
wait 20
# On to the dress-up.
tap 710 812
wait 31
tap 710 642
wait 3
expect-scene Duck_Dressup
wait 30
shot road_3_duck_8_dressup.png
# A new GL context: every picture comes back.
reinit
wait 2
shot road_3_duck_8b_reinit.png
# Every category button, and an item from its panel.
tap 70 775
wait 40
tap 300 80
wait 5
tap 70 655
wait 40
tap 300 80
wait 5
tap 70 535
wait 40
tap 300 80
wait 5
tap 70 415
wait 40
tap 300 80
wait 5
tap 70 295
wait 40
tap 300 80
wait 5
tap 70 175
wait 40
tap 300 80
wait 5
shot road_3_duck_9_dressed.png
# The photo opens the paint scene.
tap 563 775
wait 3
expect-scene Design
wait 5
shot road_3_duck_10_paint.png
# Paint a stroke, erase across it, and fly a sticker in.
drag 150 880 600 880 15
tap 297 190
wait 10
drag 120 760 620 380 30
tap 33 190
wait 10
drag 380 900 380 700 20
tap 384 65
wait 2
tap 159 190
wait 40
shot road_3_duck_11_painted.png
# The paint scene's home picture leads to the main menu.
tap 680 750
wait 3
expect-scene HelloWorld

# ==== Rhino ====
tap 168 194
wait 150
expect-scene ChooseViewScreen
down 0 684 200
move 0 664 200
move 0 644 200
move 0 624 200
move 0 604 200
move 0 584 200
move 0 564 200
move 0 544 200
move 0 524 200
move 0 504 200
move 0 484 200
move 0 464 200
move 0 444 200
move 0 424 200
move 0 404 200
move 0 384 200
move 0 364 200
move 0 344 200
move 0 324 200
move 0 304 200
move 0 284 200
move 0 264 200
move 0 244 200
move 0 224 200
move 0 204 200
move 0 184 200
move 0 164 200
move 0 144 200
move 0 124 200
move 0 104 200
move 0 84 200
move 0 84 200
move 0 84 200
up 0 84 200
wait 30
down 0 684 200
move 0 664 200
move 0 644 200
move 0 624 200
move 0 604 200
move 0 584 200
move 0 564 200
move 0 544 200
move 0 524 200
move 0 504 200
move 0 484 200
move 0 464 200
move 0 444 200
move 0 424 200
move 0 404 200
move 0 384 200
move 0 364 200
move 0 344 200
move 0 324 200
move 0 304 200
move 0 284 200
move 0 264 200
move 0 244 200
move 0 224 200
move 0 204 200
move 0 184 200
move 0 164 200
move 0 144 200
move 0 124 200
move 0 104 200
move 0 84 200
move 0 84 200
move 0 84 200
up 0 84 200
wait 30
down 0 684 200
move 0 664 200
move 0 644 200
move 0 624 200
move 0 604 200
move 0 584 200
move 0 564 200
move 0 544 200
move 0 524 200
move 0 504 200
move 0 484 200
move 0 464 200
move 0 444 200
move 0 424 200
move 0 404 200
move 0 384 200
move 0 364 200
move 0 344 200
move 0 324 200
move 0 304 200
move 0 284 200
move 0 264 200
move 0 244 200
move 0 224 200
move 0 204 200
move 0 184 200
move 0 164 200
move 0 144 200
move 0 124 200
move 0 104 200
move 0 84 200
move 0 84 200
move 0 84 200
up 0 84 200
wait 30
tap 250 200
wait 3
expect-scene Levelscreen
shot road_4_rhino_0_picker.png
# The bath: shampoo into the hair, soap foam, the shower on and off, towel, dryer.
tap 384 475
wait 30
expect-scene Rhino_Bath
shot road_4_rhino_1_bath.png
# The column's home leads to the main menu; the way back is the picker's.
tap 710 812
wait 31
tap 710 192
wait 3
expect-scene HelloWorld
tap 168 194
wait 150
expect-scene ChooseViewScreen
down 0 684 200
move 0 664 200
move 0 644 200
move 0 624 200
move 0 604 200
move 0 584 200
move 0 564 200
move 0 544 200
move 0 524 200
move 0 504 200
move 0 484 200
move 0 464 200
move 0 444 200
move 0 424 200
move 0 404 200
move 0 384 200
move 0 364 200
move 0 344 200
move 0 324 200
move 0 304 200
move 0 284 200
move 0 264 200
move 0 244 200
move 0 224 200
move 0 204 200
move 0 184 200
move 0 164 200
move 0 144 200
move 0 124 200
move 0 104 200
move 0 84 200
move 0 84 200
move 0 84 200
up 0 84 200
wait 30
down 0 684 200
move 0 664 200
move 0 644 200
move 0 624 200
move 0 604 200
move 0 584 200
move 0 564 200
move 0 544 200
move 0 524 200
move 0 504 200
move 0 484 200
move 0 464 200
move 0 444 200
move 0 424 200
move 0 404 200
move 0 384 200
move 0 364 200
move 0 344 200
move 0 324 200
move 0 304 200
move 0 284 200
move 0 264 200
move 0 244 200
move 0 224 200
move 0 204 200
move 0 184 200
move 0 164 200
move 0 144 200
move 0 124 200
move 0 104 200
move 0 84 200
move 0 84 200
move 0 84 200
up 0 84 200
wait 30
down 0 684 200
move 0 664 200
move 0 644 200
move 0 624 200
move 0 604 200
move 0 584 200
move 0 564 200
move 0 544 200
move 0 524 200
move 0 504 200
move 0 484 200
move 0 464 200
move 0 444 200
move 0 424 200
move 0 404 200
move 0 384 200
move 0 364 200
move 0 344 200
move 0 324 200
move 0 304 200
move 0 284 200
move 0 264 200
move 0 244 200
move 0 224 200
move 0 204 200
move 0 184 200
move 0 164 200
move 0 144 200
move 0 124 200
move 0 104 200
move 0 84 200
move 0 84 200
move 0 84 200
up 0 84 200
wait 30
tap 250 200
wait 3
expect-scene Levelscreen
tap 384 475
wait 30
expect-scene Rhino_Bath
down 0 48 783
move 0 64 773
move 0 81 764
move 0 98 755
move 0 115 746
move 0 132 737
move 0 148 728
move 0 165 718
move 0 182 709
move 0 199 700
move 0 216 691
move 0 232 682
move 0 249 673
move 0 266 664
move 0 283 654
move 0 300 645
move 0 316 636
move 0 333 627
move 0 350 618
move 0 367 609
move 0 384 600
up 0 384 600
wait 2
tap 384 600
wait 60
down 0 48 593
move 0 400 300
move 0 447 302
move 0 484 305
move 0 499 307
move 0 490 310
move 0 459 312
move 0 414 315
move 0 364 317
move 0 324 320
move 0 302 322
move 0 304 325
move 0 329 327
move 0 372 330
move 0 421 332
move 0 465 335
move 0 493 337
move 0 498 340
move 0 479 342
move 0 441 345
move 0 392 347
move 0 345 350
move 0 312 352
move 0 300 355
move 0 312 357
move 0 346 360
move 0 393 362
move 0 442 365
move 0 480 367
move 0 499 370
move 0 493 372
move 0 465 375
move 0 420 377
move 0 371 380
move 0 328 382
move 0 303 385
move 0 302 387
move 0 324 390
move 0 365 392
move 0 414 395
move 0 460 397
move 0 491 400
move 0 499 402
move 0 483 405
move 0 447 407
move 0 399 410
move 0 351 412
move 0 315 415
move 0 300 417
move 0 309 420
move 0 340 422
move 0 386 425
move 0 435 427
move 0 476 430
move 0 497 432
move 0 495 435
move 0 469 437
move 0 427 440
move 0 377 442
move 0 333 445
move 0 305 447
move 0 301 450
move 0 320 452
move 0 359 455
move 0 408 457
move 0 455 460
move 0 488 462
move 0 499 465
move 0 487 467
move 0 452 470
move 0 405 472
move 0 357 475
move 0 319 477
move 0 300 480
move 0 306 482
move 0 335 485
move 0 380 487
move 0 429 490
move 0 471 492
move 0 496 495
move 0 497 497
move 0 474 500
move 0 433 502
move 0 384 505
move 0 338 507
move 0 308 510
move 0 300 512
move 0 316 515
move 0 353 517
move 0 401 520
move 0 449 522
move 0 485 525
move 0 499 527
move 0 490 530
move 0 458 532
move 0 412 535
move 0 363 537
move 0 323 540
move 0 301 542
move 0 304 545
move 0 330 547
move 0 373 550
move 0 423 552
move 0 467 555
move 0 494 557
move 0 498 560
move 0 478 562
move 0 439 565
move 0 390 567
move 0 344 570
move 0 311 572
move 0 300 575
move 0 313 577
move 0 347 580
move 0 395 582
move 0 443 585
move 0 481 587
move 0 499 590
move 0 492 592
move 0 463 595
move 0 418 597
up 0 400 500
wait 2
shot road_4_rhino_2_foam.png
tap 212 864
wait 40
shot road_4_rhino_3_shower.png
wait 80
tap 212 864
wait 70
down 0 48 405
move 0 400 280
move 0 438 285
move 0 467 290
move 0 479 295
move 0 472 300
move 0 447 305
move 0 411 310
move 0 371 315
move 0 339 320
move 0 321 325
move 0 323 330
move 0 343 335
move 0 377 340
move 0 417 345
move 0 452 350
move 0 475 355
move 0 479 360
move 0 463 365
move 0 432 370
move 0 393 375
move 0 356 380
move 0 329 385
move 0 320 390
move 0 329 395
move 0 357 400
move 0 394 405
move 0 433 410
move 0 464 415
move 0 479 420
move 0 474 425
move 0 452 430
move 0 416 435
move 0 376 440
move 0 343 445
move 0 323 450
move 0 321 455
move 0 339 460
move 0 372 465
move 0 411 470
move 0 448 475
move 0 473 480
move 0 479 485
move 0 466 490
move 0 437 495
move 0 399 500
move 0 361 505
move 0 332 510
move 0 320 515
move 0 327 520
move 0 352 525
move 0 389 530
move 0 428 535
move 0 461 540
move 0 478 545
move 0 476 550
move 0 455 555
move 0 421 560
move 0 382 565
move 0 346 570
move 0 324 575
up 0 400 500
tap 212 864
wait 30
tap 212 864
wait 2
down 0 48 215
move 0 450 300
move 0 488 306
move 0 517 312
move 0 529 318
move 0 522 324
move 0 497 330
move 0 461 336
move 0 421 342
move 0 389 348
move 0 371 354
move 0 373 360
move 0 393 366
move 0 427 372
move 0 467 378
move 0 502 384
move 0 525 390
move 0 529 396
move 0 513 402
move 0 482 408
move 0 443 414
move 0 406 420
move 0 379 426
move 0 370 432
move 0 379 438
move 0 407 444
move 0 444 450
move 0 483 456
move 0 514 462
move 0 529 468
move 0 524 474
move 0 502 480
move 0 466 486
move 0 426 492
move 0 393 498
move 0 373 504
move 0 371 510
move 0 389 516
move 0 422 522
move 0 461 528
move 0 498 534
up 0 450 420
wait 2
shot road_4_rhino_4_dry.png
# The column's next leads to the hair salon.
tap 710 812
wait 31
tap 710 642
wait 3
expect-scene Rhino_HairSalon
shot road_4_rhino_5_salon.png
# Scissors, comb, nail clippers.
tap 171 185
wait 2
down 0 264 569
move 0 40 600
move 0 80 600
move 0 120 600
move 0 160 600
move 0 200 600
move 0 240 600
move 0 280 600
move 0 320 600
move 0 360 600
move 0 400 600
move 0 440 600
move 0 480 600
move 0 480 560
move 0 440 560
move 0 400 560
move 0 360 560
move 0 320 560
move 0 280 560
move 0 240 560
move 0 200 560
move 0 160 560
move 0 120 560
move 0 80 560
move 0 40 560
move 0 40 520
move 0 80 520
move 0 120 520
move 0 160 520
move 0 200 520
move 0 240 520
move 0 280 520
move 0 320 520
move 0 360 520
move 0 400 520
move 0 440 520
move 0 480 520
move 0 480 480
move 0 440 480
move 0 400 480
move 0 360 480
move 0 320 480
move 0 280 480
move 0 240 480
move 0 200 480
move 0 160 480
move 0 120 480
move 0 80 480
move 0 40 480
move 0 40 440
move 0 80 440
move 0 120 440
move 0 160 440
move 0 200 440
move 0 240 440
move 0 280 440
move 0 320 440
move 0 360 440
move 0 400 440
move 0 440 440
move 0 480 440
move 0 480 400
move 0 440 400
move 0 400 400
move 0 360 400
move 0 320 400
move 0 280 400
move 0 240 400
move 0 200 400
move 0 160 400
move 0 120 400
move 0 80 400
move 0 40 400
move 0 40 360
move 0 80 360
move 0 120 360
move 0 160 360
move 0 200 360
move 0 240 360
move 0 280 360
move 0 320 360
move 0 360 360
move 0 400 360
move 0 440 360
move 0 480 360
move 0 480 320
move 0 440 320
move 0 400 320
move 0 360 320
move 0 320 320
move 0 280 320
move 0 240 320
move 0 200 320
move 0 160 320
move 0 120 320
move 0 80 320
move 0 40 320
move 0 40 280
move 0 80 280
move 0 120 280
move 0 160 280
move 0 200 280
move 0 240 280
move 0 280 280
move 0 320 280
move 0 360 280
move 0 400 280
move 0 440 280
move 0 480 280
move 0 480 240
move 0 440 240
move 0 400 240
move 0 360 240
move 0 320 240
move 0 280 240
move 0 240 240
move 0 200 240
move 0 160 240
move 0 120 240
move 0 80 240
move 0 40 240
move 0 40 200
move 0 80 200
move 0 120 200
move 0 160 200
move 0 200 200
move 0 240 200
move 0 280 200
move 0 320 200
move 0 360 200
move 0 400 200
move 0 440 200
move 0 480 200
move 0 480 160
move 0 440 160
move 0 400 160
move 0 360 160
move 0 320 160
move 0 280 160
move 0 240 160
move 0 200 160
move 0 160 160
move 0 120 160
move 0 80 160
move 0 40 160
move 0 40 120
move 0 80 120
move 0 120 120
move 0 160 120
move 0 200 120
move 0 240 120
move 0 280 120
move 0 320 120
move 0 360 120
move 0 400 120
move 0 440 120
move 0 480 120
move 0 480 80
move 0 440 80
move 0 400 80
move 0 360 80
move 0 320 80
move 0 280 80
move 0 240 80
move 0 200 80
move 0 160 80
move 0 120 80
move 0 80 80
move 0 40 80
move 0 40 40
move 0 80 40
move 0 120 40
move 0 160 40
move 0 200 40
move 0 240 40
move 0 280 40
move 0 320 40
move 0 360 40
move 0 400 40
move 0 440 40
move 0 480 40
move 0 480 0
move 0 440 0
move 0 400 0
move 0 360 0
move 0 320 0
move 0 280 0
move 0 240 0
move 0 200 0
move 0 160 0
move 0 120 0
move 0 80 0
move 0 40 0
up 0 221 40
wait 2
tap 286 73
wait 2
down 0 300 560
move 0 309 560
move 0 318 560
move 0 327 560
move 0 336 560
move 0 345 560
move 0 354 560
move 0 363 560
move 0 372 560
move 0 381 560
move 0 390 560
move 0 399 560
move 0 408 560
up 0 410 560
wait 2
shot road_4_rhino_6_combed.png
tap 58 273
wait 2
shot road_4_rhino_7_nails.png
down 0 63 470
wait 1
up 0 63 470
wait 1
tap 61 466
wait 20
# On to the dress-up.
tap 710 812
wait 31
tap 710 642
wait 3
expect-scene Rhino_Dressup
wait 30
shot road_4_rhino_8_dressup.png
# Every category button, and an item from its panel.
tap 70 775
wait 40
tap 300 80
wait 5
tap 70 655
wait 40
tap 300 80
wait 5
tap 70 535
wait 40
tap 300 80
wait 5
tap 70 415
wait 40
tap 300 80
wait 5
tap 70 295
wait 40
tap 300 80
wait 5
tap 70 175
wait 40
tap 300 80
wait 5
shot road_4_rhino_9_dressed.png
# The photo opens the paint scene.
tap 563 775
wait 3
expect-scene Design
wait 5
shot road_4_rhino_10_paint.png
# Paint a stroke, erase across it, and fly a sticker in.
drag 150 880 600 880 15
tap 297 190
wait 10
drag 120 760 620 380 30
tap 33 190
wait 10
drag 380 900 380 700 20
tap 384 65
wait 2
tap 159 190
wait 40
shot road_4_rhino_11_painted.png
back
wait 2
expect-scene Levelscreen
back
wait 2
expect-scene HelloWorld

# ==== Giraffe ====
tap 168 194
wait 150
expect-scene ChooseViewScreen
drag 700 200 100 200 10
wait 5
drag 700 200 100 200 10
wait 5
drag 700 200 100 200 10
wait 5
drag 700 200 100 200 10
wait 5
wait 200
tap 100 200
wait 3
expect-scene Levelscreen
shot road_5_giraffe_0_picker.png
# The bath: shampoo into the hair, soap foam, the shower on and off, towel, dryer.
tap 384 475
wait 30
expect-scene Giraffe_Bath
shot road_5_giraffe_1_bath.png
down 0 48 783
move 0 64 773
move 0 81 764
move 0 98 755
move 0 115 746
move 0 132 737
move 0 148 728
move 0 165 718
move 0 182 709
move 0 199 700
move 0 216 691
move 0 232 682
move 0 249 673
move 0 266 664
move 0 283 654
move 0 300 645
move 0 316 636
move 0 333 627
move 0 350 618
move 0 367 609
move 0 384 600
up 0 384 600
wait 2
tap 384 600
wait 60
down 0 48 593
move 0 400 300
move 0 447 302
move 0 484 305
move 0 499 307
move 0 490 310
move 0 459 312
move 0 414 315
move 0 364 317
move 0 324 320
move 0 302 322
move 0 304 325
move 0 329 327
move 0 372 330
move 0 421 332
move 0 465 335
move 0 493 337
move 0 498 340
move 0 479 342
move 0 441 345
move 0 392 347
move 0 345 350
move 0 312 352
move 0 300 355
move 0 312 357
move 0 346 360
move 0 393 362
move 0 442 365
move 0 480 367
move 0 499 370
move 0 493 372
move 0 465 375
move 0 420 377
move 0 371 380
move 0 328 382
move 0 303 385
move 0 302 387
move 0 324 390
move 0 365 392
move 0 414 395
move 0 460 397
move 0 491 400
move 0 499 402
move 0 483 405
move 0 447 407
move 0 399 410
move 0 351 412
move 0 315 415
move 0 300 417
move 0 309 420
move 0 340 422
move 0 386 425
move 0 435 427
move 0 476 430
move 0 497 432
move 0 495 435
move 0 469 437
move 0 427 440
move 0 377 442
move 0 333 445
move 0 305 447
move 0 301 450
move 0 320 452
move 0 359 455
move 0 408 457
move 0 455 460
move 0 488 462
move 0 499 465
move 0 487 467
move 0 452 470
move 0 405 472
move 0 357 475
move 0 319 477
move 0 300 480
move 0 306 482
move 0 335 485
move 0 380 487
move 0 429 490
move 0 471 492
move 0 496 495
move 0 497 497
move 0 474 500
move 0 433 502
move 0 384 505
move 0 338 507
move 0 308 510
move 0 300 512
move 0 316 515
move 0 353 517
move 0 401 520
move 0 449 522
move 0 485 525
move 0 499 527
move 0 490 530
move 0 458 532
move 0 412 535
move 0 363 537
move 0 323 540
move 0 301 542
move 0 304 545
move 0 330 547
move 0 373 550
move 0 423 552
move 0 467 555
move 0 494 557
move 0 498 560
move 0 478 562
move 0 439 565
move 0 390 567
move 0 344 570
move 0 311 572
move 0 300 575
move 0 313 577
move 0 347 580
move 0 395 582
move 0 443 585
move 0 481 587
move 0 499 590
move 0 492 592
move 0 463 595
move 0 418 597
up 0 400 500
wait 2
shot road_5_giraffe_2_foam.png
tap 212 864
wait 40
shot road_5_giraffe_3_shower.png
wait 80
tap 212 864
wait 70
down 0 48 405
move 0 400 280
move 0 438 285
move 0 467 290
move 0 479 295
move 0 472 300
move 0 447 305
move 0 411 310
move 0 371 315
move 0 339 320
move 0 321 325
move 0 323 330
move 0 343 335
move 0 377 340
move 0 417 345
move 0 452 350
move 0 475 355
move 0 479 360
move 0 463 365
move 0 432 370
move 0 393 375
move 0 356 380
move 0 329 385
move 0 320 390
move 0 329 395
move 0 357 400
move 0 394 405
move 0 433 410
move 0 464 415
move 0 479 420
move 0 474 425
move 0 452 430
move 0 416 435
move 0 376 440
move 0 343 445
move 0 323 450
move 0 321 455
move 0 339 460
move 0 372 465
move 0 411 470
move 0 448 475
move 0 473 480
move 0 479 485
move 0 466 490
move 0 437 495
move 0 399 500
move 0 361 505
move 0 332 510
move 0 320 515
move 0 327 520
move 0 352 525
move 0 389 530
move 0 428 535
move 0 461 540
move 0 478 545
move 0 476 550
move 0 455 555
move 0 421 560
move 0 382 565
move 0 346 570
move 0 324 575
up 0 400 500
tap 212 864
wait 30
tap 212 864
wait 2
down 0 48 215
move 0 450 300
move 0 488 306
move 0 517 312
move 0 529 318
move 0 522 324
move 0 497 330
move 0 461 336
move 0 421 342
move 0 389 348
move 0 371 354
move 0 373 360
move 0 393 366
move 0 427 372
move 0 467 378
move 0 502 384
move 0 525 390
move 0 529 396
move 0 513 402
move 0 482 408
move 0 443 414
move 0 406 420
move 0 379 426
move 0 370 432
move 0 379 438
move 0 407 444
move 0 444 450
move 0 483 456
move 0 514 462
move 0 529 468
move 0 524 474
move 0 502 480
move 0 466 486
move 0 426 492
move 0 393 498
move 0 373 504
move 0 371 510
move 0 389 516
move 0 422 522
move 0 461 528
move 0 498 534
up 0 450 420
wait 2
shot road_5_giraffe_4_dry.png
# The column's next leads to the hair salon.
tap 710 812
wait 31
tap 710 642
wait 3
expect-scene Giraffe_HairSalon
shot road_5_giraffe_5_salon.png
# The back key leaves the salon for the activity picker.
back
wait 2
expect-scene Levelscreen
tap 703 220
wait 2
tap 384 475
wait 3
expect-scene Giraffe_HairSalon
# Scissors, comb, nail clippers.
tap 171 185
wait 2
down 0 264 569
move 0 40 600
move 0 80 600
move 0 120 600
move 0 160 600
move 0 200 600
move 0 240 600
move 0 280 600
move 0 320 600
move 0 360 600
move 0 400 600
move 0 440 600
move 0 480 600
move 0 480 560
move 0 440 560
move 0 400 560
move 0 360 560
move 0 320 560
move 0 280 560
move 0 240 560
move 0 200 560
move 0 160 560
move 0 120 560
move 0 80 560
move 0 40 560
move 0 40 520
move 0 80 520
move 0 120 520
move 0 160 520
move 0 200 520
move 0 240 520
move 0 280 520
move 0 320 520
move 0 360 520
move 0 400 520
move 0 440 520
move 0 480 520
move 0 480 480
move 0 440 480
move 0 400 480
move 0 360 480
move 0 320 480
move 0 280 480
move 0 240 480
move 0 200 480
move 0 160 480
move 0 120 480
move 0 80 480
move 0 40 480
move 0 40 440
move 0 80 440
move 0 120 440
move 0 160 440
move 0 200 440
move 0 240 440
move 0 280 440
move 0 320 440
move 0 360 440
move 0 400 440
move 0 440 440
move 0 480 440
move 0 480 400
move 0 440 400
move 0 400 400
move 0 360 400
move 0 320 400
move 0 280 400
move 0 240 400
move 0 200 400
move 0 160 400
move 0 120 400
move 0 80 400
move 0 40 400
move 0 40 360
move 0 80 360
move 0 120 360
move 0 160 360
move 0 200 360
move 0 240 360
move 0 280 360
move 0 320 360
move 0 360 360
move 0 400 360
move 0 440 360
move 0 480 360
move 0 480 320
move 0 440 320
move 0 400 320
move 0 360 320
move 0 320 320
move 0 280 320
move 0 240 320
move 0 200 320
move 0 160 320
move 0 120 320
move 0 80 320
move 0 40 320
move 0 40 280
move 0 80 280
move 0 120 280
move 0 160 280
move 0 200 280
move 0 240 280
move 0 280 280
move 0 320 280
move 0 360 280
move 0 400 280
move 0 440 280
move 0 480 280
move 0 480 240
move 0 440 240
move 0 400 240
move 0 360 240
move 0 320 240
move 0 280 240
move 0 240 240
move 0 200 240
move 0 160 240
move 0 120 240
move 0 80 240
move 0 40 240
move 0 40 200
move 0 80 200
move 0 120 200
move 0 160 200
move 0 200 200
move 0 240 200
move 0 280 200
move 0 320 200
move 0 360 200
move 0 400 200
move 0 440 200
move 0 480 200
move 0 480 160
move 0 440 160
move 0 400 160
move 0 360 160
move 0 320 160
move 0 280 160
move 0 240 160
move 0 200 160
move 0 160 160
move 0 120 160
move 0 80 160
move 0 40 160
move 0 40 120
move 0 80 120
move 0 120 120
move 0 160 120
move 0 200 120
move 0 240 120
move 0 280 120
move 0 320 120
move 0 360 120
move 0 400 120
move 0 440 120
move 0 480 120
move 0 480 80
move 0 440 80
move 0 400 80
move 0 360 80
move 0 320 80
move 0 280 80
move 0 240 80
move 0 200 80
move 0 160 80
move 0 120 80
move 0 80 80
move 0 40 80
move 0 40 40
move 0 80 40
move 0 120 40
move 0 160 40
move 0 200 40
move 0 240 40
move 0 280 40
move 0 320 40
move 0 360 40
move 0 400 40
move 0 440 40
move 0 480 40
move 0 480 0
move 0 440 0
move 0 400 0
move 0 360 0
move 0 320 0
move 0 280 0
move 0 240 0
move 0 200 0
move 0 160 0
move 0 120 0
move 0 80 0
move 0 40 0
up 0 221 40
wait 2
tap 286 73
wait 2
down 0 300 560
move 0 309 560
move 0 318 560
move 0 327 560
move 0 336 560
move 0 345 560
move 0 354 560
move 0 363 560
move 0 372 560
move 0 381 560
move 0 390 560
move 0 399 560
move 0 408 560
up 0 410 560
wait 2
shot road_5_giraffe_6_combed.png
tap 58 273
wait 2
shot road_5_giraffe_7_nails.png
down 0 63 470
wait 1
up 0 63 470
wait 1
tap 61 466
wait 20
# On to the dress-up.
tap 710 812
wait 31
tap 710 642
wait 3
expect-scene Giraffe_Dressup
wait 30
shot road_5_giraffe_8_dressup.png
# Every category button, and an item from its panel.
tap 70 775
wait 40
tap 300 80
wait 5
tap 70 655
wait 40
tap 300 80
wait 5
tap 70 535
wait 40
tap 300 80
wait 5
tap 70 415
wait 40
tap 300 80
wait 5
tap 70 295
wait 40
tap 300 80
wait 5
tap 70 175
wait 40
tap 300 80
wait 5
shot road_5_giraffe_9_dressed.png
# The photo opens the paint scene.
tap 563 775
wait 3
expect-scene Design
wait 5
shot road_5_giraffe_10_paint.png
# Paint a stroke, erase across it, and fly a sticker in.
drag 150 880 600 880 15
tap 297 190
wait 10
drag 120 760 620 380 30
tap 33 190
wait 10
drag 380 900 380 700 20
tap 384 65
wait 2
tap 159 190
wait 40
shot road_5_giraffe_11_painted.png
back
wait 2
expect-scene Levelscreen
back
wait 2
expect-scene HelloWorld

# ==== Hippo ====
tap 168 194
wait 150
expect-scene ChooseViewScreen
drag 700 200 100 200 10
wait 5
drag 700 200 100 200 10
wait 5
drag 700 200 100 200 10
wait 5
drag 700 200 100 200 10
wait 5
wait 200
tap 700 200
wait 3
expect-scene Levelscreen
shot road_6_hippo_0_picker.png
# The bath: shampoo into the hair, soap foam, the shower on and off, towel, dryer.
tap 384 475
wait 30
expect-scene Hippo_Bath
shot road_6_hippo_1_bath.png
down 0 48 783
move 0 64 773
move 0 81 764
move 0 98 755
move 0 115 746
move 0 132 737
move 0 148 728
move 0 165 718
move 0 182 709
move 0 199 700
move 0 216 691
move 0 232 682
move 0 249 673
move 0 266 664
move 0 283 654
move 0 300 645
move 0 316 636
move 0 333 627
move 0 350 618
move 0 367 609
move 0 384 600
up 0 384 600
wait 2
tap 384 600
wait 60
down 0 48 593
move 0 400 300
move 0 447 302
move 0 484 305
move 0 499 307
move 0 490 310
move 0 459 312
move 0 414 315
move 0 364 317
move 0 324 320
move 0 302 322
move 0 304 325
move 0 329 327
move 0 372 330
move 0 421 332
move 0 465 335
move 0 493 337
move 0 498 340
move 0 479 342
move 0 441 345
move 0 392 347
move 0 345 350
move 0 312 352
move 0 300 355
move 0 312 357
move 0 346 360
move 0 393 362
move 0 442 365
move 0 480 367
move 0 499 370
move 0 493 372
move 0 465 375
move 0 420 377
move 0 371 380
move 0 328 382
move 0 303 385
move 0 302 387
move 0 324 390
move 0 365 392
move 0 414 395
move 0 460 397
move 0 491 400
move 0 499 402
move 0 483 405
move 0 447 407
move 0 399 410
move 0 351 412
move 0 315 415
move 0 300 417
move 0 309 420
move 0 340 422
move 0 386 425
move 0 435 427
move 0 476 430
move 0 497 432
move 0 495 435
move 0 469 437
move 0 427 440
move 0 377 442
move 0 333 445
move 0 305 447
move 0 301 450
move 0 320 452
move 0 359 455
move 0 408 457
move 0 455 460
move 0 488 462
move 0 499 465
move 0 487 467
move 0 452 470
move 0 405 472
move 0 357 475
move 0 319 477
move 0 300 480
move 0 306 482
move 0 335 485
move 0 380 487
move 0 429 490
move 0 471 492
move 0 496 495
move 0 497 497
move 0 474 500
move 0 433 502
move 0 384 505
move 0 338 507
move 0 308 510
move 0 300 512
move 0 316 515
move 0 353 517
move 0 401 520
move 0 449 522
move 0 485 525
move 0 499 527
move 0 490 530
move 0 458 532
move 0 412 535
move 0 363 537
move 0 323 540
move 0 301 542
move 0 304 545
move 0 330 547
move 0 373 550
move 0 423 552
move 0 467 555
move 0 494 557
move 0 498 560
move 0 478 562
move 0 439 565
move 0 390 567
move 0 344 570
move 0 311 572
move 0 300 575
move 0 313 577
move 0 347 580
move 0 395 582
move 0 443 585
move 0 481 587
move 0 499 590
move 0 492 592
move 0 463 595
move 0 418 597
up 0 400 500
wait 2
shot road_6_hippo_2_foam.png
tap 212 864
wait 40
shot road_6_hippo_3_shower.png
wait 80
tap 212 864
wait 70
down 0 48 405
move 0 400 280
move 0 438 285
move 0 467 290
move 0 479 295
move 0 472 300
move 0 447 305
move 0 411 310
move 0 371 315
move 0 339 320
move 0 321 325
move 0 323 330
move 0 343 335
move 0 377 340
move 0 417 345
move 0 452 350
move 0 475 355
move 0 479 360
move 0 463 365
move 0 432 370
move 0 393 375
move 0 356 380
move 0 329 385
move 0 320 390
move 0 329 395
move 0 357 400
move 0 394 405
move 0 433 410
move 0 464 415
move 0 479 420
move 0 474 425
move 0 452 430
move 0 416 435
move 0 376 440
move 0 343 445
move 0 323 450
move 0 321 455
move 0 339 460
move 0 372 465
move 0 411 470
move 0 448 475
move 0 473 480
move 0 479 485
move 0 466 490
move 0 437 495
move 0 399 500
move 0 361 505
move 0 332 510
move 0 320 515
move 0 327 520
move 0 352 525
move 0 389 530
move 0 428 535
move 0 461 540
move 0 478 545
move 0 476 550
move 0 455 555
move 0 421 560
move 0 382 565
move 0 346 570
move 0 324 575
up 0 400 500
tap 212 864
wait 30
tap 212 864
wait 2
down 0 48 215
move 0 450 300
move 0 488 306
move 0 517 312
move 0 529 318
move 0 522 324
move 0 497 330
move 0 461 336
move 0 421 342
move 0 389 348
move 0 371 354
move 0 373 360
move 0 393 366
move 0 427 372
move 0 467 378
move 0 502 384
move 0 525 390
move 0 529 396
move 0 513 402
move 0 482 408
move 0 443 414
move 0 406 420
move 0 379 426
move 0 370 432
move 0 379 438
move 0 407 444
move 0 444 450
move 0 483 456
move 0 514 462
move 0 529 468
move 0 524 474
move 0 502 480
move 0 466 486
move 0 426 492
move 0 393 498
move 0 373 504
move 0 371 510
move 0 389 516
move 0 422 522
move 0 461 528
move 0 498 534
up 0 450 420
wait 2
shot road_6_hippo_4_dry.png
# The column's next leads to the hair salon.
tap 710 812
wait 31
tap 710 642
wait 3
expect-scene Hippo_HairSalon
shot road_6_hippo_5_salon.png
# Scissors, comb, nail clippers.
tap 171 185
wait 2
down 0 264 569
move 0 40 600
move 0 80 600
move 0 120 600
move 0 160 600
move 0 200 600
move 0 240 600
move 0 280 600
move 0 320 600
move 0 360 600
move 0 400 600
move 0 440 600
move 0 480 600
move 0 480 560
move 0 440 560
move 0 400 560
move 0 360 560
move 0 320 560
move 0 280 560
move 0 240 560
move 0 200 560
move 0 160 560
move 0 120 560
move 0 80 560
move 0 40 560
move 0 40 520
move 0 80 520
move 0 120 520
move 0 160 520
move 0 200 520
move 0 240 520
move 0 280 520
move 0 320 520
move 0 360 520
move 0 400 520
move 0 440 520
move 0 480 520
move 0 480 480
move 0 440 480
move 0 400 480
move 0 360 480
move 0 320 480
move 0 280 480
move 0 240 480
move 0 200 480
move 0 160 480
move 0 120 480
move 0 80 480
move 0 40 480
move 0 40 440
move 0 80 440
move 0 120 440
move 0 160 440
move 0 200 440
move 0 240 440
move 0 280 440
move 0 320 440
move 0 360 440
move 0 400 440
move 0 440 440
move 0 480 440
move 0 480 400
move 0 440 400
move 0 400 400
move 0 360 400
move 0 320 400
move 0 280 400
move 0 240 400
move 0 200 400
move 0 160 400
move 0 120 400
move 0 80 400
move 0 40 400
move 0 40 360
move 0 80 360
move 0 120 360
move 0 160 360
move 0 200 360
move 0 240 360
move 0 280 360
move 0 320 360
move 0 360 360
move 0 400 360
move 0 440 360
move 0 480 360
move 0 480 320
move 0 440 320
move 0 400 320
move 0 360 320
move 0 320 320
move 0 280 320
move 0 240 320
move 0 200 320
move 0 160 320
move 0 120 320
move 0 80 320
move 0 40 320
move 0 40 280
move 0 80 280
move 0 120 280
move 0 160 280
move 0 200 280
move 0 240 280
move 0 280 280
move 0 320 280
move 0 360 280
move 0 400 280
move 0 440 280
move 0 480 280
move 0 480 240
move 0 440 240
move 0 400 240
move 0 360 240
move 0 320 240
move 0 280 240
move 0 240 240
move 0 200 240
move 0 160 240
move 0 120 240
move 0 80 240
move 0 40 240
move 0 40 200
move 0 80 200
move 0 120 200
move 0 160 200
move 0 200 200
move 0 240 200
move 0 280 200
move 0 320 200
move 0 360 200
move 0 400 200
move 0 440 200
move 0 480 200
move 0 480 160
move 0 440 160
move 0 400 160
move 0 360 160
move 0 320 160
move 0 280 160
move 0 240 160
move 0 200 160
move 0 160 160
move 0 120 160
move 0 80 160
move 0 40 160
move 0 40 120
move 0 80 120
move 0 120 120
move 0 160 120
move 0 200 120
move 0 240 120
move 0 280 120
move 0 320 120
move 0 360 120
move 0 400 120
move 0 440 120
move 0 480 120
move 0 480 80
move 0 440 80
move 0 400 80
move 0 360 80
move 0 320 80
move 0 280 80
move 0 240 80
move 0 200 80
move 0 160 80
move 0 120 80
move 0 80 80
move 0 40 80
move 0 40 40
move 0 80 40
move 0 120 40
move 0 160 40
move 0 200 40
move 0 240 40
move 0 280 40
move 0 320 40
move 0 360 40
move 0 400 40
move 0 440 40
move 0 480 40
move 0 480 0
move 0 440 0
move 0 400 0
move 0 360 0
move 0 320 0
move 0 280 0
move 0 240 0
move 0 200 0
move 0 160 0
move 0 120 0
move 0 80 0
move 0 40 0
up 0 221 40
wait 2
tap 286 73
wait 2
down 0 300 560
move 0 309 560
move 0 318 560
move 0 327 560
move 0 336 560
move 0 345 560
move 0 354 560
move 0 363 560
move 0 372 560
move 0 381 560
move 0 390 560
move 0 399 560
move 0 408 560
up 0 410 560
wait 2
shot road_6_hippo_6_combed.png
tap 58 273
wait 2
shot road_6_hippo_7_nails.png
down 0 63 470
wait 1
up 0 63 470
wait 1
tap 61 466
wait 20
# On to the dress-up.
tap 710 812
wait 31
tap 710 642
wait 3
expect-scene Hippo_Dressup
wait 30
shot road_6_hippo_8_dressup.png
# The back key leaves the dress-up for the activity picker.
back
wait 2
expect-scene Levelscreen
tap 703 220
wait 2
tap 703 220
wait 2
tap 384 442
wait 30
expect-scene Hippo_Dressup
# Every category button, and an item from its panel.
tap 70 775
wait 40
tap 300 80
wait 5
tap 70 655
wait 40
tap 300 80
wait 5
tap 70 535
wait 40
tap 300 80
wait 5
tap 70 415
wait 40
tap 300 80
wait 5
tap 70 295
wait 40
tap 300 80
wait 5
tap 70 175
wait 40
tap 300 80
wait 5
shot road_6_hippo_9_dressed.png
# The photo opens the paint scene.
tap 563 775
wait 3
expect-scene Design
wait 5
shot road_6_hippo_10_paint.png
# Paint a stroke, erase across it, and fly a sticker in.
drag 150 880 600 880 15
tap 297 190
wait 10
drag 120 760 620 380 30
tap 33 190
wait 10
drag 380 900 380 700 20
tap 384 65
wait 2
tap 159 190
wait 40
shot road_6_hippo_11_painted.png
back
wait 2
expect-scene Levelscreen
back
wait 2
expect-scene HelloWorld
