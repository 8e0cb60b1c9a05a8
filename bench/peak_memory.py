#!/usr/bin/env python3
"""Peak resident memory of the real program under a private Xvfb, fed inputs far past any real skin:

- a skin whose first twelve images are 8000 x 8000 PNG pictures (a few MB on disk);
- a manual of eight 8000 x 8000 pages, opened and turned to its last page;
- a settings file of 1 GB;
- a game area of 8192 x 8192 on a desktop at a scale factor of 2 (QT_SCALE_FACTOR=2).

Each run starts the program from its own folder as a returning user (windowed, no sound, splash off),
waits for its window and what the input asks of it, then ends it with SIGTERM and reads its peak
resident set (the kernel's high-water mark, shared pages of the X connection included) from wait4. It
prints one line a run, with the X server's high-water mark so far, and ends with status 1 when the
program passed 600 MiB in a run or did not behave.

Usage: bench/peak_memory.py [path to brelko]   (build/run/brelko by default)
"""

import os
import shutil
import struct
import subprocess
import sys
import time
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

BRELKO = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "run", "brelko"))
sys.argv = [sys.argv[0], BRELKO]

from harness import Program, Settings, fail, focused_window, session, visible_windows, wait_for, xdotool  # noqa: E402

LIMIT_MIB = 600
SIDE = 8000


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def write_big_png(path, side=SIDE):
    """An opaque grey RGB picture of side x side, compressed row by row so that it is never whole in memory."""
    row = b"\0" + b"\x80" * (side * 3)
    packer = zlib.compressobj(9)
    data = b"".join(packer.compress(row) for _ in range(side)) + packer.flush()
    header = struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", data) +
                  png_chunk(b"IEND", b""))


def write_big_bitmap(path, side=SIDE):
    """A two-colour BMP of side x side (the manual's pages are bitmaps), 8 MB on disk."""
    stride = (side + 31) // 32 * 4
    palette = b"\xff\xff\xff\0\0\0\0\0"
    offset = 14 + 40 + len(palette)
    with open(path, "wb") as out:
        out.write(b"BM" + struct.pack("<IHHI", offset + stride * side, 0, 0, offset))
        out.write(struct.pack("<IiiHHIIiiII", 40, side, side, 1, 1, 0, stride * side, 2835, 2835, 2, 0))
        out.write(palette)
        line = b"\x55" * stride
        for _ in range(side):
            out.write(line)


def copy_skin(run, name):
    """A copy of the program's own data folder, without the program, to change for one run."""
    folder = os.path.join(run.work, name)
    shutil.copytree(os.path.dirname(BRELKO), folder, ignore=shutil.ignore_patterns("brelko"))
    return folder


def set_in_config(folder, section, key, value):
    """Sets key in [section] of the folder's Config.ini, adding the line where the section lacks it."""
    path = os.path.join(folder, "Config.ini")
    with open(path) as config:
        lines = config.read().splitlines()
    start = lines.index("[%s]" % section)
    end = next((at for at in range(start + 1, len(lines)) if lines[at].startswith("[")), len(lines))
    for at in range(start + 1, end):
        if lines[at].split("=")[0].strip().lower() == key.lower():
            lines[at] = "%s=%s" % (key, value)
            break
    else:
        lines.insert(start + 1, "%s=%s" % (key, value))
    with open(path, "w") as config:
        config.write("\n".join(lines) + "\n")


