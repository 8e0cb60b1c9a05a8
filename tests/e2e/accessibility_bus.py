"""A session D-Bus of the run's own, on which the program speaks AT-SPI, and the reading of its
accessible objects as a screen reader sees them."""

import json
import os
import subprocess
import sys

from harness import WAIT, fail

TREE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "accessible_tree.py")


class AccessibilityBus:
    """Starts a session bus for the run and sets the environment every program started after it shares:
    the bus's address and Qt's accessibility switched on. The bus starts the AT-SPI registry itself when
    the program first asks for it."""

    def __init__(self):
        self.process = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = self.process.stdout.readline().strip()
        if not address:
            fail("the session bus did not start")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ["QT_ACCESSIBILITY"] = "1"
        os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.python = _python_with_atspi()

    def tree(self):
        """[depth, role, name] of every accessible object, in reading order."""
        ran = subprocess.run([self.python, TREE], capture_output=True, text=True, timeout=WAIT)
        if ran.returncode != 0:
            fail("the accessible objects could not be read:\n" + ran.stderr[-2000:])
        return json.loads(ran.stdout)

    def stop(self):
        self.process.terminate()
        self.process.wait(10)


def _python_with_atspi():
    """This Python when it has pyatspi, else Debian's own, which python3-pyatspi is for."""
    for python in (sys.executable, "/usr/bin/python3"):
        if subprocess.run([python, "-c", "import pyatspi"], capture_output=True).returncode == 0:
            return python
    fail("no Python here has pyatspi (Debian: python3-pyatspi)")
