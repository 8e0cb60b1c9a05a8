#include "desktop/app/program_translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

namespace brelko {

ProgramTranslation::ProgramTranslation(const std::filesystem::path& ownDataFolder, const QLocale& locale) {
    const QString folder = QFile::decodeName((ownDataFolder / "translations").c_str());
    // English is the source: no file is looked for when English comes first.
    if (locale.uiLanguages().value(0).startsWith(QLatin1String("en"))) {
        return;
    }
    if (own_.load(locale, QStringLiteral("brelko"), QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(&own_);
        if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&qt_);
        }
    }
}

ProgramTranslation::~ProgramTranslation() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&own_);
}

} // namespace brelko
