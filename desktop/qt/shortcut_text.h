#pragma once

#include <QKeySequence>
#include <QString>

namespace brelko {

// A shortcut as the desktop writes it beside a menu row, in the user's language ("Strg+M" in German).
inline QString shortcutText(QKeyCombination keys) {
    return QKeySequence(keys).toString(QKeySequence::NativeText);
}

} // namespace brelko
