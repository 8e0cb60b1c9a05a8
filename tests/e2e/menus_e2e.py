#!/usr/bin/env python3
"""The context menu, the in-window game menu and the side windows on the real program under Xvfb at
1024 x 768, driven by real keys and mouse clicks and read back from the screen.

Checks, windowed: a right click opens the context menu at the pointer and Escape closes only the menu;
the key settings dialog opens centred from the menu, the disabled main window ignores keys and clicks
meanwhile, and Space chosen for NE drives NE at once (and no longer the old key) with a tooltip that
grows to name the longer key; F12 twice after a drag brings the first layout back where the drag left
it, with the game still on; F4 opens the manual centred, pages turn on the key's release only, Left on
page 1 does nothing, a drag moves it, its close button closes on release and a reopening shows the same page at the same place;
F1 opens the about dialog centred and Escape closes it; Escape in the main window ends the program.
Full screen: a click on the menu symbol opens the translucent panel, and its "View manual" row opens
the manual and closes the panel.

Usage: menus_e2e.py <path to brelko> [folder for screenshots]
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import (MAIN_TITLE, SCREEN, Settings, centred, fail, focused_window, session, settle,  # noqa: E402
                     shoot, visible_windows, wait_for, wait_window, xdotool)
from screen import Screen, window_geometry  # noqa: E402
from splash_e2e import Device  # noqa: E402

DEVICE_SIZE = (562, 374)
KEYS_TITLE = r"^Key settings$"
MANUAL_TITLE = r"^Manual$"
ABOUT_TITLE = r"^About the author\.\.\.$"
KEYS_SIZE = (448, 195)
MANUAL_SIZE = (415, 270)
ABOUT_SIZE = (397, 176)
# Within the manual window: the next-page, previous-page and close buttons.
MANUAL_NEXT = (395, 252, 16, 14)
MANUAL_PREVIOUS = (4, 252, 16, 14)
MANUAL_CLOSE = (395, 4, 16, 14)
# Images: the LCD, Game A's click area, the pressed NE picture, the hero at NW and at NE, and at every
# station.
LCD = "im_background_screen_top"
GAME_A = "btn_game_a_top"
NE_PRESSED = "btn_2_ne_down"
HERO_NW = "im_hero_14"
HERO_NE = "im_hero_17"
HEROES = ("im_hero_14", "im_hero_17", "im_hero_24", "im_hero_27")
# The in-window menu: the symbol, the open panel, and the fourth row ("View manual").
MENU_SYMBOL = (18, 16)
MENU_PANEL = (0, 0, 256, 704)
MANUAL_ROW = (60, 32 * 4 + 16)


def centre_of(rect):
    return rect[0] + rect[2] // 2, rect[1] + rect[3] // 2


class Program(harness.Program):
    """The program with its main window remembered, which the checks drive and read."""

    def __init__(self, brelko, settings):
        super().__init__(brelko, settings)
        self.window = None

    def start(self, fullscreen):
        """Starts with sound off and the splash skipped; returns once the main window holds the keyboard."""
        self.settings.returning_user(fullscreen)
        super().start()
        self.window = self.main_window()
        self.focus_main()
        # Let the first frames reach the screen.
        time.sleep(1)

    def focus_main(self):
        wait_for("the main window does not hold the keyboard", lambda: focused_window() == self.window)


class Face:
    """The device's picture on the screen, read in the device's own coordinates."""

    def __init__(self, screen, device, program):
        self.screen = screen
        self.device = device
        self.program = program

    def origin(self):
        return window_geometry(self.program.window)[:2]

    def frame(self):
        left, top = self.origin()
        return self.screen.grab(left, top, *DEVICE_SIZE)

    def point(self, image, down=0.5):
        """A screen point across the middle of an image, that far down it (the middle by default)."""
        left, top = self.origin()
        x = centre_of(self.device.layout[image])[0]
        y = self.device.layout[image][1] + int(self.device.layout[image][3] * down)
        return left + x, top + y

    def same(self, before, after, image):
        return before.same_as(after, self.device.layout[image])

    def hero_at(self, image):
        dark = self.device.dark_segments(self.frame())
        return image not in dark and all(hero in dark for hero in HEROES if hero != image)


# Bits of the frame hints a window asks of a window manager. In both fields bit 0 means "all but the
# bits given".
ALL_BUT = 0x01
CLOSE_FUNCTION = 0x20
TITLE_DECORATION = 0x08


def frame_hints(window):
    """(has a title bar, may be closed by the window manager, stays on top), as the window asks."""
    out = subprocess.run(["xprop", "-id", window, "_MOTIF_WM_HINTS", "_NET_WM_STATE"], capture_output=True,
                         text=True).stdout
    match = re.search(r"_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (.*)", out)
    flags, functions, decorations = ([int(v, 16) for v in match.group(1).split(",")] if match else [0, 0, 0])[:3]

    def has(field, present, bit):
        # A field its flag leaves out grants everything.
        if not flags & present:
            return True
        return bool(field & bit) != bool(field & ALL_BUT)

    return has(decorations, 2, TITLE_DECORATION), has(functions, 1, CLOSE_FUNCTION), "_NET_WM_STATE_ABOVE" in out


def check_frame(window, name, expected):
    """Compares the frame hints with the expected ones; None in expected is not checked."""
    seen = frame_hints(window)
    if any(want is not None and want != got for want, got in zip(expected, seen)):
        fail("the %s asks for (title bar, close box, on top) = %s, not %s" % (name, seen, expected))


def check_side_window(window, name, size, hints):
    """A side window just opened: centred on the screen, with the frame hints expected (see check_frame),
    holding the keyboard. Returns its geometry."""
    geometry = window_geometry(window)
    if geometry != centred(size):
        fail("the %s is at %s, not centred at %s" % (name, geometry, centred(size)))
    check_frame(window, name, hints)
    wait_for("the %s did not take the keyboard" % name, lambda: focused_window() == window)
    return geometry


def new_window(before, what):
    """The one window that became visible since the set before was taken."""
    def appeared():
        fresh = [w for w in visible_windows() if w not in before]
        return fresh[0] if len(fresh) == 1 else None
    return wait_for(what, appeared)


def drag(start, step):
    """The left button pressed at a screen point, moved by five steps and released."""
    xdotool("mousemove", *map(str, start))
    time.sleep(0.2)
    xdotool("mousedown", "1")
    for _ in range(5):
        xdotool("mousemove_relative", "--", *map(str, step))
        time.sleep(0.1)
    xdotool("mouseup", "1")


def wait_gone(window, what):
    wait_for(what, lambda: window not in visible_windows())


def tooltip_width(face, shots=None):
    """Hovers the NE button until its tooltip shows; returns the tooltip's width, then moves away and
    waits for the tooltip to go."""
    xdotool("mousemove", "5", "5")
    time.sleep(0.3)
    before = visible_windows()
    x, y = face.point(NE_PRESSED)
    xdotool("mousemove", str(x), str(y))
    xdotool("mousemove", str(x + 2), str(y + 1))
    tip = new_window(before, "no tooltip over the NE button")
    width = window_geometry(tip)[2]
    if shots:
        time.sleep(0.3)
        shoot(shots, "ne-tooltip.png")
    xdotool("mousemove", "5", "5")
    wait_gone(tip, "the NE tooltip stayed after the pointer left")
    return width


def context_menu(program, face, shots):
    print("context menu: opens at the pointer, Escape closes it and not the program")
    # Near the LCD's top, so the whole menu fits below the pointer on the screen.
    x, y = face.point(LCD, 0.1)
    before = visible_windows()
    xdotool("mousemove", str(x), str(y), "click", "3")
    menu = new_window(before, "no menu appeared on a right click")
    left, top, width, height = window_geometry(menu)
    if not (0 <= left - x <= 4 and 0 <= top - y <= 4):
        fail("the menu opened at %d,%d, not at the pointer %d,%d" % (left, top, x, y))
    if width < 100 or height < 100:
        fail("the menu is only %dx%d" % (width, height))
    # The menu has painted once its area shows more than the white root beneath it.
    wait_for("the menu shows nothing", lambda: face.screen.grab(left, top, width, height).darkness(
        (0, 0, width, height)) > 5)
    time.sleep(0.3)
    shoot(shots, "context-menu.png")
    xdotool("key", "Escape")
    wait_gone(menu, "Escape did not close the menu")
    settle()
    if not program.alive() or program.window not in visible_windows(MAIN_TITLE):
        fail("Escape on the menu ended the program")


def open_key_dialog(face):
    """Right click, then the menu's keyboard: Down past About, the two texts, the manual and the
    configuration file onto "Key settings", and Enter."""
    x, y = face.point(LCD)
    before = visible_windows()
    xdotool("mousemove", str(x), str(y), "click", "3")
    menu = new_window(before, "no menu appeared on a right click")
    for _ in range(6):
        xdotool("key", "Down")
    xdotool("key", "Return")
    wait_gone(menu, "the menu stayed after its Key settings row was chosen")
    return wait_window("the key settings dialog did not appear", KEYS_TITLE)


def key_dialog(program, face, shots):
    print("key settings: centred, the main window deaf meanwhile, Space for NE")
    old_tip = tooltip_width(face)
    dialog = open_key_dialog(face)
    check_side_window(dialog, "key dialog", KEYS_SIZE, (True, False, False))
    time.sleep(0.3)
    shoot(shots, "key-dialog.png")

    # The main window takes the keyboard back from the desktop, yet neither a bound key, a menu
    # shortcut, Escape, nor a click on Game A has any effect.
    lcd = face.frame()
    xdotool("windowfocus", "--sync", program.window)
    for key in ("3", "1", "F4", "F1", "Escape"):
        xdotool("key", key)
    xdotool("mousemove", *map(str, face.point(GAME_A)), "click", "1")
    settle()
    after = face.frame()
    if not program.alive():
        fail("a key sent to the main window ended the program behind the key dialog")
    if not face.same(lcd, after, LCD) or not face.same(lcd, after, GAME_A):
        fail("the main window took input behind the key dialog")
    if visible_windows(MANUAL_TITLE) or visible_windows(ABOUT_TITLE) or not visible_windows(KEYS_TITLE):
        fail("a shortcut of the main window ran behind the key dialog")

    # Back on the dialog, whose activation puts the focus on the Game A list: Tab four times reaches
    # the NE list, End selects its last entry, "<SPACEBAR>", and Enter accepts.
    xdotool("windowfocus", "--sync", dialog)
    time.sleep(0.3)
    for _ in range(4):
        xdotool("key", "Tab")
    xdotool("key", "End")
    time.sleep(0.3)
    xdotool("key", "Return")
    wait_gone(dialog, "Enter did not close the key dialog")
    if program.settings.value("Key5") != "40":
        fail("Key5 is %s after choosing the space bar for NE, not 40" % program.settings.value("Key5"))
    others = [program.settings.value("Key%d" % n) for n in (1, 2, 3, 4, 6, 7)]
    if others != ["2", "3", "4", "27", "11", "22"]:
        fail("the other bindings changed to %s" % others)

    print("Space drives NE; P no longer does")
    # Without a window manager the keyboard falls to the root window when a dialog goes; a desktop
    # would hand it back to the main window, as is done here.
    xdotool("windowfocus", "--sync", program.window)
    released = face.frame()
    xdotool("keydown", "p")
    settle()
    if not face.same(released, face.frame(), NE_PRESSED):
        fail("the old NE key P still presses NE")
    xdotool("keyup", "p")
    xdotool("keydown", "space")
    wait_for("Space does not show the NE button pressed",
             lambda: not face.same(released, face.frame(), NE_PRESSED), 3)
    xdotool("keyup", "space")
    wait_for("releasing Space leaves NE pressed", lambda: face.same(released, face.frame(), NE_PRESSED), 3)
    new_tip = tooltip_width(face, shots)
    if new_tip <= old_tip:
        fail("the NE tooltip is %d pixels wide with the space bar, not wider than the %d it had with P"
             % (new_tip, old_tip))

    print("in Game A, Space moves the hero to NE")
    # From the all-segments display Game A leads to the clock; from there a hold past the ready
    # display's time and the release start the game, which shows the hero.
    xdotool("key", "1")
    time.sleep(0.3)
    xdotool("keydown", "1")
    time.sleep(2.5)
    xdotool("keyup", "1")
    wait_for("Game A did not start", lambda: any(face.hero_at(hero) for hero in HEROES), 3)
    xdotool("key", "q")
    wait_for("Q did not move the hero to NW", lambda: face.hero_at(HERO_NW), 3)
    xdotool("key", "space")
    wait_for("Space did not move the hero to NE", lambda: face.hero_at(HERO_NE), 3)


def layout_switch(program, face):
    print("F12 twice: the first layout, where it was dragged to, the game still on")
    # Dragged off the centre first, so that a window centred anew shows.
    drag(face.point(LCD), (8, 5))
    windowed = centred(DEVICE_SIZE)
    moved = (windowed[0] + 40, windowed[1] + 25) + DEVICE_SIZE
    wait_for("the drag did not move the window", lambda: window_geometry(program.window) == moved, 3)
    xdotool("key", "F12")
    # Each switch loads a skin, which takes seconds on a loaded machine.
    wait_for("F12 did not switch to full screen",
             lambda: window_geometry(program.window) == (0, 0) + SCREEN)
    xdotool("key", "F12")
    wait_for("the second F12 did not bring the window back where it was dragged to, %s" % (moved,),
             lambda: window_geometry(program.window) == moved)
    wait_for("the game lost its hero at NE across the two switches", lambda: face.hero_at(HERO_NE), 5)


def manual(program, screen, shots):
    print("manual: centred, pages turn on release, Left on page 1 does nothing")
    program.focus_main()
    xdotool("key", "F4")
    viewer = wait_window("F4 did not open the manual", MANUAL_TITLE)
    geometry = check_side_window(viewer, "manual", MANUAL_SIZE, (False, None, True))
    whole = (0, 0) + MANUAL_SIZE

    def frame():
        left, top, width, height = window_geometry(viewer)
        return screen.grab(left, top, width, height)

    wait_for("the manual shows no page", lambda: frame().darkness(whole) > 3)
    time.sleep(0.3)
    shoot(shots, "manual.png")
    page_1 = frame()
    if page_1.darkness(MANUAL_PREVIOUS) > 0.5 * page_1.darkness(MANUAL_NEXT):
        fail("page 1 shows a previous-page button")
    xdotool("keydown", "Left")
    settle()
    xdotool("keyup", "Left")
    settle()
    if not page_1.same_as(frame(), whole):
        fail("Left on page 1 changed the manual")

    xdotool("keydown", "Right")
    settle()
    held = frame()
    for rect in ((0, 0, MANUAL_SIZE[0], MANUAL_NEXT[1]), (0, 0, MANUAL_NEXT[0], MANUAL_SIZE[1])):
        if not page_1.same_as(held, rect):
            fail("the page turned on pressing Right, before the release")
    if page_1.same_as(held, MANUAL_NEXT):
        fail("holding Right does not show the next-page button pressed")
    xdotool("keyup", "Right")
    wait_for("releasing Right did not turn the page", lambda: not page_1.same_as(frame(), (0, 0, 300, 200)), 3)
    settle()
    page_2 = frame()
    if page_2.darkness(MANUAL_PREVIOUS) < 0.5 * page_2.darkness(MANUAL_NEXT):
        fail("page 2 shows no previous-page button")
    shoot(shots, "manual-page-2.png")

    print("manual: a drag moves it, the close button closes on release, reopening keeps page and place")
    left, top = geometry[:2]
    drag((left + 200, top + 130), (6, 4))
    moved = (left + 30, top + 20) + MANUAL_SIZE
    wait_for("dragging the page did not move the manual by the pointer's 30,20",
             lambda: window_geometry(viewer) == moved, 3)
    close_x, close_y = centre_of(MANUAL_CLOSE)
    xdotool("mousemove", str(moved[0] + close_x), str(moved[1] + close_y), "mousedown", "1")
    settle()
    if viewer not in visible_windows(MANUAL_TITLE):
        fail("the manual closed on pressing its close button, before the release")
    xdotool("mouseup", "1")
    wait_gone(viewer, "releasing the close button did not close the manual")

    xdotool("windowfocus", "--sync", program.window)
    xdotool("key", "F4")
    wait_for("F4 did not reopen the manual", lambda: viewer in visible_windows(MANUAL_TITLE))
    if window_geometry(viewer) != moved:
        fail("the manual reopened at %s, not where it was left at %s" % (window_geometry(viewer), moved))
    wait_for("the manual reopened on another page than page 2", lambda: frame().same_as(page_2, whole), 3)
    wait_for("the reopened manual did not take the keyboard", lambda: focused_window() == viewer)
    xdotool("key", "Escape")
    wait_gone(viewer, "Escape did not close the manual")
    if not program.alive():
        fail("Escape on the manual ended the program")


def about(program, shots):
    print("about: F1 opens it centred, Escape closes it")
    xdotool("windowfocus", "--sync", program.window)
    xdotool("key", "F1")
    dialog = wait_window("F1 did not open the about dialog", ABOUT_TITLE)
    check_side_window(dialog, "about dialog", ABOUT_SIZE, (True, True, True))
    time.sleep(0.5)
    shoot(shots, "about.png")
    xdotool("key", "Escape")
    wait_gone(dialog, "Escape did not close the about dialog")
    settle()
    if not program.alive():
        fail("Escape on the about dialog ended the program")


def escape_ends(program):
    print("Escape in the main window ends the program at once")
    xdotool("windowfocus", "--sync", program.window)
    xdotool("key", "Escape")
    code = program.wait_exit("Escape in the main window did not end the program", 3)
    if code != 0:
        fail("the program ended with code %d on Escape" % code)


def game_menu(screen, shots):
    print("full screen: the menu symbol opens the panel, its View manual row opens the manual")
    before = screen.grab(*MENU_PANEL)
    body = (40, 40, 200, 400)
    xdotool("mousemove", *map(str, MENU_SYMBOL), "click", "1")
    wait_for("a click on the menu symbol did not darken the panel at 0,0 256x480",
             lambda: screen.grab(*MENU_PANEL).darkness(body) > before.darkness(body) + 20, 5)
    below = screen.grab(0, MENU_PANEL[3], 256, 40)
    beside = screen.grab(MENU_PANEL[2], 0, 40, MENU_PANEL[3])
    time.sleep(0.3)
    if not below.same_as(screen.grab(0, MENU_PANEL[3], 256, 40), (0, 0, 256, 40)) or not beside.same_as(
            screen.grab(MENU_PANEL[2], 0, 40, MENU_PANEL[3]), (0, 0, 40, MENU_PANEL[3])):
        fail("the screen changes around the panel")
    shoot(shots, "game-menu.png")
    xdotool("mousemove", *map(str, MANUAL_ROW), "click", "1")
    viewer = wait_window("the View manual row did not open the manual", MANUAL_TITLE)
    wait_for("the panel stayed open after its row was clicked",
             lambda: screen.grab(*MENU_PANEL).same_as(before, (0, 40, 256, MENU_PANEL[3] - 40)), 5)
    if window_geometry(viewer) != centred(MANUAL_SIZE):
        fail("the manual is at %s, not centred" % (window_geometry(viewer),))
    shoot(shots, "game-menu-manual.png")


def main():
    with session() as run:
        program = run.track(Program(run.brelko, Settings(run.work)))
        screen = Screen()
        device = Device(run.work, os.path.dirname(run.brelko))
        face = Face(screen, device, program)
        program.start(fullscreen=0)
        if window_geometry(program.window) != centred(DEVICE_SIZE):
            fail("the windowed device is at %s, not centred" % (window_geometry(program.window),))
        context_menu(program, face, run.shots)
        key_dialog(program, face, run.shots)
        layout_switch(program, face)
        manual(program, screen, run.shots)
        about(program, run.shots)
        escape_ends(program)
        program.start(fullscreen=1)
        game_menu(screen, run.shots)


if __name__ == "__main__":
    main()
