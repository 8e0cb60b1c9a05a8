#!/usr/bin/env python3
"""The menus worked by the keyboard alone, on the real program under Xvfb at 1024 x 768.

Checks, windowed: with the pointer off the handheld the Menu key opens the context menu centred on it,
and Escape closes only the menu; Shift+F10 opens it at the pointer on the handheld, and Down and Enter
open the about box. Full screen: the Menu key opens the in-window menu with its first row under focus,
shown as a hovered row is; Up goes round to Exit, then past the greyed Pause onto "Pause when in the
background", and Enter switches it off and closes the menu; Escape closes the menu reopened and leaves
the program running, and Escape then ends it.

Usage: menu_keys_e2e.py <path to brelko> [folder for screenshots] [--window-manager NAME]
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import MAIN_TITLE, Settings, fail, session, settle, shoot, visible_windows, wait_for, wait_window, xdotool  # noqa: E402
from menus_e2e import ABOUT_TITLE, LCD, MENU_PANEL, Face, Program, new_window, wait_gone  # noqa: E402
from screen import Screen, window_geometry  # noqa: E402
from splash_e2e import Device  # noqa: E402


def row_rect(n):
    """Row n of the in-window menu, 1 for the first item, as the screen shows it at the window's corner."""
    return (0, 32 * n, 256, 32)


def still_running(program, what):
    settle()
    if not program.alive() or program.window not in visible_windows(MAIN_TITLE):
        fail(what)


def context_menu(program, face, shots):
    print("windowed: the Menu key opens the context menu centred on the handheld, Escape closes it")
    xdotool("mousemove", "5", "5")
    time.sleep(0.3)
    before = visible_windows()
    xdotool("key", "Menu")
    menu = new_window(before, "no menu appeared on the Menu key")
    left, top, width, height = window_geometry(menu)
    handheld = window_geometry(program.window)
    offset = (left + width / 2 - (handheld[0] + handheld[2] / 2), top + height / 2 - (handheld[1] + handheld[3] / 2))
    if max(abs(v) for v in offset) > 4:
        fail("the menu %s is not centred on the handheld %s" % ((left, top, width, height), handheld))
    wait_for("the menu shows nothing",
             lambda: face.screen.grab(left, top, width, height).darkness((0, 0, width, height)) > 5)
    time.sleep(0.3)
    shoot(shots, "menu-key-centred.png")
    xdotool("key", "Escape")
    wait_gone(menu, "Escape did not close the menu")
    still_running(program, "Escape on the menu ended the program")

    print("windowed: Shift+F10 opens it at the pointer on the handheld, Down and Enter open the about box")
    # Near the LCD's top, so the whole menu fits below the pointer on the screen.
    x, y = face.point(LCD, 0.1)
    xdotool("mousemove", str(x), str(y))
    time.sleep(0.3)
    before = visible_windows()
    xdotool("key", "shift+F10")
    menu = new_window(before, "no menu appeared on Shift+F10")
    left, top = window_geometry(menu)[:2]
    if not (0 <= left - x <= 4 and 0 <= top - y <= 4):
        fail("the menu opened at %d,%d, not at the pointer %d,%d" % (left, top, x, y))
    xdotool("key", "Down", "Return")
    about = wait_window("Down and Enter in the menu did not open the about box", ABOUT_TITLE)
    wait_gone(menu, "the menu stayed after its About row was chosen")
    xdotool("key", "Escape")
    wait_gone(about, "Escape did not close the about box")


def focused_row(screen):
    """The one row of the open in-window menu painted opaque black behind its text, as a hovered row is;
    the others let the picture show through the panel. None when there is not exactly one."""
    panel = screen.grab(*MENU_PANEL)

    def black(rect):
        left, top, width, height = rect
        points = [(x, y) for y in range(top, top + height, 2) for x in range(left, left + width, 2)]
        return sum(panel.pixel(x, y) == (0, 0, 0) for x, y in points) / len(points)

    rows = [n for n in range(1, 22) if black(row_rect(n)) > 0.6]
    return rows[0] if len(rows) == 1 else None


def game_menu(program, screen, settings, shots):
    print("full screen: the Menu key opens the in-window menu, Up and Enter run a row")
    xdotool("mousemove", "600", "700")
    closed = screen.grab(*MENU_PANEL)
    body = (40, 40, 200, 400)
    xdotool("key", "Menu")
    wait_for("the Menu key did not open the in-window menu",
             lambda: screen.grab(*MENU_PANEL).darkness(body) > closed.darkness(body) + 20, 5)
    wait_for("the first row is not shown under focus", lambda: focused_row(screen) == 1, 5)
    xdotool("key", "Up")
    wait_for("Up from the first row did not go round to Exit", lambda: focused_row(screen) == 21, 5)
    # Up past the greyed Pause and the separators, through High scores, Screenshot and Show notices.
    for row in (18, 17, 15, 14):
        xdotool("key", "Up")
        wait_for("Up did not go on to row %d" % row, lambda row=row: focused_row(screen) == row, 5)
    time.sleep(0.3)
    shoot(shots, "game-menu-focus.png")
    xdotool("key", "Return")
    wait_for("Enter did not switch pausing in the background off",
             lambda: settings.value("PauseInBackground") in ("0", "false"), 5)
    wait_for("the in-window menu stayed open after Enter",
             lambda: screen.grab(*MENU_PANEL).same_as(closed, (0, 40, 256, MENU_PANEL[3] - 40)), 5)

    print("full screen: Escape closes the menu and not the program, then ends the program")
    xdotool("key", "Menu")
    wait_for("the Menu key did not open the in-window menu again",
             lambda: screen.grab(*MENU_PANEL).darkness(body) > closed.darkness(body) + 20, 5)
    xdotool("key", "Escape")
    wait_for("Escape did not close the in-window menu",
             lambda: screen.grab(*MENU_PANEL).same_as(closed, (0, 40, 256, MENU_PANEL[3] - 40)), 5)
    still_running(program, "Escape on the in-window menu ended the program")
    xdotool("key", "Escape")
    if program.wait_exit("Escape on the handheld did not end the program", 3) != 0:
        fail("the program did not end cleanly on Escape")


def main():
    with session() as run:
        settings = Settings(run.work)
        program = run.track(Program(run.brelko, settings))
        screen = Screen()
        face = Face(screen, Device(run.work, os.path.dirname(run.brelko)), program)
        program.start(fullscreen=0)
        context_menu(program, face, run.shots)
        program.stop()
        program.start(fullscreen=1)
        game_menu(program, screen, settings, run.shots)


if __name__ == "__main__":
    main()
