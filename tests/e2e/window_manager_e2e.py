#!/usr/bin/env python3
"""The program on Xvfb at 1024 x 768 as a user meets it on a desktop: under the window manager the
command line names, or bare.

Checks: on a first start the splash dialog stands alone: no pixel of the parked main window shows, a
click where it lies leaves it without the keyboard, and only the dialog has a task-bar entry; Play brings
the handheld up full screen with the keyboard and its task-bar entry. Every window carries the desktop
entry's window class, the program's process id and an icon; the side windows are transient for the main
window and have no task-bar entry of their own. While the key settings dialog is open, a click on the
handheld leaves the dialog on top with the keyboard; after Escape the handheld's keys work at once, and
so they do after the manual and the about dialog close. F12 lays the device out windowed and centred,
its LCD cover drags it by the pointer's movement, and F12 brings the full screen back.

Usage: window_manager_e2e.py <path to brelko> [folder for screenshots] [--window-manager NAME]
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (SCREEN, Program, Settings, centred, fail, focused_window, session, settle, shoot,  # noqa: E402
                     visible_windows, wait_for, wait_window, xdotool)
from screen import Screen, frame_geometry, read_layout, window_geometry  # noqa: E402
from splash_e2e import SPLASH_TITLE, only_white_outside, play_button_colour, splash  # noqa: E402

KEYS_TITLE = r"^Key settings$"
MANUAL_TITLE = r"^Manual$"
ABOUT_TITLE = r"^About the author\.\.\.$"
WINDOW_CLASS = ("brelko", "Brelko")
LCD_COVER = "im_background_screen_top"
TIME_PRESSED = "btn_time_down"
BODY = (20, 187)  # a point of the device's body, left of the LCD and of every dialog, in device pixels
DRAG = (60, 40)


def window_property(window, name):
    """What xprop says of one property of a window, "" when the window has none."""
    out = subprocess.run(["xprop", "-id", window, name], capture_output=True, text=True).stdout
    return "" if "not found" in out or "no such atom" in out else out


def on_taskbar(window):
    return "_NET_WM_STATE_SKIP_TASKBAR" not in window_property(window, "_NET_WM_STATE")


def check_identity(window, name, pid):
    """The window class of the desktop entry, the program's process id and an icon."""
    window_class = tuple(re.findall(r'"([^"]*)"', window_property(window, "WM_CLASS")))
    if window_class != WINDOW_CLASS:
        fail("the %s's WM_CLASS is %s, not %s" % (name, window_class, WINDOW_CLASS))
    if window_property(window, "_NET_WM_PID").split("=")[-1].strip() != str(pid):
        fail("the %s does not carry the program's process id %d" % (name, pid))
    if "Icon (" not in window_property(window, "_NET_WM_ICON"):
        fail("the %s has no icon" % name)


def check_side_window(window, name, main, pid):
    check_identity(window, name, pid)
    if window_property(window, "WM_TRANSIENT_FOR").split("#")[-1].strip() != hex(int(main)):
        fail("the %s is not transient for the main window" % name)
    if on_taskbar(window):
        fail("the %s has a task-bar entry of its own" % name)


class Handheld:
    """The program with its main window, and the device's picture on the screen."""

    def __init__(self, run, settings):
        self.program = run.track(Program(run.brelko, settings))
        config = os.path.join(os.path.dirname(run.brelko), "Config.ini")
        self.layout = read_layout(config)
        with open(config, encoding="utf-8-sig") as text:
            content = text.read()
        self.size = tuple(int(re.search(r"^\s*Game%s\s*=\s*(\d+)" % axis, content, re.M | re.I).group(1))
                          for axis in ("Width", "Height"))
        self.screen = Screen()
        self.window = None

    def origin(self):
        left, top, width, height = window_geometry(self.window)
        if (width, height) == SCREEN:
            return centred(self.size)[:2]
        return left, top

    def point(self, image):
        left, top = self.origin()
        x, y, width, height = self.layout[image]
        return left + x + width // 2, top + y + height // 2

    def grab(self, image):
        left, top = self.origin()
        x, y, width, height = self.layout[image]
        return self.screen.grab(left + x, top + y, width, height)

    def keys_reach_it(self, after):
        """The main window holds the keyboard, and the Time key shows the pressed Time button at once."""
        wait_for("the main window does not hold the keyboard after %s" % after,
                 lambda: focused_window() == self.window)
        whole = (0, 0) + self.layout[TIME_PRESSED][2:]
        # A layout just switched may still be painting: the released look is the one that holds.
        shots = [self.grab(TIME_PRESSED)]

        def steady():
            time.sleep(0.15)
            shots.append(self.grab(TIME_PRESSED))
            return shots[-1].same_as(shots[-2], whole)

        wait_for("the Time button does not hold still after %s" % after, steady)
        released = shots[-1]
        xdotool("keydown", "3")
        wait_for("the Time key does not reach the handheld after %s" % after,
                 lambda: not self.grab(TIME_PRESSED).same_as(released, whole), 3)
        xdotool("keyup", "3")
        wait_for("the Time button stays pressed after %s" % after,
                 lambda: self.grab(TIME_PRESSED).same_as(released, whole), 3)

    def wait_layout(self, geometry, what):
        wait_for("the main window is at %s, not %s, %s" % (window_geometry(self.window), geometry, what),
                 lambda: window_geometry(self.window) == geometry)


