#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

namespace brelko {

// The desktop's pictures folder as the user's ~/.config/user-dirs.dirs names it (XDG_PICTURES_DIR, read
// here as a file, never through a shell), else home/Pictures. configHome is $XDG_CONFIG_HOME when set and
// absolute, else home/.config.
QString picturesFolder(const QString& home, const QString& configHome);

// A screenshot written, or why not.
struct ScreenshotResult {
    QString path;  // the file written; empty on failure
    QString error; // why nothing was written
};

// Writes picture as a new PNG in folder, which is made when missing, named for the time taken
// ("Brelko 2026-12-31 10-42-05.png"); a file of that name already there is never replaced: the next
// free name ("... (2).png") is taken.
ScreenshotResult saveScreenshot(const QImage& picture, const QString& folder, const QDateTime& taken);

} // namespace brelko
