"""Brelko's libretro core in Debian's RetroArch, on its own Xvfb with Mesa's software GL: the picture after
120 frames is the device with every segment lit; the Time button, pressed with a key of RetroArch's default
keyboard map, shows TIME 1 with the local time; a state saved over RetroArch's network command interface
in the middle of a game brings that game back when loaded. Skips (exit code 77) where RetroArch is not
installed.

Usage: retroarch_e2e.py CORE INFO_FOLDER SHOTS_FOLDER
"""

import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402  (the end-to-end runs' shared waiting and failing)

SKIPPED = 77


def fail(message, log=None):
    """Fails the run with RetroArch's output, when there is one, beside the message."""
    harness._program_log = log
    harness.fail(message)


def wait_for(what, condition, seconds=harness.WAIT, log=None):
    harness._program_log = log
    return harness.wait_for(what, condition, seconds)


class Picture:
    """An 8-bit RGB or RGBA PNG, not interlaced, as RetroArch and the skin generator write them."""

    def __init__(self, path):
        with open(path, "rb") as file:
            data = file.read()
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            fail("%s is no PNG" % path)
        at, idat = 8, b""
        while at < len(data):
            length, kind = struct.unpack(">I4s", data[at:at + 8])
            body = data[at + 8:at + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
                if depth != 8 or colour not in (2, 6) or interlace:
                    fail("%s: a PNG of a kind this test does not read" % path)
                self.channels = 3 if colour == 2 else 4
            elif kind == b"IDAT":
                idat += body
            at += 12 + length
        raw = zlib.decompress(idat)
        stride = self.width * self.channels
        rows, previous = [], bytearray(stride)
        for y in range(self.height):
            kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
            for i in range(stride):
                left = line[i - self.channels] if i >= self.channels else 0
                up = previous[i]
                corner = previous[i - self.channels] if i >= self.channels else 0
                if kind == 1:
                    line[i] = (line[i] + left) & 255
                elif kind == 2:
                    line[i] = (line[i] + up) & 255
                elif kind == 3:
                    line[i] = (line[i] + (left + up) // 2) & 255
                elif kind == 4:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
            rows.append(bytes(line))
            previous = line
        self.rows = rows

    def pixel(self, x, y):
        at = x * self.channels
        return tuple(self.rows[y][at:at + self.channels])

    def dark(self, x, y):
        """A lit LCD segment: a dark pixel (an unlit segment's ghost is pale)."""
        r, g, b = self.pixel(x, y)[:3]
        return (r * 299 + g * 587 + b * 114) // 1000 < 110


class Skin:
    """The default skin's images by name: their rectangles and, for the digit glyphs, their pictures."""

    def __init__(self, folder):
        with open(os.path.join(folder, "Config.ini")) as config:
            text = config.read()
        self.rects, files = {}, {}
        for name, body in re.findall(r"\[Image\d+\]\n; (\w+)\n(.*?)(?:\n\n|\Z)", text, re.S):
            values = dict(re.findall(r"^(\w+)=(.*)$", body, re.M))
            self.rects[name] = tuple(int(values[k]) for k in ("Left", "Top", "Width", "Height"))
            files[name] = values["Filename"]
        self.glyphs = [Picture(os.path.join(folder, "Graphics", "Skin", files["im_panel_number_%d" % d]))
                       for d in range(10)]

    def lit(self, shot, name):
        left, top, width, height = self.rects[name]
        return any(shot.dark(x, y) for y in range(top, top + height) for x in range(left, left + width))

    def digit(self, shot, position):
        """The digit a position shows (' ' for none): the glyph whose opaque pixels are the position's dark
        ones."""
        left, top, width, height = self.rects["im_panel_digit_pos_%d" % position]
        best, score = " ", sum(not shot.dark(left + x, top + y) for y in range(height) for x in range(width))
        for d, glyph in enumerate(self.glyphs):
            matched = sum((glyph.pixel(x, y)[3] > 128) == shot.dark(left + x, top + y)
                          for y in range(min(height, glyph.height)) for x in range(min(width, glyph.width)))
            if matched > score:
                best, score = str(d), matched
        return best

    def panel(self, shot):
        return "".join(self.digit(shot, p) for p in range(1, 5))

    def misses(self, shot):
        return sum(self.lit(shot, "im_panel_miss_%02d" % m) for m in range(1, 11))


class RetroArch:
    """Debian's RetroArch with the core, its folders and settings in the scratch folder, its commands on a
    port of 127.0.0.1 of its own."""

    def __init__(self, core, info, work):
        self.core, self.work = core, work
        self.log = os.path.join(work, "retroarch.log")
        self.shots = os.path.join(work, "screenshots")
        self.states = os.path.join(work, "states")
        home = os.path.join(work, "home")
        for folder in (self.shots, self.states, os.path.join(work, "saves"), home):
            os.makedirs(folder, exist_ok=True)
        runtime = os.path.join(work, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
            probe.bind(("127.0.0.1", 0))
            self.port = probe.getsockname()[1]
        self.config = os.path.join(work, "brelko.cfg")
        with open(self.config, "w") as config:
            config.write("\n".join('%s = "%s"' % item for item in {
                "gamemode_enable": "false", "video_driver": "gl", "audio_driver": "null",
                "menu_driver": "rgui", "video_fullscreen": "false", "pause_nonactive": "false",
                "config_save_on_exit": "false", "video_gpu_screenshot": "false",
                "libretro_directory": os.path.dirname(core), "libretro_info_path": info,
                "savefile_directory": os.path.join(work, "saves"), "savestate_directory": self.states,
                "screenshot_directory": self.shots, "savestates_in_content_dir": "false",
                "savefiles_in_content_dir": "false", "screenshots_in_content_dir": "false",
                "savestate_auto_save": "false", "savestate_auto_load": "false",
                "network_cmd_enable": "true", "network_cmd_port": str(self.port),
            }.items()) + "\n")
        self.environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                                XDG_RUNTIME_DIR=runtime, LIBGL_ALWAYS_SOFTWARE="1")
        self.process = None

    def command_line(self, *extra, config=None):
        return ["dbus-run-session", "--", "retroarch", "--verbose", "--appendconfig=" + (config or self.config),
                "-L", self.core, *extra]

    def run(self, *extra, settings=None):
        """A run to its end, with more settings on top of the run's own when given."""
        config = self.config
        if settings:
            config = os.path.join(self.work, "more.cfg")
            with open(config, "w") as more:
                more.write("\n".join('%s = "%s"' % item for item in settings.items()) + "\n")
            config = self.config + "|" + config
        with open(self.log, "ab") as log:
            return subprocess.run(self.command_line(*extra, config=config), env=self.environment, stdout=log,
                                  stderr=log, timeout=120).returncode

    def start(self):
        with open(self.log, "ab") as log:
            self.process = subprocess.Popen(self.command_line(), env=self.environment, stdout=log, stderr=log)
        window = wait_for("RetroArch's window did not appear", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "RetroArch"], capture_output=True,
            text=True).stdout.split(), log=self.log)[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)

    def send(self, *commands):
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as out:
            for command in commands:
                out.sendto(command.encode(), ("127.0.0.1", self.port))

    def screenshot(self):
        """The frame on the screen now."""
        for name in os.listdir(self.shots):
            os.remove(os.path.join(self.shots, name))
        self.send("SCREENSHOT")
        name = wait_for("RetroArch took no screenshot", lambda: os.listdir(self.shots), log=self.log)[0]
        path = os.path.join(self.shots, name)
        wait_for("the screenshot was not written", lambda: os.path.getsize(path) > 0 and _complete(path))
        return Picture(path)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.send("QUIT", "QUIT")
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.terminate()
                self.process.wait(10)
        self.process = None


def _complete(path):
    with open(path, "rb") as file:
        return file.read()[-8:-4] == b"IEND"


def key(name, held=0.25):
    subprocess.run(["xdotool", "keydown", name], check=True)
    time.sleep(held)
    subprocess.run(["xdotool", "keyup", name], check=True)


def clock_panel(now):
    hour = now.tm_hour % 12 or 12
    return "%2d%02d" % (hour, now.tm_min)


def main():
    core, info, shots = (os.path.abspath(a) for a in sys.argv[1:4])
    for program, package in (("retroarch", "retroarch"), ("dbus-run-session", "dbus-daemon")):
        if shutil.which(program) is None:
            print("SKIP: %s is not installed (apt-get install %s); the core's run in RetroArch is not tested"
                  % (program, package))
            sys.exit(SKIPPED)
    os.makedirs(shots, exist_ok=True)
    work = tempfile.mkdtemp()
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten",
                             "tcp", "-noreset"], pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        display = pipe.readline().strip()
    if not display:
        fail("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + display
    skin = Skin(os.path.dirname(core))
    retroarch = RetroArch(core, info, work)
    try:
        startup_path = os.path.join(shots, "startup.png")
        retroarch.run("--max-frames=120", "--max-frames-ss", "--max-frames-ss-path=" + startup_path)
        if not os.path.exists(startup_path):
            fail("no screenshot after 120 frames", retroarch.log)
        startup = Picture(startup_path)
        if (startup.width, startup.height) != skin.rects["im_background"][2:]:
            fail("the frame is %dx%d, not the skin's size" % (startup.width, startup.height))
        segments = [n for n in skin.rects if n.startswith(("im_item_", "im_hero_", "im_miss_", "im_obstacle_"))
                    or (n.startswith("im_panel_") and not n.startswith(("im_panel_number_", "im_panel_digit_")))]
        dark = [n for n in segments if not skin.lit(startup, n)]
        if dark or skin.panel(startup) != "8888":
            fail("after 120 frames not every segment is lit: %s dark, the panel shows %r"
                 % (dark, skin.panel(startup)))

        # Run-ahead and rewind run hidden frames and take states back at every frame; the picture shown is the
        # same.
        ahead_path = os.path.join(shots, "run_ahead.png")
        code = retroarch.run("--max-frames=120", "--max-frames-ss", "--max-frames-ss-path=" + ahead_path,
                             settings={"run_ahead_enabled": "true", "run_ahead_frames": "2",
                                       "rewind_enable": "true"})
        if code != 0 or not os.path.exists(ahead_path):
            fail("RetroArch with run-ahead and rewind ended with %d and no screenshot" % code, retroarch.log)
        if Picture(ahead_path).rows != startup.rows:
            fail("with run-ahead and rewind the picture after 120 frames is another one")

        retroarch.start()
        key("a")  # RetroArch's default key of the RetroPad's Y: Time
        time.sleep(0.3)
        before = time.localtime(time.time() - 1)
        clock = retroarch.screenshot()
        after = time.localtime(time.time() + 1)
        shutil.copy(os.path.join(retroarch.shots, os.listdir(retroarch.shots)[0]), os.path.join(shots, "time1.png"))
        shown = skin.panel(clock)
        if not skin.lit(clock, "im_panel_time_1") or skin.lit(clock, "im_item_11"):
            fail("the Time button did not show TIME 1")
        if shown not in (clock_panel(before), clock_panel(after)):
            fail("TIME 1 shows %r, the local time is %r" % (shown, clock_panel(before)))
        if skin.lit(clock, "im_panel_time_am") == (before.tm_hour >= 12):
            fail("TIME 1 shows the wrong half of the day")

        key("Return")  # Start: Game A
        # The state is saved as the first miss shows; the next miss comes a second or more later.
        misses = wait_for("Game A showed no miss", lambda: skin.misses(retroarch.screenshot()), 60, retroarch.log)
        retroarch.send("SAVE_STATE")
        wait_for("the state was not saved", lambda: os.listdir(retroarch.states), log=retroarch.log)
        wait_for("the game did not go on to another miss after the save",
                         lambda: skin.misses(retroarch.screenshot()) > misses, 60, retroarch.log)
        retroarch.send("LOAD_STATE")
        time.sleep(0.3)
        loaded = retroarch.screenshot()
        shutil.copy(os.path.join(retroarch.shots, os.listdir(retroarch.shots)[0]), os.path.join(shots, "loaded.png"))
        if skin.misses(loaded) != misses or not skin.lit(loaded, "im_panel_game_a"):
            fail("the loaded state did not bring the game back: %d miss(es) saved, %d shown after loading"
                 % (misses, skin.misses(loaded)), retroarch.log)
        print("ok: every segment lit, TIME 1 at %s, the game back at %d miss(es)" % (shown, misses))
    finally:
        retroarch.stop()
        shutil.copy(retroarch.log, os.path.join(shots, "retroarch.log"))
        xvfb.terminate()
        xvfb.wait(10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
