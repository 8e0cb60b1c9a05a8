#!/usr/bin/env python3
"""The splash dialog on the real program under Xvfb at 1024 x 768, driven by real keys.

Checks: on a first start the dialog stands alone and centred while the main window waits parked off the
screen; the grey Play picture shows and Enter or 1 does nothing until a driver is chosen; choosing
"(no sound)" and pressing Enter brings the main window up full screen with every segment lit and stores
the choices; Escape on the dialog ends the run and changes no setting; a box switched off before Play
makes the next start skip the dialog and bring the main window up directly.

Usage: splash_e2e.py <path to brelko> [folder for screenshots]
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (MAIN_TITLE, SCREEN, WAIT, Program, Settings, centred, fail, focused_window,  # noqa: E402
                     session, settle, shoot, visible_windows, wait_for, wait_window, xdotool)
from screen import Frame, Screen, frame_geometry, read_images, window_geometry  # noqa: E402

SPLASH_TITLE = r"^About this game\.\.\.$"
SPLASH_SIZE = (460, 420)
PLAY_BUTTON = (116, 340, 107, 30)  # within the dialog
# Images: the background and the glass under the segments; the four digit positions (lit as an 8) and
# the glyph of the 8.
BACKGROUND = ("im_background", "im_background_screen_top")
DIGITS = ("im_panel_digit_pos_1", "im_panel_digit_pos_2", "im_panel_digit_pos_3", "im_panel_digit_pos_4")
GLYPH_8 = "im_panel_number_8"


def is_segment(name):
    """The LCD's segments: the panel's indicators and digit positions (not the digit glyphs), the heroes,
    obstacles, items and miss pictures."""
    return (name.startswith("im_panel_") and not name.startswith("im_panel_number_")) or \
        name.startswith(("im_hero_", "im_obstacle_", "im_item_", "im_miss_"))


def splash():
    """The dialog once it is shown and holds the keyboard, so that the keys sent next reach it."""
    window = wait_window("the splash dialog did not appear", SPLASH_TITLE)
    wait_for("the splash dialog did not take the keyboard", lambda: focused_window() == window)
    return window


def raw_picture(work, command, size):
    """Renders an ImageMagick command line into a frame of the given size."""
    path = os.path.join(work, "picture.raw")
    subprocess.run(["convert", *command, "-background", "white", "-flatten", "-depth", "8", "bgra:" + path],
                   check=True)
    with open(path, "rb") as raw:
        data = raw.read()
    return Frame(data, size[0], size[1], size[0] * 4)


class Device:
    """The device's unlit and fully lit looks, composed from the skin's own pictures, and a reading of
    which segments the screen shows lit."""

    def __init__(self, work, run_dir):
        config = os.path.join(run_dir, "Config.ini")
        with open(config, encoding="utf-8-sig") as text:
            content = text.read()
        images = read_images(config)
        self.layout = {name: rect for name, (rect, _) in images.items()}
        self.files = {name: file for name, (_, file) in images.items() if file}
        self.segments = tuple(name for name in images if is_segment(name))
        skin_dir = re.search(r"^\s*SkinDir\s*=\s*(.*?)\s*$", content, re.M | re.I).group(1).replace("\\", "/")
        self.skin = os.path.join(run_dir, skin_dir)
        self.size = tuple(int(re.search(r"^\s*Game%s\s*=\s*(\d+)" % axis, content, re.M | re.I).group(1))
                          for axis in ("Width", "Height"))
        canvas = ["-size", "%dx%d" % self.size, "xc:none"]
        self.unlit = raw_picture(work, canvas + self.layers(BACKGROUND), self.size)
        self.lit = raw_picture(work, canvas + self.layers(BACKGROUND + self.segments), self.size)
        for name in self.segments:
            if self.lit.darkness(self.layout[name]) - self.unlit.darkness(self.layout[name]) < 2:
                fail("segment %s looks the same lit and unlit in the skin's pictures" % name)

    def layers(self, names):
        """Each picture placed at its section's place, unscaled from its top-left corner and clipped to its
        rectangle; a digit position shows the 8's glyph."""
        command = []
        for name in names:
            source = GLYPH_8 if name in DIGITS else name
            if source not in self.files:
                continue
            left, top, width, height = self.layout[name]
            command += ["(", os.path.join(self.skin, self.files[source]), "-crop", "%dx%d+0+0" % (width, height),
                        "+repage", ")", "-geometry", "+%d+%d" % (left, top), "-composite"]
        return command

    def dark_segments(self, frame):
        """The segments that a frame of the device (in the device's coordinates) does not show lit."""
        dark = []
        for name in self.segments:
            rect = self.layout[name]
            middle = (self.lit.darkness(rect) + self.unlit.darkness(rect)) / 2
            if frame.darkness(rect) <= middle:
                dark.append(name)
        return dark


