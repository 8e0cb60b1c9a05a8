#include "desktop/dialogs/click_label.h"
#include "tests/desktop/dialogs/dialog_fixture.h"

#include <QLabel>

namespace brelko::test {
namespace {

class AboutTest : public DialogTest {
protected:
    void open() {
        about().show();
        activate(about());
    }
};

TEST_F(AboutTest, TheCardHasItsSevenRows) {
    start();
    EXPECT_EQ(about().windowTitle(), "About the author...");
    EXPECT_EQ(about().size(), QSize(397, 176));
    EXPECT_TRUE(about().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(about().windowFlags() & Qt::WindowCloseButtonHint);
    // The card is made when the dialog is first shown.
    EXPECT_TRUE(about().findChildren<QLabel*>().isEmpty());
    open();
    const std::vector<QString> captions{
        "Name:", "Birthplace:", "Birth date:", "Occupation:", "Hobby:", "Website:", "Email:"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(about().captions[i]->text(), captions[i]);
        EXPECT_EQ(about().captions[i]->geometry().topLeft(), QPoint(132, 8 + 24 * static_cast<int>(i)));
        EXPECT_EQ(about().values[i]->geometry().topLeft(), QPoint(212, 8 + 24 * static_cast<int>(i)));
        EXPECT_FALSE(about().values[i]->text().isEmpty());
    }
    EXPECT_EQ(about().values[0]->text(), "The Brelko team");
    EXPECT_EQ(about().values[5], about().websiteLink);
    EXPECT_EQ(about().values[6], about().emailLink);
}

TEST_F(AboutTest, OnlyEscapeAndTheCloseBoxHideIt) {
    start();
    open();
    // The main window's shortcuts belong to it alone: the manual and the layout switch stay put.
    const bool fullscreen = program().fullscreenActive();
    for (int key : {Qt::Key_F1, Qt::Key_F4, Qt::Key_F12, Qt::Key_Return}) {
        typeKey(about(), key);
    }
    EXPECT_TRUE(about().isVisible());
    EXPECT_FALSE(manual().isVisible());
    EXPECT_EQ(program().fullscreenActive(), fullscreen);
    typeKey(about(), Qt::Key_Escape);
    EXPECT_FALSE(about().isVisible());
    open();
    about().close();
    EXPECT_FALSE(about().isVisible());
    EXPECT_FALSE(program().desktop.terminationRequested());
}

struct LinkCase {
    const char* name;
    ClickLabel* AboutDialog::*label;
    const char* url;
};

class AboutLinkTest : public AboutTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(AboutLinkTest, ALinkClickOpensItsAddressAndClosesTheDialog) {
    start();
    open();
    click(*(about().*GetParam().label));
    EXPECT_EQ(opened.texts(), std::vector<std::string>{GetParam().url}) << GetParam().name;
    EXPECT_FALSE(about().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Links, AboutLinkTest,
                         testing::Values(LinkCase{"website", &AboutDialog::websiteLink,
                                                  "https://www.example.org/brelko/index.html"},
                                         LinkCase{"email", &AboutDialog::emailLink,
                                                  "mailto:team@example.org"}));

TEST_F(AboutTest, APressThatLeavesTheLinkOpensNothing) {
    start();
    open();
    mouse(*about().websiteLink, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
    mouse(*about().websiteLink, QEvent::MouseButtonRelease, {-20, 40}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(opened.urls.empty());
    EXPECT_TRUE(about().isVisible());
}

} // namespace
} // namespace brelko::test
