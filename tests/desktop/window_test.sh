#!/usr/bin/env bash
# The real game in a real window on a virtual X display: it opens, takes mouse clicks, follows a
# resize, saves when its window is closed and when it is told to stop, and starts again from that save.
# A second copy on the same save and a start with no display both end at once with a clear message.
#
#     tests/desktop/window_test.sh [path/to/fernwick-tavi]
#
# Every wait has a limit, every process started here is ended here, and the last line is the count.
set -uo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
game=${1:-$root/build/fernwick-tavi}
work=$(mktemp -d)
passed=0
failed=0
xvfb_pid=""
game_pid=""

# Ends what this script started, by process id: the game if it is still there, then the display.
cleanup() {
    if [ -n "$game_pid" ]; then
        kill -KILL "$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
    fi
    if [ -n "$xvfb_pid" ]; then
        kill -TERM "$xvfb_pid" 2>/dev/null
        for ((k = 0; k < 50; k++)); do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "stopped"; exit 130' INT TERM

pass() {
    passed=$((passed + 1))
    echo "ok: $1"
}
fail() {
    failed=$((failed + 1))
    echo "FAILED: $1"
    [ -n "${2:-}" ] && [ -f "$2" ] && sed 's/^/    | /' "$2" | tail -n 15
    return 0
}
# expect NAME LOG COMMAND...: passes NAME when the command succeeds, else fails it showing LOG.
expect() {
    local name=$1 log=$2
    shift 2
    if "$@"; then pass "$name"; else fail "$name" "$log"; fi
}
finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit
}

