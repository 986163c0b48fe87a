#!/usr/bin/env bash
# Starts the installed program as a desktop's launcher would, from its entry's Exec, on a
# private X server, and checks the window it maps: its WM_CLASS class must be the entry's
# StartupWMClass (that is how a taskbar puts the window with its entry) and its caption
# "expr"; and that the program ignores SIGXFSZ, so that a write past a file-size limit
# fails with EFBIG instead of killing it. Run by tst_install.cmake after the install.
#   tst_install_window.sh <the prefix's bin dir> <installed desktop entry>
# Every wait is bounded and the program and the server are stopped on every way out;
# `timeout` ends them even if this script is killed before it can.
set -euo pipefail

bindir=$1
entry=$2
lifetime=60 # seconds that the server and the program may live at most
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in Xvfb xwininfo xprop timeout; do
  command -v "$tool" >/dev/null || fail "$tool not found (Debian packages xvfb, x11-utils; scripts/test installs them)"
done
env --default-signal=XFSZ true 2>/dev/null || fail "env has no --default-signal (coreutils 9 has it)"

# The value of a key in the [Desktop Entry] group.
value() {
  awk -v key="$1" '
    /^\[/ { group = ($0 == "[Desktop Entry]"); next }
    group && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$entry"
}
exec_line=$(value Exec)
wm_class=$(value StartupWMClass)
[ -n "$exec_line" ] || fail "$entry has no Exec"
[ -n "$wm_class" ] || fail "$entry has no StartupWMClass"
read -r name _ <<<"$exec_line"
case $name in
  */*) fail "Exec names a path ($name): it must name the program, found on PATH wherever it is installed" ;;
esac
program=$bindir/$name
[ -f "$program" ] && [ -x "$program" ] || fail "Exec=$exec_line: no program $program"

tmp=$(mktemp -d)
xvfb_pid=
program_pid=

# Asks a process to end, and kills it if it has not within two seconds.
stop() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  stop "$program_pid"
  stop "$xvfb_pid"
  rm -rf "$tmp"
}
trap cleanup EXIT

# -displayfd: the server picks a free display itself and writes its number once it
# accepts connections, so parallel runs never collide.
timeout -k 2 "$lifetime" Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 \
  3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
deadline=$((SECONDS + 15))
until grep -q '^[0-9][0-9]*$' "$tmp/display" 2>/dev/null; do
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start:"$'\n'"$(cat "$tmp/xvfb.log")"
  [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb gave no display within 15 s"
  sleep 0.05
done
export DISPLAY=:$(cat "$tmp/display")

# A home of its own, so that whatever the program might write stays out of the real one.
# SIGXFSZ starts at its default: an ignore is inherited across exec, so one from whoever
# runs this test would otherwise pass for the program's own.
mkdir -m 700 "$tmp/home" "$tmp/runtime"
HOME=$tmp/home XDG_RUNTIME_DIR=$tmp/runtime QT_QPA_PLATFORM=xcb \
  timeout -k 2 "$lifetime" env -u WAYLAND_DISPLAY --default-signal=XFSZ "$program" >"$tmp/program.log" 2>&1 &
program_pid=$!

# With no window manager the program's windows are children of the root; the one that
# is viewable is its main window (Qt's client leader window is never mapped).
window=
deadline=$((SECONDS + 30))
while [ -z "$window" ]; do
  for id in $(xwininfo -root -children 2>/dev/null | awk '$1 ~ /^0x/ { print $1 }'); do
    if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      window=$id
      break
    fi
  done
  [ -n "$window" ] && break
  kill -0 "$program_pid" 2>/dev/null || fail "$program ended before it mapped a window:"$'\n'"$(cat "$tmp/program.log")"
  [ "$SECONDS" -lt "$deadline" ] || fail "$program mapped no window within 30 s:"$'\n'"$(cat "$tmp/program.log")"
  sleep 0.05
done

# WM_CLASS(STRING) = "instance", "class"
class_line=$(xprop -id "$window" WM_CLASS)
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$class_line")
title=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
# $program_pid is timeout's; the window names the program's own process. SigIgn in its
# status is a hex mask of the ignored signals, signal n at bit n-1.
pid=$(xprop -id "$window" _NET_WM_PID | sed -n 's/^_NET_WM_PID(CARDINAL) = \([0-9][0-9]*\)$/\1/p')
xfsz=$(kill -l XFSZ)
sigign=
if [ -n "$pid" ] && [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$(readlink -f "$program")" ]; then
  sigign=$(sed -n 's/^SigIgn:[[:space:]]*\([0-9a-f][0-9a-f]*\)$/\1/p' "/proc/$pid/status" 2>/dev/null || true)
fi

failures=0
if [ "$class" != "$wm_class" ]; then
  echo "FAIL: the window reports $class_line; the entry has StartupWMClass=$wm_class" >&2
  failures=1
fi
if [ "$title" != "expr" ]; then
  echo "FAIL: the window's caption is \"$title\", not \"expr\"" >&2
  failures=1
fi
if [ -z "$sigign" ]; then
  echo "FAIL: no SigIgn for the window's _NET_WM_PID \"$pid\" as a process of $program" >&2
  failures=1
elif (((0x$sigign >> (xfsz - 1) & 1) == 0)); then
  echo "FAIL: the program (pid $pid, SigIgn $sigign) does not ignore SIGXFSZ ($xfsz): a write past a file-size limit would kill it" >&2
  failures=1
fi
if [ -e "$tmp/home/expression.txt" ]; then
  echo "FAIL: starting the program wrote ~/expression.txt" >&2
  failures=1
fi
[ "$failures" -eq 0 ] || exit 1
echo "$program on $DISPLAY: window $window, $class_line, caption \"$title\", pid $pid ignores SIGXFSZ ($xfsz; SigIgn $sigign)"
