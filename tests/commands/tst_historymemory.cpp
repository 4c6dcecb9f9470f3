// What the undo history keeps: each step what it changed, and no more than its bound, so a day
// of reading radios in the window does not grow the tool.
#include "ScriptedPrompts.h"
#include "commands/ConfigurationHistory.h"
#include "commands/CsvCommands.h"
#include "commands/MainWindowState.h"
#include "commands/ReadIntoState.h"
#include "link/MemoryImage.h"
#include "link/RadioReadout.h"

#include <QtTest>
#include <functional>

using namespace mv627;
using test::ScriptedPrompts;

namespace {

void fill(RadioConfig& c, int record, const QString& rx) {
    ChannelRecord& r = c.record(record);
    r.store(Field::RxFreq, rx);
    r.store(Field::TxFreq, rx);
    r.store(Field::RxTone, QStringLiteral("67.0"));
    r.store(Field::TxTone, QStringLiteral("D023N"));
    r.store(Field::BusyLock, QStringLiteral("Yes"));
    r.store(Field::Shift, QStringLiteral("No "));
}

// A radio whose 32 records all hold a channel, varied by n.
RadioReadout radio(int n) {
    RadioConfig c;
    for (int r = 1; r <= RecordCount; ++r)
        fill(c, r, QStringLiteral("4%1.%2").arg(10 + n % 10).arg(r * 125, 5, 10, QChar('0')));
    QByteArray memory(1024, '\xFF');
    for (const MemoryImage::WriteEntry& e : MemoryImage::writeList(c))
        std::copy(e.data.begin(), e.data.end(), memory.begin() + e.address);
    const auto block = [&memory](quint16 address) {
        MemoryImage::Block b{};
        std::copy_n(memory.constData() + address, b.size(), b.begin());
        return b;
    };
    RadioReadout readout;
    for (int k = 0; k < MemoryImage::SlotCount; ++k) {
        readout.blockA[std::size_t(k)] = block(MemoryImage::blockAAddress(k));
        readout.blockB[std::size_t(k)] = block(MemoryImage::blockBAddress(k));
    }
    readout.scanSettings = block(MemoryImage::ScanSettingsAddress);
    readout.scanList = block(MemoryImage::ScanListAddress);
    readout.features = block(MemoryImage::FeaturesAddress);
    readout.band = block(MemoryImage::BandAddress);
    return readout;
}

using Change = std::function<void(MainWindowState&, Prompts&)>;

void read(MainWindowState& s, const RadioReadout& readout) {
    s.runAsStep(QStringLiteral("Read from radio"), [&] { applyReadout(readout, s); });
}

} // namespace

