#!/usr/bin/env python3
"""The main window on the real program under Xvfb at 1024 x 768, driven by xdotool.

Checks: the windowed layout is centred and, idle, has loaded no font and painted without Qt's worker
threads; its key colour shows the white root and lets clicks through while its body takes them; a mouse
press on Game A shows the pressed picture and changes the LCD, its release takes the picture away, and
the Time key reaches the window; the LCD cover drags the window; the full-screen layout covers the
screen with the device centred and does not drag; without Config.ini the error box comes up, the device
never does, and the run ends once the box is acknowledged.

Usage: main_window_e2e.py <path to brelko> [folder for screenshots]
"""

import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import MAIN_TITLE, WAIT, Program, Settings, fail, session, shoot, visible_windows, wait_for, \
    xdotool  # noqa: E402
from screen import Screen, read_images, read_layout, window_geometry  # noqa: E402

DEVICE_SIZE = (562, 374)
WINDOWED = (231, 197) + DEVICE_SIZE
MAGENTA = (255, 0, 255)
WHITE = (255, 255, 255)
BODY_ROW = 187  # the middle row of the device's picture
LCD_COVER = (281, 187)  # the middle of the LCD cover, which drags the window


def picture_pixels(path):
    """A picture's size and its pixels as (r, g, b, a), row by row."""
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True,
                          text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    data = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], check=True, capture_output=True).stdout
    return width, height, [tuple(data[i:i + 4]) for i in range(0, len(data), 4)]


def background_picture(run_dir):
    """The skin's own background picture: its size and pixels, as picture_pixels gives them."""
    rect, body_file = read_images(os.path.join(run_dir, "Config.ini"))["im_background"]
    with open(os.path.join(run_dir, "Config.ini"), encoding="utf-8-sig") as config:
        skin_dir = next(line.split("=", 1)[1].strip() for line in config if line.startswith("SkinDir="))
    path = os.path.join(run_dir, skin_dir.replace("\\", "/"), body_file or "")
    if not os.path.isfile(path):
        fail("no skin background picture at " + path)
    return picture_pixels(path)


