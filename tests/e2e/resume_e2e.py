#!/usr/bin/env python3
"""A game left at the end of a run and resumed at the next start, on the real program under Xvfb, driven
by real keys and read back from the screen and from the file the game is kept in.

Checks: Game A paused and left by Escape is kept beside the settings, for its owner alone; the next start
comes up as always (every segment lit) with the notice "Press Pause to resume the game you left" below
the LCD; Pause takes the game back paused, every segment as it was left to the pixel, the GAME A indicator
blinking, and a press of SE goes on; left again by Escape while it runs it is kept again, paused, and
resumed and left at once it is kept with the very same state, its blinking aside; a new game started at
the next start discards it, and SIGTERM mid-game (bare) or the window manager closing the window (under
one) keeps that one; a damaged file is removed and told once on standard error, with no notice; with
ResumeGames=0 nothing is kept.

Usage: resume_e2e.py <path to brelko> [folder for screenshots] [--window-manager NAME]
"""

import os
import stat
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import Settings, fail, session, shoot, wait_for, xdotool  # noqa: E402
from menus_e2e import LCD, Face, Program  # noqa: E402
from pause_e2e import GAME_A, check_paused, check_resumed_by_se, lit_segments, start_game_a  # noqa: E402
from screen import Screen  # noqa: E402
from splash_e2e import Device  # noqa: E402

# The kept game's file: a header of magic, format, version text, time and length (56 bytes), then the
# handheld's saved state, whose own magic, version and length (16 bytes) come before the mode; its pause
# flag follows the mode (4 bytes), the lanes (80), the score, items, phase, miss station and hero's place
# (24), the hero's readiness (1), the miss count and step and the high scores (16) and the held flags (7).
KEPT_MAGIC = b"BRELKOGM"
MODE_AT = 56 + 16
PAUSED_AT = MODE_AT + 4 + 80 + 24 + 1 + 16 + 7
MODE_GAME_A = 8
# What changes while a resumed game stands paused: in the header the time it was kept (8 bytes at 44); in
# the state the blink's timer left (8 bytes, ending its nine timers of 14 bytes, which follow the pause flag
# and the seven flags of buttons a resume took) and the lit flag of the GAME A indicator (the 18th of the
# LCD's images, which follow the timers); and both checksums.
KEPT_TIME = slice(44, 52)
TIMERS_AT = PAUSED_AT + 1 + 7
BLINK_LEFT = slice(TIMERS_AT + 8 * 14 + 6, TIMERS_AT + 9 * 14)
GAME_A_LIT = TIMERS_AT + 9 * 14 + 17
DAMAGED_LINE = "the game left at the last exit is not resumed: it is damaged; it is removed"
# Below the LCD, where the notices show: a band of the device's width.
NOTICE_BAND_HEIGHT = 40


class Run(Program):
    """The program started on the settings the last run left, or on fresh ones."""

    def start_again(self):
        harness.Program.start(self)
        self.window = self.main_window()
        self.focus_main()
        time.sleep(1)

    def kept_path(self):
        return os.path.join(os.path.dirname(self.settings.path), "Brelko50.game")

    def kept(self):
        path = self.kept_path()
        if not os.path.exists(path):
            return None
        with open(path, "rb") as kept:
            return kept.read()

    def leave_by_escape(self, what):
        xdotool("key", "Escape")
        code = self.wait_exit(what + ": Escape did not end the program")
        if code != 0:
            fail("%s: the program ended with status %d" % (what, code))


def notice_band(face):
    left, top, width, height = face.device.layout[LCD]
    return 0, top + height, face.device.size[0], min(NOTICE_BAND_HEIGHT, face.device.size[1] - top - height)


def lcd_same(face, before, after):
    """Every segment but the GAME A indicator shows the same pixels in both frames."""
    return [name for name in face.device.segments
            if name != GAME_A and not before.same_as(after, face.device.layout[name])]


def check_kept(program, what):
    kept = program.kept()
    if kept is None:
        fail(what + ": no game was kept in " + program.kept_path())
    mode = stat.S_IMODE(os.stat(program.kept_path()).st_mode)
    if mode != 0o600:
        fail("%s: the kept game's file has mode %o, not 600" % (what, mode))
    if not kept.startswith(KEPT_MAGIC) or len(kept) <= PAUSED_AT:
        fail(what + ": the kept file is not a kept game")
    if struct.unpack_from("<i", kept, MODE_AT)[0] != MODE_GAME_A or kept[PAUSED_AT] != 1:
        fail(what + ": the kept game is not Game A, paused")
    # A paused game's indicator blinks every 500 ms: the last of the timers, enabled and not paused.
    blink = struct.unpack_from("<iBB", kept, TIMERS_AT + 8 * 14)
    if blink != (500, 1, 0):
        fail("%s: the kept pause's blink reads %s, not (500, 1, 0)" % (what, blink))
    return kept


