#include "desktop/app/sound_menu.h"

#include "desktop/app/program.h"
#include "desktop/qt/shortcut_text.h"
#include "desktop/qt/translated_text.h"
#include "sound/volume.h"

#include <QAction>
#include <QActionGroup>

namespace brelko {

namespace {

// A check item that reports its trigger with the check mark left as it was: the settings set it.
template <typename Handler>
QAction* addCheckItem(QMenu& menu, const QString& caption, QVariant value, Handler handler) {
    QAction* item = menu.addAction(caption);
    item->setCheckable(true);
    item->setData(value);
    QObject::connect(item, &QAction::triggered, &menu, [item, handler] {
        item->setChecked(!item->isChecked());
        handler();
    });
    return item;
}

void checkTheOneHolding(QMenu& menu, std::int32_t value) {
    for (QAction* item : menu.actions()) {
        item->setChecked(item->data().toInt() == value);
    }
}

} // namespace

SoundMenu::SoundMenu(Program& program, QWidget* parent)
    : program_(program), menu_(parent), volumeMenu_(parent), outputMenu_(parent) {
    menu_.setTitle(tr("Sound"));
    muteItem_ = addCheckItem(menu_, tr("Mute") + '\t' + shortcutText(Qt::CTRL | Qt::Key_M), 0,
                             [this] { muteClicked(); });
    volumeMenu_.setTitle(tr("Volume"));
    menu_.addMenu(&volumeMenu_);
    for (auto step = kVolumeSteps.rbegin(); step != kVolumeSteps.rend(); ++step) {
        const std::int32_t volume = *step;
        addCheckItem(volumeMenu_, tr("%1 %").arg(volume), volume, [this, volume] { volumeChosen(volume); });
    }
    outputMenu_.setTitle(tr("Output"));
    menu_.addMenu(&outputMenu_);
    for (const SoundChoiceEntry& entry : kSoundChoices) {
        addCheckItem(outputMenu_, translatedText(entry.caption), entry.stored,
                     [this, choice = entry.choice] { outputChosen(choice); });
    }

    Settings& settings = program_.settings;
    mutedFollows_ =
        settings.onChange<bool>(setting::Muted, [this](bool muted) { muteItem_->setChecked(muted); });
    volumeFollows_ =
        settings.onChange<std::int32_t>(setting::Volume, [this](std::int32_t volume) { showVolume(volume); });
    outputFollows_ = settings.onChange<std::int32_t>(setting::SoundMode,
                                                     [this](std::int32_t stored) { showOutput(stored); });
}

void SoundMenu::showSettings() {
    muteItem_->setChecked(program_.sound.muted());
    showVolume(program_.sound.volume());
    showOutput(program_.settings.read(setting::SoundMode));
}

void SoundMenu::muteClicked() {
    program_.settings.write(setting::Muted, !program_.sound.muted());
}

void SoundMenu::volumeChosen(std::int32_t volume) {
    program_.settings.write(setting::Volume, volume);
}

void SoundMenu::outputChosen(SoundChoice output) {
    // The same output again only retries one that could not be opened.
    if (output == program_.sound.choice() && (program_.sound.opened() || !program_.sound.enabled())) {
        showOutput(soundChoiceEntry(output).stored);
        return;
    }
    program_.settings.write(setting::SoundMode, soundChoiceEntry(output).stored);
    program_.sound.switchTo(output);
}

void SoundMenu::showVolume(std::int32_t volume) {
    checkTheOneHolding(volumeMenu_, volumeFromStored(volume));
}

void SoundMenu::showOutput(std::int32_t stored) {
    checkTheOneHolding(outputMenu_, stored);
}

} // namespace brelko
