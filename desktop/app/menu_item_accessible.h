#pragma once

class QAction;

namespace brelko {

// A menu item whose text carries its shortcut after a tab, for the menu to show it beside the caption:
// a screen reader gets the caption (the item's data) as its name and the shortcut as its key, not the two
// run together. The item must belong to a menu.
void nameByCaption(QAction& item);

} // namespace brelko