def only_white_outside(frame, rect):
    """True when every pixel of a full-screen frame outside the rectangle is the white root window."""
    left, top, width, height = rect
    for y in range(frame.height):
        row = frame.data[y * frame.stride:y * frame.stride + frame.width * 4]
        spans = [row] if not top <= y < top + height else [row[:max(left, 0) * 4], row[(left + width) * 4:]]
        for span in spans:
            for channel in range(3):
                pixels = span[channel::4]
                if pixels.count(255) != len(pixels):
                    return False
    return True


def play_button_colour(screen, dialog):
    """The Play picture's mean blueness (blue minus red), greatest spread between channels and mean
    darkness 0..255."""
    left, top, width, height = PLAY_BUTTON
    frame = screen.grab(dialog[0] + left, dialog[1] + top, width, height)
    blueness = 0
    spread = 0
    for y in range(height):
        for x in range(width):
            red, green, blue = frame.pixel(x, y)
            blueness += blue - red
            spread = max(spread, max(red, green, blue) - min(red, green, blue))
    return blueness / (width * height), spread, frame.darkness((0, 0, width, height))


def check_main_window_up(screen, device, window, shots, name):
    """Waits for the main window to stand full screen with every segment lit, then takes the shot."""
    left, top = (SCREEN[0] - device.size[0]) // 2, (SCREEN[1] - device.size[1]) // 2
    seen = {}

    def up():
        seen["geometry"] = window_geometry(window)
        seen["dark"] = device.dark_segments(screen.grab(left, top, *device.size))
        return seen["geometry"] == (0, 0) + SCREEN and not seen["dark"]

    deadline = time.time() + WAIT
    while not up():
        if time.time() > deadline:
            if seen["geometry"] != (0, 0) + SCREEN:
                fail("the main window is at %s, not full screen at 0,0 %dx%d" % ((seen["geometry"],) + SCREEN))
            fail("segments not lit on the screen: %s" % seen["dark"])
        time.sleep(0.1)
    if visible_windows(SPLASH_TITLE):
        fail("the splash dialog is still shown beside the main window")
    shoot(shots, name)