def standing_still(kept):
    """The kept file with what a paused game changes by standing zeroed."""
    state_end = 56 + struct.unpack_from("<I", kept, 52)[0]
    masked = bytearray(kept)
    for part in (KEPT_TIME, BLINK_LEFT, slice(GAME_A_LIT, GAME_A_LIT + 1), slice(state_end - 4, state_end),
                 slice(len(kept) - 4, len(kept))):
        masked[part] = bytes(part.stop - part.start)
    return bytes(masked)


def leave_paused(program, face, shots):
    print("Game A paused and left by Escape is kept")
    start_game_a(face)
    time.sleep(1.5)
    xdotool("key", "Pause")
    check_paused(face, "before leaving")
    left = face.frame()
    shoot(shots, "left.png")
    program.leave_by_escape("a paused game")
    check_kept(program, "a paused game left by Escape")
    return left


def resume(program, face, left, shots):
    print("the next start offers the game; Pause takes it back as it was left")
    program.start_again()
    offered = face.frame()
    if face.device.dark_segments(offered):
        fail("the next start does not show every segment lit: %s dark" % face.device.dark_segments(offered))
    shoot(shots, "offered.png")
    if program.kept() is None:
        fail("the start removed the kept game")
    xdotool("key", "Pause")
    held = check_paused(face, "resumed")
    shoot(shots, "resumed.png")
    different = lcd_same(face, left, face.frame())
    if different:
        fail("the resumed game's LCD differs from the one left: %s" % different)
    if program.kept() is not None:
        fail("the resumed game is still kept")
    check_resumed_by_se(face, held, "resumed")
    time.sleep(1)
    playing = face.frame()
    if offered.same_as(playing, notice_band(face)):
        fail("no notice showed below the LCD while the game was offered")
    print("left again by Escape while it runs, it is kept again, paused")
    program.leave_by_escape("a running game")
    kept = check_kept(program, "a running game left by Escape")
    print("resumed and left at once, the same state is kept again, to the byte")
    program.start_again()
    xdotool("key", "Pause")
    check_paused(face, "resumed again", seconds=1.1)
    program.leave_by_escape("a game resumed and left at once")
    again = check_kept(program, "a game resumed and left at once")
    if len(again) != len(kept) or standing_still(again) != standing_still(kept):
        differ = [at for at, (a, b) in enumerate(zip(standing_still(again), standing_still(kept))) if a != b]
        fail("the game resumed and left at once is not the one resumed: bytes %s differ" % differ[:20])
    return playing


def new_game_discards(program, face, playing, window_manager):
    print("a new game discards the kept one; %s keeps the new one"
          % ("the window manager closing the window" if window_manager else "SIGTERM"))
    program.start_again()
    xdotool("key", "1")
    time.sleep(0.3)
    if program.kept() is None:
        fail("the clock's display discarded the kept game")
    xdotool("key", "1")
    wait_for("Game A's ready display did not discard the kept game", lambda: program.kept() is None, 3)
    time.sleep(2.5)
    if not face.frame().same_as(playing, notice_band(face)):
        fail("a notice shows below the LCD after the new game started")
    before = lit_segments(face)
    wait_for("the new game does not run", lambda: lit_segments(face) != before, 4)
    if window_manager:
        # The window manager's own key for closing the active window: the program sees only the close.
        xdotool("key", "alt+F4")
        program.wait_exit("the window manager did not close the program")
        check_kept(program, "a game whose window the window manager closed")
    else:
        program.stop()
        check_kept(program, "a game ended by SIGTERM")


def damaged(program, face, playing):
    print("a damaged kept game is removed and told once, with no notice")
    kept = program.kept()
    with open(program.kept_path(), "wb") as cut:
        cut.write(kept[:-7])
    program.start_again()
    if program.kept() is not None:
        fail("the damaged kept game was not removed")
    time.sleep(0.5)
    if not face.frame().same_as(playing, notice_band(face)):
        fail("a notice shows below the LCD with no game to resume")
    xdotool("key", "Pause")
    time.sleep(0.3)
    if face.device.dark_segments(face.frame()):
        fail("Pause changed the display with no game to resume")
    program.leave_by_escape("no game")
    with open(harness._program_log, errors="replace") as log:
        told = log.read().count(DAMAGED_LINE)
    if told != 1:
        fail("the damaged kept game was told %d times on standard error, not once" % told)


def resume_games_off(program, face):
    print("with ResumeGames=0 nothing is kept")
    program.settings.returning_user(fullscreen=0)
    with open(program.settings.path, "a") as conf:
        conf.write("ResumeGames=0\n")
    program.start_again()
    start_game_a(face)
    program.leave_by_escape("ResumeGames=0")
    if program.kept() is not None:
        fail("a game was kept with ResumeGames=0")


def main():
    with session() as run:
        program = run.track(Run(run.brelko, Settings(run.work)))
        face = Face(Screen(), Device(run.work, os.path.dirname(run.brelko)), program)
        program.start(fullscreen=0)
        left = leave_paused(program, face, run.shots)
        playing = resume(program, face, left, run.shots)
        new_game_discards(program, face, playing, run.window_manager)
        damaged(program, face, playing)
        resume_games_off(program, face)


if __name__ == "__main__":
    main()
