# Sourced by the scripts that need a virtual X display.
# start_xvfb FOLDER [WIDTHxHEIGHT]: starts Xvfb on a free display number, exports DISPLAY and
# adds the server's process to the array "pids" for the caller's clean-up.
start_xvfb() {
    local folder=$1 size=${2:-1024x768}
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "${size}x24" 3>"$folder/display" 2>"$folder/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do
        [ -s "$folder/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$folder/display" ]; then
        echo "Xvfb did not start: $(cat "$folder/xvfb.log")" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$folder/display")"
}

# find_window: prints the id of the program's visible window "Morvaldi", waiting up to ten
# seconds for it to appear; fails if it does not.
find_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name '^Morvaldi$' 2>/dev/null | head -1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
