#pragma once

#include <QLocale>
#include <QTranslator>
#include <filesystem>

namespace brelko {

// The program's texts in the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them):
// its own translation from the translations/ folder of its data folder, and Qt's for the texts of Qt's
// own dialogs and key names where the system has them. A language without a translation keeps English.
class ProgramTranslation {
public:
    explicit ProgramTranslation(const std::filesystem::path& ownDataFolder,
                                const QLocale& locale = QLocale());
    ~ProgramTranslation();
    ProgramTranslation(const ProgramTranslation&) = delete;
    ProgramTranslation& operator=(const ProgramTranslation&) = delete;

private:
    QTranslator own_;
    QTranslator qt_;
};

} // namespace brelko
