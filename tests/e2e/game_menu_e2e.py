#!/usr/bin/env python3
"""The in-window game menu on the real program under Xvfb, full screen at 1024 x 768 and on a 4K screen,
driven by clicks and keys and read back from the screen.

Checks at 1024 x 768, with no game running: the Pause row is greyed (its text grey, the About row's
white); - and + change the size and leave the menu open, - greyed at 100 %, + at Fit, the largest size;
the Sound row opens its submenu as a dark panel beside it in the window (no window of the desktop
appears), its Volume row a further one beside that, and a volume row sets the volume and closes the
menu; the Size row's panel holds the sizes that fit the screen (100 %, 150 %, Fit: nine rows with the
steps and the place); by keys, Right on Sound opens its panel with the first row under focus, Left closes
the panel and Escape the menu. On 3840 x 2160 the symbol and the open menu are twice as large. The
submenus and the 4K menu are shot.

Usage: game_menu_e2e.py <path to brelko> [folder for screenshots] [--window-manager NAME]
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (Program, Settings, fail, session, settle, shoot, steady, visible_windows, wait_for,  # noqa: E402
                     xdotool)
from screen import Screen  # noqa: E402

ROW = 32
WIDTH = 256
# Rows of the open menu, 1 for the first item.
ABOUT, SIZE, SOUND, PAUSE = 1, 11, 13, 20
ROWS = 21
# The title band: - and + either side of the size.
SMALLER = (148, 16)
LARGER = (236, 16)
UHD = (3840, 2160)


def menu_row(n):
    """Row n of the open menu, 1 for the first, below the title band."""
    return (0, ROW * n, WIDTH, ROW)


def panel_row(n, left, top):
    """Row n of a submenu's panel whose first row lies at left, top."""
    return (left, top + ROW * (n - 1), WIDTH, ROW)


def centre(rect):
    return rect[0] + rect[2] // 2, rect[1] + rect[3] // 2


def click(point):
    xdotool("mousemove", *map(str, point), "click", "1")


def brightest(screen, rect):
    """The brightest pixel of a rectangle, by its darkest channel: white text 255, grey text about 128,
    the translucent panel under 60."""
    frame = screen.grab(*rect)
    return max(min(frame.pixel(x, y)) for y in range(rect[3]) for x in range(rect[2]))


def black(screen, rect):
    """The share of a rectangle's pixels that are pure black: a row under focus, or hovered."""
    frame = screen.grab(*rect)
    points = [(x, y) for y in range(0, rect[3], 2) for x in range(0, rect[2], 2)]
    return sum(frame.pixel(x, y) == (0, 0, 0) for x, y in points) / len(points)


class Menu:
    """The menu of a full-screen program, compared with the screen as it was before the menu opened."""

    def __init__(self, screen, scale=1):
        self.screen = screen
        self.scale = scale
        xdotool("mousemove", "900", "700")
        settle()
        self.closed = steady(lambda: screen.grab(0, 0, 1024 * scale, 768 * scale),
                             "the full-screen handheld was not drawn")

    def darkened(self, rect):
        """A rectangle is darker than before the menu opened: a panel lies over it."""
        return self.screen.grab(*rect).darkness((0, 0, rect[2], rect[3])) > \
            self.closed.darkness(rect) + 20

    def as_closed(self, rect):
        return self.screen.grab(*rect).same_as(self.closed.part(rect), (0, 0, rect[2], rect[3]))

    def open(self):
        click((18 * self.scale, 16 * self.scale))
        body = (40 * self.scale, 40 * self.scale, 200 * self.scale, 400 * self.scale)
        wait_for("a click on the symbol did not open the menu", lambda: self.darkened(body), 5)


def greyed_pause(screen, menu, shots):
    print("Pause is greyed while no game runs")
    menu.open()
    time.sleep(0.3)
    about = brightest(screen, (0, ROW * ABOUT, 180, ROW))
    pause = brightest(screen, (0, ROW * PAUSE, 180, ROW))
    if about < 240:
        fail("the About row's text is not white (%d)" % about)
    if not 90 <= pause <= 170:
        fail("the Pause row's text is not grey (%d)" % pause)
    shoot(shots, "menu-pause-greyed.png")


def size_buttons(menu, settings):
    print("- and + change the size and leave the menu open")
    body = (40, 40, 200, 400)
    for point, stored in ((SMALLER, "100"), (LARGER, "150"), (LARGER, "0"), (LARGER, "0"), (SMALLER, "150"),
                          (SMALLER, "100")):
        click(point)
        wait_for("after a click the size stored is %s, not %s" % (settings.value("FullscreenZoom"), stored),
                 lambda: settings.value("FullscreenZoom") == stored, 5)
        settle()
        if not menu.darkened(body):
            fail("a click on the size buttons closed the menu (size %s)" % stored)
    # A size notice below the LCD, if one shows, is gone after 1.5 s.
    time.sleep(2)