def first_start(program, settings, screen, device, shots, window_manager):
    print("first start: the dialog alone, Play grey and inert")
    settings.new_user()
    program.start()
    dialog = window_geometry(splash())
    if dialog != centred(SPLASH_SIZE):
        fail("the dialog is at %s, not centred at %s" % (dialog, centred(SPLASH_SIZE)))
    main = visible_windows(MAIN_TITLE)
    if not main:
        fail("the main window is not shown, parked, behind the dialog")
    left, top, width, height = window_geometry(main[0])
    # A window manager may keep part of the parked window in view; then it must show nothing there.
    if not window_manager and (left + width > 0 or top + height > 0):
        fail("the main window is at %d,%d %dx%d, not parked off the screen" % (left, top, width, height))
    # The dialog has painted once its Play picture shows.
    wait_for("the dialog shows no Play picture", lambda: play_button_colour(screen, dialog)[2] > 30)
    shoot(shots, "splash.png")
    if not only_white_outside(screen.grab(0, 0, *SCREEN), frame_geometry(splash())):
        fail("something besides the dialog shows on the screen")
    blueness, spread, _ = play_button_colour(screen, dialog)
    if spread > 40:
        fail("the Play picture is not grey before a driver is chosen (channels spread %d)" % spread)

    for key in ("Return", "1"):
        xdotool("key", key)
        settle()
        if window_geometry(splash()) != dialog or visible_windows(MAIN_TITLE) != main:
            fail("%s changed the windows before a driver was chosen" % key)
        if window_geometry(main[0])[:2] != (left, top):
            fail("%s moved the main window before a driver was chosen" % key)
        if settings.value("SoundMode") is not None or settings.value("SplashScreen") is not None:
            fail("%s stored a choice before a driver was chosen" % key)

    print("first start: \"(no sound)\" and Enter")
    # The focus is on the driver list, which starts with no selection: the third Down selects its third entry.
    for _ in range(3):
        xdotool("key", "Down")
    wait_for("the Play picture did not turn blue once a driver was chosen",
             lambda: play_button_colour(screen, dialog)[0] > blueness + 40)
    xdotool("key", "Return")
    check_main_window_up(screen, device, program.main_window(), shots, "after-play.png")
    if (settings.value("SoundMode"), settings.value("SplashScreen")) != ("2", "1"):
        fail("stored SoundMode=%s SplashScreen=%s, not 2 and 1 (the box was checked)"
             % (settings.value("SoundMode"), settings.value("SplashScreen")))
    program.stop()


def escape(program, settings, before_first_start):
    print("Escape on the dialog ends the run and stores nothing")
    stored = settings.snapshot()
    program.start()
    splash()
    xdotool("key", "Escape")
    code = program.wait_exit("the program did not end")
    if code != 0:
        fail("the run ended with code %d after Escape" % code)
    if before_first_start:
        # Only the key set-up of the main window's creation has written, and none of the dialog's values.
        if settings.value("SoundMode") is not None or settings.value("SplashScreen") is not None:
            fail("Escape on a first start stored a driver or the splash choice")
    elif settings.snapshot() != stored:
        fail("Escape changed the settings file")


def box_switched_off(program, settings, screen, device, shots):
    print("the box switched off before Play")
    program.start()
    dialog = window_geometry(splash())
    wait_for("the Play picture is not blue with a stored driver", lambda: play_button_colour(screen, dialog)[0] > 40)
    # Tab leads from the driver list past Play and Donate to the check box; Space switches it off.
    xdotool("key", "Tab", "Tab", "Tab")
    xdotool("key", "space")
    xdotool("key", "Return")
    check_main_window_up(screen, device, program.main_window(), shots, "box-off.png")
    if (settings.value("SoundMode"), settings.value("SplashScreen")) != ("2", "0"):
        fail("stored SoundMode=%s SplashScreen=%s, not 2 and 0"
             % (settings.value("SoundMode"), settings.value("SplashScreen")))
    program.stop()

    print("the next start shows no dialog")
    stored = settings.snapshot()
    program.start()
    window = program.main_window()
    if visible_windows(SPLASH_TITLE):
        fail("the dialog showed although it was switched off")
    check_main_window_up(screen, device, window, shots, "direct.png")
    if settings.snapshot() != stored:
        fail("the skipped dialog changed the stored settings")
    program.stop()


def main():
    with session() as run:
        settings = Settings(run.work)
        program = run.track(Program(run.brelko, settings))
        device = Device(run.work, os.path.dirname(run.brelko))
        screen = Screen()
        settings.new_user()
        escape(program, settings, before_first_start=True)
        first_start(program, settings, screen, device, run.shots, run.window_manager)
        escape(program, settings, before_first_start=False)
        box_switched_off(program, settings, screen, device, run.shots)


if __name__ == "__main__":
    main()
