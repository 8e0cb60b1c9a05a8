#!/usr/bin/env python3
"""Plays Game A on the real program under Xvfb with real key presses, reading the LCD off the screen.

Checks: holding the Game A key keeps the high score on the display until the release; a player that
only looks at the screen scores more than 20; left alone, the game ends; the high score is in the
settings file and shows in the ready mode after a restart, exactly as the game-over display showed it.
The clock's return 30 s after the game-over display is proven by the core's tests on virtual time.

Usage: play_game_e2e.py <path to brelko> [folder for screenshots]
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Program, Settings, fail, session, shoot, xdotool  # noqa: E402
from screen import Screen, read_layout, window_geometry  # noqa: E402

KEYS = {(1, 4): "q", (1, 7): "p", (2, 4): "a", (2, 7): "l"}
HERO = {(1, 4): "im_hero_14", (1, 7): "im_hero_17", (2, 4): "im_hero_24", (2, 7): "im_hero_27"}
DIGITS = ("im_panel_digit_pos_1", "im_panel_digit_pos_2", "im_panel_digit_pos_3", "im_panel_digit_pos_4")
GAME_A = "im_panel_game_a"
TIME_1 = "im_panel_time_1"
TIME_2 = "im_panel_time_2"
ALARM = "im_panel_alarm"
TICK = 0.5  # Game A below 100 points


def item(row, cell):
    return "im_item_%d%d" % (row, cell)


def start(program):
    """Starts the program and gives the main window a second to show its first frames."""
    program.start()
    window = program.main_window(seconds=15)
    time.sleep(1)
    return window


class Lcd:
    """The LCD of the window, read off the screen and compared with what an unlit LCD shows."""

    def __init__(self, screen, origin, layout):
        self.screen = screen
        self.left, self.top = origin
        self.layout = layout
        self.dark = None
        self.lit = None

    def frame(self):
        return self.screen.grab(self.left, self.top, 562, 374)

    def calibrate(self, all_lit, none_lit):
        self.lit = {n: all_lit.darkness(rect) for n, rect in self.layout.items() if rect[2] and rect[3]}
        self.dark = {n: none_lit.darkness(rect) for n, rect in self.layout.items() if rect[2] and rect[3]}
        readable = list(HERO.values()) + [TIME_1, GAME_A]
        for name in readable + [item(r, c) for r in (1, 2) for c in range(1, 11)]:
            if self.lit[name] - self.dark[name] < 3:
                fail("segment %s does not show when lit" % name)

    def is_lit(self, frame, name):
        middle = (self.lit[name] + self.dark[name]) / 2
        return frame.darkness(self.layout[name]) > middle

    def items(self, frame):
        return {(r, c) for r in (1, 2) for c in range(1, 11) if self.is_lit(frame, item(r, c))}

    def hero(self, frame):
        for station, name in HERO.items():
            if self.is_lit(frame, name):
                return station
        return None

    def panel_rect(self):
        rects = [self.layout[name] for name in DIGITS]
        left = min(r[0] for r in rects)
        top = min(r[1] for r in rects)
        right = max(r[0] + r[2] for r in rects)
        bottom = max(r[1] + r[3] for r in rects)
        return left, top, right - left, bottom - top

    def panel(self, frame):
        left, top, width, height = self.panel_rect()
        return b"".join(frame.data[y * frame.stride + left * 4:y * frame.stride + (left + width) * 4]
                        for y in range(top, top + height))


def next_station(row, cell, caught):
    """The station an item at this cell meets next and how many advances of its row it takes."""
    stations = (4, 7) if row == 1 else (7, 4)
    ahead = [s for s in stations if (s > cell if row == 1 else s < cell) or (s == cell and not caught)]
    if not ahead:
        return None
    return (row, ahead[0]), abs(ahead[0] - cell)


class Player:
    """Keeps the hero where the next item needs it, from nothing but what the screen shows."""

    def __init__(self, lcd):
        self.lcd = lcd
        self.items = set()
        self.panel = None
        self.hero = (1, 4)
        self.state = {}  # station -> "caught" or "waiting"
        self.last_row = 2
        self.last_advance = time.time()
        self.last_move = 0.0
        self.points = 0  # changes of the score panel seen, a point each

    def rows(self, items, row):
        return tuple(sorted(c for r, c in items if r == row))

    def step(self):
        frame = self.lcd.frame()
        items = self.lcd.items(frame)
        panel = self.lcd.panel(frame)
        hero = self.lcd.hero(frame) or self.hero
        now = time.time()
        for row in (1, 2):
            if self.rows(items, row) != self.rows(self.items, row):
                self.last_row = row
                self.last_advance = now
                for station in [(row, 4), (row, 7)]:
                    self.state.pop(station, None)
                    if station in items:
                        self.state[station] = "caught" if self.hero == station else "waiting"
        if self.panel is not None and panel != self.panel:
            self.points += 1
            if self.state.get(hero) == "waiting":
                self.state[hero] = "caught"
        for station in list(self.state):
            if station not in items:
                del self.state[station]
        self.items, self.panel, self.hero = items, panel, hero
        target = self.target(now)
        if target and target != hero and now - self.last_move > 0.1:
            xdotool("key", KEYS[target])
            self.last_move = now

    def target(self, now):
        waiting = [s for s, state in self.state.items() if state == "waiting"]
        if waiting:
            return waiting[0]
        ticks_since = int((now - self.last_advance) / TICK)
        next_row = (3 - self.last_row) if ticks_since % 2 == 0 else self.last_row
        best = None
        for row, cell in self.items:
            meeting = next_station(row, cell, self.state.get((row, cell)) == "caught")
            if meeting is None:
                continue
            station, advances = meeting
            ticks = 2 * (advances - 1) + (1 if row == next_row else 2)
            if best is None or ticks < best[0]:
                best = (ticks, station)
        return best[1] if best else None


def main():
    with session(white_root=False) as run:
        settings = Settings(run.work)
        settings.returning_user(fullscreen=False)
        play(run.track(Program(run.brelko, settings)), run.shots)


def wait_until(what, condition, seconds=5):
    deadline = time.time() + seconds
    while not condition():
        if time.time() > deadline:
            fail(what)
        time.sleep(0.02)


def alarm_shown(frame, all_lit, layout):
    """TIME 2 darker than in the all-segments look and ALARM as dark as there."""
    time_2 = frame.darkness(layout[TIME_2]) < all_lit.darkness(layout[TIME_2]) - 3
    alarm = abs(frame.darkness(layout[ALARM]) - all_lit.darkness(layout[ALARM])) < 1
    return time_2 and alarm


def play(program, shots):
    layout = read_layout(os.path.join(os.path.dirname(program.brelko), "Config.ini"))
    window = start(program)
    left, top, width, height = window_geometry(window)
    if (width, height) != (562, 374):
        fail("the window is %dx%d" % (width, height))
    lcd = Lcd(Screen(), (left, top), layout)
    all_lit = lcd.frame()
    # The alarm display: every segment the player reads is dark, TIME 1 among them. It is the one mode
    # on the way with TIME 2 dark and ALARM lit.
    for _ in range(3):
        xdotool("key", "3")
    wait_until("the alarm display did not come up", lambda: alarm_shown(lcd.frame(), all_lit, layout))
    time.sleep(0.3)
    lcd.calibrate(all_lit, lcd.frame())

    print("holding Game A keeps the high score shown")
    xdotool("keydown", "1")
    wait_until("Game A's ready display did not come up", lambda: lcd.is_lit(lcd.frame(), GAME_A))
    shown = time.time()
    time.sleep(0.2)
    held = lcd.frame()
    # Well past the 1750 ms after which an unheld button would have started the game.
    time.sleep(max(0.0, shown + 2.5 - time.time()))
    still = lcd.frame()
    if lcd.panel(held) != lcd.panel(still) or lcd.items(still):
        fail("the game started while Game A was held")
    xdotool("keyup", "1")
    started = time.time()
    while not lcd.items(lcd.frame()):
        if time.time() - started > 2:
            fail("no item appeared after the release")
        time.sleep(0.02)

    # Play stops once the screen has shown a few points more than the score to beat, or after 75 s; the
    # score the settings file holds at the game's end decides.
    print("playing")
    player = Player(lcd)
    played_until = time.time() + 75
    while time.time() < played_until and player.points < 25:
        player.step()
        time.sleep(0.01)
    shoot(shots, "game.png")

    print("left alone until the game ends")
    deadline = time.time() + 90
    while program.settings.value("HiScore1") is None:
        if time.time() > deadline:
            fail("the game did not end when left alone")
        time.sleep(0.05)
    time.sleep(0.3)
    over_frame = lcd.frame()
    shoot(shots, "game-over.png")
    score = int(program.settings.value("HiScore1"))
    print("score", score)
    if score <= 20:
        fail("the screen-reading player scored only %d" % score)

    print("the high score after a restart")
    program.stop()
    window = start(program)
    xdotool("key", "3")
    time.sleep(0.4)
    xdotool("keydown", "1")
    time.sleep(0.8)
    ready = lcd.frame()
    shoot(shots, "ready-high-score.png")
    xdotool("keyup", "1")
    if lcd.panel(ready) != lcd.panel(over_frame):
        fail("the ready mode does not show the stored high score as the game-over display did")


if __name__ == "__main__":
    main()
