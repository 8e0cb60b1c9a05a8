"""What every end-to-end run shares: a private Xvfb, with a window manager when the command line names one,
the real program started and stopped in a scratch settings home, xdotool, waiting on the screen, and
failing with the program's output beside it.
"""

import contextlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SCREEN = (1024, 768)
MAIN_TITLE = r"^Brelko \(Quelt, Vindelo\) Simulator$"
WAIT = 20  # seconds; generous, since tests run in parallel

# Where the program's output goes: beside the screenshots, so a failed run leaves it to read.
_program_log = None


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    if _program_log and os.path.exists(_program_log):
        with open(_program_log, errors="replace") as log:
            print("program output:\n" + log.read()[-4000:], file=sys.stderr)
    sys.exit(1)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def visible_windows(title=".*"):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], capture_output=True,
                          text=True).stdout.split()


def focused_window():
    return subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()


def wait_for(what, condition, seconds=WAIT):
    deadline = time.time() + seconds
    while time.time() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    fail(what)


def wait_window(what, title, seconds=WAIT):
    """The first visible window of that title, once there is one."""
    return wait_for(what, lambda: (visible_windows(title) or [None])[0], seconds)


def steady(grab, what, seconds=WAIT, unlike=None):
    """The frame grab() reads once the program has drawn it and it holds: not of one colour (the bare root,
    or a window not drawn yet), the same in two reads 0.3 s apart, and other than the frame `unlike` when
    one is given."""
    deadline = time.time() + seconds
    last = grab()
    while time.time() < deadline:
        time.sleep(0.3)
        frame = grab()
        if frame.data == last.data and not frame.uniform() and (unlike is None or frame.data != unlike.data):
            return frame
        last = frame
    fail(what)


def drawn_over(screen, before, window, what, seconds=WAIT):
    """Waits until a window that has just appeared is drawn: its area of the screen differs from what
    `before`, a frame of the whole screen read before it appeared, showed there, and holds. A window is
    mapped before it is drawn, and Qt takes the keyboard for a menu before it draws it: keys sent after this
    reach the menu."""
    from screen import window_geometry
    area = window_geometry(window)
    steady(lambda: screen.grab(*area), what, seconds, unlike=before.part(area))


def settle():
    """Gives an input time to have an effect, before checking that it had none."""
    time.sleep(0.6)


def shoot(shots, name):
    subprocess.run(["import", "-window", "root", os.path.join(shots, name)], check=True)


def centred(size):
    return (SCREEN[0] - size[0]) // 2, (SCREEN[1] - size[1]) // 2, size[0], size[1]


class Settings:
    """The program's settings file in a scratch home."""

    def __init__(self, work):
        self.home = os.path.join(work, "config")
        self.path = os.path.join(self.home, "Orvantis", "Brelko50.conf")

    def clear(self):
        shutil.rmtree(self.home, ignore_errors=True)
        os.makedirs(os.path.dirname(self.path))

    def new_user(self, fullscreen_zoom=100):
        """A user's first start, with nothing stored but the full-screen size (a percentage, or 0 for
        Fit, the size a first start has)."""
        self.clear()
        self.write("[General]\nFullscreenZoom=%d\n" % fullscreen_zoom)

    def write(self, text):
        with open(self.path, "w") as conf:
            conf.write(text)

    def returning_user(self, fullscreen, fullscreen_zoom=100):
        """A fresh file of a user who chose no sound, switched the splash off and picked the layout and
        the full-screen size (a percentage, or 0 for Fit)."""
        self.clear()
        self.write("[General]\nSoundMode=2\nSplashScreen=0\nFullscreenMode=%d\nFullscreenZoom=%d\n"
                   % (fullscreen, fullscreen_zoom))

    def snapshot(self):
        """The file's bytes, or None when there is no file. (The key set-up of every start writes the
        bindings back, so the file's time changes while its content must not.)"""
        if not os.path.exists(self.path):
            return None
        with open(self.path, "rb") as conf:
            return conf.read()

    def value(self, name):
        if not os.path.exists(self.path):
            return None
        with open(self.path) as conf:
            match = re.search(r"^%s=(.*)$" % name, conf.read(), re.M)
        return match.group(1).strip() if match else None


