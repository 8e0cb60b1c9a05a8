#include "desktop/qt/translated_text.h"

#include <QCoreApplication>

namespace brelko {

QString translatedText(const std::string& text) {
    return QCoreApplication::translate("brelko", text.c_str());
}

QString translatedText(const std::string& text, const std::string& value) {
    return translatedText(text).replace(QLatin1String("%1"), translatedText(value));
}

} // namespace brelko
