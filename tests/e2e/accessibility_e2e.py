#!/usr/bin/env python3
"""The program as a screen reader and a keyboard-only user meet it, on the real program under Xvfb at
1024 x 768 with a private D-Bus session bus and the AT-SPI bus it starts, read through pyatspi.

Checks, on a first start: the splash dialog's Play and Donate are buttons, its links are links, its driver
list and box are named; Tab, Shift+Tab and Space walk it and work its controls, and the control under the
keyboard has a ring at least 2 pixels wide with a contrast of at least 3:1 to what lies around it, read on
the screenshots. Then the handheld's window holds the LCD as a text that follows it: every segment lit,
TIME 1 with the desktop's time, Game A ready with its high score, played and paused. The in-window menu's
rows are menu items named by their captions, its - and + buttons named Smaller and Larger; windowed, the
context menu's items are named by their captions alone. The key settings dialog names each list for its
handheld button ("Game A key"), and Tab moves its ring; the about box's links are links reached by Tab;
the manual's buttons are buttons that Space works, and it says which page it shows.

The run holds without XDG_RUNTIME_DIR (the buses' sockets lie in the scratch folder) and as root.

Usage: accessibility_e2e.py <path to brelko> [folder for screenshots] [--window-manager NAME]
"""

import importlib.util
import os
import sys

# pyatspi comes with the system's own Python; another Python on the PATH hands the run to that one.
if importlib.util.find_spec("pyatspi") is None and os.path.exists("/usr/bin/python3") and \
        os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
    os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])

import contextlib  # noqa: E402
import re  # noqa: E402
import signal  # noqa: E402
import subprocess  # noqa: E402
import time  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import MAIN_TITLE, Settings, fail, focused_window, session, shoot, wait_for, wait_window, xdotool  # noqa: E402
from menus_e2e import ABOUT_TITLE, KEYS_TITLE, MANUAL_TITLE, new_window, wait_gone  # noqa: E402
from harness import visible_windows  # noqa: E402

SPLASH_TITLE = r"^About this game\.\.\.$"
KEY_LISTS = ("Game A key", "Game B key", "Time key", "NW (upper-left) key", "NE (upper-right) key",
             "SW (lower-left) key", "SE (lower-right) key")
MENU_ITEMS = ("About...", "View 'Readme.txt'", "View 'Whatsnew.txt'", "View manual", "Key settings",
              "Reset Hiscores", "Pause", "Exit")
LCD_DESCRIPTION = "The handheld's LCD"
RING_WIDTH = 2
RING_CONTRAST = 3.0


