#include "desktop/app/display_opening.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace brelko {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    std::string text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

// Libraries below the window system plugin (the Wayland client's, for one) write to standard error
// directly. While the display opens, standard error is a file in memory; the real one waits here.
int realStandardError = -1;

void holdStandardError() {
    std::fflush(stderr);
    const int held = ::memfd_create("brelko-held-stderr", MFD_CLOEXEC);
    if (held < 0) {
        return;
    }
    realStandardError = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (realStandardError >= 0 && ::dup2(held, STDERR_FILENO) < 0) {
        ::close(realStandardError);
        realStandardError = -1;
    }
    ::close(held);
}

bool writeAll(int file, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(file, data, size);
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Puts the real standard error back; what was written to the held one follows unless it is dropped.
void releaseStandardError(bool handOn) {
    if (realStandardError < 0) {
        return;
    }
    std::fflush(stderr);
    const int held = ::dup(STDERR_FILENO);
    ::dup2(realStandardError, STDERR_FILENO);
    ::close(realStandardError);
    realStandardError = -1;
    if (held < 0) {
        return;
    }
    char buffer[4096];
    ssize_t got = 0;
    for (off_t at = 0; handOn && (got = ::pread(held, buffer, sizeof buffer, at)) > 0; at += got) {
        handOn = writeAll(STDERR_FILENO, buffer, static_cast<std::size_t>(got));
    }
    ::close(held);
}

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt names the display it could not reach in the platform plugin's first message; without any display
// named in the environment, that is the reason.
std::string reasonFromHeldMessages() {
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
    for (const HeldMessage& message : heldMessages) {
        if (message.category.starts_with("qt.qpa")) {
            const std::size_t end = message.text.find_last_not_of(' ');
            return message.text.substr(0, end == std::string::npos ? 0 : end + 1);
        }
    }
    return "no window system plugin could start";
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        releaseStandardError(false);
        std::fprintf(stderr, "brelko: cannot open a display (%s)\n", reasonFromHeldMessages().c_str());
        std::fflush(stderr);
        // Nothing is open or written yet, and the application object is half made: leave at once.
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.category != nullptr ? context.category : "", text.toStdString()});
}

} // namespace

DisplayOpening::DisplayOpening() {
    holdStandardError();
    previousHandler = qInstallMessageHandler(holdMessage);
}

DisplayOpening::~DisplayOpening() {
    qInstallMessageHandler(previousHandler);
    releaseStandardError(true);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, QString::fromStdString(message.text));
    }
    heldMessages.clear();
}

} // namespace brelko
