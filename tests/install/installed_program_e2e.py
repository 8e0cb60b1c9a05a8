#!/usr/bin/env python3
"""The program installed into a scratch prefix and used as a user would, away from the build.

Checks: `cmake --install` lays out the executable, its data folder, the desktop entry, the icon in five
sizes, the metainfo and the manual page below the prefix, and the desktop entry and metainfo pass their
validators; without any display, --help and --version answer on standard output and an unknown option
fails with one line and the usage on standard error; started by its full path from an unrelated folder,
windowed with sound on (SDL's dummy driver) and Qt's own -display option, the installed program shows the
device centred with every segment lit and no error box; --skin with a copy whose names on the disk are in
another case than its Config.ini says loads that skin in full; --skin with a folder without Config.ini
shows the error box and ends.

Usage: installed_program_e2e.py <path to the built brelko> [folder for screenshots] [--window-manager NAME]
Environment: BRELKO_BUILD_DIR (the build folder to install from), BRELKO_VERSION, BRELKO_DESKTOP_ID.
"""

import os
import shutil
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import (MAIN_TITLE, Settings, centred, fail, focused_window, session, shoot, visible_windows,  # noqa: E402
                     wait_for, xdotool)
import harness  # noqa: E402
from screen import Screen, window_geometry  # noqa: E402
from splash_e2e import Device  # noqa: E402

