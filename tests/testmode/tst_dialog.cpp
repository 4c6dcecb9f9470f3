#include "ScriptedPrompts.h"
#include "link/Clock.h"
#include "link/SerialLink.h"
#include "sim/SimPortDevice.h"
#include "testmode/Dialog.h"
#include "testmode/TestModeFlags.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

using namespace mv627;
using sim::Tune;

namespace {

QByteArray bytes(std::initializer_list<char> list) {
    return QByteArray(list.begin(), qsizetype(list.size()));
}

const QString Failure = QStringLiteral("Error!Check connection，Exit please!");
const QChar CR(0x0D);

// What the radio hears, written out from the protocol.
QByteArray handshake() {
    return QByteArray("\x02PROGRAM\x02\x06");
}
QByteArray openingReads() {
    QByteArray all;
    QList<int> addresses;
    for (int a = 0x0200; a <= 0x0258; a += 8)
        addresses << a;
    addresses << 0x03E0 << 0x03E8 << 0x03F0 << 0x03F8;
    for (int a : addresses)
        all += bytes({'R', char(a >> 8), char(a & 0xFF), '\x08', '\x06'});
    return all;
}
QByteArray frequencyStart() {
    return QByteArray("ttf14tf14");
}
QByteArray command(char letter, char action) {
    return bytes({'t', letter, action, '4'});
}
QByteArray opening() {
    return handshake() + openingReads() + frequencyStart();
}

// Each box as ticked (X) or not (-), enabled (e) or not (d).
QString states(const Dialog& d) {
    QStringList parts;
    for (const QCheckBox* box : {d.Check1, d.Check2, d.Check3, d.Check4})
        parts << QString(box->isChecked() ? "X" : "-") + (box->isEnabled() ? "e" : "d");
    return parts.join(' ');
}

void pumpUntil(const std::function<bool()>& done) {
    while (!done())
        delay(1);
}

void key(Dialog& d, Qt::Key k) {
    QTest::keyClick(&d, k);
}

} // namespace

class DialogTest : public QObject {
    Q_OBJECT

    sim::SimPortDevice* device = nullptr; // owned by link
    std::unique_ptr<SerialLink> link;
    test::ScriptedPrompts prompts;

    sim::RadioSim& radio() { return device->radio(); }
    QByteArray heard() const { return device->radio().received(); }

    // A dialog as the Test command opens it, in its frequency step.
    std::unique_ptr<Dialog> open() {
        auto d = std::make_unique<Dialog>(*link, prompts);
        d->load();
        d->show();
        return d;
    }

private slots:
    void init() {
        // A fresh run of the tool, with a radio on the cable.
        TestModeFlags::reset();
        TestModeFlags::TestStepDelay = 0;
        TestModeFlags::tuneValue = 0;
        auto sim = std::make_unique<sim::SimPortDevice>();
        device = sim.get();
        link = std::make_unique<SerialLink>(std::move(sim));
        QVERIFY(link->open());
        prompts = test::ScriptedPrompts();
    }

    void window() {
        Dialog d(*link, prompts);
        QCOMPARE(d.windowTitle(), QStringLiteral("Test mode"));
        QCOMPARE(d.size(), QSize(394, 308)); // 5910 x 4620 twips
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QCOMPARE(d.pos(), QPoint(284, 114));
        QCOMPARE(d.Frame1->title(), QStringLiteral("Test Option"));
        QStringList captions;
        for (QLineEdit* t : {d.Text1, d.Text2, d.Text3, d.Text4})
            captions << t->text();
        QCOMPARE(captions, QStringList({"Test Frequncy", "Test RF Power", "Test Battery", "Test SQL"}));
        for (QCheckBox* box : {d.Check1, d.Check2, d.Check3, d.Check4})
            QVERIFY(box->text().isEmpty());
    }

