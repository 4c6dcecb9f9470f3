// The radio commands every caller shares (the window's Read and Compare with Radio, mv627-cli's
// read, show, diff, write and verify), against the in-process simulated radio on the virtual
// clock: a read keeps its backup once, a backup that cannot be kept fails no read, and a
// comparison decodes the radio as a read does.

#include "ChannelFixture.h"
#include "RecordingView.h"
#include "ScriptedPrompts.h"
#include "VirtualTime.h"
#include "commands/MainWindowState.h"
#include "commands/RadioCommands.h"
#include "files/ReadBackup.h"
#include "link/SerialLink.h"
#include "sim/SimPortDevice.h"

#include <QDir>
#include <QtTest>

using namespace mv627;
using namespace mv627::RadioCommands;

namespace {

// The radio's memory holding exactly what a write of config puts there, 0xFF elsewhere.
QByteArray imageOf(const RadioConfig& config) {
    QByteArray image(sim::RadioSim::MemorySize, char(0xFF));
    for (const MemoryImage::WriteEntry& e : MemoryImage::writeList(config))
        for (std::size_t i = 0; i < e.data.size(); ++i)
            image[qsizetype(e.address + i)] = char(e.data[i]);
    return image;
}

// A note is said where the user looks afterwards, apart from the status the transfer shows.
class NotingView : public test::RecordingView {
public:
    void note(const QString& text) override { notes << text; }
    QStringList notes;
};

} // namespace

// A link to the simulated radio, with what the commands said.
struct Rig {
    sim::SimPortDevice* device = new sim::SimPortDevice;
    SerialLink link{std::unique_ptr<PortDevice>(device)};
    test::ScriptedPrompts prompts;
    NotingView view;
    Rig() { link.setDeviceOverride(QStringLiteral("/dev/sim")); }
};

class RadioCommandsTest : public QObject {
    Q_OBJECT

    test::VirtualTime time_;

    QStringList backups() const { return QDir(ReadBackup::folder()).entryList(QDir::Files); }

private slots:
    void init() {
        QDir(ReadBackup::folder()).removeRecursively();
        QFile::remove(ReadBackup::folder());
    }
    void cleanup() { QFile::remove(ReadBackup::folder()); }

    void aReadKeepsOneBackupUnlessSkipped_data() {
        QTest::addColumn<bool>("keep");
        QTest::newRow("kept") << true;
        QTest::newRow("skipped") << false;
    }
    void aReadKeepsOneBackupUnlessSkipped() {
        QFETCH(bool, keep);
        Rig rig;
        MainWindowState state(rig.prompts);
        QCOMPARE(read(rig.link, state, rig.prompts, rig.view, keep ? Backup::Keep : Backup::Skip),
                 TransferOutcome::Done);
        QCOMPARE(backups().size(), keep ? 1 : 0);
        QCOMPARE(rig.view.notes, QStringList());
        QVERIFY(rig.prompts.messages.isEmpty());
    }

    // The read stands: the configuration is the radio's, the outcome Done, and the one note says
    // why there is no copy.
    void aBackupThatCannotBeKeptFailsNoRead() {
        Rig rig;
        QVERIFY(QDir().mkpath(QFileInfo(ReadBackup::folder()).path()));
        QFile blocker(ReadBackup::folder()); // a file where the folder belongs
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        MainWindowState state(rig.prompts);
        QCOMPARE(read(rig.link, state, rig.prompts, rig.view), TransferOutcome::Done);
        QVERIFY(state.config().record(1).rxFreq().startsWith(QLatin1String("400.125")));
        QCOMPARE(rig.view.notes.size(), 1);
        QVERIFY2(rig.view.notes[0].startsWith(QLatin1String("The backup of this read could not be kept: ")),
                 qPrintable(rig.view.notes[0]));
        QVERIFY(rig.prompts.messages.isEmpty());
    }

    // A read that fails keeps no copy and changes nothing.
    void aFailedReadKeepsNothing() {
        Rig rig;
        sim::Faults silent;
        silent.silentFrom = 5;
        rig.device->radio().setFaults(silent);
        MainWindowState state(rig.prompts);
        const RadioConfig before = state.config();
        QCOMPARE(read(rig.link, state, rig.prompts, rig.view), TransferOutcome::ConnectionError);
        QCOMPARE(state.config(), before);
        QCOMPARE(backups(), QStringList());
        QCOMPARE(rig.prompts.messages.size(), 1);
    }

    // The radio holds a scan flag for an empty channel, which no dealer can set: a read leaves it
    // off, and neither the comparison nor a verify of what was read finds a difference; the
    // block is one a write would rewrite.
    void aScanFlagOfAnEmptyChannelIsNoDifference_data() {
        QTest::addColumn<int>("channel");
        QTest::newRow("CH03") << 3;
        QTest::newRow("CH15, the list's last") << 15;
    }
    void aScanFlagOfAnEmptyChannelIsNoDifference() {
        QFETCH(int, channel);
        Rig rig;
        RadioConfig held = test::inUse({1, 16});
        held.channelScan = 1;
        held.scanFlag(1) = 1;
        held.scanFlag(channel) = 1;
        QVERIFY(rig.device->radio().loadImage(imageOf(held)));

        MainWindowState state(rig.prompts);
        QCOMPARE(read(rig.link, state, rig.prompts, rig.view, Backup::Skip), TransferOutcome::Done);
        QCOMPARE(state.config().scanFlag(channel), 0);
        const auto differences =
            compareWithRadio(rig.link, state.config(), rig.prompts, rig.view, RadioSide::Left, Backup::Skip);
        QVERIFY(differences);
        QCOMPARE(differencesText(*differences), QStringLiteral("No differences"));

        rig.link.pause(CloneProtocol::StepDelayMs);
        const RadioCheck check = verify(rig.link, state.config(), rig.prompts, rig.view);
        QCOMPARE(check.outcome, TransferOutcome::Done);
        QVERIFY(check.sameInWords());
        QVERIFY(std::find(check.differing.begin(), check.differing.end(), MemoryImage::ScanListAddress) !=
                check.differing.end());
        QVERIFY(check.blocksOutsideTheConfiguration >= 1);
    }

    // Each side where the caller puts it: the window's list first, diff's radio first.
    void theRadioOnTheSideAsked() {
        Rig rig;
        MainWindowState state(rig.prompts);
        QCOMPARE(read(rig.link, state, rig.prompts, rig.view, Backup::Skip), TransferOutcome::Done);
        RadioConfig mine = state.config();
        mine.record(2).clear();
        const auto right =
            compareWithRadio(rig.link, mine, rig.prompts, rig.view, RadioSide::Right, Backup::Skip);
        const auto left =
            compareWithRadio(rig.link, mine, rig.prompts, rig.view, RadioSide::Left, Backup::Skip);
        QVERIFY(right && left && !right->empty());
        QCOMPARE(right->size(), left->size());
        const auto ch02 = [](const std::vector<Difference>& differences) {
            const auto d = std::find_if(differences.begin(), differences.end(),
                                        [](const Difference& d) { return d.what == QLatin1String("CH02"); });
            return d == differences.end() ? Difference{} : *d;
        };
        QCOMPARE(ch02(*right).a, QStringLiteral("empty"));
        QCOMPARE(ch02(*left).b, QStringLiteral("empty"));
        QVERIFY(!ch02(*left).a.isEmpty());
        QCOMPARE(ch02(*left).a, ch02(*right).b);
    }
};

QTEST_GUILESS_MAIN(RadioCommandsTest)
#include "tst_radiocommands.moc"
