#!/usr/bin/env bash
# The main window on a real X server: starts its own Xvfb at 1024 x 768, runs the built program with a
# throw-away settings folder, and checks placement, the see-through and click-through key colour,
# dragging and the full-screen layout from xdotool and screenshots.
# Usage: main_window_e2e.sh <path to brelko> [folder to keep the screenshots in]
set -euo pipefail

brelko=$(readlink -f "$1")
run_dir=$(dirname "$brelko")
work=$(mktemp -d)
shots=${2:-$work}
mkdir -p "$shots"
xvfb_pid=
app_pid=

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Xvfb picks a display number nobody uses and writes it to fd 3, so parallel runs never collide. A white
# root window: whatever is see-through in the device's window shows white.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -wr 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -1 "$work/display")"
xdpyinfo >/dev/null 2>&1 || fail "Xvfb at $DISPLAY does not answer"
# A desktop with a large text size (192 dpi) must not scale the device: its layout is in screen pixels.
export QT_FONT_DPI=192
unset QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR

# The colour of one screen pixel as #RRGGBB.
screen_pixel() {
    import -window root "$work/probe.png"
    convert "$work/probe.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6
}

# Starts the program with the given full-screen choice and waits for its main window.
start_brelko() {
    rm -rf "$work/config"
    mkdir -p "$work/config/Orvantis"
    printf '[General]\nSoundMode=2\nSplashScreen=0\nFullscreenMode=%s\n' "$1" >"$work/config/Orvantis/Brelko50.conf"
    (cd "$run_dir" && XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy exec "$brelko") >"$work/brelko.log" 2>&1 &
    app_pid=$!
    window=
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^Brelko \(Quelt, Vindelo\) Simulator$' 2>/dev/null | head -1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "the main window did not appear: $(cat "$work/brelko.log")"
    # Let the first frames reach the screen.
    sleep 1
}

stop_brelko() {
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

geometry() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$X,$Y ${WIDTH}x$HEIGHT"
}

# The window under the pointer at a screen point, as X decides it for input (the shape included).
window_at() {
    xdotool mousemove "$1" "$2"
    sleep 0.2
    eval "$(xdotool getmouselocation --shell)"
    echo "$WINDOW"
}

# A pixel of the device's picture that the window keys out (opaque magenta, or fully transparent over
# the magenta background) and an opaque pixel of its body on the middle row, both in the window's
# coordinates, read from the skin's own background picture.
body_file=$(sed -n '/^\[Image1\]/,/^\[Image2\]/p' "$run_dir/Config.ini" | sed -n 's/^Filename *= *//p' | tr -d '\r')
skin_dir=$(sed -n 's/^SkinDir *= *//p' "$run_dir/Config.ini" | tr -d '\r' | tr '\\' '/')
body="$run_dir/$skin_dir$body_file"
[ -f "$body" ] || fail "no skin background picture at $body"
convert "$body" -depth 8 txt:- | sed -n 's/^\([0-9]*\),\([0-9]*\): .* #\([0-9A-F]*\) .*/\1 \2 \3/p' >"$work/body.txt"
read -r key_x key_y _ < <(grep -m1 -E ' (FF00FF|FF00FFFF|[0-9A-F]{6}00)$' "$work/body.txt")
[ -n "$key_x" ] || fail "the skin background has no magenta or clear pixel"
read -r body_x body_y body_colour < <(grep -E '^[0-9]+ 187 ' "$work/body.txt" | grep -E ' [0-9A-F]{6}(FF)?$' |
    grep -v -E ' FF00FF(FF)?$' | sed -n '3{s/ \([0-9A-F]\{6\}\)[0-9A-F]*$/ \1/p}')
[ -n "$body_x" ] || fail "the skin background has no opaque body pixel on row 187"

echo "windowed"
start_brelko 0
[ "$(geometry)" = "231,197 562x374" ] || fail "windowed geometry is $(geometry)"
import -window root "$shots/windowed.png"
pixel=$(screen_pixel $((231 + key_x)) $((197 + key_y)))
[ "$pixel" = "FFFFFF" ] || fail "the magenta pixel at $key_x,$key_y shows $pixel, not the white root"
pixel=$(screen_pixel $((231 + body_x)) $((197 + body_y)))
[ "${pixel,,}" = "${body_colour,,}" ] || fail "the body pixel at $body_x,$body_y shows $pixel, not $body_colour"
[ "$(window_at $((231 + key_x)) $((197 + key_y)))" != "$window" ] || fail "a click on the magenta pixel reaches the window"
[ "$(window_at $((231 + body_x)) $((197 + body_y)))" = "$window" ] || fail "a click on the body misses the window"

