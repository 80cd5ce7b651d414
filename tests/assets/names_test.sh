#!/bin/bash
# names_test.sh SOURCE
# Every picture, sound, clip and label that is named in the code, a table or a drawing exists. The game looks many of
# them up only when they are first shown, which may be hours into play.
set -u
cd "$1" || exit 1
failed=0

# What a pattern matches in the files that follow it.
named() { grep -rhoP "$1" "${@:2}" | sort -u; }

# check KIND TEST NAME...
check() {
  local kind=$1 exists=$2 name
  shift 2
  [ $# -gt 0 ] || { echo "found no $kind to check"; failed=1; }
  for name; do
    "$exists" "$name" || { echo "there is no $kind \"$name\""; failed=1; }
  done
}

# A name that ends in "_" is the prefix of a numbered family.
is_file() {
  local name=${1/%_/_*}
  compgen -G "assets/art/$name.svg" > /dev/null || compgen -G "assets/sound/$name.*" > /dev/null
}
is_clip() { grep -qF "\"$1\": {" assets/art/motions/*.json; }
is_label() { grep -qF "\"$1\":" assets/texts/en.json assets/texts/extra/*.json; }

attribute() { grep -m1 -oP "data-$1=\"\K\w+" "$2"; }
fighter_clips() {
  local file plan
  for file in $(grep -rl data-plan assets/art --include='*.svg'); do
    plan=$(attribute plan "$file")
    printf '%s\n' U{Idle,Walk,Dead}Ani"$plan" "UAttAni$plan$(attribute attack "$file")"
  done | sort -u
}

folders=$(basename -a assets/art/*/ assets/sound/*/ | paste -sd'|')
check "picture or sound" is_file $(named "\"\K($folders)/\w+(?=\")" src assets/data)
check shot is_file $(named 'data-shot="\K\w+' assets/art | sed 's|^|shots/|')
check clip is_clip $(named '(\b(play|restart|loop|setFirstClip)\(|Clip = |\b(animate|WidgetMotion>)\(.*, )"\K\w+(?="[);])' \
  src/game src/scenes) $(named 'data-clip="\K\w+' assets/art) $(fighter_clips)
check label is_label $(named '(\.text|texts\(\)\.label)\("\K\w+(?="\))' src)
exit $failed
