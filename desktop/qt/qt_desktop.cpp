#include "desktop/qt/qt_desktop.h"

#include "desktop/qt/translated_text.h"
#include "platform/case_blind_path.h"
#include "platform/regular_file.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <filesystem>
#include <system_error>

namespace brelko {

void QtDesktop::showError(const std::string& text) {
    QMessageBox::critical(nullptr, QGuiApplication::applicationDisplayName(), translatedText(text),
                          QMessageBox::Ok);
}

QUrl QtDesktop::urlFor(const std::string& target) {
    const QString text = QString::fromStdString(target);
    // A scheme is two or more letters before a colon, so a bare name never reads as one.
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const QRegularExpressionMatch match = scheme.match(text);
    if (!match.hasMatch()) {
        // A FIFO, socket or device in a text file's place is not handed to another program, which could
        // hang on it or do worse.
        const std::string path = caseBlindPath(target);
        std::error_code error;
        if (std::filesystem::exists(path, error) && !isRegularFile(path)) {
            return QUrl();
        }
        return QUrl::fromLocalFile(QDir::current().absoluteFilePath(QFile::decodeName(path.c_str())));
    }
    // Only addresses the program links to are opened; any other scheme could start an arbitrary handler.
    const QString name = match.captured(1).toLower();
    if (name != QLatin1String("http") && name != QLatin1String("https") && name != QLatin1String("mailto")) {
        return QUrl();
    }
    return QUrl(text, QUrl::StrictMode);
}

void QtDesktop::open(const std::string& target) {
    const QUrl url = urlFor(target);
    if (url.isValid() && !QDesktopServices::openUrl(url)) {
        showUnopened(url);
    }
}

// Names the file or address, selectable, so the user can open it by hand. The box does not wait for an
// answer: the program carries on behind it.
void QtDesktop::showUnopened(const QUrl& url) {
    const bool file = url.isLocalFile();
    const QString what = file ? url.toLocalFile() : url.toString();
    auto* box = new QMessageBox(
        QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
        (file
             ? QCoreApplication::translate("QtDesktop", "The desktop has no program to open this file:\n\n%1")
             : QCoreApplication::translate("QtDesktop",
                                           "The desktop has no program to open this address:\n\n%1"))
            .arg(what),
        QMessageBox::Ok);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void QtDesktop::beep() {
    QApplication::beep();
}

// quit() only ends a running event loop, so a quit is also queued for when the loop starts.
void QtDesktop::requestTermination() {
    terminationRequested_ = true;
    QCoreApplication::quit();
    if (QCoreApplication::instance() != nullptr) {
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
}

} // namespace brelko
