// The about box and the splash window.

#include "VirtualTime.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/SplashScreen.h"
#include "dialogs/WindowLook.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace mv627;

namespace {

// Looks up a child of the given type by object name. A missing part stops the whole test program
// through qFatal rather than returning null, so every caller may use the result directly.
template <typename T> T* part(QWidget& window, const char* name) {
    T* w = window.findChild<T*>(QLatin1String(name));
    if (!w) qFatal("no %s", name);
    return w;
}

} // namespace

// Each test builds its own about box or splash window, so no state passes from one test to the
// next.
class AboutSplashTest : public QObject {
    Q_OBJECT
private slots:
    void aboutBoxTexts() {
        AboutDialog about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About MV-627  Programming Software"));
        // The expected size comes from TwipScale for the application font, so the check holds for
        // whatever font is in use, also when the texts run longer in a pseudo-translation.
        QCOMPARE(about.size(), TwipScale::forFont(QApplication::font()).size(5730, 3255));
        // The about box may show neither a minimize nor a maximize button.
        QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(part<QLabel>(about, "lblTitle")->text(), QStringLiteral("MV627 Transceiver Program"));
        QCOMPARE(part<QLabel>(about, "lblVersion")->text(), QStringLiteral("Version: 1.4"));
        QCOMPARE(part<QLabel>(about, "lblIssueDate")->text(), QStringLiteral("Issue Date:Nov 2006"));
        QVERIFY(!part<QLabel>(about, "picIcon")->pixmap().isNull());
        QCOMPARE(part<QPushButton>(about, "cmdOK")->text(), QStringLiteral("OK"));
    }

    // Enter, keypad Enter and Esc must all act as the OK button, one row each.
    void aboutBoxClosesWithKey_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void aboutBoxClosesWithKey() {
        QFETCH(int, key);
        AboutDialog about;
        // Counting clicks of cmdOK shows that Esc, too, goes through the OK button rather than
        // closing the box another way.
        QSignalSpy pressed(part<QPushButton>(about, "cmdOK"), &QPushButton::clicked);
        about.show();
        // The key is sent only once the box is exposed, so that it is handled by a window that is
        // really shown.
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::keyClick(&about, Qt::Key(key));
        QCOMPARE(pressed.count(), 1);
        QVERIFY(!about.isVisible());
    }

    void splashTexts() {
        SplashScreen splash;
        QCOMPARE(splash.size(), TwipScale::forFont(QApplication::font()).size(5415, 5730));
        // Masking with Qt::WindowType_Mask compares the window type alone, so other flags set on
        // the splash window do not matter.
        QVERIFY((splash.windowFlags() & Qt::WindowType_Mask) == Qt::SplashScreen); // no caption, no task bar
        QCOMPARE(part<QLabel>(splash, "lblTitle")->text(), QStringLiteral("MV627 Transceiver Program"));
        QCOMPARE(part<QLabel>(splash, "lblTitle")->font().pointSizeF(), 14.25);
        QCOMPARE(part<QLabel>(splash, "lblVersion")->text(), QStringLiteral("Version: 1.4"));
        QVERIFY(part<QLabel>(splash, "lblVersion")->font().bold());
        QVERIFY(!part<QLabel>(splash, "Picture1")->pixmap().isNull());
    }

    // The hourglass lasts for the whole pause and ends as the main window is asked for.
    void splashHandsOverAfterItsPause() {
        SplashScreen splash;
        // Starts true, so the check below passes only if the slot ran at hand-over and found no
        // override cursor.
        bool hourglassAtHandOver = true;
        QSignalSpy handOver(&splash, &SplashScreen::pauseEnded);
        connect(&splash, &SplashScreen::pauseEnded, this,
                [&] { hourglassAtHandOver = QApplication::overrideCursor() != nullptr; });
        // The virtual clock is set up before show(), so the splash window's pause already runs on
        // it.
        test::VirtualTime time;
        const qint64 start = time.nowUs();
        splash.show();
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // The limit of 6000 virtual ms leaves room; the exact length of the pause is checked on
        // the next line.
        QVERIFY(test::pumpUntil([&] { return handOver.count() > 0; }, 3 * 2000));
        // The pause must take exactly 2000 ms of virtual time.
        QCOMPARE(time.elapsedMsSince(start), 2000);
        QCOMPARE(handOver.count(), 1);
        QVERIFY(!hourglassAtHandOver);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!splash.isVisible());
    }
};

// QTEST_MAIN builds the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(AboutSplashTest)
#include "tst_about.moc"
