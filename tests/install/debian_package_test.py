#!/usr/bin/env python3
"""The Debian package that `cpack -G DEB` makes in the build folder.

Checks: it is named for the program and its version, in section games; its dependencies, read from the
linked libraries and named outright for SDL2 and SDL2_mixer (which the program loads only when the sound
opens or the controllers start) and the fonts, cover Qt 6, SDL2, SDL2_mixer and Liberation Sans;
it holds the install layout below /usr; it brings no maintainer scripts and no configuration files, so
removing it touches nothing of the user's.

Usage: debian_package_test.py <build folder> <version> <desktop id>
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def field(package, name):
    return subprocess.run(["dpkg-deb", "-f", package, name], capture_output=True, text=True,
                          check=True).stdout.strip()


def multiarch():
    """The folder of the machine's libraries below /usr/lib, where Debian's RetroArch looks for cores."""
    return subprocess.run(["dpkg-architecture", "-qDEB_HOST_MULTIARCH"], capture_output=True, text=True,
                          check=True).stdout.strip()


def main():
    build, version, desktop_id = sys.argv[1:4]
    work = tempfile.mkdtemp()
    try:
        made = subprocess.run(["cpack", "-G", "DEB", "-B", work, "--config", os.path.join(build, "CPackConfig.cmake")],
                              cwd=build, capture_output=True, text=True)
        if made.returncode != 0:
            fail("cpack failed:\n" + made.stdout + made.stderr)
        packages = glob.glob(os.path.join(work, "*.deb"))
        if len(packages) != 1:
            fail("cpack made %s, not one package" % packages)
        package = packages[0]
        print("%s: %d bytes" % (os.path.basename(package), os.path.getsize(package)))

        for name, expected in (("Package", "brelko"), ("Version", version), ("Section", "games")):
            if field(package, name) != expected:
                fail("%s is %r, not %r" % (name, field(package, name), expected))
        depends = [entry.strip().split(" ")[0] for entry in field(package, "Depends").split(",")]
        print("Depends: " + field(package, "Depends"))
        # The libretro core links zlib for its PNG pictures.
        for needed in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libsdl2-2.0-0", "libsdl2-mixer-2.0-0",
                       "libc6", "fonts-liberation", "zlib1g"):
            if needed not in depends:
                fail("the package does not depend on " + needed)

        contents = subprocess.run(["dpkg-deb", "-c", package], capture_output=True, text=True,
                                  check=True).stdout.split("\n")
        paths = {line.split()[-1].lstrip(".") for line in contents if line.strip()}
        for path in ("/usr/bin/brelko", "/usr/share/brelko/Config.ini", "/usr/share/brelko/Sound/Gameover.wav",
                     "/usr/share/brelko/Graphics/Manual/8.bmp", "/usr/share/brelko/Graphics/Manual/8@4x.png",
                     "/usr/share/brelko/Graphics/Skin/im_background@2x.png",
                     "/usr/share/brelko/Graphics/Backdrops/desk@3x.jpg", "/usr/share/brelko/Readme.txt",
                     "/usr/share/applications/%s.desktop" % desktop_id,
                     "/usr/share/metainfo/%s.metainfo.xml" % desktop_id,
                     "/usr/share/icons/hicolor/256x256/apps/%s.png" % desktop_id,
                     "/usr/share/icons/hicolor/256x256@2/apps/%s.png" % desktop_id, "/usr/share/man/man6/brelko.6",
                     "/usr/lib/%s/libretro/brelko_libretro.so" % multiarch(),
                     "/usr/share/libretro/info/brelko_libretro.info"):
            if path not in paths:
                fail("the package does not hold " + path)
        outside = [path for path in paths if path not in ("/", "/usr/") and not path.startswith("/usr/")]
        if outside:
            fail("the package installs outside /usr: %s" % outside)

        control = os.path.join(work, "control")
        subprocess.run(["dpkg-deb", "-e", package, control], check=True)
        scripts = set(os.listdir(control)) - {"control", "md5sums"}
        if scripts:
            fail("the package brings maintainer scripts or configuration files: %s" % sorted(scripts))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("passed")


if __name__ == "__main__":
    main()
