#!/usr/bin/env python3
"""Reset Hiscores taken back, on the real program under Xvfb at 1024 x 768, windowed.

Checks: with high scores 12 and 34 stored, Reset Hiscores (chosen in the context menu by the keyboard)
clears both at once and shows a notice below the LCD, the LCD itself unchanged; Ctrl+Z puts both scores
back and the notice goes; after a second reset a click on the notice does the same; after a third the
notice goes by itself after 10 s and the scores stay cleared.

Usage: score_undo_e2e.py <path to brelko> [folder for screenshots] [--window-manager NAME]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import (Settings, drawn_over, fail, session, settle, shoot, steady, visible_windows,  # noqa: E402
                     wait_for, xdotool)
from menus_e2e import LCD, Face, Program, new_window, wait_gone  # noqa: E402
from screen import Screen, window_geometry  # noqa: E402
from splash_e2e import Device  # noqa: E402

# Below the LCD (130, 46, 302 x 252), where the notice lies, in the device's coordinates.
BELOW_LCD = (130, 300, 302, 40)


def start_with_scores(program, settings):
    """Windowed, sound off, the splash skipped and high scores 12 and 34 stored; returns once the main
    window holds the keyboard."""
    settings.clear()
    settings.write("[General]\nSoundMode=2\nSplashScreen=0\nFullscreenMode=0\nHiScore1=12\nHiScore2=34\n")
    harness.Program.start(program)
    program.window = program.main_window()
    program.focus_main()


def scores(settings):
    return settings.value("HiScore1"), settings.value("HiScore2")


def reset(program, face, settings):
    """Reset Hiscores from the context menu by the keyboard: Down past About, the texts, the manual, the
    configuration file and the key settings, then Enter."""
    before = visible_windows()
    screen = face.screen.grab(0, 0, *harness.SCREEN)
    xdotool("key", "Menu")
    menu = new_window(before, "no menu appeared on the Menu key")
    drawn_over(face.screen, screen, menu, "the menu was not drawn")
    for _ in range(7):
        xdotool("key", "Down")
    xdotool("key", "Return")
    wait_gone(menu, "the menu stayed after Reset Hiscores was chosen")
    wait_for("Reset Hiscores left the scores at %s" % (scores(settings),), lambda: scores(settings) == ("0", "0"))


def notice_shown(face, quiet):
    frame = face.frame()
    return frame.changed(quiet, BELOW_LCD) > 200


def main():
    with session() as run:
        settings = Settings(run.work)
        program = run.track(Program(run.brelko, settings))
        face = Face(Screen(), Device(run.work, os.path.dirname(run.brelko)), program)
        start_with_scores(program, settings)
        # The pointer off the handheld, so no hover or tooltip changes its pixels.
        xdotool("mousemove", "5", "5")
        quiet = steady(face.frame, "the handheld was not drawn")

        print("Reset Hiscores clears both scores and shows the notice below the LCD; Ctrl+Z takes it back")
        reset(program, face, settings)
        wait_for("no notice appeared below the LCD", lambda: notice_shown(face, quiet), 5)
        if not face.same(quiet, face.frame(), LCD):
            fail("the notice changed the LCD")
        shoot(run.shots, "undo-notice.png")
        xdotool("key", "ctrl+z")
        wait_for("Ctrl+Z left the scores at %s, not 12 and 34" % (scores(settings),),
                 lambda: scores(settings) == ("12", "34"))
        wait_for("the notice stayed after Ctrl+Z", lambda: quiet.same_as(face.frame(), BELOW_LCD), 5)

        print("a click on the notice takes a second reset back")
        reset(program, face, settings)
        wait_for("no notice appeared after the second reset", lambda: notice_shown(face, quiet), 5)
        left, top = window_geometry(program.window)[:2]
        x, y = left + BELOW_LCD[0] + BELOW_LCD[2] // 2, top + BELOW_LCD[1] + 12
        xdotool("mousemove", str(x), str(y), "click", "1")
        wait_for("a click on the notice left the scores at %s, not 12 and 34" % (scores(settings),),
                 lambda: scores(settings) == ("12", "34"))
        xdotool("mousemove", "5", "5")
        wait_for("the notice stayed after the click", lambda: quiet.same_as(face.frame(), BELOW_LCD), 5)

        print("after 10 s the notice goes by itself and Ctrl+Z changes nothing")
        reset(program, face, settings)
        wait_for("no notice appeared after the third reset", lambda: notice_shown(face, quiet), 5)
        wait_for("the notice stayed past 10 s", lambda: quiet.same_as(face.frame(), BELOW_LCD), 14)
        xdotool("key", "ctrl+z")
        settle()
        if scores(settings) != ("0", "0"):
            fail("Ctrl+Z after the notice went brought the scores back: %s" % (scores(settings),))
        if not program.alive():
            fail("the program ended")


if __name__ == "__main__":
    main()