    // The whole alignment, with every byte the radio heard.
    void fullCourse() {
        radio().setTuneRf(100);
        radio().setTuneBattery(50);
        radio().setTuneSql(200);
        QByteArray all;
        // The bytes heard since the last look, kept for the final comparison.
        const auto fresh = [&] {
            const QByteArray bytes = heard().mid(all.size());
            all += bytes;
            return bytes;
        };
        auto d = open();
        QCOMPARE(fresh(), opening());
        QCOMPARE(TestModeFlags::TestStepDelay, 10u);
        QCOMPARE(states(*d), QStringLiteral("Xe -e -d -d"));
        QCOMPARE(d->Label8->text(), "Please adjust VR2 to keep the RF frequency at +/-100Hz!" + QString(CR) +
                                        "Press Enter to test the RF power.");
        for (QLabel* l : {d->Label1, d->Label2, d->Label3})
            QVERIFY(l->text().isEmpty());

        // In the frequency step the arrows only show the value.
        key(*d, Qt::Key_Right);
        QCOMPARE(TestModeFlags::tuneValue, qint16(1));
        QCOMPARE(d->Label3->text(), QStringLiteral("Data:1"));
        QCOMPARE(fresh(), QByteArray());

        key(*d, Qt::Key_Return); // RF power
        QCOMPARE(fresh(), command('a', '1'));
        QCOMPARE(states(*d), QStringLiteral("-d Xd -d -d"));
        QCOMPARE(d->Label8->text(), "Test RF Power(Press -> to increase,Press -> to decrease)" + QString(CR) +
                                        "Press Enter to test battery");
        QCOMPARE(d->Label1->text(), QStringLiteral("0"));
        QCOMPARE(d->Label2->text(), QStringLiteral("255"));
        QCOMPARE(d->Label3->text(), QStringLiteral("Data:100"));
        QCOMPARE(d->drawnValue(), std::optional<int>(100));
        key(*d, Qt::Key_Right);
        key(*d, Qt::Key_Left);
        key(*d, Qt::Key_Left);
        QCOMPARE(fresh(), command('a', '2') + command('a', '3') + command('a', '3'));
        QCOMPARE(TestModeFlags::tuneValue, qint16(99));
        QCOMPARE(radio().tuneRf(), 99);
        QCOMPARE(d->drawnValue(), std::optional<int>(99));

        key(*d, Qt::Key_Return); // save, then battery
        QCOMPARE(fresh(), command('a', '4') + command('b', '1'));
        QCOMPARE(radio().savedValue(Tune::Rf), 99);
        QCOMPARE(states(*d), QStringLiteral("-d -d Xd -d"));
        QCOMPARE(d->Label8->text(), "Test battery(Press -> to increase,Press -> to decrease)" + QString(CR) +
                                        "Press Enter to test SQL");
        QCOMPARE(d->Label3->text(), QStringLiteral("Data:50"));
        key(*d, Qt::Key_Right);
        QCOMPARE(fresh(), command('b', '2'));

        key(*d, Qt::Key_Enter); // the keypad's Enter too: save, then SQL
        QCOMPARE(fresh(), command('b', '4') + command('c', '1'));
        QCOMPARE(radio().savedValue(Tune::Battery), 51);
        QCOMPARE(states(*d), QStringLiteral("-d -d -d Xd"));
        QCOMPARE(d->Label8->text(), "Test SQL(Press -> to increase,Press -> to decrease)" + QString(CR) +
                                        "Press Enter to save data. ");
        QCOMPARE(d->Label3->text(), QStringLiteral("Data:200"));
        key(*d, Qt::Key_Left);
        QCOMPARE(fresh(), command('c', '3'));

        key(*d, Qt::Key_Return); // save
        QCOMPARE(fresh(), command('c', '4'));
        QCOMPARE(radio().savedValue(Tune::Sql), 199);
        QCOMPARE(states(*d), QStringLiteral("-e -d -d Xd"));
        key(*d, Qt::Key_Return); // saves again
        QCOMPARE(fresh(), command('c', '4'));

        // Ticking the frequency box starts over.
        QTest::mouseClick(d->Check1, Qt::LeftButton);
        QCOMPARE(fresh(), frequencyStart());
        QCOMPARE(states(*d), QStringLiteral("Xe -e -d -d"));
        QVERIFY(d->isVisible());
        QVERIFY(prompts.messages.isEmpty());

        QCOMPARE(heard(), opening() + command('a', '1') + command('a', '2') + command('a', '3') +
                              command('a', '3') + command('a', '4') + command('b', '1') + command('b', '2') +
                              command('b', '4') + command('c', '1') + command('c', '3') + command('c', '4') +
                              command('c', '4') + frequencyStart());
    }

