#include "desktop/qt/qt_desktop.h"
#include "tests/support/qt_application.h"
#include "tests/support/url_recorder.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brelko {
namespace {

struct UrlCase {
    std::string target;
    QString expected; // empty: nothing is opened
};

class QtDesktopUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(QtDesktopUrlTest, BareNamesAreFilesInTheCurrentFolderAndOnlyWebAndMailAddressesOpen) {
    const QUrl url = QtDesktop::urlFor(GetParam().target);
    QString expected = GetParam().expected;
    expected.replace(QStringLiteral("CWD"), QDir::currentPath());
    EXPECT_EQ(url.isValid() ? url.toString() : QString(), expected) << GetParam().target;
}

INSTANTIATE_TEST_SUITE_P(
    Table, QtDesktopUrlTest,
    ::testing::Values(UrlCase{"Readme.txt", "file://CWD/Readme.txt"},
                      UrlCase{"Config.ini", "file://CWD/Config.ini"},
                      UrlCase{"some folder/What's new.txt", "file://CWD/some folder/What's new.txt"},
                      UrlCase{"; rm -rf ~ &", "file://CWD/; rm -rf ~ &"},
                      UrlCase{"C:readme.txt", "file://CWD/C:readme.txt"},
                      UrlCase{"https://example.org/brelko?a=1", "https://example.org/brelko?a=1"},
                      UrlCase{"HTTP://example.org/", "http://example.org/"},
                      UrlCase{"mailto:author@example.org", "mailto:author@example.org"},
                      UrlCase{"file:///etc/passwd", ""}, UrlCase{"javascript:alert(1)", ""},
                      UrlCase{"ftp://example.org/", ""}, UrlCase{"smb://host/share", ""}));

TEST(QtDesktopTest, AFileIsOpenedUnderTheCaseItHasOnTheDisk) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir(folder.path()).mkdir("docs");
    QFile(folder.filePath("docs/readme.TXT")).open(QIODevice::WriteOnly);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const QUrl found = QtDesktop::urlFor("Docs/Readme.txt");
    const QUrl missing = QtDesktop::urlFor("Docs/Whatsnew.txt");
    QDir::setCurrent(previous);
    EXPECT_EQ(found, QUrl::fromLocalFile(folder.filePath("docs/readme.TXT")));
    EXPECT_EQ(missing, QUrl::fromLocalFile(folder.filePath("Docs/Whatsnew.txt")));
}

TEST(QtDesktopTest, OpenHandsTheUrlToTheDesktopServices) {
    test::QtApplication qt;
    test::UrlRecorder recorder{"file", "https", "mailto", "ftp"};
    QtDesktop desktop;
    desktop.open("Whatsnew.txt");
    desktop.open("ftp://example.org/");
    desktop.open("https://example.org/");
    desktop.open("mailto:author@example.org");
    ASSERT_EQ(recorder.urls.size(), 3U);
    EXPECT_EQ(recorder.urls[0], QUrl::fromLocalFile(QDir::current().absoluteFilePath("Whatsnew.txt")));
    EXPECT_EQ(recorder.urls[1], QUrl("https://example.org/"));
    EXPECT_EQ(recorder.urls[2], QUrl("mailto:author@example.org"));
}

// The message boxes shown now, each closed once read.
std::vector<QString> takeShownBoxes() {
    std::vector<QString> texts;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box != nullptr && box->isVisible()) {
            texts.push_back(box->text());
            box->close();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return texts;
}

TEST(QtDesktopTest, WhatTheDesktopCannotOpenIsNamedInABoxThatDoesNotWait) {
    test::QtApplication qt;
    QtDesktop desktop;
    // The offscreen desktop has no program for anything, so every open fails.
    desktop.open("Readme.txt");
    EXPECT_EQ(takeShownBoxes(), std::vector<QString>{"The desktop has no program to open this file:\n\n" +
                                                     QDir::current().absoluteFilePath("Readme.txt")});
    desktop.open("mailto:author@example.org");
    EXPECT_EQ(takeShownBoxes(), std::vector<QString>{"The desktop has no program to open this address:\n\n"
                                                     "mailto:author@example.org"});

    // An address that opens, or one the program refuses to hand on, shows nothing.
    {
        test::UrlRecorder recorder{"https"};
        desktop.open("https://example.org/");
        desktop.open("ftp://example.org/");
        EXPECT_EQ(recorder.urls.size(), 1U);
    }
    EXPECT_TRUE(takeShownBoxes().empty());
}

// Runs the event loop with a watchdog; true when it ended before the watchdog.
bool execEndsOnItsOwn(QApplication& app) {
    bool watchdog = false;
    QTimer::singleShot(3000, [&] {
        watchdog = true;
        QCoreApplication::exit(1);
    });
    const int result = app.exec();
    return result == 0 && !watchdog;
}

TEST(QtDesktopTest, TerminationRequestedBeforeTheEventLoopEndsItAtOnce) {
    test::QtApplication qt;
    QtDesktop desktop;
    EXPECT_FALSE(desktop.terminationRequested());
    desktop.requestTermination();
    EXPECT_TRUE(desktop.terminationRequested());
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_TRUE(execEndsOnItsOwn(qt.app()));
    EXPECT_LT(elapsed.elapsed(), 2000);
}

TEST(QtDesktopTest, TerminationRequestedInsideTheEventLoopEndsIt) {
    test::QtApplication qt;
    QtDesktop desktop;
    QTimer::singleShot(10, [&] { desktop.requestTermination(); });
    EXPECT_TRUE(execEndsOnItsOwn(qt.app()));
    EXPECT_TRUE(desktop.terminationRequested());
}

TEST(QtDesktopTest, TerminationWithoutAnApplicationOnlyRaisesTheFlag) {
    QtDesktop desktop;
    desktop.requestTermination();
    EXPECT_TRUE(desktop.terminationRequested());
}

TEST(QtDesktopTest, ErrorIsAModalCriticalBoxTitledWithTheApplicationsNameWithOneOkButton) {
    test::QtApplication qt;
    QApplication::setApplicationDisplayName(QStringLiteral("Brelko"));
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool modal = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        poll.stop();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        modal = box->isModal();
        for (QAbstractButton* button : box->buttons()) {
            buttons << button->text();
        }
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    QtDesktop desktop;
    desktop.showError("Configuration file (Config.ini) not found. Please reinstall the game.");
    EXPECT_EQ(title, "Brelko");
    EXPECT_EQ(text, "Configuration file (Config.ini) not found. Please reinstall the game.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_TRUE(modal);
    EXPECT_EQ(buttons, QStringList{"OK"});
}

} // namespace
} // namespace brelko
