#!/usr/bin/env bash
# scripts/demo started while a demo runs on the same folder says so and ends, leaving the
# running demo's files as they are. A demo ends only once what it started has ended, however
# it ends (its program closed, Ctrl+C, an error, its terminal closed): its lock is free when
# the script returns, and the next demo starts at once.
#
# The script runs as it is from a copy of the project's scripts folder, with stand-ins for
# what it calls (install-deps, build, prepare-demo-home, the stand-in betting service and the
# program), so that it needs no display and builds nothing.
#
#   demo_script_test.sh <source folder>
set -euo pipefail
source_dir="${1:?usage: demo_script_test.sh <source folder>}"
root="$(mktemp -d)"
pids=()
cleanup() {
  touch "$root/stop"
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$root/scripts" "$root/build/tools/betting_standin"
cp "$source_dir/scripts/demo" "$root/scripts/demo"
# Every call outside the folder is written to calls.log: a second demo calls none of them.
for tool in install-deps build; do
  printf '#!/usr/bin/env bash\necho "%s $*" >>"%s/calls.log"\n' "$tool" "$root" >"$root/scripts/$tool"
done
# The preparation writes the world under the folder's lock, as the demo world tool does.
cat >"$root/scripts/prepare-demo-home" <<EOF
#!/usr/bin/env bash
echo "prepare \$*" >>"$root/calls.log"
mkdir -p "\$1/Data"
flock -w 5 "\$1" true || { echo "the folder's lock is held" >&2; exit 1; }
echo world >"\$1/Race.scH"
EOF
# The stand-in logs its ready line and one line a tenth of a second, as a running service
# goes on writing its log. It runs until it is asked to end (or the test's folder goes), and
# then takes half a second to end, holding the demo's lock it inherited until it has ended.
cat >"$root/build/tools/betting_standin/betting_standin" <<EOF
#!/usr/bin/env bash
echo "standin \$*" >>"$root/calls.log"
echo \$\$ >"$root/standin.pid"
trap 'sleep 0.5; exit 0' TERM HUP
echo "betting_standin: ready"
n=0
while [ -d "$root" ]; do n=\$((n + 1)); echo "request \$n"; sleep 0.1; done
EOF
# The program holds its lock file as the real one does, locks the folder as its writes do,
# writes a file, and runs until the test ends it: closed (the file stop), failing (the file
# fail: it ends with status 3) or by Ctrl+C or its terminal closed, whatever it runs at that
# moment.
cat >"$root/build/brevant2" <<EOF
#!/usr/bin/env bash
echo "program" >>"$root/calls.log"
trap 'exit 130' INT
trap 'exit 129' HUP
exec 8<>"\$BREVANT_HOME/program.lock"
flock -n 8 || exit 0
# The program's writes lock the folder itself.
flock -w 5 "\$BREVANT_HOME" true || { echo "the folder's lock is held" >&2; exit 3; }
echo started >"\$BREVANT_HOME/program-started"
while [ -d "$root" ] && [ ! -e "$root/stop" ]; do
  [ ! -e "$root/fail" ] || exit 3
  sleep 0.1
done
EOF
chmod +x "$root/scripts/"* "$root/build/brevant2" "$root/build/tools/betting_standin/betting_standin"
home="$root/demo-home"

wait_for() {
  for _ in $(seq 300); do
    [ -e "$1" ] && return 0
    sleep 0.1
  done
  fail "$1 never appeared"
}
# The folder's files with their sizes, times and contents, the stand-in's growing log aside.
snapshot() {
  (cd "$home" && find . -path ./betting-standin.log -prune -o -type f -printf '%p %s %T@\n' | sort &&
    find . -type f ! -name betting-standin.log -exec md5sum {} + | sort)
}

# Starts a demo as a terminal's shell runs it, in a process group of its own (which Ctrl+C
# and a closed terminal signal as a whole) and with Ctrl+C not ignored (a job started without
# job control, as this test may be, ignores it), and waits until its program runs.
start_demo() {
  rm -f "$root/stop" "$root/fail" "$home/program-started"
  DISPLAY=:99 setsid env --default-signal=INT,QUIT "$root/scripts/demo" "$@" >"$root/demo.out" 2>&1 &
  demo_pid=$!
  pids+=("$demo_pid")
  wait_for "$home/program-started"
}

# A first demo runs (its stand-in and its program).
start_demo
before="$(snapshot)"
head -1 "$home/betting-standin.log" | grep -qx 'betting_standin: ready' ||
  fail "the first stand-in's log does not begin with its ready line"
calls_before="$(cat "$root/calls.log")"

# A second demo, prepared anew or started again, with or without a display, is refused.
for args in "" "--again"; do
  for display in ":99" ""; do
    status=0
    DISPLAY="$display" "$root/scripts/demo" $args >"$root/second.out" 2>&1 || status=$?
    [ "$status" -eq 1 ] || fail "a second demo ($args, DISPLAY=$display) ended with $status"
    grep -q "already running on demo-home/" "$root/second.out" ||
      fail "a second demo ($args) did not say why it ended: $(cat "$root/second.out")"
  done
done
[ "$(snapshot)" = "$before" ] || fail "a second demo changed the running demo's folder"
[ "$(cat "$root/calls.log")" = "$calls_before" ] || fail "a second demo built, prepared or started something"
head -1 "$home/betting-standin.log" | grep -qx 'betting_standin: ready' ||
  fail "the running stand-in's log lost its ready line"
if grep -qaP '\x00' "$home/betting-standin.log"; then fail "the stand-in's log holds NUL bytes"; fi
sleep 0.3
last="$(tail -1 "$home/betting-standin.log")"
[[ "$last" == request* ]] || fail "the running stand-in's log does not go on: $last"

# The demo ends in each way a demo ends: what it started has ended when the script returns,
# so its lock is free at once and the next demo starts.
end_demo() {
  case "$1" in
    closed) touch "$root/stop" ;;
    error) touch "$root/fail" ;;
    ctrl-c) kill -INT -- "-$demo_pid" ;;
    hangup) kill -HUP -- "-$demo_pid" ;;
  esac
}
#    way     the demo's status
for row in "closed 0" "error 3" "ctrl-c 130" "hangup 129"; do
  read -r way expected <<<"$row"
  if [ "$way" != closed ]; then start_demo --again; fi
  end_demo "$way"
  for _ in $(seq 300); do
    kill -0 "$demo_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$demo_pid" 2>/dev/null && fail "the demo ($way) did not end"
  status=0
  wait "$demo_pid" || status=$?
  [ "$status" -eq "$expected" ] || fail "the demo ($way) ended with $status: $(cat "$root/demo.out")"
  if kill -0 "$(cat "$root/standin.pid")" 2>/dev/null; then
    fail "the demo ($way) ended before its stand-in"
  fi
  flock -n "$home.lock" true || fail "the demo's lock stayed held after the demo ($way) ended"
done

# A program started on the folder by hand, outside the script, counts as a running demo.
exec 7<>"$home/program.lock"
flock -n 7 || fail "the program's lock stayed held after the demo ended"
status=0
DISPLAY=:99 "$root/scripts/demo" --again >"$root/fourth.out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "a demo beside a program started by hand ended with $status"
echo "ok"
