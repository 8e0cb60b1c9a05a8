#include "desktop/app/display_opening.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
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
        std::fprintf(stderr, "brelko: cannot open a display (%s)\n", reasonFromHeldMessages().c_str());
        std::fflush(stderr);
        // Nothing is open or written yet, and the application object is half made: leave at once.
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.category != nullptr ? context.category : "", text.toStdString()});
}

} // namespace

DisplayOpening::DisplayOpening() {
    previousHandler = qInstallMessageHandler(holdMessage);
}

DisplayOpening::~DisplayOpening() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, QString::fromStdString(message.text));
    }
    heldMessages.clear();
}

} // namespace brelko
