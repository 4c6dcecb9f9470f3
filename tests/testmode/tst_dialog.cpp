/*
 * Tests TestModeDialog against a simulated radio. The dialog talks through a SerialLink that owns
 * a SimPortDevice, keeps its state between openings in a TestModeSession, and shows messages
 * through ScriptedPrompts, which records them instead. init() builds a fresh session, link and
 * prompts before every test. open() builds a dialog, sends the opening through openRadio and shows
 * it. Tests drive the dialog with keys and clicks, then compare every byte the simulated radio
 * received with sequences built by the helpers here. They also check the check-box states, labels,
 * bar graph and key handling, including faults injected into the simulation.
 */
#include "ScriptedPrompts.h"
#include "VirtualTime.h"
#include "dialogs/WindowLook.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "sim/SimPortDevice.h"
#include "testmode/TestModeDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>

using namespace mv627;
using sim::Tune;

namespace {

// Builds bytes from single characters, so zero bytes such as the low byte of 0x0200 are kept where
// a string literal would end.
QByteArray bytes(std::initializer_list<char> list) {
    return QByteArray(list.begin(), qsizetype(list.size()));
}

// Every failure in these tests shows exactly this text.
const QString Failure = QStringLiteral("Error!Check connection，Exit please!");
// A carriage return separates the two lines of the instruction label.
const QChar CR(0x0D);

// What the radio hears, written out from the protocol.
QByteArray handshake() {
    return QByteArray("\x02PROGRAM\x02\x06");
}
// Twelve reads from 0x0200 to 0x0258 in steps of 8, then four from 0x03E0 to 0x03F8. Each read is
// 'R', the high byte, the low byte, 0x08 and 0x06, so 80 bytes in all.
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
// Sent both at the end of the opening and again whenever the frequency box is ticked.
QByteArray frequencyStart() {
    return QByteArray("ttf14tf14");
}
// As used below, the letter picks the step ('a' RF power, 'b' battery, 'c' SQL). The action is '1'
// start, '2' up (Right), '3' down (Left) or '4' save.
QByteArray command(char letter, char action) {
    return bytes({'t', letter, action, '4'});
}
QByteArray opening() {
    return handshake() + openingReads() + frequencyStart();
}

// The dialog's controls, found by their names.
template <typename T> T* control(const QWidget& dialog, const QString& name) {
    T* found = dialog.findChild<T*>(name);
    // qFatal stops the whole run at a mistyped name instead of letting a test use a null pointer.
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
}
QCheckBox* box(const QWidget& d, int n) {
    return control<QCheckBox>(d, QStringLiteral("Check%1").arg(n));
}
QLabel* label(const QWidget& d, int n) {
    return control<QLabel>(d, QStringLiteral("Label%1").arg(n));
}
QLineEdit* caption(const QWidget& d, int n) {
    return control<QLineEdit>(d, QStringLiteral("Text%1").arg(n));
}

// Each box as ticked (X) or not (-), enabled (e) or not (d).
QString states(const QWidget& d) {
    QStringList parts;
    for (int n = 1; n <= 4; ++n)
        parts << QString(box(d, n)->isChecked() ? "X" : "-") + (box(d, n)->isEnabled() ? "e" : "d");
    return parts.join(' ');
}

void key(TestModeDialog& d, Qt::Key k) {
    // Sends both press and release to the dialog itself, not to a focused child.
    QTest::keyClick(&d, k);
}

} // namespace

class DialogTest : public QObject {
    Q_OBJECT

    test::VirtualTime time;
    // Valid only while link lives. init() replaces both together.
    sim::SimPortDevice* device = nullptr; // owned by link
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<TestModeSession> session;
    test::ScriptedPrompts prompts;

    sim::RadioSim& radio() { return device->radio(); }
    // Everything the simulation has received since the last clearLog, not just the newest bytes.
    QByteArray heard() const { return device->radio().received(); }

    // A dialog as the Test command opens it, in its frequency step.
    std::unique_ptr<TestModeDialog> open() {
        // The dialog keeps references to link, session and prompts, so all three must outlive it.
        auto d = std::make_unique<TestModeDialog>(*link, *session, prompts);
        // The opening is exchanged before the dialog is shown, as the Test command does.
        d->openRadio();
        d->show();
        return d;
    }

private slots:
    void init() {
        // A fresh run of the tool, with a radio on the cable.
        session = std::make_unique<TestModeSession>();
        auto sim = std::make_unique<sim::SimPortDevice>();
        device = sim.get();
        // The link takes ownership of the simulation. device keeps only a raw pointer into it.
        link = std::make_unique<SerialLink>(std::move(sim));
        QVERIFY(link->open());
        // Clears the messages recorded by the previous test.
        prompts = test::ScriptedPrompts();
    }