class TestHistoryMemory : public QObject {
    Q_OBJECT
private slots:
    // A step costs what it changed, whatever the state around it holds.
    void stepCost_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("limit");
        QTest::newRow("channel edit") << Change([](MainWindowState& s, Prompts&) {
            s.pickRow(3);
            s.setEditorText(EditorBox::RxFreq, QStringLiteral("433.125"));
            s.pressOk();
        }) << 2048;
        QTest::newRow("setting") << Change([](MainWindowState& s, Prompts&) {
            s.setPlainSetting(&RadioConfig::squelchLevel, QStringLiteral("2"));
        }) << 2048;
        QTest::newRow("move") << Change([](MainWindowState& s, Prompts&) {
            s.pickRow(4);
            s.moveRow(+1);
        }) << 2048;
        QTest::newRow("paste of two") << Change([](MainWindowState& s, Prompts& p) {
            s.pickRow(7);
            ChannelCsv::pasteCommand(p, s, ChannelCsv::copiedText(s.config(), {1, 2}, QChar(','), true));
        }) << 4096;
        QTest::newRow("read") << Change([](MainWindowState& s, Prompts&) { read(s, radio(1)); }) << 20480;
    }
    void stepCost() {
        QFETCH(Change, change);
        QFETCH(int, limit);
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        read(s, radio(0));
        const RadioConfig before = s.config();
        const std::size_t bytes = s.history().byteCount();
        change(s, prompts);
        QCOMPARE(s.history().stepCount(), std::size_t(2));
        QVERIFY2(s.history().byteCount() - bytes <= std::size_t(limit),
                 qPrintable(QString::number(s.history().byteCount() - bytes)));
        const RadioConfig after = s.config();
        s.undo();
        QCOMPARE(s.config(), before);
        s.redo();
        QCOMPARE(s.config(), after);
    }

    // Beyond 1,000 steps the oldest go; what is left still undoes step by step.
    void atMostAThousandSteps() {
        ConfigurationHistory h;
        ConfigurationSnapshot a, b;
        for (int i = 0; i < 1500; ++i) {
            b.config.squelchLevel = QString::number(i % 10);
            h.record(QStringLiteral("step %1").arg(i), a, b);
            a = b;
        }
        QCOMPARE(h.stepCount(), std::size_t(1000));
        int undone = 0;
        const ConfigurationSnapshot* last = nullptr;
        while (const ConfigurationSnapshot* s = h.undo()) {
            last = s;
            ++undone;
        }
        QCOMPARE(undone, 1000);
        QCOMPARE(h.redoName(), QStringLiteral("step 500"));
        QCOMPARE(last->config.squelchLevel, QStringLiteral("9")); // as step 499 left it
    }

    // Large steps go by their size first: the history stays within 16 MiB.
    void atMostSixteenMegabytes() {
        ConfigurationHistory h;
        ConfigurationSnapshot a, b;
        for (int i = 0; i < 400; ++i) {
            b.config.scanMethod = QString(40000, QChar('a' + i % 26));
            h.record(QStringLiteral("step %1").arg(i), a, b);
            a = b;
        }
        QVERIFY(h.byteCount() <= std::size_t(16) << 20);
        QVERIFY(h.byteCount() > std::size_t(15) << 20);
        QVERIFY(h.stepCount() < 400);
        const ConfigurationSnapshot* last = nullptr;
        while (const ConfigurationSnapshot* s = h.undo())
            last = s;
        QCOMPARE(last->config.scanMethod.size(), 40000);
    }

    // The unsaved-changes question compares with what was kept; once the history has dropped
    // the steps back to it, it counts as changed even where the texts match again.
    void keptStateDropped_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("changed");
        QTest::newRow("all steps kept") << 1000 << false;
        QTest::newRow("the first steps dropped") << 1002 << true;
    }
    void keptStateDropped() {
        QFETCH(int, steps);
        QFETCH(bool, changed);
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        s.markKept();
        for (int i = 1; i <= steps; ++i)
            s.setPlainSetting(&RadioConfig::squelchLevel, i % 2 ? QStringLiteral("1") : QStringLiteral("5"));
        QCOMPARE(s.config(), RadioConfig());
        QCOMPARE(s.hasUnsavedChanges(), changed);
    }

    // A dealer's day in the window: New, a read, an edit, 2,000 times over a few radios. The
    // history stays within its bound and still undoes.
    void aDayOfReads() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        const RadioReadout radios[3] = {radio(0), radio(1), radio(2)};
        read(s, radios[2]); // so that every New below is a step
        for (int i = 0; i < 2000; ++i) {
            s.newConfiguration();
            read(s, radios[i % 3]);
            s.pickRow(1 + i % 16);
            s.setEditorText(EditorBox::RxFreq, QStringLiteral("41%1.500").arg(i % 10));
            s.pressOk();
            QVERIFY(s.history().stepCount() <= 1000);
        }
        QCOMPARE(s.history().stepCount(), std::size_t(1000));
        // New, a read of 32 channels and an edit: some 10 KiB the three, well inside 16 MiB.
        QVERIFY2(s.history().byteCount() <= std::size_t(4) << 20,
                 qPrintable(QString::number(s.history().byteCount())));
        for (int i = 0; i < 1000; ++i)
            s.undo();
        QVERIFY(!s.canUndo());
        // The oldest step left is the edit after the 1,667th read, of the second radio.
        MainWindowState second(prompts);
        second.newConfiguration();
        read(second, radios[1]);
        QCOMPARE(s.config(), second.config());
        s.redo();
        QCOMPARE(s.config().record(3).rxFreq(), QStringLiteral("416.500  "));
    }
};

QTEST_GUILESS_MAIN(TestHistoryMemory)
#include "tst_historymemory.moc"
