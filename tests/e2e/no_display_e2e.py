"""The program started where no display can be reached: one line naming the cause on standard error,
exit status 1 instead of Qt's abort, and no settings file written."""

import itertools
import os
import re
import subprocess
import sys
import tempfile

from harness import fail


def unused_display():
    """An X display number with no server and no lock behind it."""
    for number in range(917, 10000):
        if not os.path.exists("/tmp/.X11-unix/X%d" % number) and not os.path.exists("/tmp/.X%d-lock" % number):
            return ":%d" % number
    fail("no unused display number")


def main():
    brelko = sys.argv[1]
    nowhere = unused_display()
    cases = [
        ("no display named", {}, r"neither DISPLAY nor WAYLAND_DISPLAY is set"),
        ("an X display nobody serves", {"DISPLAY": nowhere}, r".*" + re.escape(nowhere)),
        ("a Wayland display nobody serves", {"WAYLAND_DISPLAY": "brelko-nowhere-0"}, r".+"),
    ]
    # Each case also without XDG_RUNTIME_DIR, which the Wayland client library complains of on its own.
    runtime_dirs = [("", ()), (", no XDG_RUNTIME_DIR", ("XDG_RUNTIME_DIR",))]
    for (name, display, reason), (without, unset) in itertools.product(cases, runtime_dirs):
        name += without
        with tempfile.TemporaryDirectory() as home:
            env = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM") + unset}
            env.update(display, XDG_CONFIG_HOME=home, SDL_AUDIODRIVER="dummy")
            run = subprocess.run([brelko], cwd=os.path.dirname(brelko), env=env, capture_output=True, text=True,
                                 timeout=60)
            if run.returncode != 1:
                fail("%s: exit status %d, not 1; output:\n%s" % (name, run.returncode, run.stderr))
            lines = run.stderr.splitlines()
            pattern = r"^brelko: cannot open a display \(%s\)$" % reason
            if len(lines) != 1 or not re.search(pattern, lines[0]):
                fail("%s: standard error is not one line matching %s:\n%s" % (name, pattern, run.stderr))
            if run.stdout:
                fail("%s: something on standard output: %s" % (name, run.stdout))
            if os.listdir(home):
                fail("%s: the run wrote into the settings home: %s" % (name, os.listdir(home)))
    print("no display: one line and status 1 in every case")


if __name__ == "__main__":
    main()
