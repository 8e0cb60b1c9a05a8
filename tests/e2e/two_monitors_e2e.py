#!/usr/bin/env python3
"""The handheld on two monitors made with xrandr --setmonitor on one 3200 x 1080 Xvfb screen: LEFT,
the primary, 1920 x 1080, and RIGHT, 1280 x 1024 beside it. The server is kept from resetting, which
would drop the monitors when xrandr leaves.

Checks: the window comes up centred on the monitor under the pointer; dragged onto RIGHT, F12 fills
RIGHT and F12 again brings it back where it was dragged to, where the about box opens too; when RIGHT goes, the
window and the about box come back centred on LEFT, the box still above the handheld; the splash of a first start opens on the monitor under the pointer.

Usage: two_monitors_e2e.py <path to brelko> [folder for screenshots] [--window-manager NAME]
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Program, Settings, fail, session, shoot, wait_for, wait_window, xdotool  # noqa: E402
from main_window_e2e import DEVICE_SIZE, LCD_COVER  # noqa: E402
from screen import Screen, frame_geometry, window_geometry  # noqa: E402

SCREEN = (3200, 1080)
LEFT = (0, 0, 1920, 1080)
RIGHT = (1920, 0, 1280, 1024)
ABOUT_TITLE = r"^About the author\.\.\.$"
SPLASH_TITLE = r"^About this game\.\.\.$"


def add_monitors():
    subprocess.run(["xrandr", "--setmonitor", "*LEFT", "1920/508x1080/286+0+0", "screen"], check=True,
                   capture_output=True)
    add_right()


def add_right():
    subprocess.run(["xrandr", "--setmonitor", "RIGHT", "1280/338x1024/271+1920+0", "none"], check=True,
                   capture_output=True)


def centred_on(monitor, size):
    return (monitor[0] + (monitor[2] - size[0]) // 2, monitor[1] + (monitor[3] - size[1]) // 2) + tuple(size)


def middle_on(frame, monitor, slack):
    """The frame's middle is the monitor's; under a window manager the title bar it adds after the window
    is placed may move it up by up to slack pixels."""
    dx = frame[0] + frame[2] / 2 - (monitor[0] + monitor[2] / 2)
    dy = frame[1] + frame[3] / 2 - (monitor[1] + monitor[3] / 2)
    return abs(dx) <= 1 and -slack - 1 <= dy <= 1


def wait_geometry(window, geometry, what):
    wait_for("the window is at %s, not %s, %s" % (window_geometry(window), geometry, what),
             lambda: window_geometry(window) == geometry)


def drag_by(window, dx):
    left, top = window_geometry(window)[:2]
    grip = (left + LCD_COVER[0], top + LCD_COVER[1])
    xdotool("mousemove", str(grip[0]), str(grip[1]), "mousedown", "1")
    for step in range(1, 21):
        xdotool("mousemove", str(grip[0] + dx * step // 20), str(grip[1]))
        time.sleep(0.02)
    xdotool("mouseup", "1")


def main():
    with session(screen=SCREEN, resources="Xft.dpi: 96\n") as run:
        add_monitors()
        settings = Settings(run.work)
        program = run.track(Program(run.brelko, settings))

        print("windowed, on the monitor under the pointer")
        xdotool("mousemove", "100", "100")
        settings.returning_user(False)
        program.start()
        window = program.main_window()
        wait_geometry(window, centred_on(LEFT, DEVICE_SIZE), "centred on LEFT")

        print("dragged onto RIGHT, full screen fills RIGHT")
        drag_by(window, 1700)
        wait_for("the drag did not take the window onto RIGHT", lambda: window_geometry(window)[0] > 2000)
        time.sleep(0.3)
        dragged = window_geometry(window)
        xdotool("key", "F12")
        wait_geometry(window, RIGHT, "filling RIGHT")
        time.sleep(0.5)
        shoot(run.shots, "fullscreen-on-right.png")

        print("back in the window where it was dragged to on RIGHT, and the about box there")
        xdotool("key", "F12")
        wait_geometry(window, dragged, "back where it was dragged to on RIGHT")
        xdotool("key", "F1")
        about = wait_window("F1 did not open the about box", ABOUT_TITLE)
        slack = 30 if run.window_manager else 0
        wait_for("the about box at %s is not centred on RIGHT" % (frame_geometry(about),),
                 lambda: middle_on(frame_geometry(about), RIGHT, slack))
        time.sleep(0.3)
        shoot(run.shots, "windowed-on-right-with-about.png")
        screen = Screen()
        client = window_geometry(about)
        shown = screen.grab(*client)

        print("RIGHT goes: the windows come back on LEFT")
        subprocess.run(["xrandr", "--delmonitor", "RIGHT"], check=True, capture_output=True)
        wait_geometry(window, centred_on(LEFT, DEVICE_SIZE), "centred on LEFT once RIGHT went")
        wait_for("the about box at %s is not centred on LEFT" % (frame_geometry(about),),
                 lambda: middle_on(frame_geometry(about), LEFT, slack))
        time.sleep(0.3)
        shoot(run.shots, "right-unplugged.png")
        moved = window_geometry(about)
        if not screen.grab(*moved).same_as(shown, (0, 0) + tuple(client[2:])):
            fail("the about box on LEFT does not show as it did on RIGHT, above the handheld")
        program.stop()

        print("a first start: the splash on the monitor under the pointer")
        add_right()
        time.sleep(0.5)
        xdotool("mousemove", "2500", "500")
        settings.new_user()
        program.start()
        splash = wait_window("the splash did not open", SPLASH_TITLE)
        wait_for("the splash at %s is not centred on RIGHT" % (frame_geometry(splash),),
                 lambda: middle_on(frame_geometry(splash), RIGHT, slack))
        time.sleep(0.3)
        shoot(run.shots, "splash-on-right.png")
        program.stop()


if __name__ == "__main__":
    main()