    void window() {
        TestModeDialog d(*link, *session, prompts);
        QCOMPARE(d.windowTitle(), QStringLiteral("Test mode"));
        const TwipScale scale = TwipScale::forFont(QApplication::font());
        // 5910 by 4620 twips, converted for the application font. The fixed size comes from equal
        // minimum and maximum.
        QCOMPARE(d.size(), scale.size(5910, 4620));
        QCOMPARE(d.minimumSize(), d.maximumSize());
        // At 4260, 1710 twips, pulled back where that would reach past the screen's edge.
        const QRect available = d.screen()->availableGeometry();
        // Worked example: if the designed x is 1000, the screen's right edge is at 1279 and the
        // frame is 600 wide, x becomes min(1000, 1280 − 600) = 680.
        const QPoint designed = scale.point(4260, 1710);
        QVERIFY(available.contains(d.frameGeometry()));
        QCOMPARE(d.x(), std::min(designed.x(), available.right() + 1 - d.frameGeometry().width()));
        QCOMPARE(d.y(), std::min(designed.y(), available.bottom() + 1 - d.frameGeometry().height()));
        QCOMPARE(d.objectName(), QStringLiteral("Dialog"));
        QCOMPARE(control<QGroupBox>(d, "Frame1")->title(), QStringLiteral("Test Option"));
        QStringList captions;
        for (int n = 1; n <= 4; ++n)
            captions << caption(d, n)->text();
        // The captions are compared character for character.
        QCOMPARE(captions, QStringList({"Test Frequncy", "Test RF Power", "Test Battery", "Test SQL"}));
        for (int n = 1; n <= 4; ++n)
            QVERIFY(box(d, n)->text().isEmpty());
    }

