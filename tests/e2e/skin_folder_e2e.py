#!/usr/bin/env python3
"""--skin DIR on the real program under Xvfb: a mistyped folder costs the player nothing.

Checks: a folder that does not exist (an empty name too, given as --skin "" or --skin=), a file, and a
folder without Config.ini each print one line "brelko: DIR: ..." on standard error naming the folder (a
line break in it written as \\n, an empty name as "") and what is missing, show the Config.ini box and end
with status 1, with the settings file byte for byte as before (an absent one stays absent); a folder whose
Config.ini yields no picture (binary bytes, windowed; a skin without its pictures, full screen) shows the
same box without a line on standard error and ends, the device never showing and the settings file keeping
its bytes; a skin that brings only its pictures (no Sound/ folder, or no Sound/Gameover.wav) plays on the
program's own samples: the device comes up and no error box shows, and the settings file keeps its bytes.
A skin folder whose name is Latin-1 bytes (not UTF-8) loads like any other, and so does a copy of the
program whose own folder has such a name.

Usage: skin_folder_e2e.py <path to brelko> [folder for screenshots]
"""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import MAIN_TITLE, Program, Settings, fail, session, settle, shoot, visible_windows, wait_for, \
    wait_window, xdotool  # noqa: E402

# A returning user with sound on, every key already stored: a start that goes well writes nothing.
RETURNING = "[General]\nFullscreenMode=0\nKey1=2\nKey2=3\nKey3=4\nKey4=27\nKey5=26\nKey6=11\nKey7=22\n" \
            "SoundMode=0\nSplashScreen=0\n"


class SkinProgram(Program):
    """The program from its own folder with --skin DIR, its standard error kept apart."""

    def __init__(self, brelko, settings, skin, errors, arguments=None):
        super().__init__(brelko, settings)
        self.arguments = arguments if arguments is not None else ["--skin", skin]
        self.errors = errors

    def start(self):
        with open(self.errors, "wb") as errors:
            self.process = subprocess.Popen([self.brelko] + self.arguments, cwd=os.path.dirname(self.brelko),
                                            env=self.environment(), stdout=subprocess.DEVNULL, stderr=errors)

    def error_lines(self):
        with open(self.errors, errors="replace") as errors:
            return [line for line in errors.read().splitlines() if line.startswith("brelko:")]

    def box_or_end(self, name):
        """The first visible window, if any; a run that ended without one fails at once with its output."""
        if not self.alive():
            with open(self.errors, errors="replace") as errors:
                fail("the run for --skin %s ended with status %s before any window showed; it printed:\n%s"
                     % (name, self.process.returncode, errors.read()[-4000:]))
        return (visible_windows(".") or [None])[0]


def ends_at_the_box(run, settings, name, skin, stored, shot, arguments=None):
    """Starts the program on the folder: the Config.ini box shows alone, holds the keyboard, and Return ends
    the run without the device ever showing, the settings file as it was. Returns the program and its exit
    status."""
    print("--skin %s" % name)
    settings.clear()
    if stored is not None:
        settings.write(stored)
    before = settings.snapshot()
    program = run.track(SkinProgram(run.brelko, settings, skin, os.path.join(run.work, name + ".err"), arguments))
    program.start()
    box = wait_for("no error box for --skin %s" % name, lambda: program.box_or_end(name))
    if visible_windows(MAIN_TITLE):
        fail("the device showed for --skin %s" % name)
    shoot(run.shots, shot)
    wait_for("the box does not hold the keyboard", lambda: harness.focused_window() == box)
    xdotool("key", "Return")
    deadline = time.time() + harness.WAIT
    while program.alive() and time.time() < deadline:
        if visible_windows(MAIN_TITLE):
            fail("the device showed after the box for --skin %s" % name)
        time.sleep(0.05)
    code = program.wait_exit("the run did not end after the box for --skin %s" % name)
    if settings.snapshot() != before:
        fail("--skin %s changed the settings file: %r became %r" % (name, before, settings.snapshot()))
    return program, code


def refused(run, settings, name, skin, missing, stored, shown=None, arguments=None):
    program, code = ends_at_the_box(run, settings, name, skin, stored, "refused-%s.png" % name, arguments)
    if code != 1:
        fail("--skin %s ended with status %d, not 1" % (name, code))
    lines = program.error_lines()
    if lines != ["brelko: %s: %s" % (skin if shown is None else shown, missing)]:
        fail("--skin %s printed %r" % (name, lines))


def no_picture(run, settings, name, skin, stored):
    """A folder the program takes, whose Config.ini yields no picture: the box all the same."""
    program, _ = ends_at_the_box(run, settings, name, skin, stored, "no-picture-%s.png" % name)
    lines = program.error_lines()
    if lines:
        fail("--skin %s, a folder with its Config.ini, printed %r" % (name, lines))


