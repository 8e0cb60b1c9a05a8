#include "desktop/app/screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTextStream>

namespace brelko {

namespace {

constexpr int kMaxNameTries = 1000;

// The value of `NAME="..."` on a line of user-dirs.dirs, its backslash escapes taken; null when the
// line sets another name or is not of that form.
QString quotedValue(const QString& line, const QString& name) {
    const QString start = name + QStringLiteral("=\"");
    if (!line.startsWith(start) || !line.endsWith('"') || line.size() < start.size() + 1) {
        return {};
    }
    const QString quoted = line.mid(start.size(), line.size() - start.size() - 1);
    QString value(QStringLiteral(""));
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        if (quoted[i] == '\\' && i + 1 < quoted.size()) {
            ++i;
        }
        value += quoted[i];
    }
    return value;
}

// The folder a value names: "$HOME/..." or "$HOME" under the home folder, or an absolute path; anything
// else (a relative path, another variable) names none.
QString folderOf(const QString& value, const QString& home) {
    const QString homeName = QStringLiteral("$HOME");
    if (value == homeName) {
        return home;
    }
    if (value.startsWith(homeName + '/')) {
        return home + value.mid(homeName.size());
    }
    return value.startsWith('/') ? value : QString();
}

} // namespace

QString picturesFolder(const QString& home, const QString& configHome) {
    QFile file(configHome + QStringLiteral("/user-dirs.dirs"));
    QString folder;
    if (QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream lines(&file);
        QString line;
        // The last setting of the name wins, as in a shell.
        while (lines.readLineInto(&line)) {
            const QString value = quotedValue(line.trimmed(), QStringLiteral("XDG_PICTURES_DIR"));
            if (!value.isNull()) {
                if (const QString named = folderOf(value, home); !named.isEmpty()) {
                    folder = named;
                }
            }
        }
    }
    return folder.isEmpty() ? home + QStringLiteral("/Pictures") : QDir::cleanPath(folder);
}

ScreenshotResult saveScreenshot(const QImage& picture, const QString& folder, const QDateTime& taken) {
    if (!QDir().mkpath(folder)) {
        return {{}, QCoreApplication::translate("Screenshot", "cannot make the folder %1").arg(folder)};
    }
    const QString stem = QStringLiteral("Brelko ") + taken.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    for (int n = 1; n <= kMaxNameTries; ++n) {
        const QString name = n == 1 ? stem : QStringLiteral("%1 (%2)").arg(stem).arg(n);
        QFile file(QDir(folder).filePath(name + QStringLiteral(".png")));
        // Made anew or not at all: a file or link there already, or one made meanwhile, stays as it is.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (const QFileInfo there(file); there.exists() || there.isSymLink()) {
                continue;
            }
            return {{}, file.errorString()};
        }
        QImageWriter writer(&file, "png");
        if (!writer.write(picture)) {
            const QString error = writer.errorString();
            file.remove();
            return {{}, error};
        }
        if (!file.flush()) {
            const QString error = file.errorString();
            file.remove();
            return {{}, error};
        }
        return {file.fileName(), {}};
    }
    return {{}, QCoreApplication::translate("Screenshot", "no free file name in %1").arg(folder)};
}

} // namespace brelko
