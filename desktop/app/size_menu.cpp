#include "desktop/app/size_menu.h"

#include "desktop/app/main_window.h"
#include "desktop/app/program.h"
#include "desktop/qt/shortcut_text.h"
#include "display/zoom.h"

#include <QAction>
#include <QActionGroup>
#include <algorithm>

namespace brelko {

SizeMenu::SizeMenu(Program& program, MainWindow& mainWindow, QWidget* parent)
    : QMenu(tr("Size"), parent), program_(program), mainWindow_(mainWindow) {
    auto* group = new QActionGroup(this);
    for (const int zoom : {100, 150, 200, 300, kZoomFit}) {
        QAction* item = addAction(zoom == kZoomFit ? tr("Fit the screen") : tr("%1 %").arg(zoom));
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, zoom] { mainWindow_.setZoom(zoom); });
        sizes_.emplace_back(zoom, item);
    }
    addSeparator();
    const std::pair<QString, ZoomKey> steps[] = {
        {tr("Larger") + '\t' + shortcutText(Qt::CTRL | Qt::Key_Plus), ZoomKey::Larger},
        {tr("Smaller") + '\t' + shortcutText(Qt::CTRL | Qt::Key_Minus), ZoomKey::Smaller},
        {tr("Default size") + '\t' + shortcutText(Qt::CTRL | Qt::Key_0), ZoomKey::Reset},
    };
    for (const auto& [caption, key] : steps) {
        connect(addAction(caption), &QAction::triggered, this,
                [this, key = key] { mainWindow_.zoomBy(key); });
    }
    addSeparator();
    rememberPlace_ = addAction(tr("Start where last left"));
    rememberPlace_->setCheckable(true);
    connect(rememberPlace_, &QAction::triggered, this,
            [this](bool on) { program_.settings.write(setting::RememberPlace, on); });
    rememberFollows_ = program_.settings.onChange<bool>(setting::RememberPlace,
                                                        [this](bool on) { rememberPlace_->setChecked(on); });
    connect(this, &QMenu::aboutToShow, this, &SizeMenu::refresh);
}

QAction* SizeMenu::sizeItem(int zoom) const {
    for (const auto& [size, item] : sizes_) {
        if (size == zoom) {
            return item;
        }
    }
    return nullptr;
}

// Only the sizes that fit the handheld's screen are offered; Fit is a full-screen size only.
void SizeMenu::refresh() {
    const std::vector<int>& offered = mainWindow_.zoomChoices();
    for (const auto& [size, item] : sizes_) {
        item->setVisible(std::find(offered.begin(), offered.end(), size) != offered.end());
        item->setChecked(size == mainWindow_.zoomInUse());
    }
    rememberPlace_->setChecked(program_.settings.read(setting::RememberPlace));
}

} // namespace brelko