def first_start(handheld, settings, shots):
    print("first start: the splash dialog stands alone")
    settings.new_user()
    program = handheld.program
    program.start()
    dialog = splash()
    handheld.window = program.main_window()
    check_identity(dialog, "splash dialog", program.process.pid)
    check_identity(handheld.window, "main window", program.process.pid)
    if not on_taskbar(dialog):
        fail("the splash dialog has no task-bar entry")
    if on_taskbar(handheld.window):
        fail("the parked main window has a task-bar entry")
    frame = frame_geometry(dialog)
    client = window_geometry(dialog)
    wait_for("the dialog shows no Play picture", lambda: play_button_colour(handheld.screen, client)[2] > 30)
    shoot(shots, "splash-alone.png")
    if not only_white_outside(handheld.screen.grab(0, 0, *SCREEN), frame):
        fail("something besides the splash dialog shows on the screen")

    # A window manager may keep part of the parked window on the screen; wherever it lies, nothing of it
    # takes a click.
    left, top, width, height = window_geometry(handheld.window)
    xdotool("mousemove", str(min(max(left, 0) + 5, SCREEN[0] - 1)), str(min(max(top, 0) + 5, SCREEN[1] - 1)),
            "click", "1")
    settle()
    if focused_window() == handheld.window:
        fail("a click where the parked main window lies gave it the keyboard")
    xdotool("mousemove", str(client[0] + client[2] // 2), str(client[1] + 12), "click", "1")
    wait_for("a click on the splash dialog did not give it the keyboard", lambda: focused_window() == dialog)

    print("Play brings the handheld up full screen")
    # The driver list starts with no selection: the third Down selects its third entry, "(no sound)".
    for _ in range(3):
        xdotool("key", "Down")
    wait_for("no driver was chosen", lambda: play_button_colour(handheld.screen, client)[0] > 40)
    xdotool("key", "Return")
    wait_for("the splash dialog stayed", lambda: not visible_windows(SPLASH_TITLE))
    handheld.wait_layout((0, 0) + SCREEN, "after Play")
    wait_for("the main window has no task-bar entry after Play", lambda: on_taskbar(handheld.window))
    handheld.keys_reach_it("Play")
    shoot(shots, "after-play.png")


def open_key_dialog(handheld):
    """Right click on the LCD, then the menu's keyboard: Down onto "Key settings" and Enter."""
    xdotool("mousemove", *map(str, handheld.point(LCD_COVER)), "click", "3")
    time.sleep(0.3)
    for _ in range(6):
        xdotool("key", "Down")
    xdotool("key", "Return")
    dialog = wait_window("the key settings dialog did not appear", KEYS_TITLE)
    wait_for("the key settings dialog did not take the keyboard", lambda: focused_window() == dialog)
    return dialog


def key_dialog(handheld, shots):
    print("key settings: a click on the handheld leaves the dialog on top with the keyboard")
    dialog = open_key_dialog(handheld)
    check_side_window(dialog, "key settings dialog", handheld.window, handheld.program.process.pid)
    if "_NET_WM_STATE_MODAL" not in window_property(dialog, "_NET_WM_STATE"):
        fail("the key settings dialog does not tell the window manager that it blocks the main window")
    client = window_geometry(dialog)
    # The pointer rests on the handheld first, so no control of the dialog looks hovered in one shot only.
    left, top = handheld.origin()
    xdotool("mousemove", str(left + BODY[0]), str(top + BODY[1]))
    settle()
    before = handheld.screen.grab(*client)
    xdotool("click", "1")
    settle()
    shoot(shots, "key-dialog-after-click.png")
    if focused_window() != dialog:
        fail("a click on the handheld took the keyboard from the key settings dialog")
    if not handheld.screen.grab(*client).same_as(before, (0, 0) + client[2:]):
        fail("a click on the handheld covered the key settings dialog")
    xdotool("key", "Escape")
    wait_for("Escape did not close the key settings dialog", lambda: not visible_windows(KEYS_TITLE))
    handheld.keys_reach_it("the key settings dialog closed")


def side_window(handheld, key, title, name):
    print("%s: opened by %s, closed by Escape" % (name, key))
    xdotool("key", key)
    window = wait_window("%s did not open the %s" % (key, name), title)
    wait_for("the %s did not take the keyboard" % name, lambda: focused_window() == window)
    check_side_window(window, name, handheld.window, handheld.program.process.pid)
    xdotool("key", "Escape")
    wait_for("Escape did not close the %s" % name, lambda: not visible_windows(title))
    handheld.keys_reach_it("the %s closed" % name)


def layouts(handheld, shots):
    print("F12: windowed and centred, dragged by its LCD cover, then full screen again")
    xdotool("key", "F12")
    windowed = centred(handheld.size)
    handheld.wait_layout(windowed, "after F12")
    handheld.keys_reach_it("F12 to the windowed layout")
    shoot(shots, "windowed.png")
    x, y = handheld.point(LCD_COVER)
    xdotool("mousemove", str(x), str(y))
    xdotool("mousedown", "1")
    for step in range(1, 6):
        xdotool("mousemove", str(x + DRAG[0] * step // 5), str(y + DRAG[1] * step // 5))
        time.sleep(0.05)
    xdotool("mouseup", "1")
    handheld.wait_layout((windowed[0] + DRAG[0], windowed[1] + DRAG[1]) + windowed[2:], "after the drag")
    xdotool("key", "F12")
    handheld.wait_layout((0, 0) + SCREEN, "after F12 back")
    handheld.keys_reach_it("F12 back to full screen")
    shoot(shots, "full-screen-again.png")


def main():
    with session() as run:
        settings = Settings(run.work)
        handheld = Handheld(run, settings)
        first_start(handheld, settings, run.shots)
        key_dialog(handheld, run.shots)
        side_window(handheld, "F4", MANUAL_TITLE, "manual")
        side_window(handheld, "F1", ABOUT_TITLE, "about dialog")
        layouts(handheld, run.shots)


if __name__ == "__main__":
    main()
