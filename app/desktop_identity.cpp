#include "app/desktop_identity.h"

#include "platform/program_identity.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace brelko {

namespace {

// Each size the icon is drawn in, from the file the path pattern (%1 the size) names; only PNG files
// are read, without asking the image plugins what they are. A size whose file is not there is passed
// over before a reader is made, which would warn on standard error.
QIcon iconFrom(const QString& pattern) {
    QIcon icon;
    for (const int size : kIconSizes) {
        const QString file = pattern.arg(size);
        if (!QFile::exists(file)) {
            continue;
        }
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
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
