#!/bin/bash
# command_line_test.sh BIN
# Bad input gets one clear line on standard error, and the right exit status.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0

refused() {
  local status=$1 reason=$2
  shift 2
  "$@" >out 2>err
  local got=$?
  if [ $got != "$status" ] || [ -s out ] || [ "$(wc -l <err)" != 1 ] || ! grep -qF -- "$reason" err; then
    echo "$*: wanted status $status and one line with '$reason', got $got:" && cat out err
    failed=1
  fi
}

mkdir -p wrong taken bare/bin
echo '{"developer": "yes"}' >wrong/settings.json
cp "$bin/vigil" bare/bin/

refused 2 --fast "$bin/vigil" --fast
refused 1 "settings.json: developer" "$bin/vigil" --data wrong
refused 1 "data directory" "$bin/vigil" --data wrong/settings.json
refused 1 "already running" flock taken "$bin/vigil" --data taken
refused 1 index.txt bare/bin/vigil --data fresh
refused 2 --language "$bin/vigil-playtest" --language fr
refused 2 --cloud "$bin/vigil-playtest" --cloud http://example.org
refused 2 absent.play "$bin/vigil-playtest" absent.play
refused 2 "line 2" "$bin/vigil-playtest" <<<$'set gold 1\ndance'
refused 2 --max-store-bytes "$bin/vigil-cloud" --data store --max-store-bytes lots
refused 2 --max-store-bytes "$bin/vigil-cloud" --data store --max-store-bytes -1GB
refused 2 --max-connections "$bin/vigil-cloud" --data store --max-connections 0
refused 2 --max-buffered-bytes "$bin/vigil-cloud" --data store --max-buffered-bytes lots
# Settings that cannot work; were they taken, the server would start and the test would wait for it.
refused 2 --max-connections timeout 10 "$bin/vigil-cloud" --data store --listen 127.0.0.1:0 --max-connections -5
refused 2 --max-buffered-bytes timeout 10 "$bin/vigil-cloud" --data store --listen 127.0.0.1:0 --max-buffered-bytes -1
refused 2 "at least 2MiB" timeout 10 "$bin/vigil-cloud" --data store --listen 127.0.0.1:0 --max-buffered-bytes 600KiB
refused 2 --max-store-bytes timeout 10 "$bin/vigil-cloud" --data store --listen 127.0.0.1:0 --max-store-bytes -1
refused 1 "line 2" "$bin/vigil-playtest" <<<$'set gold 1\nexpect gold == 2'
exit $failed
