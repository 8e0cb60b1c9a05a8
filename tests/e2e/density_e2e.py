#!/usr/bin/env python3
"""The default skin's pictures of higher density on the real program under Xvfb, measured on the screen.

On a 3840 x 2160 screen: full screen at Fit (4x pictures) and windowed at 300 % (3x pictures), all
segments lit. A segment's edge across the digits' rows must rise from 10 % to 90 % of its darkness within
2 screen pixels at Fit and at 300 % (the median of the edges), and the device's outline must step by
single pixels: at 300 % the shaped window's on the white root, at Fit the device's on a white background
(a copy of the skin without its backdrop): its rows' first columns that are not white change by 1
somewhere on the rounded corners, and its runs of rows too. The same skin with its 1x pictures alone (a
copy without its @Nx files, given with --skin) is measured too and its figures printed beside: that is how
the program drew before.

Usage: density_e2e.py <path to brelko> [folder for screenshots] [--window-manager NAME]
"""

import os
import re
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Program, Settings, fail, session, shoot  # noqa: E402
from screen import Screen, fit_origin, read_layout, window_geometry  # noqa: E402

SCREEN = (3840, 2160)
DEVICE_SIZE = (562, 374)
FIT = min(0.9 * SCREEN[0] / DEVICE_SIZE[0], 0.8 * SCREEN[1] / DEVICE_SIZE[1])
DIGITS = ["im_panel_digit_pos_%d" % n for n in range(1, 5)]


class SkinProgram(Program):
    """The program on a skin folder of its own."""

    def __init__(self, brelko, settings, skin):
        super().__init__(brelko, settings)
        self.skin = skin

    def start(self):
        log = open(os.path.join(self.settings.home, "..", "brelko-density.log"), "ab")
        self.process = subprocess.Popen([self.brelko, "--skin", self.skin], cwd=os.path.dirname(self.brelko),
                                        env=self.environment(), stdout=log, stderr=log)


def one_density_copy(run_dir, work):
    """The run folder's skin without its pictures of higher density."""
    copy = os.path.join(work, "skin-1x")
    shutil.copytree(run_dir, copy, ignore=shutil.ignore_patterns("*@2x.*", "*@3x.*", "*@4x.*", "brelko*"))
    return copy


def white_copy(skin, work, name):
    """The skin without its backdrop, on a white background in full screen."""
    copy = os.path.join(work, name + "-white")
    shutil.copytree(skin, copy, ignore=shutil.ignore_patterns("brelko*"))
    config = os.path.join(copy, "Config.ini")
    with open(config) as file:
        text = file.read()
    text = re.sub(r"(?m)^BackdropFile=.*$", "BackdropFile=nil", text)
    text = re.sub(r"(?m)^BgColor=.*$", "BgColor=$00FFFFFF", text)
    with open(config, "w") as file:
        file.write(text)
    return copy


def luminance(pixel):
    red, green, blue = pixel
    return 0.299 * red + 0.587 * green + 0.114 * blue


def edge_rises(screen, area):
    """The distances in screen pixels, to a fraction, over which the strong edges along the rows of an area
    go from 10 % to 90 % of the row's darkness, each edge from light to dark or back."""
    left, top, width, height = (int(round(v)) for v in area)
    frame = screen.grab(left, top, width, height)
    rises = []
    for y in range(height):
        row = [luminance(frame.pixel(x, y)) for x in range(width)]
        light, dark = max(row), min(row)
        if light - dark < 80:
            continue
        high = light - 0.1 * (light - dark)
        low = light - 0.9 * (light - dark)
        for line in (row, row[::-1]):
            last_high = None
            for x, value in enumerate(line):
                if value >= high:
                    last_high = x
                elif value <= low and last_high is not None:
                    rises.append(crossing(line, x, low) - crossing(line, last_high + 1, high))
                    last_high = None
    return rises


def crossing(line, after, level):
    """Where a falling line crosses a level, to a fraction of a pixel, between after - 1 and the pixel at
    or past after where it is first at or below the level."""
    x = after
    while line[x] > level:
        x += 1
    before = line[x - 1]
    return x - 1 + (before - level) / (before - line[x]) if before != line[x] else x


def outline_steps(screen, area):
    """The first column that is not white of every row of an area on white (the top-left quarter of the
    device), and the smallest change of it between rows and the shortest run of rows at one column on the
    rounded corner."""
    left, top, width, height = (int(round(v)) for v in area)
    frame = screen.grab(left, top, width, height)
    firsts = []
    for y in range(frame.height):
        x = next((x for x in range(frame.width) if frame.pixel(x, y) != (255, 255, 255)), None)
        if x is not None:
            firsts.append(x)
    return first_column_steps(firsts)


