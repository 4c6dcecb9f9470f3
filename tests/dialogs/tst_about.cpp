// The about box and the splash window.

#include "dialogs/Form2.h"
#include "dialogs/frmAbout.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace mv627;

class AboutSplashTest : public QObject {
    Q_OBJECT
private slots:
    void aboutBoxTexts() {
        frmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About MV-627  Programming Software"));
        QCOMPARE(about.size(), QSize(5730 / 15, 3255 / 15));
        QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(about.lblTitle->text(), QStringLiteral("MV627 Transceiver Program"));
        QCOMPARE(about.lblVersion->text(), QStringLiteral("Version: 1.4"));
        QCOMPARE(about.lblIssueDate->text(), QStringLiteral("Issue Date:Nov 2006"));
        QVERIFY(!about.picIcon->pixmap().isNull());
        QCOMPARE(about.cmdOK->text(), QStringLiteral("OK"));
    }

    void aboutBoxClosesWithKey_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void aboutBoxClosesWithKey() {
        QFETCH(int, key);
        frmAbout about;
        QSignalSpy pressed(about.cmdOK, &QPushButton::clicked);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::keyClick(&about, Qt::Key(key));
        QCOMPARE(pressed.count(), 1);
        QVERIFY(!about.isVisible());
    }

    void splashTexts() {
        Form2 splash;
        QCOMPARE(splash.size(), QSize(5415 / 15, 5730 / 15));
        QVERIFY((splash.windowFlags() & Qt::WindowType_Mask) == Qt::SplashScreen); // no caption, no task bar
        QCOMPARE(splash.lblTitle->text(), QStringLiteral("MV627 Transceiver Program"));
        QCOMPARE(splash.lblTitle->font().pointSizeF(), 14.25);
        QCOMPARE(splash.lblVersion->text(), QStringLiteral("Version: 1.4"));
        QVERIFY(splash.lblVersion->font().bold());
        QVERIFY(!splash.Picture1->pixmap().isNull());
    }

    // The hourglass lasts for the whole pause and ends as the main window is asked for.
    void splashHandsOverAfterItsPause() {
        Form2 splash;
        bool hourglassAtHandOver = true;
        QSignalSpy handOver(&splash, &Form2::finished2000);
        connect(&splash, &Form2::finished2000, this,
                [&] { hourglassAtHandOver = QApplication::overrideCursor() != nullptr; });
        QElapsedTimer clock;
        clock.start();
        splash.show();
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QVERIFY(handOver.wait(60000));
        QVERIFY(clock.elapsed() >= Form2::SplashMs);
        QCOMPARE(handOver.count(), 1);
        QVERIFY(!hourglassAtHandOver);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!splash.isVisible());
    }
};

QTEST_MAIN(AboutSplashTest)
#include "tst_about.moc"
