// A dealer's day from the keyboard alone, against the simulated radio: read, edit, copy to a
// spreadsheet and paste its rows back, undo and redo, compare with the radio, write and save.
// No mouse, and the focus is never lost on the way.

#include "Modal.h"
#include "ScriptedPrompts.h"
#include "VirtualTime.h"
#include "dialogs/CompareDialog.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "mainwindow/MainWindow.h"
#include "sim/SimPortDevice.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace mv627;

class KeyboardDayTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    test::VirtualTime time_;
    std::unique_ptr<SerialLink> link_;
    TestModeSession testMode_;
    test::ScriptedPrompts prompts_;
    std::unique_ptr<MainWindow> form_;

    QTreeWidget* list() { return form_->findChild<QTreeWidget*>(QStringLiteral("ListView1")); }
    QWidget* focus() { return QApplication::focusWidget(); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QVERIFY2(focus() && form_->isAncestorOf(focus()), "the focus left the window");
        QTest::keyClick(focus(), k, m);
    }
    void type(const QString& text) { QTest::keyClicks(focus(), text); }
    const ChannelRecord& record(int r) { return form_->state().config().record(r); }

private slots:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("data"))));
        link_ = std::make_unique<SerialLink>(std::make_unique<sim::SimPortDevice>());
        form_ = std::make_unique<MainWindow>(*link_, testMode_, prompts_,
                                             PortSettingFile(dir_.filePath(QStringLiteral("Talvo.dat"))));
        form_->show();
        QApplication::setActiveWindow(form_.get());
    }
    void cleanupTestCase() {
        form_.reset();
        link_.reset();
    }

    void aDayFromTheKeyboard() {
        const QString caption = form_->windowTitle();
        QCOMPARE(focus(), list());

        // Read.
        key(Qt::Key_R, Qt::ControlModifier);
        QVERIFY(record(1).rxFreq().startsWith(QLatin1String("400.125")));
        QCOMPARE(focus(), list());

        // Edit CH02: the arrows pick it, Tab reaches its boxes, Enter stores.
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(form_->state().selectedRow(), 2);
        key(Qt::Key_Tab);
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("410.5"));
        key(Qt::Key_Tab);
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("88.5"));
        key(Qt::Key_Return);
        QCOMPARE(record(2).rxFreq(), QStringLiteral("410.5    "));
        QCOMPARE(record(2).rxTone(), QStringLiteral("88.5 "));
        QCOMPARE(focus(), list());

        // Copy CH01 and CH02 to a spreadsheet; its rows come back as its plain text, at CH05.
        key(Qt::Key_Up);
        key(Qt::Key_Down, Qt::ShiftModifier);
        key(Qt::Key_C, Qt::ControlModifier);
        const QString sheet = QGuiApplication::clipboard()->text();
        QVERIFY(sheet.contains(QLatin1String("410.5")));
        QGuiApplication::clipboard()->setText(sheet);
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Down);
        QCOMPARE(form_->state().selectedRow(), 5);
        const ChannelRecord sixth = record(6);
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(record(6).rxFreq().trimmed(), record(2).rxFreq().trimmed());
        QCOMPARE(record(6).rxTone(), QStringLiteral("88.5 "));
        QCOMPARE(focus(), list());

        // Undo and redo the paste.
        key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(record(6) == sixth);
        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(record(6).rxTone(), QStringLiteral("88.5 "));
        QCOMPARE(focus(), list());

        // Compare with the radio through the Edit menu's letters; Esc closes the comparison.
        QString counted;
        test::whenModalActive<CompareDialog>([&](CompareDialog* d) {
            counted = d->findChild<QLabel*>(QStringLiteral("differenceCount"))->text();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        key(Qt::Key_E, Qt::AltModifier);
        QMenu* edit = form_->menuBar()->actions().at(1)->menu();
        QVERIFY(edit->isVisible());
        QTest::keyClick(edit, Qt::Key_C);
        QVERIFY(counted.endsWith(QLatin1String("differences")));
        // The window system activates the window again once the dialog is gone; the offscreen
        // platform leaves that to the test.
        QCOMPARE(form_->focusWidget(), list());
        QApplication::setActiveWindow(form_.get());
        QCOMPARE(focus(), list());
        QCOMPARE(list()->currentItem(), list()->topLevelItem(4));

        // Write, then save under a name; the caption stays as it is.
        key(Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!form_->state().hasUnsavedChanges());
        QCOMPARE(focus(), list());
        prompts_.fileNames = {dir_.filePath(QStringLiteral("day.tlv"))};
        key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(dir_.filePath(QStringLiteral("day.tlv"))));
        QCOMPARE(form_->windowTitle(), caption);
        QCOMPARE(focus(), list());
        QCOMPARE(list()->currentItem(), list()->topLevelItem(4));
        for (const auto& m : prompts_.messages)
            QVERIFY2(m.icon != Prompts::Icon::Warning, qPrintable(m.text));
    }
};

QTEST_MAIN(KeyboardDayTest)
#include "tst_keyboardday.moc"