def probe_points(run_dir, layout):
    """A pixel of the device's picture that the window keys out (opaque magenta, or fully transparent)
    and an opaque pixel of its body on the middle row with its colour, in the window's coordinates, read
    from the skin's own background picture."""
    width, _, pixels = background_picture(run_dir)
    key = next(((i % width, i // width) for i, p in enumerate(pixels) if p == MAGENTA + (255,) or p[3] == 0),
               None)
    if key is None:
        fail("the skin background has no magenta or clear pixel")
    row = pixels[BODY_ROW * width:(BODY_ROW + 1) * width]
    opaque = [(x, p[:3]) for x, p in enumerate(row) if p[3] == 255 and p[:3] != MAGENTA]
    if len(opaque) < 3:
        fail("the skin background has no opaque body pixel on row %d" % BODY_ROW)
    body_x, body_colour = opaque[2]
    return key, (body_x, BODY_ROW), body_colour


class Device:
    """The program with its main window, read off the screen."""

    def __init__(self, run, settings):
        self.program = run.track(Program(run.brelko, settings))
        self.settings = settings
        self.screen = Screen()
        self.window = None

    def start(self, fullscreen):
        self.settings.returning_user(fullscreen)
        self.program.start()
        self.window = self.program.main_window()
        # Let the first frames reach the screen.
        time.sleep(1)

    def geometry(self):
        return window_geometry(self.window)

    def pixel(self, x, y):
        return self.screen.grab(x, y, 1, 1).pixel(0, 0)

    def frame(self):
        return self.screen.grab(*WINDOWED)

    def window_at(self, x, y):
        """The window under the pointer at a screen point, as X decides it for input (the shape included)."""
        xdotool("mousemove", str(x), str(y))
        time.sleep(0.2)
        out = subprocess.run(["xdotool", "getmouselocation", "--shell"], check=True, capture_output=True,
                             text=True).stdout
        return dict(line.split("=", 1) for line in out.split())["WINDOW"]

    def ours(self, window):
        """The window is the main window or a frame a window manager put it in (an ancestor below the root)."""
        ancestors = {int(self.window)}
        current = self.window
        while True:
            tree = subprocess.run(["xwininfo", "-tree", "-id", str(current)], capture_output=True, text=True).stdout
            parent = re.search(r"Parent window id: (0x[0-9a-f]+)( \(the root window\))?", tree)
            if parent is None or parent.group(2):
                break
            current = parent.group(1)
            ancestors.add(int(current, 16))
        return int(window) in ancestors

    def check_click_through(self, key, body):
        """A click at the screen point of a key-coloured pixel goes through the window, one on its body
        reaches it."""
        if self.ours(self.window_at(*key)):
            fail("a click on the key-coloured surround at %s reaches the window" % (key,))
        if not self.ours(self.window_at(*body)):
            fail("a click on the body at %s misses the window" % (body,))


def fonts_loaded(pid):
    """Whether the process has mapped a fontconfig cache file ("...-le64.cache-9"), as loading the fonts does."""
    with open("/proc/%d/maps" % pid, encoding="utf-8") as maps:
        return any(re.search(r"\.cache-\d+$", line.strip()) for line in maps)


def pooled_threads(pid):
    """The process's threads of Qt's thread pool, which stay for 30 s after their last work."""
    tasks = "/proc/%d/task" % pid
    names = []
    for task in os.listdir(tasks):
        with open(os.path.join(tasks, task, "comm"), encoding="utf-8") as comm:
            names.append(comm.read().strip())
    return [name for name in names if name == "Thread (pooled)"]


def on_screen(point):
    return WINDOWED[0] + point[0], WINDOWED[1] + point[1]


def idle(device):
    """A returning user's start, then one on the same settings with its pictures from the cache the first
    wrote, as the start-up is measured: neither idle window has loaded a font (which costs the start a
    sixth of its memory), and the second has painted without Qt's worker threads (each rectangle of the
    window's shape is copied as it stands)."""
    print("idle")
    # The pointer rests off the window, so no tooltip shows.
    xdotool("mousemove", "0", "0")
    device.start(fullscreen=False)
    if fonts_loaded(device.program.process.pid):
        fail("the idle window loaded the fonts")
    device.program.stop()
    device.program.start()
    device.program.main_window()
    time.sleep(1)
    if fonts_loaded(device.program.process.pid):
        fail("the idle window started from the cache loaded the fonts")
    threads = pooled_threads(device.program.process.pid)
    if threads:
        fail("painting the window from the cache started %d worker threads" % len(threads))
    device.program.stop()


def windowed(device, run, layout, key, body, body_colour):
    print("windowed")
    device.start(fullscreen=False)
    if device.geometry() != WINDOWED:
        fail("windowed geometry is %s" % (device.geometry(),))
    shoot(run.shots, "windowed.png")
    before = device.frame()
    if device.pixel(*on_screen(key)) != WHITE:
        fail("the magenta pixel at %s shows %s, not the white root" % (key, device.pixel(*on_screen(key))))
    if device.pixel(*on_screen(body)) != body_colour:
        fail("the body pixel at %s shows %s, not %s" % (body, device.pixel(*on_screen(body)), body_colour))
    device.check_click_through(on_screen(key), on_screen(body))

    print("mouse and keys")
    game_a = layout["btn_game_a_top"]
    xdotool("mousemove", *map(str, on_screen((game_a[0] + game_a[2] // 2, game_a[1] + game_a[3] // 2))),
            "mousedown", "1")
    # A loaded machine may take longer than a frame to paint: the look is waited for, a few seconds at most.
    wait_for("pressing Game A with the mouse shows no pressed picture",
             lambda: device.frame().changed(before, game_a) != 0, 3)
    xdotool("mouseup", "1")
    # The press left the all-segments display for the clock; the release took the pressed picture away.
    wait_for("releasing Game A leaves the pressed picture", lambda: device.frame().changed(before, game_a) == 0, 3)
    released = device.frame()
    if released.changed(before, layout["im_background_screen_top"]) <= 500:
        fail("the Game A press did not change the LCD")
    # The Time key (3 by default) reaches the window that the splash left active: TIME 1 becomes TIME 2,
    # which lights the TIME 2 indicator.
    xdotool("key", "3")
    wait_for("the Time key did not reach the window",
             lambda: device.frame().changed(released, layout["im_panel_time_2"]) != 0, 3)
    shoot(run.shots, "time2.png")

    print("dragging")
    # The pointer moves 40 right and 25 down in steps.
    xdotool("mousemove", *map(str, on_screen(LCD_COVER)))
    time.sleep(0.2)
    xdotool("mousedown", "1")
    for _ in range(5):
        xdotool("mousemove_relative", "--", "8", "5")
        time.sleep(0.1)
    xdotool("mouseup", "1")
    dragged = (271, 222) + DEVICE_SIZE
    wait_for("the drag did not take the window to %s" % (dragged,),
             lambda: device.geometry() == dragged, 3)
    shoot(run.shots, "dragged.png")
    device.program.stop()


def fullscreen(device, run, key, body, body_colour):
    print("full screen")
    device.start(fullscreen=True)
    if device.geometry() != (0, 0, 1024, 768):
        fail("full-screen geometry is %s" % (device.geometry(),))
    shoot(run.shots, "fullscreen.png")
    if device.pixel(*on_screen(body)) != body_colour:
        fail("the device is not centred: %s at its body pixel, not %s" % (device.pixel(*on_screen(body)),
                                                                        body_colour))
    around = device.pixel(*on_screen(key))
    if around in (WHITE, MAGENTA):
        fail("full screen shows %s around the device" % (around,))
    # Nothing drags the window in full screen.
    xdotool("mousemove", *map(str, on_screen(LCD_COVER)), "mousedown", "1", "mousemove_relative", "--", "30", "20",
            "mouseup", "1")
    time.sleep(0.3)
    if device.geometry() != (0, 0, 1024, 768):
        fail("full screen moved to %s" % (device.geometry(),))
    device.program.stop()


def no_config(run, settings):
    print("no Config.ini")
    # The executable alone in a folder.
    bare = os.path.join(run.work, "bare")
    os.makedirs(bare)
    shutil.copy(run.brelko, bare)
    program = run.track(Program(os.path.join(bare, os.path.basename(run.brelko)), settings))
    program.start()
    deadline = time.time() + WAIT
    box = None
    while box is None and time.time() < deadline:
        if visible_windows(MAIN_TITLE):
            fail("the device showed without Config.ini")
        box = (visible_windows(".") or [None])[0]
        time.sleep(0.1)
    if box is None:
        fail("no error box without Config.ini")
    shoot(run.shots, "no-config.png")
    # The modal box holds the keyboard.
    xdotool("key", "Return")
    deadline = time.time() + WAIT
    while program.alive() and time.time() < deadline:
        if visible_windows(MAIN_TITLE):
            fail("the device showed after the error box")
        time.sleep(0.1)
    if program.alive():
        fail("the run did not end after the error box")


def main():
    for name in ("QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR", "QT_FONT_DPI"):
        os.environ.pop(name, None)
    with session(white_root=True) as run:
        run_dir = os.path.dirname(run.brelko)
        layout = read_layout(os.path.join(run_dir, "Config.ini"))
        key, body, body_colour = probe_points(run_dir, layout)
        settings = Settings(run.work)
        device = Device(run, settings)
        idle(device)
        windowed(device, run, layout, key, body, body_colour)
        fullscreen(device, run, key, body, body_colour)
        no_config(run, settings)


if __name__ == "__main__":
    main()
