#!/usr/bin/env python3
"""The notices, the screenshot and the high scores on the real program under Xvfb, windowed at 100 %,
driven by real keys and read back from the screen.

Checks: Ctrl+M (muted, then on), the volume chosen in the context menu by the keyboard, a size key and
Ctrl+Shift+S each show a notice below the LCD (pixels change there, none on the LCD) that goes by
itself; the pause's notice stays while Game A is paused and goes with the press that resumes it;
Ctrl+Shift+S writes a PNG of the window's size with see-through corners into the pictures folder that
user-dirs.dirs names, a second one beside it; High scores opens its window, which Esc closes; with
ShowNotices=0 stored none of these notices shows. With --fit-4k, on a 3840 x 2160 screen: the notice at
Fit in full screen is drawn at least three times as tall as at 100 % in a window.

Usage: notices_e2e.py <path to brelko> [folder for screenshots] [--window-manager NAME] [--fit-4k]
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import (drawn_over, fail, session, shoot, steady, visible_windows, wait_for, wait_window,  # noqa: E402
                     xdotool)
from menus_e2e import DEVICE_SIZE, LCD, Face, new_window, wait_gone  # noqa: E402
from screen import Screen, window_geometry  # noqa: E402
from splash_e2e import Device  # noqa: E402

HIGH_SCORES_TITLE = r"^High scores$"
# Downs in the context menu from its top to a row: the Sound submenu and High scores.
SOUND_ROW = 12
HIGH_SCORES_ROW = 16
# Long enough for a notice of 1.5 s to have gone, with time to spare on a busy machine.
GONE_WITHIN = 5


class Program(harness.Program):
    """The program with the main window remembered, started windowed with sound and splash off."""

    def __init__(self, brelko, settings, pictures):
        super().__init__(brelko, settings)
        self.pictures = pictures
        self.window = None

    def start(self, extra="", fullscreen=0):
        self.settings.clear()
        self.settings.write("[General]\nSoundMode=2\nSplashScreen=0\nFullscreenMode=%d\nFullscreenZoom=0\n%s"
                            % (fullscreen, extra))
        # The desktop's folders as xdg-user-dirs keeps them, the pictures folder in the scratch folder.
        with open(os.path.join(self.settings.home, "user-dirs.dirs"), "w") as dirs:
            dirs.write('XDG_DESKTOP_DIR="$HOME/Desktop"\nXDG_PICTURES_DIR="%s"\n' % self.pictures)
        super().start()
        self.window = self.main_window()
        wait_for("the main window does not hold the keyboard",
                 lambda: harness.focused_window() == self.window)
        # The pointer off the handheld, so no hover or tooltip changes its pixels.
        xdotool("mousemove", "2", "2")

    def focus_main(self):
        wait_for("the main window does not hold the keyboard",
                 lambda: harness.focused_window() == self.window)


def below_lcd(device):
    """The device's area below the LCD, in the device's coordinates, where the notices lie."""
    left, top, width, height = device.layout[LCD]
    return 0, top + height, DEVICE_SIZE[0], DEVICE_SIZE[1] - top - height


def notice_there(face, quiet):
    return face.frame().changed(quiet, below_lcd(face.device)) > 200


def check_notice(face, quiet, what, shots, lcd_steady=True):
    """A notice appears below the LCD, the LCD unchanged; it goes by itself."""
    wait_for(what + ": no notice appeared below the LCD", lambda: notice_there(face, quiet), 5)
    if lcd_steady and not face.same(quiet, face.frame(), LCD):
        fail(what + ": the notice changed the LCD")
    shoot(shots, what.replace(" ", "-").replace("%", "pc") + ".png")
    wait_for(what + ": the notice stayed", lambda: quiet.same_as(face.frame(), below_lcd(face.device)),
             GONE_WITHIN)


def menu_keys(program, face, keys):
    """Opens the context menu by the Menu key and presses the keys in it, once it is drawn."""
    before = visible_windows()
    screen = face.screen.grab(0, 0, *harness.SCREEN)
    xdotool("key", "Menu")
    menu = new_window(before, "no menu appeared on the Menu key")
    drawn_over(face.screen, screen, menu, "the menu was not drawn")
    for key in keys:
        xdotool("key", key)
        time.sleep(0.05)
    return menu


def choose_volume_35(program, face):
    """Sound, Volume, then down from 100 % past 70 % and 50 % to 35 %."""
    menu = menu_keys(program, face, ["Down"] * SOUND_ROW + ["Right", "Down", "Right", "Down", "Down", "Down", "Return"])
    wait_gone(menu, "the menu stayed after a volume was chosen")
    wait_for("the volume is %s, not 35" % program.settings.value("SoundVolume"),
             lambda: program.settings.value("SoundVolume") == "35", 5)
    program.focus_main()


def pngs(folder):
    return sorted(name for name in os.listdir(folder) if name.endswith(".png")) if os.path.isdir(folder) else []


def picture_facts(path):
    """(width, height, alpha at the four corners, alpha in the middle) of a PNG, read by ImageMagick."""
    out = subprocess.run(["convert", path, "-format",
                          "%w %h %[fx:p{0,0}.a] %[fx:p{w-1,0}.a] %[fx:p{0,h-1}.a] %[fx:p{w-1,h-1}.a] "
                          "%[fx:p{w/2,h/2}.a]\n", "info:"], check=True, capture_output=True, text=True).stdout
    values = out.split()
    return int(values[0]), int(values[1]), tuple(float(v) for v in values[2:6]), float(values[6])


def check_screenshot(program, face, quiet, shots):
    print("Ctrl+Shift+S: a notice, and a PNG of the window's size with see-through corners")
    xdotool("key", "ctrl+shift+s")
    check_notice(face, quiet, "screenshot", shots)
    files = wait_for("no screenshot in the pictures folder", lambda: pngs(program.pictures), 5)
    if len(files) != 1 or not files[0].startswith("Brelko "):
        fail("the pictures folder holds %s, not one screenshot named for the program" % files)
    width, height, corners, middle = picture_facts(os.path.join(program.pictures, files[0]))
    window = window_geometry(program.window)[2:]
    if (width, height) != tuple(window):
        fail("the screenshot is %dx%d, the window %dx%d" % (width, height, window[0], window[1]))
    if any(alpha != 0 for alpha in corners) or middle != 1:
        fail("the screenshot's corners have alpha %s and its middle %s, not see-through and opaque"
             % (corners, middle))
    xdotool("key", "ctrl+shift+s")
    wait_for("a second screenshot did not come beside the first", lambda: len(pngs(program.pictures)) == 2, 5)
    wait_for("the second screenshot's notice stayed", lambda: quiet.same_as(face.frame(), below_lcd(face.device)),
             GONE_WITHIN)


def check_high_scores(program, face, shots):
    print("High scores opens its window from the menu; Esc closes it")
    menu = menu_keys(program, face, ["Down"] * HIGH_SCORES_ROW + ["Return"])
    wait_gone(menu, "the menu stayed after High scores was chosen")
    wait_window("High scores opened no window", HIGH_SCORES_TITLE)
    time.sleep(0.3)
    shoot(shots, "high-scores.png")
    xdotool("key", "Escape")
    wait_for("Esc did not close the high scores", lambda: not visible_windows(HIGH_SCORES_TITLE), 5)
    if not program.alive():
        fail("Esc in the high scores ended the program")
    program.focus_main()


def check_pause(face, quiet, shots):
    print("the pause's notice stays while paused and goes with the press that resumes")
    xdotool("key", "1")
    time.sleep(0.3)
    xdotool("key", "1")
    time.sleep(2.5)
    if notice_there(face, quiet):
        fail("a notice shows below the LCD while the game runs")
    xdotool("key", "Pause")
    wait_for("no notice appeared for the pause", lambda: notice_there(face, quiet), 5)
    shoot(shots, "paused.png")
    time.sleep(2.5)
    if not notice_there(face, quiet):
        fail("the pause's notice went while the game stayed paused")
    xdotool("key", "l")
    wait_for("the pause's notice stayed after the press that resumed",
             lambda: quiet.same_as(face.frame(), below_lcd(face.device)), 3)


def with_notices(run, program, face):
    program.start("HiScore1=12\nHiScore2=34\n")
    quiet = steady(face.frame, "the handheld was not drawn")
    print("Ctrl+M shows 'Sound muted', then 'Sound on'")
    for what in ("sound muted", "sound on"):
        xdotool("key", "ctrl+m")
        check_notice(face, quiet, what, run.shots)
    print("the volume chosen in the menu, and a size key, show their notice")
    choose_volume_35(program, face)
    check_notice(face, quiet, "volume 35 %", run.shots)
    xdotool("key", "ctrl+plus")
    wait_for("Ctrl++ did not make the window larger", lambda: window_geometry(program.window)[2] > DEVICE_SIZE[0])
    time.sleep(GONE_WITHIN)
    xdotool("key", "ctrl+minus")
    wait_for("Ctrl+- did not bring 100 % back", lambda: window_geometry(program.window)[2] == DEVICE_SIZE[0])
    check_notice(face, quiet, "size 100 %", run.shots)
    check_screenshot(program, face, quiet, run.shots)
    check_high_scores(program, face, run.shots)
    check_pause(face, quiet, run.shots)
    program.stop()


def without_notices(run, program, face):
    print("ShowNotices=0: no notice for Ctrl+M, Ctrl+Shift+S, a size or the pause")
    shots_before = len(pngs(program.pictures))
    program.start("ShowNotices=0\n")
    quiet = steady(face.frame, "the handheld was not drawn")

    def none_shows(what):
        deadline = time.time() + 1.5
        while time.time() < deadline:
            if notice_there(face, quiet):
                shoot(run.shots, "unwanted-notice.png")
                fail(what + " showed a notice with ShowNotices=0")
            time.sleep(0.05)

    xdotool("key", "ctrl+m")
    none_shows("Ctrl+M")
    xdotool("key", "ctrl+shift+s")
    none_shows("Ctrl+Shift+S")
    wait_for("Ctrl+Shift+S wrote no screenshot with ShowNotices=0",
             lambda: len(pngs(program.pictures)) == shots_before + 1, 5)
    xdotool("key", "ctrl+plus")
    wait_for("Ctrl++ did not make the window larger", lambda: window_geometry(program.window)[2] > DEVICE_SIZE[0])
    xdotool("key", "ctrl+minus")
    wait_for("Ctrl+- did not bring 100 % back", lambda: window_geometry(program.window)[2] == DEVICE_SIZE[0])
    none_shows("a size key")
    xdotool("key", "1")
    time.sleep(0.3)
    xdotool("key", "1")
    time.sleep(2.5)
    xdotool("key", "Pause")
    none_shows("the pause")
    shoot(run.shots, "no-notices.png")
    program.stop()


def notice_height(screen, quiet, area):
    """The height of the rows of area (left, top, width, height on the screen) where the screen now
    differs from the quiet frame of that area, sampled every 2 pixels."""
    now = screen.grab(*area)
    rows = [y for y in range(0, area[3], 2) if any(now.pixel(x, y) != quiet.pixel(x, y)
                                                   for x in range(0, area[2], 4))]
    return rows[-1] - rows[0] + 1 if rows else 0


def measured_notice(screen, program, area, what, shots):
    quiet = steady(lambda: screen.grab(*area), what + ": the handheld was not drawn")
    xdotool("key", "ctrl+m")
    height = wait_for(what + ": no notice appeared", lambda: notice_height(screen, quiet, area), 5)
    time.sleep(0.2)
    height = max(height, notice_height(screen, quiet, area))
    shoot(shots, what + ".png")
    time.sleep(GONE_WITHIN)
    return height


def fit_4k(run, program):
    print("3840 x 2160: the notice at Fit in full screen against 100 % in a window")
    screen = Screen()
    program.start()
    left, top = window_geometry(program.window)[:2]
    window_height = measured_notice(screen, program, (left, top) + DEVICE_SIZE, "notice-100pc-4k-screen", run.shots)
    xdotool("key", "F12")
    wait_for("F12 did not go full screen", lambda: window_geometry(program.window)[2:] == (3840, 2160))
    time.sleep(1.5)
    # The lower half of the screen holds the area below the LCD of a handheld centred on it.
    fit_height = measured_notice(screen, program, (0, 1080, 3840, 1080), "notice-fit-4k", run.shots)
    print("the notice is %d pixels tall at 100 %% in a window, %d at Fit on 4K" % (window_height, fit_height))
    if fit_height < 3 * window_height:
        fail("at Fit on 4K the notice is %d pixels tall, not three times its %d at 100 %%"
             % (fit_height, window_height))
    program.stop()


def main():
    fit = "--fit-4k" in sys.argv
    if fit:
        sys.argv.remove("--fit-4k")
    with session(screen=(3840, 2160) if fit else harness.SCREEN) as run:
        program = run.track(Program(run.brelko, harness.Settings(run.work), os.path.join(run.work, "Pictures")))
        if fit:
            fit_4k(run, program)
            return
        face = Face(Screen(), Device(run.work, os.path.dirname(run.brelko)), program)
        with_notices(run, program, face)
        without_notices(run, program, face)


if __name__ == "__main__":
    main()
