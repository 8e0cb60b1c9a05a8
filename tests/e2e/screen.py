"""Reading an X screen and the skin's layout for the end-to-end tests.

The screen is read straight from the X server through libX11 (ctypes), fast enough to follow a game
tick by tick. The layout comes from the Config.ini beside the program, whose [ImageN] sections each
name their image in the comment line that opens them.
"""

import ctypes
import ctypes.util
import math
import os
import re
import struct
import subprocess


class _XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_ubyte)),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


_ZPIXMAP = 2
_ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)


class Frame:
    """A rectangle of the screen, read once: pixel(x, y) gives (r, g, b) in frame coordinates."""

    def __init__(self, data, width, height, stride):
        self.data = data
        self.width = width
        self.height = height
        self.stride = stride

    def pixel(self, x, y):
        offset = y * self.stride + x * 4
        blue, green, red = self.data[offset], self.data[offset + 1], self.data[offset + 2]
        return red, green, blue

    def darkness(self, rect):
        """Mean darkness 0..255 of a rectangle (left, top, width, height), sampled every 2 pixels. Each
        sampled row's channels are summed by slices, every eighth byte, at the speed of the interpreter's
        own loops: the tests read dozens of rectangles a frame while they wait."""
        left, top, width, height = rect
        total = 0
        count = 0
        sampled = (width + 1) // 2
        for y in range(top, top + height, 2):
            row = self.data[y * self.stride + left * 4:y * self.stride + (left + width) * 4]
            total += 765 * sampled - sum(row[0::8]) - sum(row[1::8]) - sum(row[2::8])
            count += sampled
        return total / (3 * count) if count else 0.0

    def changed(self, other, rect):
        """How many pixels of a rectangle differ between this frame and another; rows whose bytes are the
        same are passed over whole."""
        left, top, width, height = rect
        count = 0
        for y in range(top, top + height):
            mine = self.data[y * self.stride + left * 4:y * self.stride + (left + width) * 4]
            theirs = other.data[y * other.stride + left * 4:y * other.stride + (left + width) * 4]
            if mine != theirs:
                count += sum(self.pixel(x, y) != other.pixel(x, y) for x in range(left, left + width))
        return count

    def part(self, rect):
        """The frame of a rectangle (left, top, width, height) of this one."""
        left, top, width, height = rect
        rows = [self.data[(top + y) * self.stride + left * 4:(top + y) * self.stride + (left + width) * 4]
                for y in range(height)]
        return Frame(b"".join(rows), width, height, width * 4)

    def uniform(self):
        """Every pixel of the frame has one colour: the bare root, or a window not drawn yet."""
        return self.data == self.data[:4] * (len(self.data) // 4)

    def same_as(self, other, rect):
        left, top, width, height = rect
        for y in range(top, top + height):
            start = y * self.stride + left * 4
            end = start + width * 4
            if self.data[start:end] != other.data[start:end]:
                return False
        return True


class Screen:
    def __init__(self):
        self._x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
        self._x.XOpenDisplay.restype = ctypes.c_void_p
        self._x.XDefaultRootWindow.restype = ctypes.c_ulong
        self._x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self._x.XGetImage.restype = ctypes.POINTER(_XImage)
        self._x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self._x.XFree.argtypes = [ctypes.c_void_p]
        self._display = self._x.XOpenDisplay(None)
        if not self._display:
            raise RuntimeError("cannot open the X display")
        self._root = self._x.XDefaultRootWindow(self._display)

    def grab(self, left, top, width, height):
        image = self._x.XGetImage(self._display, self._root, left, top, width, height, _ALL_PLANES, _ZPIXMAP)
        if not image:
            raise RuntimeError("cannot read the screen")
        try:
            if image.contents.bits_per_pixel != 32:
                raise RuntimeError("the test needs a 24-bit screen with 32-bit pixels")
            stride = image.contents.bytes_per_line
            data = bytes(ctypes.string_at(image.contents.data, stride * height))
        finally:
            self._x.XFree(image.contents.data)
            self._x.XFree(image)
        return Frame(data, width, height, stride)


def read_images(config_path):
    """Every configured image by its name, the comment line that opens its [ImageN] section:
    {name: (rect, file)}, rect as (left, top, width, height) and file None for "nil"."""
    images = {}
    values = None
    with open(config_path, encoding="utf-8-sig") as config:
        for line in config:
            line = line.strip()
            if re.fullmatch(r"\[.+\]", line):
                values = {} if re.fullmatch(r"\[image\d+\]", line, re.I) else None
            elif values is not None and line.startswith(";") and not values:
                values["name"] = line[1:].strip()
                images[values["name"]] = values
            elif values is not None and "=" in line and not line.startswith(";"):
                key, value = line.split("=", 1)
                values.setdefault(key.strip().lower(), value.strip())
    return {name: (tuple(int(values.get(key, "0")) for key in ("left", "top", "width", "height")),
                   None if values.get("filename", "nil").lower() == "nil" else values["filename"])
            for name, values in images.items()}


def read_layout(config_path):
    """The rectangle of every configured image by its name: {name: (left, top, width, height)}."""
    return {name: rect for name, (rect, _) in read_images(config_path).items()}


def window_geometry(window):
    """(left, top, width, height) of a window's own area on the screen. Read with xwininfo: xdotool adds a
    window manager's frame offset a second time. A window that is gone fails the run, with the program's
    output."""
    read = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True)
    if read.returncode != 0:
        import harness
        harness.fail("the window %s is gone: %s" % (window, read.stderr.strip()))
    out = read.stdout
    values = dict(re.findall(r"^\s*(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s*(-?\d+)", out, re.M))
    return tuple(int(values[key]) for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def frame_geometry(window):
    """The window with the frame a window manager drew around it (_NET_FRAME_EXTENTS), as
    (left, top, width, height); the window alone on a bare server."""
    left, top, width, height = window_geometry(window)
    out = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], capture_output=True, text=True).stdout
    extents = [int(value) for value in re.findall(r"\d+", out.partition("=")[2])]
    frame_left, frame_right, frame_top, frame_bottom = extents if len(extents) == 4 else (0, 0, 0, 0)
    return left - frame_left, top - frame_top, width + frame_left + frame_right, height + frame_top + frame_bottom


def fit_origin(run_dir, screen, fit, device):
    """Where the default skin's device of that size lies at Fit on a screen of that size: centred across;
    down the screen below the logo in the top-right corner, which the centred device makes room for."""
    with open(os.path.join(run_dir, "Graphics", "Backdrops", "logo.png"), "rb") as logo:
        logo_height = struct.unpack(">II", logo.read(24)[16:24])[1]
    face_height = math.ceil(screen[1] / fit - 1e-6)
    face_height += (face_height - device[1]) % 2
    top = min(logo_height, face_height - device[1])
    return (screen[0] - device[0] * fit) / 2, (screen[1] - face_height * fit) / 2 + top * fit
