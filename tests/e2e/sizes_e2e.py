#!/usr/bin/env python3
"""The handheld's sizes on the real program under Xvfb, driven by xdotool and read back from the screen.

Checks, on a 1920 x 1080 screen: at 200 % the window is 1124 x 748, centred, and a press at twice Game
A's coordinates shows its pressed picture; full screen at Fit shows the device at 864 / 374 of the skin's
size, 1298 x 864, centred across and below the logo, for which it makes room (its edges read to a pixel on
its middle row and column), and a press at Game A's scaled place shows the pressed picture there; the
logo spans as much of the device's width as at 100 %; the window dragged to a new place comes back
there after F12 twice and at the next start; then the sizes are shot for the eye. With --eye, only the shots on a screen of
another size and dpi: windowed at 150 % and 300 %, and full screen at Fit.

Usage: sizes_e2e.py <path to brelko> [folder for screenshots] [--window-manager NAME] [--eye WxH DPI]
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Program, Settings, fail, session, shoot, wait_for, xdotool  # noqa: E402
from main_window_e2e import BODY_ROW, DEVICE_SIZE, LCD_COVER, background_picture  # noqa: E402
from screen import Screen, fit_origin, read_layout, window_geometry  # noqa: E402

SCREEN = (1920, 1080)
FIT = 0.8 * SCREEN[1] / DEVICE_SIZE[1]
BODY_COLUMN = 281  # the middle column of the device's picture
LOGO_ROWS = 200  # the screen's rows the logo takes at Fit, above the device


def returning_user(settings, fullscreen, size_key, size):
    settings.clear()
    settings.write("[General]\nSoundMode=2\nSplashScreen=0\nFullscreenMode=%d\n%s=%d\n"
                   % (fullscreen, size_key, size))


def start(program):
    program.start()
    window = program.main_window()
    time.sleep(1)
    return window


def press_shows(screen, area, what):
    """A left press in the middle of a screen area changes it, and its release brings it back."""
    left, top, width, height = (int(round(v)) for v in area)
    inside = (left + 2, top + 2, width - 4, height - 4)
    whole = (0, 0, inside[2], inside[3])
    before = screen.grab(*inside)
    xdotool("mousemove", str(left + width // 2), str(top + height // 2), "mousedown", "1")
    wait_for("a press at %s shows no pressed picture" % what,
             lambda: screen.grab(*inside).changed(before, whole) != 0, 3)
    xdotool("mouseup", "1")
    wait_for("the release at %s leaves the pressed picture" % what,
             lambda: screen.grab(*inside).same_as(before, whole), 3)


def skin_edges(pixels, width, line, across):
    """The sub-pixel edges of the picture's opaque part along a row (across=True) or a column, where its
    coverage (alpha) begins and ends, and the colours just inside them."""
    values = [pixels[line * width + i] if across else pixels[i * width + line]
              for i in range(width if across else len(pixels) // width)]
    alphas = [value[3] / 255 for value in values]
    middle = len(alphas) // 2
    first = next(i for i, value in enumerate(values) if value[3] == 255)
    last = max(i for i, value in enumerate(values) if value[3] == 255)
    return (middle - sum(alphas[:middle]), middle + sum(alphas[middle:])), (values[first][:3], values[last][:3])


def screen_edges(screen, line, across, near, inside_colours):
    """The sub-pixel edges of the device along a screen row or column near the expected ones: each
    pixel's coverage is how far its colour has gone from what lies just outside towards the device's own
    colour just inside, in the channel where they differ most."""
    found = []
    for edge, inward, inside in zip(near, (1, -1), inside_colours):
        start = int(edge) - 3
        # One grab of the nine pixels from just outside the first to just outside the last.
        strip = screen.grab(*((start - 1, line, 9, 1) if across else (line, start - 1, 1, 9)))
        pixels = [strip.pixel(i, 0) if across else strip.pixel(0, i) for i in range(9)]
        values = pixels[1:8]
        outside = pixels[0] if inward == 1 else pixels[8]
        channel = max(range(3), key=lambda c: abs(inside[c] - outside[c]))
        span = inside[channel] - outside[channel]
        if abs(span) < 40:
            fail("the device's edge near %d does not stand out from what is around it" % edge)
        cover = [min(max((v[channel] - outside[channel]) / span, 0), 1) for v in values]
        found.append(start + 7 - sum(cover) if inward == 1 else start + sum(cover))
    return found


def windowed_at_twice(program, settings, screen, layout, shots):
    print("windowed at 200 %")
    returning_user(settings, False, "Zoom", 200)
    window = start(program)
    expected = ((SCREEN[0] - 1124) // 2, (SCREEN[1] - 748) // 2, 1124, 748)
    if window_geometry(window) != expected:
        fail("the window at 200 %% is %s, not %s" % (window_geometry(window), expected))
    shoot(shots, "windowed-200.png")
    left, top = expected[:2]
    x, y, w, h = layout["btn_game_a_top"]
    press_shows(screen, (left + 2 * x, top + 2 * y, 2 * w, 2 * h), "twice Game A's place")
    program.stop()


def fullscreen_at_fit(program, settings, screen, layout, run_dir, shots):
    print("full screen at Fit")
    settings.clear()
    settings.write("[General]\nSoundMode=2\nSplashScreen=0\nFullscreenMode=1\n")
    window = start(program)
    if window_geometry(window) != (0, 0) + SCREEN:
        fail("the full-screen window is %s" % (window_geometry(window),))
    shoot(shots, "fullscreen-fit.png")
    width, _, pixels = background_picture(run_dir)
    origin = fit_origin(run_dir, SCREEN, FIT, DEVICE_SIZE)
    for across, line, axis in ((True, BODY_ROW, 0), (False, BODY_COLUMN, 1)):
        skin, colours = skin_edges(pixels, width, line, across)
        expected = [origin[axis] + edge * FIT for edge in skin]
        screen_line = int(origin[1 - axis] + (line + 0.5) * FIT)
        measured = screen_edges(screen, screen_line, across, expected, colours)
        if any(abs(m - e) > 1 for m, e in zip(measured, expected)):
            fail("the device's edges on its middle %s lie at %.1f and %.1f, not %.1f and %.1f"
                 % ("row" if across else "column", measured[0], measured[1], expected[0], expected[1]))
        size = (measured[1] - measured[0]) / (skin[1] - skin[0]) * DEVICE_SIZE[axis]
        if abs(size - (1298, 864)[axis]) > 1:
            fail("the device is %.1f pixels %s, not %d" % (size, "wide" if across else "high", (1298, 864)[axis]))
    x, y, w, h = layout["btn_game_a_top"]
    press_shows(screen, (origin[0] + x * FIT, origin[1] + y * FIT, w * FIT, h * FIT), "Game A's place at Fit")
    at_fit = logo_share(screen, DEVICE_SIZE[0] * FIT)
    program.stop()

    print("the logo as large beside the device at Fit as at 100 %")
    settings.clear()
    settings.write("[General]\nSoundMode=2\nSplashScreen=0\nFullscreenMode=1\nFullscreenZoom=100\n")
    start(program)
    at_100 = logo_share(screen, DEVICE_SIZE[0])
    print("the logo's duck and words span %.3f of the device's width at Fit, %.3f at 100 %%" % (at_fit, at_100))
    if abs(at_fit - at_100) > 0.02:
        fail("the logo spans %.3f of the device's width at Fit, %.3f at 100 %%" % (at_fit, at_100))
    program.stop()


def logo_share(screen, device_width):
    """How wide the logo's yellow duck and words stand in the screen's top-right corner, against the
    device's width."""
    left = SCREEN[0] // 2
    # Above the device, whose sharp orange rim at Fit would read as yellow too: the logo is 86 skin
    # pixels high, 199 screen pixels at Fit.
    frame = screen.grab(left, 0, SCREEN[0] - left, LOGO_ROWS)
    yellow = [x for y in range(0, LOGO_ROWS, 2) for x in range(0, frame.width, 2)
              if frame.pixel(x, y)[0] > 200 and 150 < frame.pixel(x, y)[1] < 235 and frame.pixel(x, y)[2] < 120]
    if not yellow:
        fail("no logo shows at the top right")
    return (max(yellow) - min(yellow)) / device_width