@contextlib.contextmanager
def accessibility_buses(work):
    """A private session bus for the run, on which the program starts the AT-SPI bus; without
    XDG_RUNTIME_DIR the AT-SPI bus keeps its socket in the cache folder, here the scratch folder. The
    program and pyatspi find both through the environment and the X server. Every process the buses
    started is ended with them."""
    os.environ.pop("XDG_RUNTIME_DIR", None)
    environment = dict(os.environ, XDG_CACHE_HOME=os.path.join(work, "bus-cache"))
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, env=environment, text=True, start_new_session=True)
    try:
        address = bus.stdout.readline().strip()
        if not address:
            fail("the session bus did not start")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.update(QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        yield
    finally:
        # The bus and what it started (the AT-SPI bus and its registry) share the bus's process group.
        with contextlib.suppress(ProcessLookupError):
            os.killpg(bus.pid, signal.SIGTERM)
        bus.wait(10)


def registry():
    import pyatspi
    return pyatspi


def application():
    """The program as the AT-SPI registry lists it, once it has registered. Nothing of it is cached on this
    side, so every read asks the program."""
    pyatspi = registry()
    from gi.repository import Atspi

    def found():
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.set_cache_mask(Atspi.Cache.NONE)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Brelko":
                return app
        return None

    return wait_for("the program did not appear on the AT-SPI bus", found)


def walk(node, depth=0):
    """Every accessible under node, node first, with its depth."""
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def states(node):
    pyatspi = registry()
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def outline(root):
    return "\n".join("  " * depth + "[%s] %r" % (node.getRoleName(), node.name) for node, depth in walk(root))


def window(app, role, title):
    """The top-level accessible of that role whose name matches the title's pattern."""
    def found():
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and child.getRoleName() == role and re.match(title, child.name) and \
                    "showing" in states(child):
                return child
        return None

    return wait_for("no %s %s in the tree:\n%s" % (role, title, outline(app)), found)


def nodes(root, role, name=None, showing=None):
    return [node for node, _ in walk(root) if node.getRoleName() == role and (name is None or node.name == name)
            and (showing is None or ("showing" in states(node)) == showing)]


def one(root, role, name, showing=True):
    found = nodes(root, role, name, showing)
    if len(found) != 1:
        fail("%d showing %s named %r, not 1:\n%s" % (len(found), role, name, outline(root)))
    return found[0]


def focused(root):
    found = [node for node, _ in walk(root) if "focused" in states(node)]
    return found[-1] if found else None


def wait_focus(root, role, name):
    def there():
        node = focused(root)
        return node is not None and node.getRoleName() == role and node.name == name and node

    return wait_for("the keyboard is not on the %s %r but on %r" % (role, name, focused(root) and focused(root).name),
                    there)


def wait_for_or_show(what, condition, root):
    """wait_for, failing with the tree under root."""
    deadline = time.time() + harness.WAIT
    while time.time() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    fail("%s:\n%s" % (what, outline(root)))


def extents(node):
    box = node.queryComponent().getExtents(registry().DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def lcd_text(app):
    frame = window(app, "frame", MAIN_TITLE)
    labels = [node for node in nodes(frame, "label") if node.description == LCD_DESCRIPTION]
    if len(labels) != 1:
        fail("the handheld's window holds %d LCD texts:\n%s" % (len(labels), outline(frame)))
    text = labels[0].queryText()
    whole = text.getText(0, -1)
    if whole != labels[0].name:
        fail("the LCD's text %r and its name %r differ" % (whole, labels[0].name))
    return whole


class Heard:
    """What a screen reader hears: the LCD's texts, the name it has at each change of name the program
    announces for it; and the controls that take the keyboard, (role, name) as each gains it. A popup
    menu is not among the application's windows: its items are met as they take the focus."""

    def __init__(self):
        self.names = []
        self.focus = []
        registry().Registry.registerEventListener(self.event, "object:property-change:accessible-name",
                                                  "object:state-changed:focused")

    def event(self, event):
        if event.type == "object:state-changed:focused":
            self.focused(event)
        else:
            self.renamed(event)

    def renamed(self, event):
        from gi.repository import GLib
        source = event.source
        # A change may come from a control gone by the time it is heard (a menu row).
        with contextlib.suppress(GLib.Error):
            if source is not None and source.getRoleName() == "label" and source.description == LCD_DESCRIPTION:
                self.names.append(source.name)

    def focused(self, event):
        from gi.repository import GLib
        with contextlib.suppress(GLib.Error):
            if event.detail1 == 1 and event.source is not None:
                self.focus.append((event.source.getRoleName(), event.source.name))

    def pump(self):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass


def wait_lcd(app, heard, pattern):
    """Waits for the LCD's text to match, read from the program, then for the program to have announced
    it."""
    seen = {}

    def matches():
        heard.pump()
        seen["text"] = lcd_text(app)
        return re.fullmatch(pattern, seen["text"])

    deadline = time.time() + harness.WAIT
    while not matches():
        if time.time() > deadline:
            fail("the LCD's text is %r, not %s" % (seen["text"], pattern))
        time.sleep(0.05)
    wait_for("the LCD's new text %r was never announced (heard %s)" % (seen["text"], heard.names[-5:]),
             lambda: heard.pump() or seen["text"] in heard.names)
    return seen["text"]


# The focus ring, read on a screenshot.

def picture(png, rect):
    """The pixels of a rectangle of a PNG as rows of (r, g, b), through ImageMagick."""
    left, top, width, height = rect
    ppm = subprocess.run(["convert", png, "-crop", "%dx%d+%d+%d" % (width, height, left, top), "+repage",
                          "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
    header = ppm.split(b"\n", 3)
    if header[0] != b"P6":
        fail("ImageMagick gave no picture of %s" % png)
    w, h = (int(v) for v in header[1].split())
    data = header[3]
    return [[tuple(data[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(w)] for y in range(h)]


def luminance(colour):
    def channel(v):
        c = v / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def ring_around(png, rect):
    """The ring round a control seen on a screenshot: (width, contrast, colour). Along the middle half of
    each side it reads, outward from the control, the run of pixels of one colour that starts within 2 pixels
    of its edge; the width is the narrowest run of the four sides, the contrast the median contrast of the
    ring's colour to the 2 pixels beyond it. (0, 1, None) when no side has such a run."""
    x, y, w, h = rect
    margin = 8
    pixels = picture(png, (x - margin, y - margin, w + 2 * margin, h + 2 * margin))

    def outward(side, along):
        """The pixels from the control's edge outward, at a place along the side."""
        if side == "top":
            return [pixels[margin - d][margin + along] for d in range(1, margin)]
        if side == "bottom":
            return [pixels[margin + h - 1 + d][margin + along] for d in range(1, margin)]
        if side == "left":
            return [pixels[margin + along][margin - d] for d in range(1, margin)]
        return [pixels[margin + along][margin + w - 1 + d] for d in range(1, margin)]

    widths, ratios, colours = [], [], {}
    for side, length in (("top", w), ("bottom", w), ("left", h), ("right", h)):
        side_widths = []
        for along in range(length // 4, length - length // 4):
            line = outward(side, along)
            best = (0, None, 0)
            for start in range(0, 3):
                run = 1
                while start + run < len(line) and line[start + run] == line[start]:
                    run += 1
                if run > best[0]:
                    best = (run, line[start], start)
            run, colour, start = best
            side_widths.append(run)
            colours[colour] = colours.get(colour, 0) + 1
            beyond = line[start + run:start + run + 2]
            ratios.extend(contrast(colour, other) for other in beyond)
        widths.append(sorted(side_widths)[len(side_widths) // 2])
    colour = max(colours, key=colours.get)
    if not ratios:
        return 0, 1, None
    ratios.sort()
    return min(widths), ratios[len(ratios) // 2], colour


def check_ring(shots, name, node, what):
    """The ring round the focused control on a screenshot."""
    time.sleep(0.3)
    shoot(shots, name)
    width, ratio, colour = ring_around(os.path.join(shots, name), extents(node))
    if width < RING_WIDTH or ratio < RING_CONTRAST:
        fail("the ring round %s is %d pixels wide, contrast %.1f:1 (%s), not at least %d pixels and %.0f:1 (%s)"
             % (what, width, ratio, colour, RING_WIDTH, RING_CONTRAST, name))
    print("  ring round %s: %d px, %.1f:1, colour %s" % (what, width, ratio, colour))
    return width, ratio


def key(*names):
    xdotool("key", *names)


def splash(app, shots):
    print("splash: named controls, the Tab walk and its ring")
    dialog = window(app, "dialog", SPLASH_TITLE)
    one(dialog, "link", "www.example.org/brelko")
    one(dialog, "link", "team@example.org")
    one(dialog, "push button", "Donate")
    driver = one(dialog, "combo box", "Sound driver")
    box = one(dialog, "check box", "Display this splash screen at startup")
    # No driver is chosen yet: the Play picture shown is the greyed one, a button too.
    one(dialog, "push button", "Play")
    wait_for("the keyboard is not on the driver list", lambda: focused(dialog) is not None and
             focused(dialog).getRoleName() == "combo box")
    key("End")
    play = wait_for("Play did not become a button to reach once a driver was chosen",
                    lambda: [n for n in nodes(dialog, "push button", "Play", True) if "focusable" in states(n)])[0]

    if driver.name != "Sound driver":
        fail("the driver list is named %r once it shows an entry" % driver.name)
    key("Tab")
    wait_focus(dialog, "push button", "Play")
    check_ring(shots, "splash-play.png", play, "Play")
    key("Tab")
    donate = wait_focus(dialog, "push button", "Donate")
    check_ring(shots, "splash-donate.png", donate, "Donate")
    key("Tab")
    wait_focus(dialog, "check box", "Display this splash screen at startup")
    check_ring(shots, "splash-box.png", box, "the start-up box on the dark band")
    key("space")
    wait_for("Space did not clear the box", lambda: "checked" not in states(box))
    key("space")
    wait_for("Space did not check the box again", lambda: "checked" in states(box))
    key("Tab")
    website = wait_focus(dialog, "link", "www.example.org/brelko")
    check_ring(shots, "splash-website.png", website, "the website link")
    key("shift+Tab")
    wait_focus(dialog, "check box", "Display this splash screen at startup")
    key("shift+Tab", "shift+Tab")
    wait_focus(dialog, "push button", "Play")
    key("space")


def main_window_lcd(app, heard, program):
    print("the handheld's window: the LCD as a text that follows it")
    main = program.main_window()
    wait_for("the main window does not hold the keyboard", lambda: focused_window() == main)
    wait_lcd(app, heard, r"All segments lit")
    before = time.localtime()
    key("3")
    text = wait_lcd(app, heard, r"TIME 1, (\d{1,2}):(\d\d) (AM|PM)")
    after = time.localtime()
    shown = re.fullmatch(r"TIME 1, (\d{1,2}):(\d\d) (AM|PM)", text)
    expected = {time.strftime("%-I:%M %p", moment) for moment in (before, after)}
    if "%s:%s %s" % shown.groups() not in expected:
        fail("the LCD's text %r is not the desktop's time %s" % (text, " or ".join(sorted(expected))))
    key("1")
    wait_lcd(app, heard, r"Game A, high score 0")
    wait_lcd(app, heard, r"Game A, score \d+, (1 miss|\d+ misses)")
    key("Pause")
    wait_lcd(app, heard, r"Game A paused, score \d+, (1 miss|\d+ misses)")
    key("Pause")
    wait_lcd(app, heard, r"Game A, score \d+, (1 miss|\d+ misses)")
    return main


def game_menu(app):
    print("full screen: the in-window menu's rows are menu items")
    key("Menu")
    frame = window(app, "frame", MAIN_TITLE)
    items = wait_for("the in-window menu shows no menu items",
                     lambda: [n.name for n in nodes(frame, "menu item", showing=True)])
    missing = [name for name in MENU_ITEMS if name not in items]
    if missing:
        fail("the in-window menu lacks %s among %s" % (missing, items))
    one(frame, "push button", "Smaller")
    one(frame, "push button", "Larger")
    key("Escape")
    wait_for("Escape did not close the in-window menu", lambda: not nodes(frame, "menu item", showing=True))


def context_menu(heard):
    print("windowed: the context menu's items are named by their captions")
    key("F12")
    time.sleep(1)
    before = visible_windows()
    key("Menu")
    menu = new_window(before, "no menu appeared on the Menu key")
    heard.pump()
    heard.focus.clear()
    for _ in range(6):
        key("Down")
    expected = [("menu item", name) for name in MENU_ITEMS[:4] + ("Edit configuration file", "Key settings")]

    def met():
        heard.pump()
        items = [item for item in heard.focus if item[0] == "menu item"]
        return items[-6:] == expected and items

    wait_for("the context menu's items met by Down were %s, not %s" % (heard.focus, expected), met)
    key("Return")
    wait_gone(menu, "the menu stayed after its Key settings row was chosen")


def key_dialog(app, shots):
    print("key settings: each list named for its button, Tab with its ring")
    wait_window("the key settings dialog did not appear", KEYS_TITLE)
    dialog = window(app, "dialog", KEYS_TITLE)
    for name in KEY_LISTS:
        one(dialog, "combo box", name)
    one(dialog, "push button", "- ACCEPT -")
    one(dialog, "push button", "Defaults")
    wait_focus(dialog, "combo box", "Game A key")
    key("Tab")
    game_b = wait_focus(dialog, "combo box", "Game B key")
    check_ring(shots, "keys-game-b.png", game_b, "the Game B list")
    key("shift+Tab")
    wait_focus(dialog, "combo box", "Game A key")
    key("Escape")
    wait_for("Escape did not close the key settings", lambda: not visible_windows(KEYS_TITLE))


def about(app, main, shots):
    print("about: its links are links, reached by Tab")
    wait_for("the main window does not hold the keyboard", lambda: focused_window() == main)
    key("F1")
    wait_window("the about box did not appear", ABOUT_TITLE)
    dialog = window(app, "dialog", ABOUT_TITLE)
    wait_focus(dialog, "link", "www.example.org/brelko")
    key("Tab")
    email = wait_focus(dialog, "link", "team@example.org")
    check_ring(shots, "about-email.png", email, "the email link")
    key("Escape")
    wait_for("Escape did not close the about box", lambda: not visible_windows(ABOUT_TITLE))


def manual(app, main, shots):
    print("manual: its buttons are buttons, Space turns the page")
    wait_for("the main window does not hold the keyboard", lambda: focused_window() == main)
    key("F4")
    wait_window("the manual did not appear", MANUAL_TITLE)
    dialog = window(app, "dialog", r"^Manual$")
    if dialog.description != "Page 1 of 8":
        fail("the manual says %r, not that it shows page 1 of 8" % dialog.description)
    if nodes(dialog, "push button", "Previous page", showing=True):
        fail("page 1 offers a previous page")
    one(dialog, "push button", "Close")
    following = wait_focus(dialog, "push button", "Next page")
    check_ring(shots, "manual-next.png", following, "the next-page button")
    key("space")
    wait_for("Space on the next-page button did not turn to page 2", lambda: dialog.description == "Page 2 of 8")
    one(dialog, "push button", "Previous page")
    key("Escape")
    wait_for("Escape did not close the manual", lambda: not visible_windows(MANUAL_TITLE))


def main():
    with session() as run:
        with accessibility_buses(run.work):
            settings = Settings(run.work)
            settings.new_user()
            program = run.track(harness.Program(run.brelko, settings))
            program.start()
            wait_window("the splash dialog did not appear", SPLASH_TITLE)
            app = application()
            heard = Heard()
            splash(app, run.shots)
            handheld = main_window_lcd(app, heard, program)
            game_menu(app)
            context_menu(heard)
            key_dialog(app, run.shots)
            about(app, handheld, run.shots)
            manual(app, handheld, run.shots)
            program.stop()


if __name__ == "__main__":
    main()
