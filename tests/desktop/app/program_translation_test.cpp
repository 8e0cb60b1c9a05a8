#include "desktop/app/context_menu.h"
#include "desktop/app/main_window.h"
#include "desktop/app/program_translation.h"
#include "desktop/app/program_windows.h"
#include "desktop/app/sound_menu.h"
#include "desktop/dialogs/about.h"
#include "desktop/dialogs/keys.h"
#include "desktop/qt/translated_text.h"
#include "tests/desktop/app/skin_test.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace brelko {
namespace {

// The built translations, loaded from the run folder, reach every kind of text: a menu row (its class's
// context), a submenu's title, a row of the about card (a context named by hand), a key dialog row and a
// key name of the host layer, the window titles, and a button's hint of the core with its key filled in.
class ProgramTranslationTest : public test::SkinTest {
protected:
    static void SetUpTestSuite() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        makeSkin(test::TestSkin(60, 40)
                     .image(1, {0, 0, 60, 40}, "body.png")
                     .picture("Skin/body.png", {60, 40}, Qt::gray));
    }

    void SetUp() override {
        SkinTest::SetUp();
        storeSplashSkipped();
    }

    void TearDown() override {
        windows.reset();
        program.reset();
        translation.reset();
        SkinTest::TearDown();
    }

    void startIn(const char* language) {
        translation.emplace(qEnvironmentVariable("BRELKO_RUN_DIR").toStdString(), QLocale(language));
        program = std::make_unique<Program>();
        program->paths.configPath = configPath().toStdString();
        windows = std::make_unique<ProgramWindows>(*program);
    }

    // The menu's last row, Exit.
    QString lastMenuRow() {
        return windows->mainWindow->contextMenu().gameMenuItems.back()->data().toString();
    }

    std::optional<ProgramTranslation> translation;
    std::unique_ptr<Program> program;
    std::unique_ptr<ProgramWindows> windows;
};

struct Language {
    const char* locale;
    const char* exit;
    const char* soundTitle;
    const char* birthplace;
    const char* nwRow;
    const char* shiftKey;
    const char* keysTitle;
    const char* gameAHint;
};

TEST_F(ProgramTranslationTest, EachLanguageReachesMenusDialogsAndTheHostLayersTexts) {
    for (const Language& c : {
             Language{"de_DE", "Beenden", "Ton", "Geburtsort:", "NW (oben links)", "<UMSCHALT>",
                      "Tastenbelegung",
                      "klicken oder '1' drücken startet Spiel A (halten zeigt den Highscore)"},
             Language{
                 "fr_FR", "Quitter", "Son", "Né à :", "NW (haut gauche)", "<MAJ>",
                 "Configuration des touches",
                 "cliquez ou appuyez sur '1' pour lancer le jeu A (maintenez pour voir le meilleur score)"},
             Language{"es_ES", "Salir", "Sonido", "Origen:", "NW (arriba izq.)", "<MAYÚS>",
                      "Configuración de teclas",
                      "haga clic o pulse '1' para empezar el juego A (mantenga para ver el récord)"},
             // English, and a language the program does not speak, keep the source texts.
             Language{"en_GB", "Exit", "Sound", "Birthplace:", "NW (upper-left)", "<SHIFT>", "Key settings",
                      "click or press '1' to start game A (hold to view highscore)"},
             Language{"ja_JP", "Exit", "Sound", "Birthplace:", "NW (upper-left)", "<SHIFT>", "Key settings",
                      "click or press '1' to start game A (hold to view highscore)"},
         }) {
        SCOPED_TRACE(c.locale);
        startIn(c.locale);
        EXPECT_EQ(lastMenuRow(), QString::fromUtf8(c.exit));
        EXPECT_EQ(windows->mainWindow->contextMenu().soundMenu().menu().title(),
                  QString::fromUtf8(c.soundTitle));
        windows->about->show();
        EXPECT_EQ(windows->about->captions[1]->text(), QString::fromUtf8(c.birthplace));
        windows->about->hide();
        windows->keys->show();
        EXPECT_EQ(windows->keys->windowTitle(), QString::fromUtf8(c.keysTitle));
        EXPECT_EQ(windows->keys->labels[3]->text(), QString::fromUtf8(c.nwRow));
        EXPECT_GE(windows->keys->lists[0]->findText(QString::fromUtf8(c.shiftKey)), 0);
        windows->keys->hide();
        const Image& gameA = program->face.image(ImageId::btn_game_a_top);
        EXPECT_EQ(translatedText(gameA.hintText, gameA.hintValue), QString::fromUtf8(c.gameAHint));
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace brelko