def remembered_place(program, settings, shots):
    print("the window starts where it was dragged to")
    returning_user(settings, False, "Zoom", 100)
    window = start(program)
    left, top = window_geometry(window)[:2]
    grip = (left + LCD_COVER[0], top + LCD_COVER[1])
    xdotool("mousemove", str(grip[0]), str(grip[1]), "mousedown", "1")
    for step in range(1, 11):
        xdotool("mousemove", str(grip[0] + 20 * step), str(grip[1] - 10 * step))
        time.sleep(0.03)
    xdotool("mouseup", "1")
    dragged = (left + 200, top - 100) + DEVICE_SIZE
    wait_for("the dragged window is at %s, not %s" % (window_geometry(window), dragged),
             lambda: window_geometry(window) == dragged)
    layout = "%dx%d_0_0" % SCREEN
    wait_for("the place the drag ended at is not stored for the screen's layout",
             lambda: (settings.value("PlaceLeft_" + layout), settings.value("PlaceTop_" + layout))
             == (str(dragged[0]), str(dragged[1])))
    xdotool("key", "F12")
    wait_for("F12 does not show the handheld full screen",
             lambda: window_geometry(window) == (0, 0) + SCREEN)
    xdotool("key", "F12")
    wait_for("after F12 twice the window is at %s, not where it was dragged to, %s"
             % (window_geometry(window), dragged), lambda: window_geometry(window) == dragged)
    program.stop()
    window = start(program)
    if window_geometry(window) != dragged:
        fail("after a restart the window is at %s, not where it was dragged to, %s"
             % (window_geometry(window), dragged))
    shoot(shots, "remembered-place.png")
    program.stop()


