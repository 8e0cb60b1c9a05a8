#!/usr/bin/env python3
"""The program in German (LANGUAGE=de) on the real program under Xvfb at 1024 x 768, read as a screen
reader reads it (AT-SPI on a session bus of the run's own) and from the screen.

Checks: the splash dialog is titled and labelled in German; the context menu opened by the Menu key is
drawn with other texts than the English one opened the same way (both shot); Key settings, chosen in it
by the keyboard, opens the key settings dialog titled and labelled in German, the host layer's button
names and key names included; full screen, the in-window menu opened by the Menu key shows its rows in
German.

Usage: translations_e2e.py <path to brelko> [folder for screenshots] [--window-manager NAME]
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from accessibility_bus import AccessibilityBus  # noqa: E402
from harness import Settings, fail, session, shoot, visible_windows, wait_for, wait_window, xdotool  # noqa: E402
import menus_e2e  # noqa: E402
from menus_e2e import new_window, wait_gone  # noqa: E402
from screen import Screen, window_geometry  # noqa: E402

# What each window must hold, by AT-SPI role, in German.
SPLASH = ("Über dieses Spiel...", [("label", "Soundtreiber:"), ("check box", "Dieses Fenster beim Start anzeigen"),
                                   ("label", "Vom Brelko-Team * Erschienen am 24. Dezember 2026")])
KEYS = ("Tastenbelegung", [("label", "Hauptfunktionen"), ("label", "Spielsteuerung"),
                           ("label", "NW (oben links)"), ("label", "Namen anklicken, dann Taste drücken"),
                           ("push button", "- OK -"), ("push button", "Standard")])
KEYS_ENGLISH = "Key settings"
# Rows of the in-window menu, as they read once the check mark and the submenu arrow are set aside.
GAME_MENU_ROWS = ["Info...", "Anleitung anzeigen", "Tastenbelegung", "Ton", "Beenden"]
# Down presses from the opened context menu to Key settings: About, the two texts, the manual, the
# configuration file, then Key settings.
DOWNS_TO_KEY_SETTINGS = 6


class Program(menus_e2e.Program):
    def __init__(self, brelko, settings, language):
        super().__init__(brelko, settings)
        self.language = language


def window_of(tree, title):
    """The accessible objects inside the window of that title: (role, name) pairs."""
    for at, (depth, role, name) in enumerate(tree):
        if name == title and role in ("dialog", "frame", "filler", "window"):
            inside = []
            for child_depth, child_role, child_name in tree[at + 1:]:
                if child_depth <= depth:
                    break
                inside.append((child_role, child_name))
            return inside
    return None


def expect_window(bus, title, wanted):
    """Waits until the screen reader sees the window with every one of its wanted objects."""
    def complete():
        inside = window_of(bus.tree(), title)
        return inside is not None and all(item in inside for item in wanted)
    wait_for("the screen reader does not see %r with %s; it sees:\n%s" % (title, wanted, bus.tree()), complete)


def open_menu(shots, name):
    """The context menu opened by the Menu key: its window, and its picture shot and read."""
    before = visible_windows()
    xdotool("key", "Menu")
    menu = new_window(before, "no context menu appeared on the Menu key")
    time.sleep(0.5)
    shoot(shots, name)
    geometry = window_geometry(menu)
    return menu, geometry, Screen().grab(*geometry)


def english_menu(run, settings):
    print("in English: the context menu, for the German one to differ from")
    program = run.track(Program(run.brelko, settings, "en"))
    program.start(fullscreen=False)
    menu, geometry, picture = open_menu(run.shots, "menu-en.png")
    xdotool("key", "Escape")
    wait_gone(menu, "Escape left the English menu open")
    program.stop()
    return geometry, picture


def german_windowed(run, settings, bus, english):
    print("in German: the splash, the context menu and Key settings chosen in it by keys")
    settings.clear()
    settings.write("[General]\nSoundMode=2\nSplashScreen=1\nFullscreenMode=0\n")
    program = run.track(Program(run.brelko, settings, "de"))
    harness.Program.start(program)
    wait_window("no splash titled in German", r"^Über dieses Spiel\.\.\.$")
    expect_window(bus, *SPLASH)
    shoot(run.shots, "splash-de.png")
    xdotool("key", "Return")
    program.window = program.main_window()
    program.focus_main()
    time.sleep(1)

    menu, geometry, picture = open_menu(run.shots, "menu-de.png")
    english_geometry, english_picture = english
    if geometry[2:] == english_geometry[2:]:
        width, height = geometry[2:]
        if english_picture.changed(picture, (0, 0, width, height)) < width * height // 50:
            fail("the German context menu is drawn as the English one")
    for _ in range(DOWNS_TO_KEY_SETTINGS):
        xdotool("key", "Down")
    xdotool("key", "Return")
    wait_gone(menu, "the context menu stayed after Key settings was chosen")
    wait_window("no key settings dialog titled in German", r"^Tastenbelegung$")
    if visible_windows(r"^%s$" % KEYS_ENGLISH):
        fail("a window is titled in English: " + KEYS_ENGLISH)
    expect_window(bus, *KEYS)
    shoot(run.shots, "keys-de.png")
    program.stop()


def german_full_screen(run, settings, bus):
    print("in German, full screen: the in-window menu's rows")
    program = run.track(Program(run.brelko, settings, "de"))
    program.start(fullscreen=True)
    xdotool("key", "Menu")

    def rows():
        names = [name.replace("[V]", "").replace(">", "").strip() for _, role, name in bus.tree()
                 if role in ("label", "menu item")]
        return all(row in names for row in GAME_MENU_ROWS)
    wait_for("the in-window menu's rows are not all in German: %s" % bus.tree(), rows)
    shoot(run.shots, "game-menu-de.png")
    program.stop()


def main():
    with session() as run:
        bus = AccessibilityBus()
        try:
            settings = Settings(run.work)
            english = english_menu(run, settings)
            german_windowed(run, settings, bus, english)
            german_full_screen(run, settings, bus)
        finally:
            run.stop_programs()
            bus.stop()


if __name__ == "__main__":
    main()