# wait_for SECONDS COMMAND...: true once the command succeeds, false when the time is up.
wait_for() {
    local limit=$(($1 * 10))
    shift
    for ((i = 0; i < limit; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The game's environment: the virtual display, a save folder of our own, no sound device, and the
# debug lines on standard error. (Set once the display is known.)
game_env=()

# start_game LOG: runs the game in the background, its output in LOG. env is a program, not a shell
# function, and it runs the game in its own place, so the process id is the game's.
start_game() {
    "${game_env[@]}" "$game" >"$1" 2>&1 &
    game_pid=$!
}

# stop_wait SECONDS: the game's exit status once it ends (124, after a kill, when it would not).
stop_wait() {
    local limit=$(($1 * 10))
    for ((i = 0; i < limit; i++)); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            wait "$game_pid"
            local status=$?
            game_pid=""
            return "$status"
        fi
        sleep 0.1
    done
    kill -KILL "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=""
    return 124
}

logged() { grep -qF -- "$2" "$1"; }
window_of_game() {
    window=$(DISPLAY="$display" xdotool search --name "Fernwick Tavi" 2>/dev/null | head -n 1)
    [ -n "$window" ]
}

if [ ! -x "$game" ]; then
    echo "FAILED: no game at $game (build it first)"
    failed=1
    finish
fi
for tool in Xvfb xdotool cc; do
    command -v "$tool" >/dev/null || {
        echo "FAILED: $tool is missing (see packages.txt)"
        failed=1
        finish
    }
done

# A tool that closes a window as a window manager's close button does (there is no window manager).
if ! cc -O -o "$work/close_window" "$root/tests/desktop/close_window.c" -lX11 2>"$work/cc.log"; then
    fail "building the window closer" "$work/cc.log"
    finish
fi

# A display of our own, on the first free number.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 2560x1440x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
if ! wait_for 15 test -s "$work/display"; then
    fail "a virtual display starts" "$work/xvfb.log"
    finish
fi
display=":$(head -n 1 "$work/display")"
echo "display $display"
game_env=(env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY="$display" XDG_DATA_HOME="$work/home"
    SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null FT_LOG=debug)
save="$work/home/fernwick-tavi"

# ---- a first start: window, clicks, resize, close ----------------------------------------------
start_game "$work/first.log"
if wait_for 30 window_of_game && wait_for 30 logged "$work/first.log" "[Host] started"; then
    pass "the game opens a window named Fernwick Tavi"
else
    fail "the game opens a window named Fernwick Tavi" "$work/first.log"
    finish
fi
expect "a first start begins a new game" "$work/first.log" logged "$work/first.log" "started a new game"

# The home (with the language picker over it on a first start) is up once the new game has its id.
wait_for 30 logged "$work/first.log" "device id assigned"
sleep 1
clicks_ok=1
for at in "400 300" "1200 600" "800 100"; do
    read -r x y <<<"$at"
    DISPLAY="$display" xdotool mousemove --window "$window" "$x" "$y" click 1
    wait_for 10 logged "$work/first.log" "press 0 at $x, $y on Tutorial/Panels/Language picker" || clicks_ok=0
done
expect "mouse clicks reach the game at the place clicked" "$work/first.log" test "$clicks_ok" -eq 1

DISPLAY="$display" xdotool windowsize "$window" 1800 1000
if wait_for 10 logged "$work/first.log" "window resized to 1800 × 1000"; then
    # Near the new bottom right corner: on the full-screen picker only if the interface took the new
    # size (at the old size this point lies below the canvas).
    DISPLAY="$display" xdotool mousemove --window "$window" 1790 990 click 1
    if wait_for 10 logged "$work/first.log" "press 0 at 1790, 990 on Tutorial/Panels/Language picker"; then
        pass "the game follows a resize of its window"
    else
        fail "the game follows a resize of its window" "$work/first.log"
    fi
else
    fail "the game follows a resize of its window" "$work/first.log"
fi

DISPLAY="$display" "$work/close_window" "$window"
stop_wait 20
status=$?
if [ "$status" -eq 0 ] && logged "$work/first.log" "window closed: saving and closing" &&
    logged "$work/first.log" "[Host] saved"; then
    pass "closing the window saves and exits with status 0"
else
    fail "closing the window saves and exits with status 0 (status $status)" "$work/first.log"
fi
expect "the save and its good copy are on the disk" /dev/null test -s "$save/save.db" -a -s "$save/save.db.good"

# ---- a second start: from the save; a second copy; SIGTERM --------------------------------------
start_game "$work/second.log"
if wait_for 30 logged "$work/second.log" "[Host] started" &&
    logged "$work/second.log" "started from the existing save"; then
    pass "a second start starts from the existing save"
else
    fail "a second start starts from the existing save" "$work/second.log"
fi

"${game_env[@]}" timeout -k 5 30 "$game" >"$work/copy.log" 2>&1
status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && logged "$work/copy.log" "already running"; then
    pass "a second copy on the same save says so and exits non-zero ($status)"
else
    fail "a second copy on the same save says so and exits non-zero (status $status)" "$work/copy.log"
fi

wait_for 30 window_of_game
kill -TERM "$game_pid" 2>/dev/null
stop_wait 20
status=$?
if [ "$status" -eq 0 ] && logged "$work/second.log" "asked to stop: saving and closing" &&
    logged "$work/second.log" "[Host] saved"; then
    pass "SIGTERM saves and exits with status 0"
else
    fail "SIGTERM saves and exits with status 0 (status $status)" "$work/second.log"
fi

start_game "$work/third.log"
if wait_for 30 logged "$work/third.log" "[Host] started" &&
    logged "$work/third.log" "started from the existing save"; then
    pass "after SIGTERM the next start starts from the existing save"
else
    fail "after SIGTERM the next start starts from the existing save" "$work/third.log"
fi
kill -TERM "$game_pid" 2>/dev/null
stop_wait 20 || fail "the third start stops on SIGTERM" "$work/third.log"

# ---- no display ---------------------------------------------------------------------------------
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$work/elsewhere" SDL_AUDIODRIVER=dummy \
    ALSOFT_DRIVERS=null timeout -k 5 30 "$game" >"$work/nodisplay.log" 2>&1
status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && logged "$work/nodisplay.log" "needs a display"; then
    pass "with no display it says so and exits non-zero ($status)"
else
    fail "with no display it says so and exits non-zero (status $status)" "$work/nodisplay.log"
fi

finish
