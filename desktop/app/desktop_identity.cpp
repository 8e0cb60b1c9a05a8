#include "desktop/app/desktop_identity.h"

#include "desktop/app/icon_file_engine.h"
#include "platform/program_identity.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMap>
#include <utility>

namespace brelko {

namespace {

// Each size the icon is drawn in, from the file the path pattern (%1 the size) names, where that file
// is a PNG picture by its header. A size whose file is not there is passed over before a reader is made,
// which would warn on standard error.
QIcon iconFrom(const QString& pattern) {
    QMap<int, QString> files;
    for (const int size : kIconSizes) {
        const QString file = pattern.arg(size);
        if (!QFile::exists(file)) {
            continue;
        }
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        if (reader.size().isValid()) {
            files.insert(size, file);
        }
    }
    return files.isEmpty() ? QIcon() : QIcon(new IconFileEngine(std::move(files)));
}

} // namespace

QIcon programIcon(const QString& executableFolder) {
    const QIcon runFolder = iconFrom(executableFolder + QStringLiteral("/icons/%1.png"));
    if (!runFolder.isNull()) {
        return runFolder;
    }
    return iconFrom(executableFolder + QStringLiteral("/../share/icons/hicolor/%1x%1/apps/") +
                    QString::fromLatin1(kDesktopId) + QStringLiteral(".png"));
}

void takeDesktopIdentity() {
    QCoreApplication::setApplicationName(QString::fromLatin1(kWindowClass));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
}

void showProgramIcon() {
    QGuiApplication::setWindowIcon(programIcon(QCoreApplication::applicationDirPath()));
}

} // namespace brelko
