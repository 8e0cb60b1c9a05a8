#include "desktop/app/settings_notices.h"

#include "desktop/qt/qsettings_text_store.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace brelko {

namespace {

constexpr int kRetryMs = 5000;

} // namespace

SettingsNotices::SettingsNotices(QSettingsTextStore& store) : store_(store) {
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, [this] {
        if (store_.save()) {
            retry_.stop();
        }
    });
    store_.onTrouble = [this](const std::string& message) { troubled(message); };
}

SettingsNotices::~SettingsNotices() {
    store_.onTrouble = nullptr;
}

void SettingsNotices::troubled(const std::string& message) {
    retry_.start();
    if (boxShown_) {
        return;
    }
    boxShown_ = true;
    // A trouble of the store's opening comes while the windows are made: the box waits for the event loop.
    QTimer::singleShot(0, this, [this, text = QString::fromStdString(message)] { showBox(text); });
}

// Over the handheld where it is on a screen; while it is parked off the screens, in the middle of one.
void SettingsNotices::showBox(const QString& message) {
    QWidget* parent =
        window_ && QGuiApplication::screenAt(window_->geometry().center()) ? window_.data() : nullptr;
    auto* box = new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), message,
                                QMessageBox::Ok, parent);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

} // namespace brelko