    // The whole alignment, with every byte the radio heard; the same through a USB-serial cable
    // that hands the radio's bytes over only at ticks of its latency timer.
    void fullCourse_data() {
        QTest::addColumn<int>("latencyMs");
        QTest::newRow("at once") << 0;
        QTest::newRow("16 ms latency") << 16;
        QTest::newRow("32 ms latency") << 32;
    }
    void fullCourse() {
        QFETCH(int, latencyMs);
        // With a latency, the simulation hands over replies only at each timer tick, so the dialog
        // must wait for them rather than read at once.
        device->setLatencyMs(latencyMs);
        // These are the values the start commands report back for each step.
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
        // The opening leaves the session with a step time of 10 ms.
        QCOMPARE(session->stepTimeMs(), 10u);
        QCOMPARE(states(*d), QStringLiteral("Xe -e -d -d"));
        QCOMPARE(label(*d, 8)->text(), "Please adjust VR2 to keep the RF frequency at +/-100Hz!" +
                                           QString(CR) + "Press Enter to test the RF power.");
        for (QLabel* l : {label(*d, 1), label(*d, 2), label(*d, 3)})
            QVERIFY(l->text().isEmpty());

        // In the frequency step the arrows only show the value.
        key(*d, Qt::Key_Right);
        QCOMPARE(session->tuneValue(), qint16(1));
        QCOMPARE(label(*d, 3)->text(), QStringLiteral("Data:1"));
        QCOMPARE(fresh(), QByteArray());

        // Return starts the RF power step, and its reply replaces the session value with the
        // radio's 100.
        key(*d, Qt::Key_Return); // RF power
        QCOMPARE(fresh(), command('a', '1'));
        QCOMPARE(states(*d), QStringLiteral("-d Xd -d -d"));
        QCOMPARE(label(*d, 8)->text(), "Test RF Power(Press -> to increase,Press -> to decrease)" +
                                           QString(CR) + "Press Enter to test battery");
        // Labels 1 and 2 show the ends of the range, 0 and 255.
        QCOMPARE(label(*d, 1)->text(), QStringLiteral("0"));
        QCOMPARE(label(*d, 2)->text(), QStringLiteral("255"));
        QCOMPARE(label(*d, 3)->text(), QStringLiteral("Data:100"));
        QCOMPARE(d->drawnValue(), std::optional<int>(100));
        // 100 goes up to 101, then down to 100 and 99. Each key sends its own command, and the
        // radio follows.
        key(*d, Qt::Key_Right);
        key(*d, Qt::Key_Left);
        key(*d, Qt::Key_Left);
        QCOMPARE(fresh(), command('a', '2') + command('a', '3') + command('a', '3'));
        QCOMPARE(session->tuneValue(), qint16(99));
        QCOMPARE(radio().tuneRf(), 99);
        QCOMPARE(d->drawnValue(), std::optional<int>(99));

        // One Return saves the current step and then starts the next one, in that order.
        key(*d, Qt::Key_Return); // save, then battery
        QCOMPARE(fresh(), command('a', '4') + command('b', '1'));
        QCOMPARE(radio().savedValue(Tune::Rf), 99);
        QCOMPARE(states(*d), QStringLiteral("-d -d Xd -d"));
        QCOMPARE(label(*d, 8)->text(), "Test battery(Press -> to increase,Press -> to decrease)" +
                                           QString(CR) + "Press Enter to test SQL");
        QCOMPARE(label(*d, 3)->text(), QStringLiteral("Data:50"));
        key(*d, Qt::Key_Right);
        QCOMPARE(fresh(), command('b', '2'));

        // The keypad's Enter works like Return: battery goes from 50 to 51 and is saved.
        key(*d, Qt::Key_Enter); // the keypad's Enter too: save, then SQL
        QCOMPARE(fresh(), command('b', '4') + command('c', '1'));
        QCOMPARE(radio().savedValue(Tune::Battery), 51);
        QCOMPARE(states(*d), QStringLiteral("-d -d -d Xd"));
        QCOMPARE(label(*d, 8)->text(), "Test SQL(Press -> to increase,Press -> to decrease)" + QString(CR) +
                                           "Press Enter to save data. ");
        QCOMPARE(label(*d, 3)->text(), QStringLiteral("Data:200"));
        // SQL goes down from 200 to 199, which the save below stores.
        key(*d, Qt::Key_Left);
        QCOMPARE(fresh(), command('c', '3'));

        key(*d, Qt::Key_Return); // save
        QCOMPARE(fresh(), command('c', '4'));
        QCOMPARE(radio().savedValue(Tune::Sql), 199);
        // After the last save, box 1 is enabled again while box 4 stays ticked.
        QCOMPARE(states(*d), QStringLiteral("-e -d -d Xd"));
        // A further Return only saves again. There is no step after SQL.
        key(*d, Qt::Key_Return); // saves again
        QCOMPARE(fresh(), command('c', '4'));

        // Ticking the frequency box starts over.
        QTest::mouseClick(box(*d, 1), Qt::LeftButton);
        QCOMPARE(fresh(), frequencyStart());
        QCOMPARE(states(*d), QStringLiteral("Xe -e -d -d"));
        QVERIFY(d->isVisible());
        QVERIFY(prompts.messages.isEmpty());

        // The complete log confirms that nothing was sent between the checks above.
        QCOMPARE(heard(), opening() + command('a', '1') + command('a', '2') + command('a', '3') +
                              command('a', '3') + command('a', '4') + command('b', '1') + command('b', '2') +
                              command('b', '4') + command('c', '1') + command('c', '3') + command('c', '4') +
                              command('c', '4') + frequencyStart());
    }

    void startReplyGivesValue_data() {
        // step is the number of Returns pressed after opening. Each Return saves the previous step
        // and starts the next one.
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
        // The tunes array is indexed by step − 1.
        radio().setTuneValue(tunes[step - 1], radioValue);
        // A preset 77 shows that the value comes from the start reply, not from the session.
        session->setTuneValue(77); // whatever the last opening left
        auto d = open();
        for (int i = 0; i < step; ++i)
            key(*d, Qt::Key_Return);
        // lastReply holds the radio's raw answer to the start command, compared byte for byte.
        QCOMPARE(d->lastReply(), reply);
        QCOMPARE(session->tuneValue(), qint16(radioValue));
        QCOMPARE(label(*d, 3)->text(), "Data:" + QString::number(radioValue));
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
        // Enters the RF power step, where the arrows send commands.
        key(*d, Qt::Key_Return);
        const QByteArray before = heard();
        const std::optional<int> drawing = d->drawnValue();
        key(*d, up ? Qt::Key_Right : Qt::Key_Left);
        // The command is sent even when the value is already at its limit.
        QCOMPARE(heard().mid(before.size()), command('a', up ? '2' : '3'));
        QCOMPARE(session->tuneValue(), qint16(after));
        QCOMPARE(label(*d, 3)->text(), "Data:" + QString::number(after));
        // At a limit the value does not change and the drawing stays as it was. Otherwise the
        // graph is redrawn at the new value.
        QCOMPARE(d->drawnValue(), start == after ? drawing : std::optional<int>(after));
        // The dialog still takes keys after an arrow at a limit.
        QVERIFY(d->keyPreview());
    }