def submenus(screen, menu, settings, shots):
    print("Sound opens beside its row in the window, Volume beside Sound's, a volume row sets it")
    before = set(visible_windows())
    sound = menu_row(SOUND)
    click(centre(sound))
    sound_panel = (WIDTH, sound[1], WIDTH, 3 * ROW)
    wait_for("the Sound row opened no panel beside it", lambda: menu.darkened(sound_panel), 5)
    settle()
    if set(visible_windows()) != before:
        fail("the Sound row opened a window of its own")
    if not menu.as_closed((WIDTH, sound[1] + 3 * ROW + 2, WIDTH, 40)):
        fail("the Sound panel is taller than its three rows")
    shoot(shots, "menu-sound.png")
    volume = panel_row(2, WIDTH, sound[1])
    click(centre(volume))
    volume_panel = (2 * WIDTH, volume[1], WIDTH, 9 * ROW)
    wait_for("the Volume row opened no panel beside it", lambda: menu.darkened(volume_panel), 5)
    shoot(shots, "menu-sound-volume.png")
    click(centre(panel_row(4, 2 * WIDTH, volume[1])))
    wait_for("the 35 % row did not set the volume", lambda: settings.value("SoundVolume") == "35", 5)
    wait_for("the menu stayed open after the volume was set",
             lambda: menu.as_closed((0, 40, 3 * WIDTH, 600)), 5)

    print("the Size row's panel holds the sizes that fit 1024 x 768")
    menu.open()
    size = menu_row(SIZE)
    click(centre(size))
    # 100 %, 150 % and Fit, a separator, the three steps, a separator and the place.
    size_panel = (WIDTH, size[1], WIDTH, 9 * ROW)
    wait_for("the Size row opened no panel beside it", lambda: menu.darkened(size_panel), 5)
    settle()
    if not menu.as_closed((WIDTH, size[1] + 9 * ROW + 2, WIDTH, 40)):
        fail("the Size panel holds more than the nine rows of the sizes that fit")
    shoot(shots, "menu-size.png")
    click(centre(size))
    wait_for("a second click on the Size row did not close its panel", lambda: menu.as_closed(size_panel), 5)
    xdotool("key", "Escape")
    wait_for("Escape did not close the menu", lambda: menu.as_closed((0, 40, WIDTH, ROWS * ROW)), 5)


def submenu_keys(screen, menu):
    print("Right on Sound opens its panel with the first row under focus, Left closes it, Escape the menu")
    xdotool("mousemove", "900", "700")
    xdotool("key", "Menu")
    wait_for("the Menu key did not open the menu", lambda: menu.darkened((40, 40, 200, 400)), 5)
    # Up from the first row goes round to Exit and on past the rows below Sound, one row a key.
    focused = lambda: next((n for n in range(1, ROWS + 1) if black(screen, menu_row(n)) > 0.6), None)  # noqa: E731
    wait_for("the first row is not under focus", lambda: focused() == 1, 5)
    for _ in range(ROWS):
        before = focused()
        xdotool("key", "Up")
        wait_for("Up did not move the focus from row %s" % before, lambda: focused() not in (before, None), 5)
        if focused() == SOUND:
            break
    else:
        fail("Up did not reach the Sound row")
    xdotool("key", "Right")
    first = panel_row(1, WIDTH, menu_row(SOUND)[1])
    wait_for("Right did not open Sound's panel with Mute under focus", lambda: black(screen, first) > 0.6, 5)
    xdotool("key", "Left")
    wait_for("Left did not close Sound's panel", lambda: menu.as_closed((WIDTH, first[1], WIDTH, 3 * ROW)), 5)
    if black(screen, menu_row(SOUND)) < 0.6:
        fail("the Sound row lost the focus when its panel closed")
    xdotool("key", "Escape")
    wait_for("Escape did not close the menu", lambda: menu.as_closed((0, 40, WIDTH, ROWS * ROW)), 5)


def start(run, settings):
    """A full-screen start at 100 %, the notices off so that only the menu changes the screen."""
    settings.clear()
    settings.write("[General]\nSoundMode=2\nSplashScreen=0\nFullscreenMode=1\nFullscreenZoom=100\nShowNotices=0\n")
    program = run.track(Program(run.brelko, settings))
    program.start()
    window = program.main_window()
    xdotool("windowfocus", "--sync", window)
    time.sleep(1)
    return program


def main():
    for name in ("QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS"):
        os.environ.pop(name, None)
    with session() as run:
        settings = Settings(run.work)
        program = start(run, settings)
        screen = Screen()
        menu = Menu(screen)
        greyed_pause(screen, menu, run.shots)
        size_buttons(menu, settings)
        submenus(screen, menu, settings, run.shots)
        submenu_keys(screen, menu)
        program.stop()

    print("on 3840 x 2160 the symbol and the menu are twice as large")
    with session(screen=UHD) as run:
        settings = Settings(run.work)
        program = start(run, settings)
        screen = Screen()
        menu = Menu(screen, 2)
        # Right of the symbol's lines (x 16 to 55), inside its 72-pixel frame: black.
        if menu.closed.darkness((58, 2, 12, 60)) < 240:
            fail("the closed symbol's frame is not 72 x 64")
        menu.open()
        if not menu.darkened((300, 80, 200, 1000)):
            fail("the open menu is not 512 wide")
        if not menu.darkened((20, 1100, 200, 40)):
            fail("the open menu is not twice as tall, its rows 64 high")
        shoot(run.shots, "menu-4k.png")
        program.stop()


if __name__ == "__main__":
    main()
