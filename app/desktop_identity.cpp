#include "app/desktop_identity.h"

#include "platform/program_identity.h"

#include <QDir>
#include <QGuiApplication>

namespace brelko {

namespace {

void addPictures(QIcon& icon, const QDir& folder, const QString& pattern) {
    for (const QString& name : folder.entryList({pattern}, QDir::Files)) {
        icon.addFile(folder.filePath(name));
    }
}

} // namespace

QIcon programIcon(const QString& executableFolder) {
    QIcon icon;
    addPictures(icon, QDir(executableFolder + QStringLiteral("/icons")), QStringLiteral("*.png"));
    if (!icon.isNull()) {
        return icon;
    }
    const QDir theme(executableFolder + QStringLiteral("/../share/icons/hicolor"));
    const QString file = QString::fromLatin1(kDesktopId) + QStringLiteral(".png");
    for (const QString& size : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        addPictures(icon, QDir(theme.filePath(size + QStringLiteral("/apps"))), file);
    }
    return icon;
}

void takeDesktopIdentity() {
    QCoreApplication::setApplicationName(QString::fromLatin1(kWindowClass));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    QGuiApplication::setWindowIcon(programIcon(QCoreApplication::applicationDirPath()));
}

} // namespace brelko