def first_column_steps(firsts):
    """The smallest change of an outline's first column between rows, and the shortest run of rows at one
    column after the first run."""
    jumps = [abs(b - a) for a, b in zip(firsts, firsts[1:]) if b != a]
    runs = []
    length = 1
    for a, b in zip(firsts, firsts[1:]):
        if a == b:
            length += 1
        else:
            runs.append(length)
            length = 1
    return (min(jumps) if jumps else 0), (min(runs[1:]) if len(runs) > 1 else 0)


def start(program, settings, text):
    settings.clear()
    settings.write("[General]\nSoundMode=2\nSplashScreen=0\n" + text)
    program.start()
    window = program.main_window()
    time.sleep(2)
    return window


def digits_area(layout, origin, factor):
    rects = [layout[name] for name in DIGITS]
    left = min(r[0] for r in rects)
    top = min(r[1] for r in rects)
    right = max(r[0] + r[2] for r in rects)
    bottom = max(r[1] + r[3] for r in rects)
    return (origin[0] + left * factor, origin[1] + top * factor, (right - left) * factor, (bottom - top) * factor)


def measure(run, skin, name):
    """The edges' rises at Fit and at 300 %, and the outline's steps at Fit and at 300 %."""
    settings = Settings(run.work)
    layout = read_layout(os.path.join(skin, "Config.ini"))
    screen = Screen()
    fit_settings = "FullscreenMode=1\nFullscreenZoom=0\n"

    program = run.track(SkinProgram(run.brelko, settings, skin))
    start(program, settings, fit_settings)
    fit_rises = edge_rises(screen, digits_area(layout, fit_origin(skin, SCREEN, FIT, DEVICE_SIZE), FIT))
    shoot(run.shots, "%s-fullscreen-fit.png" % name)
    program.stop()

    white = run.track(SkinProgram(run.brelko, settings, white_copy(skin, run.work, name)))
    start(white, settings, fit_settings)
    origin = fit_origin(skin, SCREEN, FIT, DEVICE_SIZE)
    fit_steps = outline_steps(screen, (origin[0] - 8, origin[1] - 8, DEVICE_SIZE[0] * FIT / 4,
                                       DEVICE_SIZE[1] * FIT / 4))
    shoot(run.shots, "%s-fullscreen-fit-white.png" % name)
    white.stop()

    window = start(program, settings, "FullscreenMode=0\nZoom=300\n")
    left, top, width, height = window_geometry(window)
    windowed_rises = edge_rises(screen, digits_area(layout, (left, top), 3))
    steps = outline_steps(screen, (left, top, width // 4, height // 4))
    shoot(run.shots, "%s-windowed-300.png" % name)
    program.stop()
    if not fit_rises or not windowed_rises:
        fail("%s: no segment edge found in the digits" % name)
    figures = {
        "fit": (statistics.median(fit_rises), max(fit_rises)),
        "300": (statistics.median(windowed_rises), max(windowed_rises)),
        "outline": steps,
        "fit outline": fit_steps,
    }
    print("%s: edges rise 10-90 %% over %.2f px (median; widest %.1f) at Fit and %.2f (%.1f) at 300 %%; the "
          "outline steps by %d px across and %d down at least at Fit, by %d and %d at 300 %%"
          % ((name,) + figures["fit"] + figures["300"] + fit_steps + steps))
    return figures


def main():
    for variable in ("QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS"):
        os.environ.pop(variable, None)
    with session(screen=SCREEN) as run:
        run_dir = os.path.dirname(run.brelko)
        if not os.path.exists(os.path.join(run_dir, "Graphics", "Skin", "im_background@4x.png")):
            fail("the default skin brings no 4x pictures")
        before = measure(run, one_density_copy(run_dir, run.work), "1x-only")
        after = measure(run, run_dir, "densities")
        # At 300 % the 3x pictures are drawn pixel for pixel; at Fit the 4x ones are enlarged 1.155 times
        # more, which blends each edge over one or two screen pixels.
        if after["300"][0] > 2 or after["fit"][0] > 2:
            fail("a segment's edge rises over %.2f pixels at Fit and %.2f at 300 %% (before %.2f and %.2f)"
                 % (after["fit"][0], after["300"][0], before["fit"][0], before["300"][0]))
        for where in ("outline", "fit outline"):
            if after[where] != (1, 1):
                fail("the %s steps by %d across and %d down at least, not by 1" % ((where,) + after[where]))
        if (1, 1) in (before["outline"], before["fit outline"]):
            fail("the 1x pictures alone also step by 1 pixel: the measurement tells nothing")


if __name__ == "__main__":
    main()
