#!/usr/bin/env python3
"""The picture cache changed under the running program, read back from the screen.

A first start writes the cache; each later start runs from it, and while it runs the cache is cut to
nothing, cut in half, rewritten with other bytes, or removed. Checks: the NE key then held shows the NE
button pressed exactly as in a run whose cache was left alone, released shows it as before, and the
program is still running.

Usage: picture_cache_e2e.py <path to brelko> [folder for screenshots]
"""

import filecmp
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Program, Settings, fail, focused_window, session, shoot, wait_for, xdotool  # noqa: E402
from menus_e2e import DEVICE_SIZE, NE_PRESSED  # noqa: E402
from screen import Screen, read_layout, window_geometry  # noqa: E402

NE_KEY = "p"


def cut_to(size):
    def cut(cache):
        with open(cache, "r+b") as file:
            file.truncate(size if size >= 0 else os.path.getsize(cache) // 2)
    return cut


def rewrite(cache):
    with open(cache, "r+b") as file:
        length = os.path.getsize(cache)
        file.write(b"x" * length)


CHANGES = [
    ("cut to nothing", cut_to(0)),
    ("cut in half", cut_to(-1)),
    ("rewritten in place with other bytes", rewrite),
    ("removed", os.remove),
]


def start(program):
    """Starts on the settings and the cache as they are; returns the main window once it holds the
    keyboard and its first frames are on the screen."""
    program.start()
    window = program.main_window()
    wait_for("the main window does not hold the keyboard", lambda: focused_window() == window)
    time.sleep(1)
    return window


def runs_from(program, cache):
    """Whether the program holds the cache file open or mapped."""
    process = "/proc/%d/" % program.process.pid
    with open(process + "maps") as maps:
        mapped = any(line.rstrip().endswith(" " + cache) for line in maps)
    return mapped or cache in (os.path.realpath(process + "fd/" + fd) for fd in os.listdir(process + "fd"))


def ne_button(screen, program, window, rect, what):
    if not program.alive():
        fail("%s: the program ended, status %s" % (what, program.process.poll()))
    left, top = window_geometry(window)[:2]
    frame = screen.grab(left, top, *DEVICE_SIZE)
    x, y, width, height = rect
    return b"".join(frame.data[row * frame.stride + x * 4:row * frame.stride + (x + width) * 4]
                    for row in range(y, y + height))


def press_and_release(screen, program, window, rect, what):
    """The NE button's pixels with its key held, after it shows pressed; then released as before."""
    def button():
        return ne_button(screen, program, window, rect, what)
    released = button()
    xdotool("keydown", NE_KEY)
    wait_for(what + ": the NE key does not show NE pressed", lambda: button() != released, 5)
    time.sleep(0.2)
    pressed = button()
    xdotool("keyup", NE_KEY)
    wait_for(what + ": releasing the NE key leaves NE pressed", lambda: button() == released, 5)
    time.sleep(0.3)
    button()
    return pressed


def main():
    with session() as run:
        settings = Settings(run.work)
        cache = os.path.join(settings.home, "cache", "brelko", "pictures")
        kept = os.path.join(run.work, "pictures-kept")
        rect = read_layout(os.path.join(os.path.dirname(run.brelko), "Config.ini"))[NE_PRESSED]
        screen = Screen()
        program = run.track(Program(run.brelko, settings))

        print("the first start writes the cache; the second runs from it")
        settings.returning_user(fullscreen=0)
        start(program)
        wait_for("the first start wrote no picture cache", lambda: os.path.exists(cache), 10)
        program.stop()
        shutil.copyfile(cache, kept)
        window = start(program)
        expected = press_and_release(screen, program, window, rect, "with the cache left alone")
        program.stop()
        if not filecmp.cmp(cache, kept, shallow=False):
            fail("a start that found every picture in the cache wrote it anew")

        for change, apply in CHANGES:
            print("the cache " + change + " while the program runs")
            shutil.copyfile(kept, cache)
            window = start(program)
            if not runs_from(program, cache):
                fail(change + ": the program does not run from the cache")
            apply(cache)
            if press_and_release(screen, program, window, rect, change) != expected:
                shoot(run.shots, change.replace(" ", "-") + ".png")
                fail(change + ": NE pressed looks other than with the cache left alone")
            time.sleep(0.3)
            if not program.alive():
                fail(change + ": the program ended, status %s" % program.process.returncode)
            program.stop()


if __name__ == "__main__":
    main()
