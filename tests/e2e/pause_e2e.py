#!/usr/bin/env python3
"""Keys bound by pressing them, and the pause, on the real program under Xvfb, driven by real keys and
clicks and read back from the screen.

Checks: in the key settings dialog a click on NW's name and F5 is refused with a word, and W then
pressed is chosen and kept by Enter; in Game A the Pause key stops the LCD with the GAME A indicator
blinking, and a press of SE resumes without moving the hero; opening the context menu mid-game pauses
the same way, the game stays paused once the menu is closed, and a press of SE resumes it.

Usage: pause_e2e.py <path to brelko> [folder for screenshots]
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Settings, fail, session, shoot, visible_windows, wait_for, xdotool  # noqa: E402
from menus_e2e import HERO_NW, HEROES, LCD, Face, Program, new_window, open_key_dialog, wait_gone  # noqa: E402
from screen import Screen, window_geometry  # noqa: E402
from splash_e2e import Device  # noqa: E402

GAME_A = "im_panel_game_a"
# In the key settings dialog: NW's name.
NW_NAME = (216, 33, 96, 14)
# The key name index of W: the letters start at 11.
W_INDEX = str(11 + ord("W") - ord("A"))


def lit_segments(face):
    """The segments the screen shows lit, the GAME A indicator left aside."""
    frame = face.frame()
    return frozenset(set(face.device.segments) - set(face.device.dark_segments(frame)) - {GAME_A})


def indicator_lit(face):
    return GAME_A not in face.device.dark_segments(face.frame())


def check_paused(face, what, seconds=1.6):
    """The LCD holds its picture while the indicator blinks. The picture is taken once the indicator has
    gone dark, which during a game only a pause does: a press the program has not handled yet is not taken
    for a pause that let the LCD change."""
    wait_for(what + ": the GAME A indicator did not blink during the pause", lambda: not indicator_lit(face), 5)
    held = lit_segments(face)
    seen = set()
    deadline = time.time() + seconds
    while time.time() < deadline:
        if lit_segments(face) != held:
            fail(what + ": the LCD changed during the pause")
        seen.add(indicator_lit(face))
        time.sleep(0.05)
    if seen != {True, False}:
        fail(what + ": the GAME A indicator did not blink during the pause")
    return held


def check_resumed_by_se(face, held, what):
    """SE pressed: the game goes on, the hero stays where the pause left it, the indicator lit."""
    hero = next((h for h in HEROES if face.hero_at(h)), None)
    if hero is None:
        fail(what + ": no hero on the LCD during the pause")
    xdotool("key", "l")
    time.sleep(0.1)
    if not face.hero_at(hero):
        fail(what + ": the press that resumed also moved the hero")
    wait_for(what + ": the game did not go on after the press", lambda: lit_segments(face) != held, 3)
    if not indicator_lit(face):
        fail(what + ": the GAME A indicator is dark after the resume")


def bind_by_pressing(program, face, shots):
    print("key settings: NW's name clicked, F5 refused, W taken and kept")
    dialog = open_key_dialog(face)
    left, top = window_geometry(dialog)[:2]
    time.sleep(0.3)
    xdotool("mousemove", str(left + NW_NAME[0] + NW_NAME[2] - 10), str(top + NW_NAME[1] + NW_NAME[3] // 2),
            "click", "1")
    xdotool("key", "F5")
    time.sleep(0.3)
    shoot(shots, "key-refused.png")
    if not visible_windows(r"^Key settings$"):
        fail("F5 for NW closed the key dialog")
    xdotool("key", "w")
    time.sleep(0.3)
    shoot(shots, "key-taken.png")
    xdotool("key", "Return")
    wait_gone(dialog, "Enter did not close the key dialog")
    if program.settings.value("Key4") != W_INDEX:
        fail("Key4 is %s after pressing W for NW, not %s" % (program.settings.value("Key4"), W_INDEX))
    xdotool("windowfocus", "--sync", program.window)


def start_game_a(face):
    # From the all-segments display Game A leads to the clock, the next press to Game A's ready display,
    # which starts the game 1750 ms later.
    xdotool("key", "1")
    time.sleep(0.3)
    xdotool("key", "1")
    wait_for("Game A did not start", lambda: any(face.hero_at(hero) for hero in HEROES), 3)
    before = lit_segments(face)
    wait_for("Game A's items do not move", lambda: lit_segments(face) != before, 4)
    if not face.hero_at(HERO_NW):
        fail("the hero does not start at NW")


def pause_by_key(face, shots):
    print("the Pause key pauses, SE resumes without moving the hero")
    xdotool("key", "Pause")
    held = check_paused(face, "Pause key")
    shoot(shots, "paused.png")
    check_resumed_by_se(face, held, "Pause key")


def pause_by_menu(face, shots):
    print("the context menu pauses, closing it does not resume, SE does")
    left, top, width, height = face.device.layout[LCD]
    origin = face.origin()
    # At the LCD's lower right corner, so the menu opens beside the LCD and leaves it in view.
    x, y = origin[0] + left + width - 2, origin[1] + top + height - 2
    before = visible_windows()
    xdotool("mousemove", str(x), str(y), "click", "3")
    menu = new_window(before, "no menu appeared on a right click")
    check_paused(face, "context menu")
    shoot(shots, "paused-by-menu.png")
    xdotool("key", "Escape")
    wait_gone(menu, "Escape did not close the menu")
    held = check_paused(face, "after the menu", seconds=1.1)
    check_resumed_by_se(face, held, "after the menu")


def main():
    with session() as run:
        program = run.track(Program(run.brelko, Settings(run.work)))
        face = Face(Screen(), Device(run.work, os.path.dirname(run.brelko)), program)
        program.start(fullscreen=0)
        bind_by_pressing(program, face, run.shots)
        start_game_a(face)
        pause_by_key(face, run.shots)
        pause_by_menu(face, run.shots)


if __name__ == "__main__":
    main()
