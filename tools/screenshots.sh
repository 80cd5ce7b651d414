#!/bin/sh
# Plays the saves of the tests for the pictures of the README. Run it from the project's root, with the folder of programs.
set -eu
programs=$1
mkdir -p docs/images

# Plays standard input from one of the saves.
play() { cat "tests/saves/$1.play" - | "$programs/vigil-playtest" --seed 1 --clock 1750000000; }

play middle <<'SCRIPT'
boot
wait 13
shot docs/images/town.png
tap BagScreenOpen
shot docs/images/bag.png
tap BagScreenOpen
tap DFButtonSet
wait 24
shot docs/images/night.png
SCRIPT

play late <<'SCRIPT'
set bossArenaTicket 1
boot
wait 9
tap BossLevelOpen
tap WayPoint
wait 9
shot docs/images/boss.png
SCRIPT