class MeasuredProgram(Program):
    """The program from its own folder, on another skin folder when one is given, with more environment."""

    def __init__(self, settings, skin=None, environment=None):
        super().__init__(BRELKO, settings)
        self.skin = skin
        self.extra = environment or {}

    def environment(self):
        return dict(super().environment(), **self.extra)

    def start(self):
        arguments = [BRELKO] + (["--skin", self.skin] if self.skin else [])
        self.process = subprocess.Popen(arguments, cwd=os.path.dirname(BRELKO), env=self.environment(),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def peak_mib(self):
        """Ends the program as the desktop's session does and gives its peak resident set in MiB."""
        self.process.terminate()
        deadline = time.time() + 30
        while time.time() < deadline:
            pid, status, usage = os.wait4(self.process.pid, os.WNOHANG)
            if pid:
                self.process.returncode = os.waitstatus_to_exitcode(status)
                self.process = None
                return usage.ru_maxrss / 1024
            time.sleep(0.05)
        fail("the program did not end within 30 s of SIGTERM")


def x_server_peak_mib():
    """The high-water mark of this run's Xvfb (a child of this script) so far, in MiB."""
    for entry in os.listdir("/proc"):
        try:
            with open("/proc/%s/status" % entry) as status:
                fields = dict(line.split(":", 1) for line in status.read().splitlines() if ":" in line)
        except (OSError, ValueError):
            continue
        if fields.get("Name", "").strip() == "Xvfb" and int(fields["PPid"]) == os.getpid():
            return int(fields["VmHWM"].split()[0]) / 1024
    return float("nan")


MASK = (1 << 64) - 1
PRIME1 = 0x9E3779B185EBCA87
PRIME2 = 0xC2B2AE3D27D4EB4F


def rotate(value, bits):
    return ((value << bits) | (value >> (64 - bits))) & MASK


def cache_checksum(data):
    """The picture cache's checksum: four lanes of 8-byte words, a last partial word padded with zeros."""
    data += b"\0" * (-len(data) % 8)
    lanes = [1, 2, 3, 4]
    words = 0
    for (word,) in struct.iter_unpack("<Q", data):
        lanes[words % 4] = rotate((lanes[words % 4] + word * PRIME2) & MASK, 31) * PRIME1 & MASK
        words += 1
    value = words * PRIME1 & MASK
    for lane in lanes:
        value = (rotate(value ^ lane, 27) * PRIME2 + PRIME1) & MASK
    return value


def padded(data, alignment=8):
    return data + b"\0" * (-len(data) % alignment)


def write_crafted_cache(path, version, count, picture_path):
    """A picture cache of the program's version whose count records all name one path and one 1 x 1
    picture, with right checksums: only its bounds can refuse it."""
    header_size, record_size = 56, 80
    version_offset = header_size + count * record_size
    texts = padded(version.encode())
    path_offset = version_offset + len(texts)
    texts += padded(picture_path.encode())
    description_size = version_offset + len(texts)
    pixel_offset = description_size + (-description_size % 64)
    pixel = struct.pack("<I", 0xFF808080)
    record = struct.pack("<QQqqQqIIQQQ", path_offset, len(picture_path), 1, 1, 1, 1, 1, 1, pixel_offset,
                         cache_checksum(pixel), 0)
    file_size = pixel_offset + 8
    fields = struct.pack("<QQQQ", count, version_offset, len(version), description_size)
    described = fields + record * count + texts
    header = b"BRLKPIC\2" + struct.pack("<QQ", file_size, cache_checksum(described))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as cache:
        cache.write(header + described + b"\0" * (pixel_offset - description_size) + padded(pixel))


def program_version():
    output = subprocess.run([BRELKO, "--version"], capture_output=True, text=True, check=True).stdout
    return output.split()[-1]


def crafted_cache(count, path_length):
    def start(run, settings):
        cache = os.path.join(settings.home, "cache", "brelko", "pictures")
        write_crafted_cache(cache, program_version(), count, "/" + "p" * (path_length - 1))
        crafted = os.path.getsize(cache)
        program = run.track(MeasuredProgram(settings))
        program.start()
        program.main_window(60)
        time.sleep(2)

        def rebuilt():
            if os.path.getsize(cache) == crafted:
                fail("the crafted cache was not written anew")
            os.remove(cache)
        return program, rebuilt
    return start


def big_pictures(run, settings):
    skin = copy_skin(run, "big-pictures")
    big = os.path.join(skin, "Graphics", "Skin", "big-1.png")
    write_big_png(big)
    for n in range(1, 13):
        name = "big-%d.png" % n
        if n > 1:
            os.link(big, os.path.join(skin, "Graphics", "Skin", name))
        set_in_config(skin, "Image%d" % n, "Filename", name)
    program = run.track(MeasuredProgram(settings, skin))
    program.start()
    program.main_window(60)
    time.sleep(2)
    return program, None


def big_manual(run, settings):
    skin = copy_skin(run, "big-manual")
    manual = os.path.join(skin, "Graphics", "Manual")
    write_big_bitmap(os.path.join(manual, "1.bmp.new"))
    for n in range(1, 9):
        os.remove(os.path.join(manual, "%d.bmp" % n))
        os.link(os.path.join(manual, "1.bmp.new"), os.path.join(manual, "%d.bmp" % n))
    os.remove(os.path.join(manual, "1.bmp.new"))
    program = run.track(MeasuredProgram(settings, skin))
    program.start()
    main = program.main_window(60)
    wait_for("the main window does not hold the keyboard", lambda: focused_window() == main, 60)
    xdotool("key", "F4")
    wait_for("F4 did not open the manual", lambda: visible_windows(r"^Manual$"), 60)
    for _ in range(7):
        time.sleep(1)
        xdotool("key", "Right")
    time.sleep(2)
    return program, None


def big_settings(run, settings):
    with open(settings.path, "ab") as conf:
        conf.truncate(1 << 30)
    program = run.track(MeasuredProgram(settings))
    program.start()
    # Read as absent, the settings are a first start's: the splash comes up.
    wait_for("no window came up", lambda: visible_windows("."), 60)
    time.sleep(2)

    def kept():
        if os.path.getsize(settings.path) != 1 << 30:
            fail("the settings file of 1 GB was overwritten")
    return program, kept


def scaled_area(run, settings):
    skin = copy_skin(run, "scaled-area")
    set_in_config(skin, "Common", "GameWidth", "8192")
    set_in_config(skin, "Common", "GameHeight", "8192")
    program = run.track(MeasuredProgram(settings, skin, {"QT_SCALE_FACTOR": "2"}))
    program.start()
    program.main_window(60)
    time.sleep(2)
    return program, None


def main():
    runs = [
        ("twelve 8000 x 8000 skin pictures", big_pictures),
        ("eight 8000 x 8000 manual pages, all turned", big_manual),
        ("a settings file of 1 GB", big_settings),
        ("an 8192 x 8192 game area at a scale factor of 2", scaled_area),
        ("a crafted cache: 100,000 records, one 4 KiB path", crafted_cache(100000, 4096)),
        ("a crafted cache: 20,000 records, one 1 MiB path", crafted_cache(20000, 1 << 20)),
    ]
    failed = False
    with session() as run:
        settings = Settings(run.work)
        for name, start in runs:
            settings.returning_user(fullscreen=0)
            program, after = start(run, settings)
            peak = program.peak_mib()
            if after:
                after()
            over = peak > LIMIT_MIB
            failed = failed or over
            print("%-50s %7.1f MiB  (X server so far %6.1f MiB)%s"
                  % (name, peak, x_server_peak_mib(), "  over %d MiB" % LIMIT_MIB if over else ""))
            sys.stdout.flush()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