class Program:
    """The real executable, run from its own folder with its settings and picture cache in the scratch home
    and its sound on SDL's dummy driver, or with the sound environment given; in English, or the language
    given, whatever the desktop's; its output goes to the run's log."""

    def __init__(self, brelko, settings, sound_environment=None, language="en"):
        self.brelko = brelko
        self.settings = settings
        self.language = language
        self.sound_environment = sound_environment if sound_environment is not None else {
            "SDL_AUDIODRIVER": "dummy"}
        self.process = None

    def environment(self):
        """The run's environment: its settings and picture cache in the scratch home, its sound, its
        language."""
        env = dict(os.environ, XDG_CONFIG_HOME=self.settings.home,
                   XDG_CACHE_HOME=os.path.join(self.settings.home, "cache"), LANGUAGE=self.language)
        env.pop("SDL_AUDIODRIVER", None)
        env.update(self.sound_environment)
        return env

    def start(self):
        with open(_program_log, "ab") as log:
            self.process = subprocess.Popen([self.brelko], cwd=os.path.dirname(self.brelko),
                                            env=self.environment(), stdout=log, stderr=log)

    def main_window(self, seconds=WAIT):
        return wait_window("the main window did not appear", MAIN_TITLE, seconds)

    def alive(self):
        return self.process.poll() is None

    def wait_exit(self, what, seconds=WAIT):
        """The exit code, once the program has ended by itself."""
        try:
            code = self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            fail(what)
        self.process = None
        return code

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)
        self.process = None


def _start_xvfb(white_root, screen, resources, started):
    """Xvfb picks a free display number and writes it to the pipe; a white root shows whatever is not a window.
    X resources (such as the desktop's "Xft.dpi") are loaded before any program starts. The server never
    resets when its last client leaves: it keeps the resources and the monitors, and a program that connects
    right after another ended is not refused during a reset. The server ends with `started`."""
    read_fd, write_fd = os.pipe()
    command = ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "%dx%dx24" % screen, "-nolisten", "tcp",
               "-noreset"]
    command += ["-wr"] if white_root else []
    xvfb = subprocess.Popen(command, pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    started.callback(_stop, xvfb)
    os.close(write_fd)
    # The pipe closes without a number when the server ends at start.
    with os.fdopen(read_fd) as pipe:
        display = pipe.readline().strip()
    if not display:
        fail("Xvfb did not start (code %s)" % xvfb.poll())
    os.environ["DISPLAY"] = ":" + display
    if resources:
        subprocess.run(["xrdb", "-nocpp", "-merge"], input=resources, text=True, check=True, timeout=WAIT)


def _stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def _window_manager_running():
    out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout
    return "window id" in out


def _start_window_manager(name, started):
    """The window manager, once it has taken the screen over; it ends with `started`."""
    manager = subprocess.Popen([name], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    started.callback(_stop, manager)
    wait_for("the window manager %s did not start" % name,
             lambda: manager.poll() is not None or _window_manager_running())
    if manager.poll() is not None:
        fail("the window manager %s ended at start, with code %d" % (name, manager.returncode))


def _command_line():
    """`<path to brelko> [folder for screenshots] [--window-manager NAME]`: the program, the screenshot
    folder (None for the scratch folder) and the window manager (None for a bare X server)."""
    arguments = sys.argv[1:]
    manager = None
    if "--window-manager" in arguments:
        at = arguments.index("--window-manager")
        manager = arguments[at + 1]
        del arguments[at:at + 2]
    return os.path.abspath(arguments[0]), arguments[1] if len(arguments) > 1 else None, manager


class Run:
    """One run's program path, scratch folder and screenshot folder, its window manager (None when bare),
    and the programs to stop at its end."""

    def __init__(self, brelko, work, shots, window_manager):
        self.brelko = brelko
        self.work = work
        self.shots = shots
        self.window_manager = window_manager
        self.programs = []

    def stop_programs(self):
        for program in self.programs:
            program.stop()

    def track(self, program):
        self.programs.append(program)
        return program


@contextlib.contextmanager
def session(white_root=True, screen=SCREEN, resources=None):
    """A run from the command line (see _command_line) on its own Xvfb of that screen size and X
    resources; at the end every tracked program is stopped, then the window manager, the X server ends
    and the scratch folder goes."""
    global _program_log
    brelko, shots, window_manager = _command_line()
    work = tempfile.mkdtemp()
    shots = shots or work
    os.makedirs(shots, exist_ok=True)
    _program_log = os.path.join(shots, "brelko.log")
    if os.path.exists(_program_log):
        os.remove(_program_log)
    run = Run(brelko, work, shots, window_manager)
    # What started is stopped however the run ends, a set-up that failed included.
    with contextlib.ExitStack() as started:
        started.callback(shutil.rmtree, work, ignore_errors=True)
        _start_xvfb(white_root, screen, resources, started)
        if window_manager:
            _start_window_manager(window_manager, started)
        started.callback(run.stop_programs)
        yield run
    print("passed; screenshots in " + shots)
