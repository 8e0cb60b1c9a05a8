#include "desktop/app/lcd_look_rows.h"

#include "desktop/app/program.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace brelko {

LcdLookRows::LcdLookRows(Program& program, QMenu& menu) : QObject(&menu), program_(program) {
    QMenu* unlit = menu.addMenu(tr("Unlit segments"));
    auto* group = new QActionGroup(unlit);
    const std::array<QString, 3> names{tr("None"), tr("Faint"), tr("Visible")};
    for (std::size_t strength = 0; strength < unlit_.size(); ++strength) {
        QAction* item = unlit->addAction(names[strength]);
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, strength] {
            program_.settings.write(setting::LcdUnlitSegments, static_cast<std::int32_t>(strength));
        });
        unlit_[strength] = item;
    }
    shadow_ = menu.addAction(tr("Segment shadow"));
    fade_ = menu.addAction(tr("Segment fade"));
    for (const auto& [item, choice] :
         {std::pair{shadow_, &setting::LcdShadow}, std::pair{fade_, &setting::LcdResponse}}) {
        item->setCheckable(true);
        connect(item, &QAction::triggered, this,
                [this, choice = choice](bool on) { program_.settings.write(*choice, on); });
        follows_.push_back(program_.settings.onChange<bool>(*choice, [this](bool) { refresh(); }));
    }
    follows_.push_back(program_.settings.onChange<std::int32_t>(setting::LcdUnlitSegments,
                                                                [this](std::int32_t) { refresh(); }));
    // The stored choices are read again before the menu opens: the settings open after the menu is made.
    connect(&menu, &QMenu::aboutToShow, this, [this] { refresh(); });
    refresh();
}

void LcdLookRows::refresh() {
    const std::int32_t unlit = program_.settings.read(setting::LcdUnlitSegments);
    for (std::size_t strength = 0; strength < unlit_.size(); ++strength) {
        unlit_[strength]->setChecked(static_cast<std::int32_t>(strength) == unlit);
    }
    shadow_->setChecked(program_.settings.read(setting::LcdShadow));
    fade_->setChecked(program_.settings.read(setting::LcdResponse));
}

} // namespace brelko
