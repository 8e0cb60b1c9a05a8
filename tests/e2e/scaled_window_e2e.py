#!/usr/bin/env python3
"""The main window at the desktop's scale: the real program under Xvfb on a 2048 x 1536 screen whose
desktop is set to 192 dpi (Xft.dpi in the X resources, no Qt variable set), driven by xdotool.

Checks: the windowed layout is twice the skin's size and centred; its key colour shows the white root
and lets clicks through while its body takes them, everything at twice the skin's coordinates; a press on
Game A's click area at twice its coordinates shows the pressed picture there, and the release takes it
away; F12 gives the full-screen layout with the device centred on the screen.

Usage: scaled_window_e2e.py <path to brelko> [folder for screenshots] [--window-manager NAME]
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import WAIT, Settings, fail, session, shoot, wait_for, xdotool  # noqa: E402
from main_window_e2e import BODY_ROW, MAGENTA, WHITE, Device, background_picture  # noqa: E402
from screen import read_layout  # noqa: E402

SCREEN = (2048, 1536)
SCALE = 2
WINDOWED = (462, 394, 1124, 748)
# Full screen, the device is centred on the screen in the skin's pixels: at 231, 197 of 1024 x 768.
FULLSCREEN_OFFSET = (462, 394)


def probe_points(run_dir):
    """A key-coloured pixel of the skin's background picture with key-coloured neighbours, and an opaque
    body pixel on the middle row whose neighbours share its colour, with that colour: smooth scaling
    keeps such pixels as they are."""
    width, height, pixels = background_picture(run_dir)

    def at(x, y):
        return pixels[y * width + x]

    def keyed(p):
        return p == MAGENTA + (255,) or p[3] == 0

    def around(x, y):
        return [at(x + dx, y + dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1)]

    key = next(((x, y) for y in range(1, height - 1) for x in range(1, width - 1)
                if all(keyed(p) for p in around(x, y))), None)
    body = next((x for x in range(1, width - 1)
                 if at(x, BODY_ROW)[3] == 255 and not keyed(at(x, BODY_ROW)) and
                 len(set(around(x, BODY_ROW))) == 1), None)
    if key is None or body is None:
        fail("the skin background has no inner key-coloured or uniform body pixel")
    return key, (body, BODY_ROW), at(body, BODY_ROW)[:3]


def close(colour, expected):
    return all(abs(a - b) <= 2 for a, b in zip(colour, expected))


def on_screen(point, origin=WINDOWED):
    """The top-left device pixel of a skin pixel."""
    return origin[0] + SCALE * point[0], origin[1] + SCALE * point[1]


def scaled(rect):
    return tuple(SCALE * value for value in rect)


def windowed(device, run, layout, key, body, body_colour):
    print("windowed at twice the size")
    device.start(fullscreen=False)
    if device.geometry() != WINDOWED:
        fail("windowed geometry is %s, not %s" % (device.geometry(), WINDOWED))
    shoot(run.shots, "windowed-2x.png")
    for dx in (0, 1):
        for dy in (0, 1):
            x, y = on_screen(key)
            if device.pixel(x + dx, y + dy) != WHITE:
                fail("the key-coloured pixel at %s shows %s, not the white root" % (key, device.pixel(x + dx, y + dy)))
            x, y = on_screen(body)
            if not close(device.pixel(x + dx, y + dy), body_colour):
                fail("the body pixel at %s shows %s, not %s" % (body, device.pixel(x + dx, y + dy), body_colour))
    device.check_click_through(on_screen(key), on_screen(body))

    print("a click at twice the coordinates")
    game_a = layout["btn_game_a_top"]
    area = (SCALE * game_a[0], SCALE * game_a[1], SCALE * game_a[2], SCALE * game_a[3])
    before = device.screen.grab(*WINDOWED)
    xdotool("mousemove", *map(str, on_screen((game_a[0] + game_a[2] // 2, game_a[1] + game_a[3] // 2))),
            "mousedown", "1")
    # A loaded machine may take longer than a frame to paint: the look is waited for, a few seconds at most.
    wait_for("pressing Game A's area at twice its coordinates shows no pressed picture",
             lambda: device.screen.grab(*WINDOWED).changed(before, area) != 0, 3)
    shoot(run.shots, "pressed-2x.png")
    xdotool("mouseup", "1")
    wait_for("releasing Game A leaves the pressed picture",
             lambda: device.screen.grab(*WINDOWED).changed(before, area) == 0, 3)
    released = device.screen.grab(*WINDOWED)
    if released.changed(before, scaled(layout["im_background_screen_top"])) <= 4 * 500:
        fail("the Game A press did not change the LCD")

    print("F12 at twice the size")
    xdotool("key", "F12")
    # The window stays parked, showing nothing, while the full-screen skin loads: seconds on a loaded
    # machine under the sanitizers.
    deadline = time.time() + WAIT
    while device.geometry() != (0, 0) + SCREEN and time.time() < deadline:
        time.sleep(0.1)
    if device.geometry() != (0, 0) + SCREEN:
        fail("full-screen geometry is %s" % (device.geometry(),))
    time.sleep(0.5)
    shoot(run.shots, "fullscreen-2x.png")
    colour = device.pixel(*on_screen(body, FULLSCREEN_OFFSET))
    if not close(colour, body_colour):
        fail("the device is not centred: %s at its body pixel, not %s" % (colour, body_colour))
    around = device.pixel(*on_screen(key, FULLSCREEN_OFFSET))
    if around in (WHITE, MAGENTA):
        fail("full screen shows %s around the device" % (around,))
    device.program.stop()


def main():
    for name in ("QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS"):
        os.environ.pop(name, None)
    with session(white_root=True, screen=SCREEN, resources="Xft.dpi: 192\n") as run:
        run_dir = os.path.dirname(run.brelko)
        layout = read_layout(os.path.join(run_dir, "Config.ini"))
        key, body, body_colour = probe_points(run_dir)
        device = Device(run, Settings(run.work))
        windowed(device, run, layout, key, body, body_colour)


if __name__ == "__main__":
    main()
