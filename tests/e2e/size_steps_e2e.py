#!/usr/bin/env python3
"""The sizes offered are those that fit the screen, on the real program under Xvfb at 1920 x 1080 and at
3840 x 2160, driven by the size keys and read from the window and the settings file.

Checks, on each screen: a window stored at 300 % (1686 x 1122 at the default skin's 562 x 374) comes up
at 200 %, centred, on 1080p, and at 300 % on 4K; Ctrl+= goes no further than 200 % on 1080p and back to
300 % on 4K; full screen, the game area at 300 % (1686 x 1122) does not fit 1080p, so a stored 300 %
shows Fit, the largest size there, and Ctrl+Minus steps from it to 200 %; on 4K 300 % lies below Fit and
is stepped to. Each size is shot.

Usage: size_steps_e2e.py <path to brelko> [folder for screenshots] [--window-manager NAME]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Program, Settings, fail, session, settle, shoot, wait_for, xdotool  # noqa: E402
from screen import Screen, window_geometry  # noqa: E402

HD = (1920, 1080)
UHD = (3840, 2160)
DEVICE = (562, 374)


def window_at(percent):
    return tuple(side * percent // 100 for side in DEVICE)


def centred_on(screen, size):
    return ((screen[0] - size[0]) // 2, (screen[1] - size[1]) // 2) + size


class Run:
    """The program on one screen, restarted with stored sizes and driven by the size keys."""

    def __init__(self, run, screen):
        self.settings = Settings(run.work)
        self.program = run.track(Program(run.brelko, self.settings))
        self.screen = screen
        self.shots = run.shots
        self.window = None

    def start(self, fullscreen, size):
        self.program.stop()
        self.settings.clear()
        self.settings.write("[General]\nSoundMode=2\nSplashScreen=0\nFullscreenMode=%d\nZoom=%d\nFullscreenZoom=%d\n"
                            % (fullscreen, size, size))
        self.program.start()
        self.window = self.program.main_window()
        xdotool("windowfocus", "--sync", self.window)

    def expect_window(self, percent, what):
        """The window at a size, centred on the screen: exactly at the start, within a pixel after steps,
        which keep the window's middle."""
        expected = centred_on(self.screen, window_at(percent))

        def there():
            geometry = window_geometry(self.window)
            return geometry[2:] == expected[2:] and max(abs(a - b) for a, b in zip(geometry[:2], expected[:2])) <= 1

        wait_for("%s: the window is %s, not %s at %d %%" % (what, window_geometry(self.window), expected, percent),
                 there)

    def key(self, name):
        xdotool("key", name)
        settle()

    def expect_stored(self, name, value, what):
        wait_for("%s: %s is %s, not %s" % (what, name, self.settings.value(name), value),
                 lambda: self.settings.value(name) == value)

    def shot(self, name):
        """The screen shot once the window's middle is drawn (the root is white)."""
        middle = (self.screen[0] // 2, self.screen[1] // 2)
        wait_for("the window's middle is not drawn",
                 lambda: Screen().grab(middle[0], middle[1], 1, 1).pixel(0, 0)[:3] != (255, 255, 255))
        shoot(self.shots, "%dx%d-%s.png" % (self.screen + (name,)))


def windowed(run, largest):
    print("windowed on %d x %d: a stored 300 %% shows %d %%" % (run.screen + (largest,)))
    run.start(False, 300)
    run.expect_window(largest, "stored 300 %")
    if window_geometry(run.window) != centred_on(run.screen, window_at(largest)):
        fail("the window stored at 300 %% is %s, not centred" % (window_geometry(run.window),))
    run.shot("windowed-stored-300")
    run.key("ctrl+minus")
    run.expect_window(200 if largest == 300 else 150, "one step down")
    run.key("ctrl+equal")
    run.key("ctrl+equal")
    run.expect_window(largest, "two steps up")
    run.expect_stored("Zoom", str(largest), "two steps up")


def fullscreen(run, above_fit):
    print("full screen on %d x %d: a stored 300 %% shows %s" % (run.screen + ("300 %" if above_fit else "Fit",)))
    run.start(True, 300)
    wait_for("the full-screen window does not cover the screen",
             lambda: window_geometry(run.window) == (0, 0) + run.screen)
    run.shot("fullscreen-stored-300")
    if above_fit:
        # 300 % is shown: one step up is Fit, one down from there 300 % again.
        run.key("ctrl+equal")
        run.expect_stored("FullscreenZoom", "0", "one step up from 300 %")
        run.key("ctrl+minus")
        run.expect_stored("FullscreenZoom", "300", "one step down from Fit")
    else:
        # Fit is shown, the largest size: a step up stays there, one down is 200 %.
        run.key("ctrl+equal")
        run.expect_stored("FullscreenZoom", "0", "one step up from Fit")
        run.key("ctrl+minus")
        run.expect_stored("FullscreenZoom", "200", "one step down from Fit")
        run.key("ctrl+equal")
        run.expect_stored("FullscreenZoom", "0", "one step up from 200 %")


def main():
    for name in ("QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS"):
        os.environ.pop(name, None)
    for screen, largest in ((HD, 200), (UHD, 300)):
        with session(screen=screen) as started:
            run = Run(started, screen)
            windowed(run, largest)
            fullscreen(run, largest == 300)
            run.program.stop()


if __name__ == "__main__":
    main()
