#!/usr/bin/env python3
"""The window's outline at a desktop scale factor, on the real program under Xvfb (3840 x 2160, white
root) with QT_SCALE_FACTOR set, driven by xdotool and read from the X server.

At factors 2, 1.5 and 1, windowed at 100 %, then a size larger (Ctrl+=), then full screen and back (F12
twice), and then with the screen made two monitors (xrandr --setmonitor) of factors 1 and 2
(QT_SCREEN_SCALE_FACTORS), dragged from one onto the other and back: the window's bounding shape (XShapeGetRectangles) is the default skin's outline at the density in
use, pixel for pixel: each screen pixel inside exactly where the pixel of the skin's picture of that
density (the zoom times the factor, rounded up) under its middle is not keyed out, so the outline steps by
one screen pixel. At factor 2 and 100 % the steps on the rounded corners are 1 pixel across and down, as
the 2x picture's are. The screen shows the white root outside the shape and the picture on its outline
inside, neither the root nor an unpainted black pixel.

Usage: scaled_outline_e2e.py <path to brelko> [folder for screenshots] [--window-manager NAME]
"""

import ctypes
import ctypes.util
import math
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from density_e2e import first_column_steps  # noqa: E402
from harness import Program, Settings, fail, session, settle, shoot, wait_for, xdotool  # noqa: E402
from main_window_e2e import MAGENTA, WHITE  # noqa: E402
from screen import Screen, read_images, window_geometry  # noqa: E402
from two_monitors_e2e import drag_by  # noqa: E402

SCREEN = (3840, 2160)
DEVICE_SIZE = (562, 374)
BLACK = (0, 0, 0)


class _XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort)]


class Shapes:
    """A window's bounding shape as the X server holds it, through libXext."""

    _BOUNDING = 0

    def __init__(self):
        self._x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
        self._ext = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xext"))
        self._x.XOpenDisplay.restype = ctypes.c_void_p
        self._x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._x.XFree.argtypes = [ctypes.c_void_p]
        self._ext.XShapeGetRectangles.restype = ctypes.POINTER(_XRectangle)
        self._ext.XShapeGetRectangles.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                                  ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]

    def rows(self, window, height):
        """The shape's runs on each of the window's rows: a list of (first, last) columns per row."""
        display = self._x.XOpenDisplay(None)
        if not display:
            fail("cannot open the X display")
        try:
            count = ctypes.c_int()
            ordering = ctypes.c_int()
            rectangles = self._ext.XShapeGetRectangles(display, int(window), self._BOUNDING, ctypes.byref(count),
                                                       ctypes.byref(ordering))
            spans = [(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height)
                     for i in range(count.value)]
            if rectangles:
                self._x.XFree(rectangles)
        finally:
            self._x.XCloseDisplay(display)
        rows = [[] for _ in range(height)]
        for x, y, width, span_height in spans:
            for row in range(max(y, 0), min(y + span_height, height)):
                rows[row].append((x, x + width - 1))
        return [merged(sorted(row)) for row in rows]


def merged(runs):
    """Touching or overlapping runs as one."""
    out = []
    for first, last in runs:
        if out and first <= out[-1][1] + 1:
            out[-1] = (out[-1][0], max(out[-1][1], last))
        else:
            out.append((first, last))
    return out


class Picture:
    """The skin's background picture at a density: which of its pixels the window keys out."""

    def __init__(self, run_dir, density):
        (_, _, width, height), name = read_images(os.path.join(run_dir, "Config.ini"))["im_background"]
        stem, extension = os.path.splitext(name)
        path = os.path.join(run_dir, "Graphics", "Skin", stem + ("@%dx" % density if density > 1 else "") + extension)
        self.width, self.height = width * density, height * density
        data = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], check=True, capture_output=True).stdout
        if len(data) != self.width * self.height * 4:
            fail("%s is not %d x %d" % (path, self.width, self.height))
        magenta = bytes(MAGENTA)
        self.opaque = [[data[i + 3] != 0 and data[i:i + 3] != magenta for i in range(row, row + self.width * 4, 4)]
                       for row in range(0, len(data), self.width * 4)]

    def rows(self, factor, size):
        """The runs each row of a window of that size in device pixels has, each pixel inside where the
        picture's pixel under its middle is opaque."""
        columns = [math.floor((x + 0.5) / factor) for x in range(size[0])]
        rows = []
        for y in range(size[1]):
            source_row = math.floor((y + 0.5) / factor)
            line = self.opaque[source_row] if source_row < self.height else []
            inside = [source < len(line) and line[source] for source in columns]
            runs = []
            for x, opaque in enumerate(inside):
                if opaque and (x == 0 or not inside[x - 1]):
                    runs.append([x, x])
                elif opaque:
                    runs[-1][1] = x
            rows.append([tuple(run) for run in runs])
        return rows