    void silentRadioClosesAtOnce() {
        sim::Faults faults;
        faults.silentFrom = 0;
        radio().setFaults(faults);
        TestModeDialog d(*link, *session, prompts);
        // With a silent radio, openRadio stops after the handshake, shows one warning and asks the
        // session to close.
        d.openRadio();
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text, Failure);
        QCOMPARE(prompts.messages[0].title, QStringLiteral("System message"));
        QCOMPARE(prompts.messages[0].icon, Prompts::Icon::Warning);
        QCOMPARE(prompts.messages[0].buttons, Prompts::Buttons::Ok);
        QVERIFY(session->closeRequested());
        // exec() returns because the dialog closes itself when first shown, and doing so clears
        // the close request.
        d.exec(); // returns: the dialog closes itself when it is first shown
        QVERIFY(!session->closeRequested());
        QCOMPARE(heard(), handshake());
        // A failed opening never reaches the frequency step.
        QVERIFY(!box(d, 1)->isChecked());
    }

    void secondOpeningKeepsValue() {
        radio().setTuneRf(77);
        {
            // The first dialog's RF start leaves 77 in the session. The dialog is destroyed at the
            // end of this block.
            auto first = open();
            key(*first, Qt::Key_Return);
            QCOMPARE(session->tuneValue(), qint16(77));
        }
        // Clears the log, so the second opening can be compared on its own.
        radio().clearLog();
        auto second = open();
        QCOMPARE(session->stepTimeMs(), 10u);
        QCOMPARE(heard(), opening());
        // In the frequency step the arrow continues from the kept 77 to 78 and sends nothing.
        key(*second, Qt::Key_Right);
        QCOMPARE(label(*second, 3)->text(), QStringLiteral("Data:78"));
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
        // Only the up and down commands fail. The start before them had already succeeded.
        faults.testFault = sim::TestFault::UpDown;
        radio().setFaults(faults);
        const QByteArray before = heard();
        key(*d, up ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(heard().mid(before.size()), command('a', up ? '2' : '3'));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text, Failure);
        // After the failure the value label is cleared and keyPreview is off, so keys stop
        // reaching the step logic.
        QVERIFY(label(*d, 3)->text().isEmpty());
        QVERIFY(!d->keyPreview());

        const qint16 value = session->tuneValue();
        // None of these keys may send anything, change the value or the boxes, or show another
        // message.
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Return})
            key(*d, k);
        QCOMPARE(heard().mid(before.size()), command('a', up ? '2' : '3'));
        QCOMPARE(session->tuneValue(), value);
        QCOMPARE(states(*d), QStringLiteral("-d Xd -d -d"));
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(d->isVisible());
    }

    void failedStartKeepsStep() {
        radio().setTuneRf(10);
        session->setTuneValue(33);
        auto d = open();
        sim::Faults faults;
        faults.testFault = sim::TestFault::Start;
        radio().setFaults(faults);
        // Return in the frequency step tries to start RF power, which fails.
        key(*d, Qt::Key_Return);
        // Tried twice, then given up with the step still selected and its value untouched.
        QCOMPARE(heard().left(opening().size()), opening());
        QCOMPARE(heard().mid(opening().size()), command('a', '1') + command('a', '1'));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text, Failure);
        QVERIFY(!session->closeRequested());
        QCOMPARE(states(*d), QStringLiteral("-d Xd -d -d"));
        QVERIFY(label(*d, 8)->text().startsWith("Please adjust VR2"));
        QVERIFY(label(*d, 3)->text().isEmpty());
        // The preset 33 is untouched, because no start reply arrived.
        QCOMPARE(session->tuneValue(), qint16(33));
        QVERIFY(d->keyPreview());
    }

    // Keys that arrive while an exchange waits are dropped, not queued behind it.
    void keysDuringAnExchangeAreDropped() {
        radio().setTuneRf(10);
        auto d = open();
        key(*d, Qt::Key_Return);
        const QByteArray before = heard();
        for (int i = 0; i < 3; ++i) {
            // Posted key events queue up. The first Right starts an exchange, and the other two
            // arrive while it waits.
            QCoreApplication::postEvent(d.get(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
        }
        // Waits for one four-byte command and for the keys to be live again.
        QVERIFY(test::pumpUntil([&] { return heard().size() >= before.size() + 4 && d->keyPreview(); }));
        // One more pass of events, so any key still queued would have sent its command before the
        // comparison.
        QCoreApplication::processEvents();
        QCOMPARE(heard().mid(before.size()), command('a', '2'));
        // 10 goes to 11: only one of the three presses took effect.
        QCOMPARE(session->tuneValue(), qint16(11));
    }

    void typingChangesNothing() {
        // Never opened, so the radio should hear nothing at all.
        TestModeDialog d(*link, *session, prompts);
        d.show();
        // Letters, a space and a digit reach no editable field.
        QTest::keyClicks(&d, "abc 1");
        QTest::keyClick(&d, Qt::Key_Escape); // no Cancel button: Esc does not close
        QVERIFY(d.isVisible());
        QCOMPARE(caption(d, 1)->text(), QStringLiteral("Test Frequncy"));
        QVERIFY(!box(d, 1)->isChecked());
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
        TestModeDialog d(*link, *session, prompts);
        d.show();
        // In the frequency step an arrow only redraws, so any value can be shown without a radio.
        session->setTuneValue(qint16(value == 0 ? 1 : value - 1));
        key(d, value == 0 ? Qt::Key_Left : Qt::Key_Right);
        QCOMPARE(d.drawnValue(), std::optional<int>(value));
        // A screen reader reads the drawn value as a value.
        QAccessibleInterface* graph =
            QAccessible::queryAccessibleInterface(d.findChild<QWidget*>(QStringLiteral("barGraphValue")));
        QCOMPARE(graph->valueInterface()->currentValue(), QVariant(value));
        const QImage image = d.grab().toImage();
        // Maps grid units to pixels by scaling the dialog's width and height by 1/34, then checks
        // for the exact fill colour.
        const auto filled = [&](double ux, double uy) {
            const QPoint p(int(ux * d.width() / 34), int(uy * d.height() / 34));
            return image.pixelColor(p) == QColor(4, 0, 0);
        };
        QString coarse, fine;
        // Samples the middle of coarse units 1 to 31 on row 25. For example, 100 gives 100 / 8 =
        // 12 filled, then 19 empty.
        for (int u = 1; u < 32; ++u)
            coarse += filled(u + 0.5, 25) ? '#' : '.';
        // Samples fine units 13 to 19 on row 29. For example, 100 gives 100 % 8 = 4 filled, then 3
        // empty. 255 gives 7 filled and 31 coarse.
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
        TestModeDialog d(*link, *session, prompts);
        d.show();
        // Waits until the dialog is active and flushes events, so its activation is handled before
        // the close request.
        QVERIFY(test::pumpUntil([&] { return d.isActiveWindow(); }));
        QCoreApplication::processEvents();
        // Requesting the close does not close the dialog by itself. The dialog acts on it only
        // when it becomes active again.
        session->requestClose();

        // Returning from a message box must leave both the dialog and the request in place.
        QMessageBox message(QMessageBox::Warning, "System message", Failure, QMessageBox::Ok);
        message.show();
        message.activateWindow();
        QVERIFY(test::pumpUntil([&] { return message.isActiveWindow(); }));
        message.close();
        d.activateWindow();
        QVERIFY(test::pumpUntil([&] { return d.isActiveWindow() || !d.isVisible(); }));
        QCoreApplication::processEvents();
        QVERIFY(d.isVisible());
        QVERIFY(session->closeRequested());

        // An ordinary tool window, unlike a message box, makes the dialog close when it becomes
        // active again and clears the request.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(test::pumpUntil([&] { return other.isActiveWindow(); }));
        d.activateWindow();
        QVERIFY(test::pumpUntil([&] { return !d.isVisible(); }));
        QVERIFY(!session->closeRequested());
    }
};

// Widgets and window activation need a full GUI application.
QTEST_MAIN(DialogTest)
#include "tst_dialog.moc"
