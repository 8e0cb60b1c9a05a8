#include "skin/texts.h"

#include "platform/program_identity.h"

namespace brelko::skin {

QByteArray readmeText() {
    return QByteArray("Brelko (Quelt, Vindelo) Simulator - version ") + kVersion + R"txt(
=================================================

Brelko is a desktop simulator of a pocket LCD game with a built-in clock. The
window shows the handheld itself: its body, its buttons and its liquid-crystal
screen, whose segments light and darken just as on the real thing. You can play
its two games, Game A and Game B, and use it as a 12-hour clock.

The default skin, "Duckling Gate", tells a small story: a park keeper opens the
garden gates so that ducklings can waddle along two paths to the pond. Stand at
the right gate when a duckling arrives and hold it open for it.


Running the program
-------------------

Start Brelko from the desktop's menu (it is among the games), or type "brelko"
in a terminal, in any folder. It finds its skin, sounds and these texts by
itself: beside the program when Config.ini lies there (an unpacked copy), or
else in ../share/brelko beside the program's folder (an installed copy). To play
with a skin of your own, name its folder, the one that holds its Config.ini:

    brelko --skin /path/to/my-skin

A skin made on a desktop where file names ignore case works as it is: its
pictures and sounds are found whatever the case of their names on the disk.
"brelko --help" lists the options, and "man brelko" tells the rest.

The first window asks for the sound output: "Desktop sound server" (PipeWire or
PulseAudio, what a desktop normally runs), "ALSA" (the sound card directly) or
"(no sound)", and whether the window should appear again at the next start.
Press Play to bring the handheld onto the screen. Every segment is lit at
first, as on a handheld with fresh batteries; press any of GAME A, GAME B or
TIME to begin.


The buttons
-----------

  GAME A, GAME B   choose a game; its best score is shown, and the game starts
                   a moment later. Hold the button to keep looking at the best
                   score; the game starts when you let go.
  TIME             step through TIME 1, TIME 2, ALARM, CHRONO and DATE.
  The four round direction buttons move the keeper to the upper left (NW),
  upper right (NE), lower left (SW) and lower right (SE) gate.
  SET              has no function on this model.


Keys and mouse
--------------

  1  Game A         Q  upper left gate     A  lower left gate
  2  Game B         P  upper right gate    L  lower right gate
  3  Time

Two arrow keys held together also press a direction button: Left+Up is the upper
left gate, Right+Up upper right, Left+Down lower left, Right+Down lower right.
Any of the seven keys can be changed with "Key settings" in the right-click
menu. Click the handheld's buttons with the left mouse button; drag the handheld
by its body to move it around the desktop.

  F1   About            F4   View manual
  F2   View Readme.txt  F12  Switch between window and full screen
  F3   View Whatsnew    Esc  Exit at once

In the manual, Left and Right turn the pages (or click the arrows in its corners)
and Esc closes it.

A right click anywhere on the handheld opens the menu with all commands. In full
screen mode the same commands are in the game menu behind the small symbol in
the top left corner of the screen.


Files
-----

  Config.ini              the skin: where every picture lies and which file it
                          uses, the full screen backdrop and logo, the size of
                          the manual pages. Edit it to change the look.
  Graphics/Skin/          the pictures of the handheld and of every segment
  Graphics/Backdrops/     the full screen backdrop and logo
  Graphics/Manual/        the eight manual pages, 1.bmp to 8.bmp
  Sound/                  Gameover.wav, Got.wav, Miss.wav, Start.wav,
                          Moveup.wav and Movedown.wav
  Readme.txt, Whatsnew.txt  these texts


Settings
--------

The program remembers the full screen choice, the splash window choice, the
sound output, the seven keys and the best score of each game in

    ~/.config/Orvantis/Brelko50.conf

or in $XDG_CONFIG_HOME/Orvantis/Brelko50.conf when XDG_CONFIG_HOME is set. Every
setting is written the moment it changes. Delete the file to start afresh;
"Reset Hiscores" in the menu sets both best scores back to 0.


Trouble?
--------

"Configuration file (Config.ini) not found": the folder given with --skin, or
the program's own data folder, holds no Config.ini. "Sound folder unproperly
installed": the Sound folder is missing from that folder; choose "(no sound)"
to play silently.
)txt";
}

QByteArray whatsnewText() {
    return R"txt(What is new in Brelko
=====================

Version 5.00 * Final *
  - Runs on the Linux desktop. The settings now live in
    ~/.config/Orvantis/Brelko50.conf ($XDG_CONFIG_HOME is respected).
  - New default skin "Duckling Gate", with the game's own sounds and a new
    eight-page manual.
  - The window keeps its shape on the desktop: only the handheld is seen, and
    clicks beside it reach the windows below.
  - Sound starts within a frame of the event that asks for it.

Version 4.10
  - Full screen mode has a game menu of its own in the top left corner.
  - The full screen backdrop can be stretched to fill the screen.

Version 4.00
  - Keys can be changed in the new key settings window.
  - Two arrow keys held together press a diagonal direction button.

Version 3.00
  - Full screen mode with a backdrop picture and a logo.
  - The manual can be read inside the program (F4).

Version 2.00
  - The best score of each game is kept between runs.
  - The splash window remembers the sound output.

Version 1.00
  - First release: Game A, Game B and the clock.
)txt";
}

} // namespace brelko::skin