def plays_on_own_samples(run, settings, name, skin):
    print("--skin with %s" % name)
    settings.clear()
    settings.write(RETURNING)
    before = settings.snapshot()
    program = run.track(SkinProgram(run.brelko, settings, skin, os.path.join(run.work, name + ".err")))
    program.start()
    wait_window("the device did not come up for a skin with %s" % name, MAIN_TITLE)
    settle()
    others = [window for window in visible_windows(".") if window not in visible_windows(MAIN_TITLE)]
    if others or not program.alive():
        fail("a skin with %s: an error box or an ended run" % name)
    shoot(run.shots, "own-samples-%s.png" % name.replace(" ", "-"))
    program.stop()
    if settings.snapshot() != before:
        fail("a skin with %s changed the settings file: %r became %r" % (name, before, settings.snapshot()))


def plays(run, settings, name, command, cwd):
    """The program started by that command comes up with the device and no error box."""
    print(name)
    settings.clear()
    settings.write(RETURNING)
    program = run.track(Program(run.brelko, settings))
    program.process = subprocess.Popen(command, cwd=cwd, env=program.environment(), stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
    wait_window("the device did not come up: %s" % name, MAIN_TITLE)
    settle()
    if [window for window in visible_windows(".") if window not in visible_windows(MAIN_TITLE)]:
        fail("%s: an error box" % name)
    shoot(run.shots, "%s.png" % name.replace(" ", "-"))
    program.stop()


def latin1_folders(run, settings):
    data = os.path.dirname(run.brelko)
    skin = os.path.join(os.fsencode(run.work), b"caf\xe9-skin")
    shutil.copytree(os.fsencode(data), skin)
    plays(run, settings, "latin1 skin folder", [os.fsencode(run.brelko), b"--skin", skin], data)
    program_copy = os.path.join(os.fsencode(run.work), b"caf\xe9-program")
    shutil.copytree(os.fsencode(data), program_copy)
    plays(run, settings, "latin1 program folder", [os.path.join(program_copy, b"brelko")], os.fsencode(run.work))


def skin_without(run, without):
    """A copy of the program's skin without the named part of it."""
    data = os.path.dirname(run.brelko)
    copy = os.path.join(run.work, "skin-" + without.replace("/", "-"))
    os.makedirs(copy)
    for name in ("Config.ini", "Graphics", "Sound"):
        source = os.path.join(data, name)
        (shutil.copytree if os.path.isdir(source) else shutil.copy)(source, os.path.join(copy, name))
    target = os.path.join(copy, without)
    (shutil.rmtree if os.path.isdir(target) else os.remove)(target)
    return copy


def main():
    with session(white_root=True) as run:
        settings = Settings(run.work)
        a_file = os.path.join(run.work, "a-file")
        with open(a_file, "w") as f:
            f.write("not a folder\n")
        empty = os.path.join(run.work, "empty")
        os.makedirs(empty)
        refused(run, settings, "missing", os.path.join(run.work, "no-such-folder"), "no such folder", RETURNING)
        refused(run, settings, "missing-first-start", os.path.join(run.work, "no-such-folder"), "no such folder",
                None)
        refused(run, settings, "empty", "", "no such folder", RETURNING, shown='""')
        refused(run, settings, "empty-after-equals", "", "no such folder", RETURNING, shown='""',
                arguments=["--skin="])
        broken = os.path.join(run.work, "line\nbreak")
        refused(run, settings, "line-break", broken, "no such folder", RETURNING, shown=broken.replace("\n", "\\n"))
        refused(run, settings, "file", a_file, "not a folder", RETURNING)
        refused(run, settings, "no-config", empty, "no Config.ini in it", RETURNING)
        garbage = os.path.join(run.work, "garbage")
        os.makedirs(garbage)
        with open(os.path.join(garbage, "Config.ini"), "wb") as config:
            config.write(b"\x89PNG\r\n\x1a\n" + bytes(range(256)) * 16)
        no_picture(run, settings, "garbage", garbage, RETURNING)
        no_picture(run, settings, "no-skin-pictures", skin_without(run, "Graphics/Skin"),
                   RETURNING.replace("FullscreenMode=0", "FullscreenMode=1"))
        plays_on_own_samples(run, settings, "no Sound folder", skin_without(run, "Sound"))
        plays_on_own_samples(run, settings, "no Gameover.wav", skin_without(run, "Sound/Gameover.wav"))
        latin1_folders(run, settings)


if __name__ == "__main__":
    main()