DESKTOP_ID = os.environ["BRELKO_DESKTOP_ID"]
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def run_quietly(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


def install(prefix):
    print("cmake --install into a scratch prefix")
    result = run_quietly(["cmake", "--install", os.environ["BRELKO_BUILD_DIR"], "--prefix", prefix])
    if result.returncode != 0:
        fail("cmake --install failed:\n" + result.stdout + result.stderr)
    for line in result.stdout.splitlines():
        if line.startswith(("-- Installing:", "-- Up-to-date:")):
            target = line.split(":", 1)[1].strip()
            if not target.startswith(prefix + os.sep):
                fail("the install wrote outside its prefix: " + target)
    data = os.path.join(prefix, "share", "brelko")
    expected = [os.path.join(prefix, "bin", "brelko"),
                os.path.join(prefix, "share", "applications", DESKTOP_ID + ".desktop"),
                os.path.join(prefix, "share", "metainfo", DESKTOP_ID + ".metainfo.xml"),
                os.path.join(prefix, "share", "man", "man6", "brelko.6")]
    expected += [os.path.join(data, name) for name in ("Config.ini", "Readme.txt", "Whatsnew.txt")]
    expected += [os.path.join(data, "Sound", name + ".wav")
                 for name in ("Gameover", "Got", "Miss", "Start", "Moveup", "Movedown")]
    expected += [os.path.join(data, "Graphics", "Manual", "%d.bmp" % page) for page in range(1, 9)]
    # Every picture also at the higher densities, the manual's pages as PNG.
    expected += [os.path.join(data, "Graphics", folder, "%s@%dx.%s" % (name, density, extension))
                 for density in (2, 3, 4)
                 for folder, name, extension in (("Skin", "im_background", "png"), ("Skin", "im_item_11", "png"),
                                                 ("Backdrops", "desk", "jpg"), ("Backdrops", "logo", "png"),
                                                 ("Manual", "8", "png"))]
    expected += [os.path.join(data, "translations", "brelko_%s.qm" % language) for language in ("de", "fr", "es")]
    for path in expected:
        if not os.path.isfile(path):
            fail("not installed: " + os.path.relpath(path, prefix))
    if not os.access(expected[0], os.X_OK):
        fail("the installed program is not executable")
    if len(os.listdir(os.path.join(data, "Graphics", "Skin"))) < 60:
        fail("the skin's pictures are not installed")
    # Each size also at twice the density, in the theme's SIZExSIZE@2 folder.
    for size in ICON_SIZES:
        for scale in (1, 2):
            folder = "%dx%d" % (size, size) + ("@2" if scale == 2 else "")
            icon = os.path.join(prefix, "share", "icons", "hicolor", folder, "apps", DESKTOP_ID + ".png")
            if not os.path.isfile(icon):
                fail("no %s icon" % folder)
            with open(icon, "rb") as png:
                header = png.read(24)
            pixels = size * scale
            if header[:8] != b"\x89PNG\r\n\x1a\n" or struct.unpack(">II", header[16:24]) != (pixels, pixels):
                fail("the %s icon is not a %d x %d PNG" % (folder, pixels, pixels))
    svg = os.path.join(prefix, "share", "icons", "hicolor", "scalable", "apps", DESKTOP_ID + ".svg")
    if not os.path.isfile(svg) or not open(svg, encoding="utf-8").read().startswith("<svg "):
        fail("no scalable icon")
    return expected[0]


def validate(prefix):
    print("desktop-file-validate and appstreamcli validate")
    for command in (["desktop-file-validate", os.path.join(prefix, "share", "applications", DESKTOP_ID + ".desktop")],
                    ["appstreamcli", "validate", "--no-net",
                     os.path.join(prefix, "share", "metainfo", DESKTOP_ID + ".metainfo.xml")]):
        result = run_quietly(command)
        if result.returncode != 0:
            fail("%s failed:\n%s%s" % (command[0], result.stdout, result.stderr))
    manual = run_quietly(["man", "-l", "-P", "cat", os.path.join(prefix, "share", "man", "man6", "brelko.6")],
                         env=dict(os.environ, MANWIDTH="100"))
    for word in ("--skin", "--help", "--version", "Config.ini", "Brelko50.conf", "Esc"):
        if word not in manual.stdout:
            fail("the manual page does not name %s:\n%s%s" % (word, manual.stdout, manual.stderr))


def command_line(brelko, elsewhere):
    print("--help, --version and an unknown option without a display")
    env = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
    cases = [(["--help"], 0, "--skin"), (["-h"], 0, "--skin"),
             (["--version"], 0, "brelko %s\n" % os.environ["BRELKO_VERSION"]),
             (["-v"], 0, "brelko %s\n" % os.environ["BRELKO_VERSION"]),
             (["--bogus"], 2, None), (["--skin"], 2, None), (["stray"], 2, None)]
    for arguments, code, out in cases:
        result = run_quietly([brelko, *arguments], cwd=elsewhere, env=env, timeout=20)
        if result.returncode != code:
            fail("%s exited with %d, not %d:\n%s%s" % (arguments, result.returncode, code, result.stdout,
                                                        result.stderr))
        if out is not None:
            if out not in result.stdout or result.stderr:
                fail("%s printed %r on standard output and %r on standard error" % (arguments, result.stdout,
                                                                                 result.stderr))
        else:
            first = result.stderr.split("\n", 1)[0]
            if result.stdout or not first.startswith("brelko: ") or "Usage:" not in result.stderr:
                fail("%s did not print one line and the usage on standard error: %r %r" % (
                    arguments, result.stdout, result.stderr))


class Installed(harness.Program):
    """The installed program, started by its full path from an unrelated folder, with arguments of its
    own and the X display given with Qt's -display option instead of DISPLAY."""

    def __init__(self, brelko, settings, home, cwd, arguments=()):
        super().__init__(brelko, settings)
        self.home = home
        self.cwd = cwd
        self.arguments = list(arguments)

    def start(self):
        env = dict(os.environ, XDG_CONFIG_HOME=self.settings.home, SDL_AUDIODRIVER="dummy", HOME=self.home)
        display = env.pop("DISPLAY")
        with open(harness._program_log, "ab") as log:
            self.process = subprocess.Popen([self.brelko, "-display", display, *self.arguments], cwd=self.cwd,
                                            env=env, stdout=log, stderr=log)


def shows_device_lit(program, screen, device, shots, name):
    """The device alone on the screen, centred in its window, every segment lit, the program running."""
    window = program.main_window()
    seen = {}

    def up():
        seen["geometry"] = window_geometry(window)
        left, top = seen["geometry"][:2]
        seen["dark"] = device.dark_segments(screen.grab(left, top, *device.size))
        return seen["geometry"] == centred(device.size) and not seen["dark"]

    deadline = time.time() + harness.WAIT
    while not up():
        if time.time() > deadline:
            fail("the main window is at %s, not centred at %s, with segments %s not lit"
                 % (seen["geometry"], centred(device.size), seen["dark"]))
        time.sleep(0.1)
    time.sleep(1)
    others = [w for w in visible_windows(".") if w != window]
    if others or not program.alive():
        fail("an error box or another window showed beside the device: %s" % others)
    shoot(shots, name)


def other_case_copy(data, copy):
    """The data folder as a desktop whose names ignore case may leave it: folders in lower case and files
    in upper case, while its Config.ini still names "Graphics\\Skin\\im_item_11.png" and "Sound/Got.wav"."""
    shutil.copytree(data, copy)
    for folder, folders, files in os.walk(copy, topdown=False):
        for name in files:
            os.rename(os.path.join(folder, name), os.path.join(folder, name.upper()))
        for name in folders:
            os.rename(os.path.join(folder, name), os.path.join(folder, name.lower()))
    if not os.path.isfile(os.path.join(copy, "sound", "GAMEOVER.WAV")):
        fail("the copy in another case is not as meant")


def no_config_box(run, brelko, settings, home, elsewhere):
    print("--skin with a folder without Config.ini")
    empty = os.path.join(run.work, "empty-skin")
    os.makedirs(empty)
    # A first start: no sound driver chosen, whose missing samples would report a second box.
    settings.clear()
    program = run.track(Installed(brelko, settings, home, elsewhere, ["--skin", empty]))
    program.start()
    box = wait_for("no error box for a skin without Config.ini", lambda: (visible_windows(".") or [None])[0], 10)
    if visible_windows(MAIN_TITLE):
        fail("the device showed without Config.ini")
    shoot(run.shots, "no-config.png")
    wait_for("the error box does not hold the keyboard", lambda: focused_window() == box, 10)
    xdotool("key", "Return")
    code = program.wait_exit("the run did not end after the error box", 10)
    if code != 1:
        fail("the run ended with code %d after the error box, not 1" % code)


def main():
    with session(white_root=True) as run:
        prefix = os.path.join(run.work, "prefix")
        elsewhere = os.path.join(run.work, "elsewhere")
        home = os.path.join(run.work, "home")
        os.makedirs(elsewhere)
        os.makedirs(home)
        brelko = install(prefix)
        validate(prefix)
        command_line(brelko, elsewhere)

        data = os.path.join(prefix, "share", "brelko")
        device = Device(run.work, data)
        screen = Screen()
        settings = Settings(run.work)

        print("the installed program from another folder, windowed, with sound on")
        settings.clear()
        settings.write("[General]\nSoundMode=0\nSplashScreen=0\nFullscreenMode=0\n")
        program = run.track(Installed(brelko, settings, home, elsewhere))
        program.start()
        shows_device_lit(program, screen, device, run.shots, "installed.png")
        if settings.value("SoundMode") != "0":
            fail("the sound choice became %s" % settings.value("SoundMode"))
        program.stop()

        print("--skin with names in another case on the disk")
        copy = os.path.join(run.work, "Other Case Skin")
        other_case_copy(data, copy)
        program = run.track(Installed(brelko, settings, home, elsewhere, ["--skin", copy]))
        program.start()
        shows_device_lit(program, screen, device, run.shots, "other-case-skin.png")
        program.stop()

        no_config_box(run, brelko, settings, home, elsewhere)
        if os.listdir(elsewhere):
            fail("the program wrote into the folder it was started from: %s" % os.listdir(elsewhere))


if __name__ == "__main__":
    main()
