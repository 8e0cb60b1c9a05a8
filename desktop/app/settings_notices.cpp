#include "desktop/app/settings_notices.h"

#include "desktop/qt/qsettings_text_store.h"

#include <QEvent>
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
    if (boxAsked_) {
        return;
    }
    boxAsked_ = true;
    held_ = QString::fromStdString(message);
    // A trouble of the store's opening comes while the windows are made: the box waits for the event loop.
    QTimer::singleShot(0, this, [this] { showWhenOnScreen(); });
}

bool SettingsNotices::windowOnScreen() const {
    return window_ && window_->isVisible() && QGuiApplication::screenAt(window_->geometry().center());
}

void SettingsNotices::showWhenOnScreen() {
    if (held_.isEmpty()) {
        return;
    }
    if (!windowOnScreen()) {
        if (window_) {
            window_->installEventFilter(this);
        }
        return;
    }
    if (window_) {
        window_->removeEventFilter(this);
    }
    auto* box = new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), held_,
                                QMessageBox::Ok, window_.data());
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    held_.clear();
}

bool SettingsNotices::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Show)) {
        QTimer::singleShot(0, this, [this] { showWhenOnScreen(); });
    }
    return false;
}

} // namespace brelko