    void startReplyGivesValue_data() {
        QTest::addColumn<int>("step"); // 1 RF power, 2 battery, 3 SQL
        QTest::addColumn<int>("radioValue");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("RF power 255") << 1 << 255 << QByteArray("t\x2F\x2F");
        QTest::newRow("battery 120") << 2 << 120 << QByteArray("t\x38\x37");
        QTest::newRow("SQL 0") << 3 << 0 << QByteArray("t\x50\x50");
    }
    void startReplyGivesValue() {
        QFETCH(int, step);
        QFETCH(int, radioValue);
        QFETCH(QByteArray, reply);
        const Tune tunes[] = {Tune::Rf, Tune::Battery, Tune::Sql};
        radio().setTuneValue(tunes[step - 1], radioValue);
        TestModeFlags::tuneValue = 77; // whatever the last opening left
        auto d = open();
        for (int i = 0; i < step; ++i)
            key(*d, Qt::Key_Return);
        QCOMPARE(d->TestReply, reply);
        QCOMPARE(TestModeFlags::tuneValue, qint16(radioValue));
        QCOMPARE(d->Label3->text(), "Data:" + QString::number(radioValue));
        QCOMPARE(d->drawnValue(), std::optional<int>(radioValue));
    }

    // The arrows stop at exactly 0 and 255, but the command always goes to the radio.
    void arrowsAtTheEnds_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("after");
        QTest::newRow("right at 255") << 255 << true << 255;
        QTest::newRow("left at 0") << 0 << false << 0;
        QTest::newRow("right at 254") << 254 << true << 255;
        QTest::newRow("left at 1") << 1 << false << 0;
    }
    void arrowsAtTheEnds() {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, after);
        radio().setTuneRf(start);
        auto d = open();
        key(*d, Qt::Key_Return);
        const QByteArray before = heard();
        const std::optional<int> drawing = d->drawnValue();
        key(*d, up ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(heard().mid(before.size()), command('a', up ? '2' : '3'));
        QCOMPARE(TestModeFlags::tuneValue, qint16(after));
        QCOMPARE(d->Label3->text(), "Data:" + QString::number(after));
        QCOMPARE(d->drawnValue(), start == after ? drawing : std::optional<int>(after));
        QVERIFY(d->keyPreview());
    }

    void silentRadioClosesAtOnce() {
        sim::Faults faults;
        faults.silentFrom = 0;
        radio().setFaults(faults);
        Dialog d(*link, prompts);
        d.load();
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text, Failure);
        QCOMPARE(prompts.messages[0].title, QStringLiteral("System message"));
        QCOMPARE(prompts.messages[0].icon, Prompts::Icon::Warning);
        QCOMPARE(prompts.messages[0].buttons, Prompts::Buttons::Ok);
        QVERIFY(TestModeFlags::TestModeCloseRequest);
        d.exec(); // returns: the dialog closes itself when it is first shown
        QVERIFY(!TestModeFlags::TestModeCloseRequest);
        QCOMPARE(heard(), handshake());
        QVERIFY(!d.Check1->isChecked());
    }

    void secondOpeningKeepsValue() {
        radio().setTuneRf(77);
        {
            auto first = open();
            key(*first, Qt::Key_Return);
            QCOMPARE(TestModeFlags::tuneValue, qint16(77));
        }
        radio().clearLog();
        auto second = open();
        QCOMPARE(TestModeFlags::TestStepDelay, 10u);
        QCOMPARE(heard(), opening());
        key(*second, Qt::Key_Right);
        QCOMPARE(second->Label3->text(), QStringLiteral("Data:78"));
        QCOMPARE(heard(), opening());
    }

    // A failed step up or down leaves the keys dead until the dialog is opened again.
    void failedArrowKillsKeys_data() {
        QTest::addColumn<bool>("up");
        QTest::newRow("up") << true;
        QTest::newRow("down") << false;
    }
    void failedArrowKillsKeys() {
        QFETCH(bool, up);
        radio().setTuneRf(10);
        auto d = open();
        key(*d, Qt::Key_Return);
        sim::Faults faults;
        faults.testFault = sim::TestFault::UpDown;
        radio().setFaults(faults);
        const QByteArray before = heard();
        key(*d, up ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(heard().mid(before.size()), command('a', up ? '2' : '3'));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text, Failure);
        QVERIFY(d->Label3->text().isEmpty());
        QVERIFY(!d->keyPreview());

        const qint16 value = TestModeFlags::tuneValue;
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Return})
            key(*d, k);
        QCOMPARE(heard().mid(before.size()), command('a', up ? '2' : '3'));
        QCOMPARE(TestModeFlags::tuneValue, value);
        QCOMPARE(states(*d), QStringLiteral("-d Xd -d -d"));
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(d->isVisible());
    }

    void failedStartKeepsStep() {
        radio().setTuneRf(10);
        TestModeFlags::tuneValue = 33;
        auto d = open();
        sim::Faults faults;
        faults.testFault = sim::TestFault::Start;
        radio().setFaults(faults);
        key(*d, Qt::Key_Return);
        // Tried twice, then given up with the step still selected and its value untouched.
        QCOMPARE(heard().left(opening().size()), opening());
        QCOMPARE(heard().mid(opening().size()), command('a', '1') + command('a', '1'));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text, Failure);
        QVERIFY(!TestModeFlags::TestModeCloseRequest);
        QCOMPARE(states(*d), QStringLiteral("-d Xd -d -d"));
        QVERIFY(d->Label8->text().startsWith("Please adjust VR2"));
        QVERIFY(d->Label3->text().isEmpty());
        QCOMPARE(TestModeFlags::tuneValue, qint16(33));
        QVERIFY(d->keyPreview());
    }

    // Keys that arrive while an exchange waits are dropped, not queued behind it.
    void keysDuringAnExchangeAreDropped() {
        radio().setTuneRf(10);
        auto d = open();
        key(*d, Qt::Key_Return);
        const QByteArray before = heard();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::postEvent(d.get(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
        }
        pumpUntil([&] { return heard().size() >= before.size() + 4 && d->keyPreview(); });
        QCoreApplication::processEvents();
        QCOMPARE(heard().mid(before.size()), command('a', '2'));
        QCOMPARE(TestModeFlags::tuneValue, qint16(11));
    }

    void typingChangesNothing() {
        Dialog d(*link, prompts);
        d.show();
        QTest::keyClicks(&d, "abc 1");
        QTest::keyClick(&d, Qt::Key_Escape); // no Cancel button: Esc does not close
        QVERIFY(d.isVisible());
        QCOMPARE(d.Text1->text(), QStringLiteral("Test Frequncy"));
        QVERIFY(!d.Check1->isChecked());
        QVERIFY(heard().isEmpty());
    }

    // Outline and fill in colour 4 on a 34 x 34 grid: one coarse unit per 8, fine units for the rest.
    void barGraph_data() {
        QTest::addColumn<int>("value");
        QTest::newRow("0") << 0;
        QTest::newRow("7") << 7;
        QTest::newRow("8") << 8;
        QTest::newRow("100") << 100;
        QTest::newRow("255") << 255;
    }
    void barGraph() {
        QFETCH(int, value);
        Dialog d(*link, prompts);
        d.show();
        // In the frequency step an arrow only redraws, so any value can be shown without a radio.
        TestModeFlags::tuneValue = qint16(value == 0 ? 1 : value - 1);
        key(d, value == 0 ? Qt::Key_Left : Qt::Key_Right);
        QCOMPARE(d.drawnValue(), std::optional<int>(value));
        const QImage image = d.grab().toImage();
        const auto filled = [&](double ux, double uy) {
            const QPoint p(int(ux * d.width() / 34), int(uy * d.height() / 34));
            return image.pixelColor(p) == QColor(4, 0, 0);
        };
        QString coarse, fine;
        for (int u = 1; u < 32; ++u)
            coarse += filled(u + 0.5, 25) ? '#' : '.';
        for (int u = 13; u < 20; ++u)
            fine += filled(u + 0.5, 29) ? '#' : '.';
        QCOMPARE(coarse, QString(value / 8, '#') + QString(31 - value / 8, '.'));
        QCOMPARE(fine, QString(value % 8, '#') + QString(7 - value % 8, '.'));
        // The outlines.
        QVERIFY(filled(1, 24) && filled(32, 26) && filled(13, 28) && filled(20, 30));
    }

    // A close request is acted on when the dialog comes back from another window of the tool,
    // not when a message box closes.
    void closeRequestWaitsForAnotherWindow() {
        Dialog d(*link, prompts);
        d.show();
        pumpUntil([&] { return d.isActiveWindow(); });
        QCoreApplication::processEvents();
        TestModeFlags::TestModeCloseRequest = true;

        QMessageBox box(QMessageBox::Warning, "System message", Failure, QMessageBox::Ok);
        box.show();
        box.activateWindow();
        pumpUntil([&] { return box.isActiveWindow(); });
        box.close();
        d.activateWindow();
        pumpUntil([&] { return d.isActiveWindow() || !d.isVisible(); });
        QCoreApplication::processEvents();
        QVERIFY(d.isVisible());
        QVERIFY(TestModeFlags::TestModeCloseRequest);

        QWidget other;
        other.show();
        other.activateWindow();
        pumpUntil([&] { return other.isActiveWindow(); });
        d.activateWindow();
        pumpUntil([&] { return !d.isVisible(); });
        QVERIFY(!TestModeFlags::TestModeCloseRequest);
    }
};

QTEST_MAIN(DialogTest)
#include "tst_dialog.moc"