def sizes_for_the_eye(run, name):
    """Windowed at 150 % and 300 % and full screen at Fit on the session's screen, shot."""
    settings = Settings(run.work)
    program = run.track(Program(run.brelko, settings))
    for size in (150, 300):
        returning_user(settings, False, "Zoom", size)
        start(program)
        shoot(run.shots, "%s-windowed-%d.png" % (name, size))
        program.stop()
    returning_user(settings, True, "FullscreenZoom", 0)
    start(program)
    shoot(run.shots, "%s-fullscreen-fit.png" % name)
    program.stop()


def eye_option():
    """`--eye WxH DPI`, taken off the command line: only shoot the sizes on a screen of that size at that
    desktop dpi (192 for the scale factor 2); None for the checks on a 1920 x 1080 screen."""
    if "--eye" not in sys.argv:
        return None
    at = sys.argv.index("--eye")
    size, dpi = sys.argv[at + 1], int(sys.argv[at + 2])
    del sys.argv[at:at + 3]
    return tuple(int(side) for side in size.split("x")), dpi


def main():
    for name in ("QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS"):
        os.environ.pop(name, None)
    eye = eye_option()
    if eye:
        size, dpi = eye
        with session(screen=size, resources="Xft.dpi: %d\n" % dpi) as run:
            sizes_for_the_eye(run, "%dx%d-%ddpi" % (size + (dpi,)))
        return
    with session(screen=SCREEN) as run:
        run_dir = os.path.dirname(run.brelko)
        layout = read_layout(os.path.join(run_dir, "Config.ini"))
        settings = Settings(run.work)
        program = run.track(Program(run.brelko, settings))
        screen = Screen()
        windowed_at_twice(program, settings, screen, layout, run.shots)
        fullscreen_at_fit(program, settings, screen, layout, run_dir, run.shots)
        remembered_place(program, settings, run.shots)
        sizes_for_the_eye(run, "1920x1080-96dpi")


if __name__ == "__main__":
    main()