echo "mouse and keys"
# A value of an image section of Config.ini.
section_value() {
    sed -n "/^\[$1\]/,/^\[/p" "$run_dir/Config.ini" | sed -n "s/^$2 *= *//p" | tr -d '\r'
}
# How many pixels of a window-relative rectangle differ between two screenshots.
pixels_changed() {
    compare -metric AE -crop "$3x$4+$((231 + $1))+$((197 + $2))" "$5" "$6" null: 2>&1 || true
}
a_left=$(section_value Image4 Left)
a_top=$(section_value Image4 Top)
a_width=$(section_value Image4 Width)
a_height=$(section_value Image4 Height)
xdotool mousemove $((231 + a_left + a_width / 2)) $((197 + a_top + a_height / 2)) mousedown 1
sleep 0.3
import -window root "$work/pressed.png"
xdotool mouseup 1
sleep 0.3
import -window root "$work/released.png"
[ "$(pixels_changed "$a_left" "$a_top" "$a_width" "$a_height" "$shots/windowed.png" "$work/pressed.png")" -gt 0 ] ||
    fail "pressing Game A with the mouse shows no pressed picture"
# The press left the all-segments display for the clock; the release took the pressed picture away.
[ "$(pixels_changed "$a_left" "$a_top" "$a_width" "$a_height" "$shots/windowed.png" "$work/released.png")" = 0 ] ||
    fail "releasing Game A leaves the pressed picture"
lcd_left=$(section_value Image2 Left)
lcd_top=$(section_value Image2 Top)
lcd_width=$(section_value Image2 Width)
lcd_height=$(section_value Image2 Height)
[ "$(pixels_changed "$lcd_left" "$lcd_top" "$lcd_width" "$lcd_height" "$shots/windowed.png" "$work/released.png")" -gt 500 ] ||
    fail "the Game A press did not change the LCD"
# The Time key (3 by default) reaches the window that the splash left active: TIME 1 becomes TIME 2,
# which lights the TIME 2 indicator (im_panel_time_2, [Image38]).
xdotool key 3
sleep 0.3
import -window root "$work/time2.png"
[ "$(pixels_changed "$(section_value Image38 Left)" "$(section_value Image38 Top)" "$(section_value Image38 Width)" \
    "$(section_value Image38 Height)" "$work/released.png" "$work/time2.png")" -gt 0 ] ||
    fail "the Time key did not reach the window"
cp "$work/time2.png" "$shots/time2.png"

echo "dragging"
# The middle of the LCD cover drags the window; the pointer moves 40 right and 25 down in steps.
xdotool mousemove $((231 + 281)) $((197 + 187))
sleep 0.2
xdotool mousedown 1
for _ in 1 2 3 4 5; do
    xdotool mousemove_relative -- 8 5
    sleep 0.1
done
xdotool mouseup 1
sleep 0.3
[ "$(geometry)" = "271,222 562x374" ] || fail "after the drag the window is at $(geometry)"
import -window root "$shots/dragged.png"
stop_brelko

echo "full screen"
start_brelko 1
[ "$(geometry)" = "0,0 1024x768" ] || fail "full-screen geometry is $(geometry)"
import -window root "$shots/fullscreen.png"
pixel=$(screen_pixel $((231 + body_x)) $((197 + body_y)))
[ "${pixel,,}" = "${body_colour,,}" ] || fail "the device is not centred: $pixel at its body pixel, not $body_colour"
pixel=$(screen_pixel $((231 + key_x)) $((197 + key_y)))
[ "$pixel" != "FFFFFF" ] && [ "${pixel,,}" != "ff00ff" ] || fail "full screen shows $pixel around the device"
# Nothing drags the window in full screen.
xdotool mousemove $((231 + 281)) $((197 + 187)) mousedown 1 mousemove_relative -- 30 20 mouseup 1
sleep 0.3
[ "$(geometry)" = "0,0 1024x768" ] || fail "full screen moved to $(geometry)"
stop_brelko

echo "no Config.ini"
# The executable alone in a folder: the error box comes up, the device never does, and the run ends
# once the box is acknowledged.
mkdir -p "$work/bare"
cp "$brelko" "$work/bare/brelko"
(cd "$work/bare" && XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy exec ./brelko) >"$work/bare.log" 2>&1 &
app_pid=$!
box=
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Brelko \(Quelt, Vindelo\) Simulator$' >/dev/null 2>&1 &&
        fail "the device showed without Config.ini"
    box=$(xdotool search --onlyvisible --name '.' 2>/dev/null | head -1 || true)
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no error box without Config.ini"
import -window root "$shots/no-config.png"
# The modal box holds the keyboard.
xdotool key Return
for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    xdotool search --onlyvisible --name '^Brelko \(Quelt, Vindelo\) Simulator$' >/dev/null 2>&1 &&
        fail "the device showed after the error box"
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the run did not end after the error box"
app_pid=

echo "passed; screenshots in $shots"
