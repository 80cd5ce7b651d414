#!/bin/bash
# run_script.sh PLAYTEST SCRIPT FOLDER
# Plays a script with the tests' seed and clock in an emptied folder, where its screenshots can be looked at afterwards.
# A first line "# args: ..." adds flags, or overrides these.
set -eu
rm -rf "$3"
mkdir -p "$3"
cd "$3"
read -ra flags <<<"$(sed -n '1s/^# *args://p' "$2")"
exec "$1" --seed 1 --clock 1750000000 "${flags[@]}" "$2" >dump.jsonl