def corner_steps(rows):
    """The outline's steps across and down on the top-left quarter's rounded corner."""
    return first_column_steps([row[0][0] for row in rows[:len(rows) // 4] if row])


class Outline:
    """The program at one scale factor, its window's shape read and checked."""

    def __init__(self, run, factor):
        self.run = run
        self.factor = factor
        self.settings = Settings(run.work)
        self.program = run.track(Program(run.brelko, self.settings))
        self.run_dir = os.path.dirname(run.brelko)
        self.shapes = Shapes()
        self.pictures = {}
        self.window = None

    def start(self):
        os.environ["QT_SCALE_FACTOR"] = str(self.factor)
        self.settings.returning_user(fullscreen=False)
        self.program.start()
        self.window = self.program.main_window()
        xdotool("windowfocus", "--sync", self.window)
        time.sleep(1)

    def picture(self, density):
        if density not in self.pictures:
            self.pictures[density] = Picture(self.run_dir, density)
        return self.pictures[density]

    def check(self, what):
        """The window's shape and its outline on the screen, at the window's present size; the rows of its
        shape."""
        left, top, width, height = window_geometry(self.window)
        # The sizes are whole halves: 100, 150, 200 or 300 %.
        zoom = round(2 * width / (DEVICE_SIZE[0] * self.factor)) / 2
        density = min(4, math.ceil(zoom * self.factor - 1e-6))
        expected = self.picture(density).rows(zoom * self.factor / density, (width, height))
        label = "factor %s, %s (%d x %d, %d x pictures)" % (self.factor, what, width, height, density)
        rows = wait_for("%s: the window has no shape" % label,
                        lambda: (lambda got: got if any(got) else None)(self.shapes.rows(self.window, height)))
        for y, (got, want) in enumerate(zip(rows, expected)):
            if got != want:
                fail("%s: row %d of the shape is %s, not %s as the picture's" % (label, y, got[:4], want[:4]))
        frame = Screen().grab(left, top, width, height)
        for y, row in enumerate(rows):
            for first, last in row:
                for x, inside in ((first - 1, False), (first, True), (last, True), (last + 1, False)):
                    if not 0 <= x < width:
                        continue
                    colour = frame.pixel(x, y)
                    if inside and colour in (WHITE, BLACK) or not inside and colour != WHITE:
                        fail("%s: the screen shows %s at %d, %d, %s the shape" % (label, colour, x, y,
                                                                                  "inside" if inside else "outside"))
        shoot(self.run.shots, "factor-%s-%s.png" % (self.factor, what.replace(" ", "-")))
        print("%s: the shape is the picture's, %d rows" % (label, height))
        return rows

    def larger(self):
        before = window_geometry(self.window)[2]
        xdotool("key", "ctrl+equal")
        wait_for("factor %s: Ctrl+= made the window no larger" % self.factor,
                 lambda: window_geometry(self.window)[2] > before)
        settle()

    def fullscreen_and_back(self):
        for _ in range(2):
            before = window_geometry(self.window)[2:]
            xdotool("key", "F12")
            wait_for("factor %s: F12 did not change the layout" % self.factor,
                     lambda: window_geometry(self.window)[2:] != before)
            settle()


def across_monitors(run):
    """Two monitors side by side, the left one of factor 1, the right one of factor 2 (QT_SCALE_FACTOR 1
    over them): the window comes up on the left one, under the pointer, and is dragged onto the right one
    and back."""
    half = "%d/508x%d/572" % (SCREEN[0] // 2, SCREEN[1])
    subprocess.run(["xrandr", "--setmonitor", "*LEFT", half + "+0+0", "screen"], check=True, capture_output=True)
    subprocess.run(["xrandr", "--setmonitor", "RIGHT", half + "+%d+0" % (SCREEN[0] // 2), "none"], check=True,
                   capture_output=True)
    os.environ["QT_SCREEN_SCALE_FACTORS"] = "LEFT=1;RIGHT=2"
    xdotool("mousemove", "100", "100")
    outline = Outline(run, 1)
    outline.start()
    outline.check("on the left monitor")
    for factor, distance, where in ((2, SCREEN[0] // 2, "dragged onto the right monitor"),
                                    (1, -SCREEN[0] // 2, "dragged back")):
        drag_by(outline.window, distance)
        wait_for("the window did not follow the scale factor %d %s" % (factor, where),
                 lambda: window_geometry(outline.window)[2] == DEVICE_SIZE[0] * factor)
        settle()
        outline.factor = factor
        outline.check(where)
    outline.program.stop()


def main():
    for variable in ("QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS"):
        os.environ.pop(variable, None)
    with session(screen=SCREEN) as run:
        for factor in (2, 1.5, 1):
            outline = Outline(run, factor)
            outline.start()
            rows = outline.check("100 %")
            if factor == 2 and corner_steps(rows) != (1, 1):
                fail("at factor 2 the rounded corner steps by %d across and %d down at least, not by 1"
                     % corner_steps(rows))
            outline.larger()
            outline.check("a size larger")
            outline.fullscreen_and_back()
            outline.check("after full screen")
            outline.program.stop()
        across_monitors(run)


if __name__ == "__main__":
    main()
