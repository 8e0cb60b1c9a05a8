#!/usr/bin/env python3
"""The LCD's look: the real program under Xvfb, the clock showing, started once with each look stored in
its settings and read back from the screen.

Checks: by default an unlit item segment shows only the skin's own picture, faint unlit segments darken
it and visible ones darken it more; with the shadow the strip right of and below the lit last digit
darkens; by default the blinking colon only ever shows two pictures, while with the response some frames
catch it between them, and the shadow and the unlit segments show no such frames. Each look is shot in
a window at 100 % and full screen at Fit; with --eye WxH only those shots, on a screen of that size.

Usage: lcd_look_e2e.py <path to brelko> [folder for screenshots] [--window-manager NAME] [--eye WxH]
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Program, Settings, fail, session, shoot, xdotool  # noqa: E402
from screen import Screen, read_layout, window_geometry  # noqa: E402

LOOKS = (
    ("default", ""),
    ("unlit-faint", "LcdUnlitSegments=1\n"),
    ("unlit-visible", "LcdUnlitSegments=2\n"),
    ("shadow", "LcdSegmentShadow=1\n"),
    ("response", "LcdSegmentResponse=1\n"),
)


def start(run, settings, look, fullscreen):
    """The program with the look stored, its TIME button pressed (the key 3) so that the clock shows."""
    settings.clear()
    settings.write("[General]\nSoundMode=2\nSplashScreen=0\nFullscreenMode=%d\nFullscreenZoom=0\n%s"
                   % (fullscreen, look))
    program = run.track(Program(run.brelko, settings))
    program.start()
    window = program.main_window()
    time.sleep(1)
    left, top, width, height = window_geometry(window)
    xdotool("mousemove", str(left + width // 2), str(top + height // 2))
    xdotool("key", "3")
    # Let the clock's first frames reach the screen.
    time.sleep(1)
    return program, window


def colon_levels(screen, origin, colon, seconds=2.5):
    """The colon's darkness in every frame read for a while, rounded: it blinks twice a second."""
    rect = (origin[0] + colon[0], origin[1] + colon[1], colon[2], colon[3])
    levels = []
    deadline = time.time() + seconds
    while time.time() < deadline:
        levels.append(round(screen.grab(*rect).darkness((0, 0, colon[2], colon[3]))))
    return levels


def between(levels):
    """How many readings lie clearly between the darkest and the lightest."""
    low, high = min(levels), max(levels)
    margin = (high - low) * 0.15
    return sum(low + margin < level < high - margin for level in levels)


def measure(run, layout, screen):
    """Each look windowed at 100 %: the item's and the strip's darkness and the colon's in-between frames."""
    settings = Settings(run.work)
    item = layout["im_item_11"]
    digit = layout["im_panel_digit_pos_4"]
    strip = (digit[0] + digit[2], digit[1] + 2, 2, digit[3])
    readings = {}
    for name, look in LOOKS:
        program, window = start(run, settings, look, False)
        origin = window_geometry(window)[:2]
        frame = screen.grab(origin[0], origin[1], 562, 374)
        levels = colon_levels(screen, origin, layout["im_panel_time_colon"])
        readings[name] = (frame.darkness(item), frame.darkness(strip), between(levels), max(levels) - min(levels))
        print("%s: item %.2f, shadow strip %.2f, colon frames between its pictures %d of %d (range %d)"
              % ((name,) + readings[name][:3] + (len(levels), readings[name][3])))
        shoot(run.shots, "1920x1080-windowed-%s.png" % name)
        program.stop()
    default = readings["default"]
    if not default[0] + 1 < readings["unlit-faint"][0] < readings["unlit-visible"][0] - 1:
        fail("the item segment's darkness does not rise from none (%.2f) to faint (%.2f) to visible (%.2f)"
             % (default[0], readings["unlit-faint"][0], readings["unlit-visible"][0]))
    if readings["shadow"][1] < default[1] + 3:
        fail("the strip beside the last digit is %.2f dark with the shadow, %.2f without"
             % (readings["shadow"][1], default[1]))
    for name in ("default", "unlit-faint", "shadow"):
        if readings[name][3] < 20:
            fail("the colon did not blink with the look %s" % name)
        if readings[name][2] != 0:
            fail("with the look %s the colon showed %d frames between its two pictures" % (name, readings[name][2]))
    if readings["response"][2] == 0:
        fail("with the response the colon never showed a frame between its two pictures")
    if readings["response"][3] < 20:
        fail("with the response the colon did not blink")
    # Apart from the colon's fades, the response ends where the instant drawing is.
    if abs(readings["response"][0] - default[0]) > 0.01:
        fail("with the response the unlit item shows %.2f, not %.2f" % (readings["response"][0], default[0]))


def shoot_fullscreen(run, size):
    settings = Settings(run.work)
    for name, look in LOOKS:
        program, _ = start(run, settings, look, True)
        shoot(run.shots, "%dx%d-fullscreen-fit-%s.png" % (size + (name,)))
        program.stop()


def eye_option():
    """`--eye WxH`, taken off the command line: only the shots, on a screen of that size."""
    if "--eye" not in sys.argv:
        return None
    at = sys.argv.index("--eye")
    size = tuple(int(side) for side in sys.argv[at + 1].split("x"))
    del sys.argv[at:at + 2]
    return size


def main():
    for name in ("QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS"):
        os.environ.pop(name, None)
    eye = eye_option()
    with session(screen=eye or (1920, 1080)) as run:
        if not eye:
            measure(run, read_layout(os.path.join(os.path.dirname(run.brelko), "Config.ini")), Screen())
        shoot_fullscreen(run, eye or (1920, 1080))


if __name__ == "__main__":
    main()
