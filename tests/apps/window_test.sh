#!/bin/bash
# window_test.sh CMAKE BUILD
# On an X display: an installed copy of the game opens its window, gets to the play scene, takes the presses of a real
# pointer that switch the sound off, and ends in order when it is told to.
set -eu
playtest=$2/bin/vigil-playtest
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "$1" >&2
  exit 1
}

# The middle of a control in the window, which is half the canvas's size.
place_of() {
  local x y w h
  IFS=, read -r x y w h < <(grep -oP "\"name\":\"$1\",\"rect\":\[\K[^]]*" rehearsal) || fail "$1 is not shown"
  echo $(((x + w / 2) / 2)) $(((y + h / 2) / 2))
}

sound_is_off() { "$playtest" --data data <<<"expect soundOnOffNum == 1" 2>/dev/null; }

past_the_intro="set GameStartAlready 2"
"$playtest" >rehearsal <<<"$past_the_intro"$'\nboot\ntap OptionScreenOpen\nwait 1\ndump'
options=$(place_of OptionScreenOpen)
switch=$(place_of SoundMute)

"$1" --install "$2" --prefix "$work/copy" >/dev/null
"$playtest" --data data <<<"$past_the_intro"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy copy/bin/vigil --data data &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name "Crystal Vigil") || fail "no window opened"
xdotool getwindowgeometry "$window" | grep -q 540x960 || fail "the window is not 540 x 960"

# Presses that come before the play scene hit nothing, so it is enough to keep pressing.
for _ in $(seq 200); do
  for place in "$options" "$switch"; do xdotool mousemove --window "$window" $place click 1 sleep 0.5; done
  sound_is_off && break
done
sound_is_off || fail "the presses did not switch the sound off"

kill -TERM "$game"
wait "$game" || fail "the game did not end in order"
game=
