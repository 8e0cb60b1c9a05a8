#include "skin/manual_text.h"

namespace brelko::skin {

const std::array<ManualPageText, 8>& manualText() {
    static const std::array<ManualPageText, 8> pages = {{
        {"Your Brelko handheld",
         "<p>Thank you for choosing the Brelko <b>Duckling Gate</b>, a pocket game with a clock.</p>"
         "<p><b>GAME A</b> and <b>GAME B</b> (right, top) choose a game. <b>TIME</b> shows the clock "
         "and steps through its displays.</p>"
         "<p>The four round buttons move the keeper: upper left, upper right, lower left and lower "
         "right gate.</p>"
         "<p><b>SET</b> (left, top) has no function on this model.</p>"
         "<p>When switched on, every segment of the screen lights up. Press GAME A, GAME B or TIME "
         "to begin.</p>"},
        {"Game A and Game B",
         "<p>Ducklings waddle along two garden paths towards the pond. On each path stand two gates, "
         "and the keeper must open every gate a duckling comes to.</p>"
         "<p>Press <b>GAME A</b> or <b>GAME B</b>: the screen shows the game's best score, then the "
         "game begins. Hold the button down to keep the best score in view; the game starts when you "
         "let go.</p>"
         "<p><b>Game A</b> is the gentle game. <b>Game B</b> sends more ducklings at a time and "
         "walks them faster, for keepers who know their gates.</p>"
         "<p>A game cannot be stopped half way: it goes on until five ducklings have bumped into a "
         "closed gate.</p>"},
        {"Ducklings on the move",
         "<p>On the upper path the ducklings walk from left to right, on the lower path from right to "
         "left. The two paths take turns: each beat moves the ducklings of one path one step on.</p>"
         "<p>The gates stand at the 4th and the 7th step of each path. The keeper stands at one of "
         "the four gates and holds it open above his head; the other three stay shut.</p>"
         "<p>Move him with the round buttons before a duckling reaches a gate. Every duckling must "
         "pass <b>both</b> gates of its path.</p>"},
        {"Points and misses",
         "<p>Each time a duckling walks through an open gate you score <b>one point</b>. A duckling "
         "that stays at its gate while the keeper waits there is safe, even when he then leaves.</p>"
         "<p>A duckling that reaches a shut gate and finds no keeper there when the next beat comes "
         "bumps into it and tumbles over: a <b>miss</b>. Play stops for a moment and a miss mark "
         "appears at the bottom of the screen.</p>"
         "<p>The <b>fifth miss</b> ends the game. A new best score is kept for that game, also after "
         "the program is closed. The last picture stays on the screen for 30 seconds, then the clock "
         "returns.</p>"},
        {"Speed",
         "<p>The more points, the busier the paths:</p>"
         "<table cellspacing='0' cellpadding='2' border='0'>"
         "<tr><td><b>Score</b></td><td><b>Ducklings at most</b></td><td><b>One beat</b></td></tr>"
         "<tr><td>0 - 3</td><td>1 (A), 1 (B)</td><td>0.50 s (A), 0.44 s (B)</td></tr>"
         "<tr><td>4 - 29</td><td>3 (A), 4 (B)</td><td>as above</td></tr>"
         "<tr><td>30 - 39</td><td>4 (A), 5 (B)</td><td>as above</td></tr>"
         "<tr><td>40 - 99</td><td>5 (A), 6 (B)</td><td>as above</td></tr>"
         "<tr><td>100 - 199</td><td>5 (A), 6 (B)</td><td>0.44 s (A), 0.38 s (B)</td></tr>"
         "</table>"
         "<p>At 200 points the paths calm down to one duckling and the slower beat, and the pattern "
         "starts again: 200 - 399 plays like 0 - 199, and so on. The score shows up to 9999 and then "
         "counts on from 0.</p>"},
        {"The clock",
         "<p>Press <b>TIME</b> to leave a game's picture or the all-segments display for the clock. "
         "Each further press shows the next display:</p>"
         "<p><b>TIME 1</b> - the time of day, 12-hour, with AM or PM and a blinking colon.<br>"
         "<b>TIME 2</b> - the same time again, for a second look.<br>"
         "<b>ALARM</b> - the alarm time, 12:00 AM. The alarm does not ring on this model.<br>"
         "<b>CHRONO</b> - the stopwatch display, 00:00.<br>"
         "<b>DATE</b> - month and day, for example 11 7 for 7 November.</p>"
         "<p>After DATE the next press returns to TIME 1. The clock follows your computer's own "
         "clock; there is nothing to set.</p>"},
        {"Keys and mouse",
         "<p>Click the handheld's buttons with the <b>left</b> mouse button, or press its keys:</p>"
         "<table cellspacing='0' cellpadding='1' border='0'>"
         "<tr><td width='90'>GAME A: <b>1</b></td><td width='110'>upper left: <b>Q</b></td>"
         "<td>lower left: <b>A</b></td></tr>"
         "<tr><td>GAME B: <b>2</b></td><td>upper right: <b>P</b></td><td>lower right: <b>L</b></td></tr>"
         "<tr><td>TIME: <b>3</b></td><td></td><td></td></tr></table>"
         "<p>Two arrow keys held together press a round button too: Left+Up upper left, Right+Up "
         "upper right, Left+Down lower left, Right+Down lower right.</p>"
         "<p>Choose other keys with <b>Key settings</b> in the menu: any digit, letter, Alt, Ctrl, "
         "Shift or the space bar, from the lists or by clicking a button's name and pressing the key; "
         "<b>Defaults</b> brings back these keys. Rest the pointer on a button to see its key. Drag "
         "the handheld by its body to move it.</p>"},
        {"Menus and files",
         "<p>A <b>right click</b> anywhere on the handheld opens the menu: About (F1), View "
         "'Readme.txt' (F2), View 'Whatsnew.txt' (F3), View manual (F4), Edit configuration file, "
         "Key settings, Reset Hiscores, Display in fullscreen mode (F12), Display splash screen at "
         "startup, Sound, Pause when in the background, Pause (Pause) and Exit (Esc). The keys work "
         "without opening the menu.</p>"
         "<p><b>Sound</b> mutes (Ctrl+M), sets the volume from 100 % down to 0 % and changes the sound "
         "output while you play.</p>"
         "<p><b>Pause</b> stops a game where it stands and blinks its GAME indicator; any button "
         "goes on. A game also pauses while a menu or window is open, unless you switch that off.</p>"
         "<p>In full screen mode the symbol in the top left corner opens the same commands.</p>"
         "<p><b>Config.ini</b> lays out the skin: the pictures in Graphics/Skin, the backdrop and logo "
         "in Graphics/Backdrops and these pages in Graphics/Manual. The sounds are in Sound. Your "
         "settings are kept in ~/.config/Orvantis/Brelko50.conf.</p>"},
    }};
    return pages;
}

} // namespace brelko::skin
