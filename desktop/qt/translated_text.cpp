#include "desktop/qt/translated_text.h"

#include <QCoreApplication>

namespace brelko {

QString translatedText(const std::string& text) {
    return QCoreApplication::translate("brelko", text.c_str());
}

} // namespace brelko
