#include "desktop/app/display_menu.h"

#include "desktop/app/lcd_look_rows.h"
#include "desktop/app/program.h"

#include <QAction>
#include <QActionGroup>

namespace brelko {

DisplayMenu::DisplayMenu(Program& program, QWidget* parent)
    : QMenu(tr("Display"), parent), program_(program) {
    auto* group = new QActionGroup(this);
    smooth_ = addAction(tr("Smooth"));
    sharp_ = addAction(tr("Sharp"));
    for (const auto& [item, filter] :
         {std::pair{smooth_, setting::kScaleSmooth}, std::pair{sharp_, setting::kScaleSharp}}) {
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, filter = filter] { program_.settings.write(setting::ScaleFilter, filter); });
    }
    filterFollows_ = program_.settings.onChange<std::int32_t>(
        setting::ScaleFilter, [this](std::int32_t filter) { showFilter(filter); });
    // The stored choice is read again before the menu opens: the settings open after the menu is made.
    connect(this, &QMenu::aboutToShow, this,
            [this] { showFilter(program_.settings.read(setting::ScaleFilter)); });
    showFilter(program_.settings.read(setting::ScaleFilter));
    addSeparator();
    lcdLook_ = new LcdLookRows(program, *this);
}

void DisplayMenu::showFilter(std::int32_t filter) {
    smooth_->setChecked(filter != setting::kScaleSharp);
    sharp_->setChecked(filter == setting::kScaleSharp);
}

} // namespace brelko
