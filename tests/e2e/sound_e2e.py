#!/usr/bin/env python3
"""The program's sound through a throw-away PulseAudio server under Xvfb, with "Desktop sound server"
chosen and the splash switched off.

Checks: the stream names the program, its stream, the role of a game and the program's icon; the
device lets go of the server a few seconds after the last sound; a sample played after Ctrl+M is silent
on the server's monitor and one played after a second Ctrl+M is heard; "(no sound)" and then "Desktop
sound server" chosen from the context menu's Sound > Output submenu are stored and close and reopen the
stream; with the server unreachable an error box names the output and the game goes on silent.

Usage: sound_e2e.py <path to brelko> [folder for screenshots]
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (MAIN_TITLE, SCREEN, Program, Settings, fail, focused_window, session, settle, shoot,  # noqa: E402
                     steady, visible_windows, wait_for, xdotool)
from screen import Screen, window_geometry  # noqa: E402
from sound_server import sound_server  # noqa: E402

EXPECTED_STREAM = {
    "application.name": "Brelko",
    "media.name": "Game sounds",
    "media.role": "game",
    "application.icon_name": "org.orvantis.Brelko",
}
BOX_TITLE = r"^Brelko$"
# Longer than the device's idle time (3 s after the last sound) and the ready mode's Start sample.
LETS_GO = 8


def brelko_streams(server):
    return [stream for stream in server.sink_inputs() if stream.get("application.name") == "Brelko"]


def choose_output(program, window, presses):
    """Right click on the handheld, then the menu's keyboard: Down from the top onto Sound, the twelfth
    item (About, the two texts, the manual, the configuration file, the key settings, the reset, full
    screen, Size, Display and the splash come first), into it, Down twice onto Output, into it, Down as often as
    given, and Enter. Each menu is waited for before its keys."""
    left, top, width, height = window_geometry(window)
    before = windows = len(visible_windows())
    xdotool("mousemove", str(left + width // 2), str(top + height // 2), "click", "3")
    for keys in (["Down"] * 12 + ["Right"], ["Down", "Down", "Right"], ["Down"] * presses + ["Return"]):
        wait_for("a menu did not open", lambda: len(visible_windows()) > windows)
        windows = len(visible_windows())
        time.sleep(0.4)
        for key in keys:
            xdotool("key", key)
            time.sleep(0.2)
    wait_for("the menus stayed open", lambda: len(visible_windows()) <= before)
    settle()
    if not program.alive():
        fail("choosing an output ended the program")


def stream_and_idle(server):
    print("the stream names the program, its role and its icon, and goes once nothing sounds")
    streams = wait_for("no stream of the program reached the server", lambda: brelko_streams(server), 10)
    for key, value in EXPECTED_STREAM.items():
        if streams[0].get(key) != value:
            fail("the stream's %s is %r, not %r" % (key, streams[0].get(key), value))
    wait_for("the stream stayed while nothing sounded", lambda: not brelko_streams(server), LETS_GO)


def mute(server):
    print("Ctrl+M: a sample played while muted is silent, one played after unmuting is heard")
    xdotool("key", "ctrl+m")
    settle()
    with server.recording() as muted:
        xdotool("key", "1")
        time.sleep(1.5)
    if muted[0] != 0:
        fail("a sample played while muted reached the server at level %d" % muted[0])
    if brelko_streams(server):
        fail("a muted play woke the device")
    xdotool("key", "ctrl+m")
    settle()
    with server.recording() as heard:
        xdotool("key", "2")
        time.sleep(1.5)
    if heard[0] < 1000:
        fail("the sample played after unmuting peaked at only %d" % heard[0])


def switch_output(program, settings, server, window, shots):
    print("the output switched from the menu: (no sound), then the desktop sound server")
    choose_output(program, window, 2)
    if settings.value("SoundMode") != "2":
        fail("choosing (no sound) stored SoundMode=%s" % settings.value("SoundMode"))
    with server.recording() as silent:
        xdotool("key", "3")
        xdotool("key", "1")
        time.sleep(1.5)
    if silent[0] != 0 or brelko_streams(server):
        fail("with (no sound) the program still sounds")
    choose_output(program, window, 0)
    if settings.value("SoundMode") != "0":
        fail("choosing the desktop sound server stored SoundMode=%s" % settings.value("SoundMode"))
    wait_for("the reopened output made no stream", lambda: brelko_streams(server), 5)
    shoot(shots, "sound-reopened.png")


def running(program, when):
    """Fails the run, naming the status the program ended with, once it has ended; None while it runs."""
    if not program.alive():
        fail("the program ended %s, with status %d" % (when, program.process.returncode))


def bare_screen(screen):
    """The whole screen once it shows the root alone: the X server has taken the last program's windows
    away."""
    frame = screen.grab(0, 0, *SCREEN)
    return frame if frame.uniform() else None


def drawn(program, screen, bare, area, what, when):
    """Waits until the program has drawn an area of the screen that was `bare` before it started, failing as
    soon as the program ends."""

    def frame():
        running(program, when)
        return screen.grab(*area)

    steady(frame, what, unlike=bare.part(area))


def unreachable_server(run, settings, shots):
    print("an unreachable server: a box names the output, the game goes on without sound")
    settings.write("[General]\nSoundMode=0\nSplashScreen=0\nFullscreenMode=0\n")
    screen = Screen()
    bare = wait_for("the last program's windows stayed on the screen", lambda: bare_screen(screen), 5)
    program = run.track(Program(run.brelko, settings, {"PULSE_SERVER": "unix:/nonexistent",
                                                       "XDG_RUNTIME_DIR": run.work}))
    program.start()
    # The box carries the program's name as its title; it comes once the handheld's first frame is out,
    # and keys reach it once it is drawn and has the keyboard.
    up = "while its box was up, before any key"
    box = wait_for("no box named the output that could not be opened",
                   lambda: running(program, "with no box seen") or (visible_windows(BOX_TITLE) or [None])[0])
    drawn(program, screen, bare, window_geometry(box), "the box was not drawn", up)
    handheld = wait_for("the handheld was not on the screen beside the box",
                        lambda: running(program, up) or (visible_windows(MAIN_TITLE) or [None])[0], 5)
    # The box lies over the middle of the handheld, which shows above it.
    left, top, width, _ = window_geometry(handheld)
    drawn(program, screen, bare, (left, top, width, window_geometry(box)[1] - top),
          "the handheld was not drawn above the box", up)
    wait_for("the box did not take the keyboard", lambda: running(program, up) or focused_window() == box, 5)
    shoot(shots, "sound-unreachable.png")
    xdotool("key", "Return")
    wait_for("the box stayed after Enter",
             lambda: running(program, "as its box went") or not visible_windows(BOX_TITLE), 5)
    settle()
    running(program, "after the box")
    if not visible_windows(MAIN_TITLE):
        fail("the handheld went with the box")
    if settings.value("SoundMode") != "0":
        fail("the unreachable output changed SoundMode to %s" % settings.value("SoundMode"))
    program.stop()


def main():
    with session() as run, sound_server() as server:
        settings = Settings(run.work)
        settings.clear()
        settings.write("[General]\nSoundMode=0\nSplashScreen=0\nFullscreenMode=0\n")
        program = run.track(Program(run.brelko, settings, server.environment))
        program.start()
        window = program.main_window()
        stream_and_idle(server)
        mute(server)
        switch_output(program, settings, server, window, run.shots)
        program.stop()
        unreachable_server(run, settings, run.shots)


if __name__ == "__main__":
    main()
