#!/bin/bash
# window.sh BIN
# On an X display: the frame rate of the real game with no vsync, and its share of a core while minimised.
# The frames are counted by Mesa's own instruments. The status is 1 when a target is missed.
set -eu
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$work"' EXIT
missed=0

report() {
  local verdict="at most $4"
  if awk "BEGIN { exit !($2 > $4) }"; then
    verdict+="  MISSED"
    missed=1
  fi
  printf '  %-58s%8.1f %-6s%s\n' "$1" "$2" "$3" "$verdict"
}

# In nanoseconds, over all its threads.
processor_time() { cat /proc/"$game"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'; }

"$1/vigil-playtest" --data "$work/data" <<<"set GameStartAlready 2"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy vblank_mode=0 \
  GALLIUM_HUD=fps GALLIUM_HUD_VISIBLE=false GALLIUM_HUD_PERIOD=2 GALLIUM_HUD_DUMP_DIR=$work \
  "$1/vigil" --data "$work/data" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Crystal Vigil")
# So small that even a software renderer could go much faster than it may.
xdotool windowsize "$window" 180 320 sleep 12

xdotool windowunmap --sync "$window" sleep 1
before=$(processor_time)
sleep 5
share=$(awk "BEGIN { print 100 * ($(processor_time) - $before) / 5e9 }")
kill -TERM "$game"
wait "$game"
game=

echo "The real window"
# Whole frames are counted in each period, so a rate is good to half a frame a second.
report "frames a second without vsync, the fastest two seconds" "$(sort -g "$work/fps" | tail -1)" "" 60.5
report "share of a core while minimised" "$share" % 1
exit $missed
