// Soak: a long session in one process, to show that the tool reports every failure and that its
// memory and open files stay flat. Three runs, each sampled at its start, middle and end:
//   1. N write-and-verify cycles against the in-process simulated radio on virtual time, a fault
//      in a random 5 % of them; a cycle that ends "good" while the radio's memory differs from
//      what was written is a missed failure.
//   2. 1000 Open/Save round trips in the window (offscreen); a round trip that changes the file
//      is counted as well.
//   3. 2000 reads in the window from the simulated radio (the middle sample after the first 100).
// Exit status 1 when a failure was missed, a round trip changed its file, or memory or open files
// grew between the middle and the end of a run (the first half is the warm-up).
//
// Usage: mv627-soak [N] [--seed S]   (bench/soak runs it from the build)

#include "commands/MainWindowState.h"
#include "commands/ReadIntoState.h"
#include "files/TransceiverFile.h"
#include "link/Clock.h"
#include "link/CloneProtocol.h"
#include "link/RadioTransfer.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "mainwindow/MainWindow.h"
#include "model/TextRules.h"
#include "sim/SimPortDevice.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <random>

using namespace mv627;

namespace {

// Resident memory may move by a few pages as the allocator reuses and returns memory; a leak of
// even 1 KiB a cycle would add about 500 KiB over the second half of 1000 cycles.
constexpr long RssToleranceKb = 256;

struct Usage {
    long rssKb = 0;
    int fds = 0;
};

Usage usageNow() {
    Usage u;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:")) u.rssKb = line.mid(6).trimmed().split(' ').value(0).toLong();
    u.fds =
        int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
    return u;
}

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

// Start, middle and end of a run; true when nothing grew from the middle to the end.
struct Samples {
    Usage start, middle, end;
    long toleranceKb = RssToleranceKb;
    bool flat() const { return end.rssKb <= middle.rssKb + toleranceKb && end.fds <= middle.fds; }
    void print() const {
        out() << QStringLiteral(
                     "  memory (VmRSS KiB) start %1, middle %2, end %3; open files start %4, middle "
                     "%5, end %6: %7\n")
                     .arg(start.rssKb)
                     .arg(middle.rssKb)
                     .arg(end.rssKb)
                     .arg(start.fds)
                     .arg(middle.fds)
                     .arg(end.fds)
                     .arg(flat() ? QStringLiteral("flat") : QStringLiteral("GREW"));
    }
};

// Runs body(i) for i in [0, n) and samples around it; the middle sample after warmUp runs (by
// default half of them).
template <typename Body> Samples sampled(int n, Body body, int warmUp = -1) {
    Samples s;
    s.start = usageNow();
    for (int i = 0; i < n; ++i) {
        if (i == (warmUp < 0 ? n / 2 : warmUp)) s.middle = usageNow();
        body(i);
    }
    s.end = usageNow();
    return s;
}

class QuietPrompts : public Prompts {
public:
    Answer message(const QString& text, const QString&, Icon, Buttons) override {
        messages << text;
        return Answer::Ok;
    }
    std::optional<QString> openFileName(const QString&, const QString&) override { return fileName; }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return fileName; }
    bool printDialog(QPrinter&) override { return false; }

    QString fileName;
    QStringList messages;
};

enum class Fault { None, Silence, Nak, Drop, WrongBlock };
const char* const FaultNames[] = {"none", "silence", "0x15", "dropped connection", "wrongly stored block"};

// Exchanges of a write (handshake 0, frames 1-73) and of the read-back after it.
constexpr int WriteExchanges = 74;
constexpr int VerifyExchanges = 1 + 2 * 73;

struct CycleCounts {
    int done = 0, faults = 0, reported = 0, missed = 0, faultsWithoutEffect = 0;
};

// The configuration of one cycle: the sample radio's, with a receive frequency of its own, so
// that what a failed cycle leaves behind never matches what the next one writes.
RadioConfig configOfCycle(const RadioConfig& base, int cycle) {
    RadioConfig c = base;
    const double mhz = 400.0 + 0.00625 * double(cycle % 3000);
    c.record(1).store(Field::RxFreq, QString::number(mhz, 'f', 5));
    return c;
}

bool memoryHolds(const QByteArray& memory, const RadioConfig& config) {
    for (const MemoryImage::WriteEntry& e : MemoryImage::writeList(config))
        if (memory.mid(e.address, int(e.data.size())) !=
            QByteArray(reinterpret_cast<const char*>(e.data.data()), int(e.data.size())))
            return false;
    return true;
}

bool writeAndVerifyCycles(int n, quint32 seed) {
    VirtualClock clock;
    ClockOverride use(clock);
    QuietPrompts prompts;
    NoTransferView view;
    std::mt19937 random(seed);

    // The configuration as a read of the sample radio gives it.
    RadioConfig base;
    {
        SerialLink link(std::make_unique<sim::SimPortDevice>());
        link.setDeviceOverride(QStringLiteral("/dev/sim"));
        MainWindowState state(prompts);
        if (ReadFromRadio(link, state, prompts, view) != TransferOutcome::Done) {
            out() << "soak: the first read of the simulated radio failed\n";
            return false;
        }
        base = state.config();
    }

    CycleCounts counts;
    const Samples samples = sampled(n, [&](int cycle) {
        const RadioConfig config = configOfCycle(base, cycle);
        // A link and a radio for each cycle, as a fleet write has one per radio.
        auto* device = new sim::SimPortDevice;
        SerialLink link{std::unique_ptr<PortDevice>(device)};
        link.setDeviceOverride(QStringLiteral("/dev/sim"));
        sim::Faults faults;
        Fault fault = Fault::None;
        if (std::uniform_int_distribution<int>(0, 99)(random) < 5) {
            fault = Fault(std::uniform_int_distribution<int>(1, 4)(random));
            const int at =
                std::uniform_int_distribution<int>(0, WriteExchanges + VerifyExchanges - 1)(random);
            const std::vector<MemoryImage::WriteEntry> frames = MemoryImage::writeList(config);
            switch (fault) {
            case Fault::Silence:
                faults.silentFrom = at;
                break;
            case Fault::Nak:
                faults.wrongAt = at;
                break;
            case Fault::Drop:
                faults.dropAt = at;
                break;
            case Fault::WrongBlock:
                faults.corruptAt =
                    frames[std::size_t(std::uniform_int_distribution<int>(0, int(frames.size()) - 1)(random))]
                        .address;
                break;
            case Fault::None:
                break;
            }
            ++counts.faults;
        }
        device->radio().setFaults(faults);

        bool good = WriteToRadio(link, config, prompts, view) == TransferOutcome::Done;
        if (good) {
            // What mv627-cli write --verify does after the write.
            link.pause(CloneProtocol::StepDelayMs);
            std::vector<quint16> differing;
            good = verifyRadio(link, view, config, differing) == TransferOutcome::Done && differing.empty();
        }
        prompts.messages.clear();
        const bool differs = !memoryHolds(device->radio().memory(), config);
        ++counts.done;
        if (!good) ++counts.reported;
        if (good && differs) {
            ++counts.missed;
            out() << "  missed: cycle " << cycle << ", fault " << FaultNames[int(fault)] << '\n';
        }
        if (good && fault != Fault::None) ++counts.faultsWithoutEffect;
    });
    out() << QStringLiteral("write-and-verify: %1 cycles done, %2 with a fault, %3 failures reported, %4 "
                            "missed, %5 faults without effect (seed %6)\n")
                 .arg(counts.done)
                 .arg(counts.faults)
                 .arg(counts.reported)
                 .arg(counts.missed)
                 .arg(counts.faultsWithoutEffect)
                 .arg(seed);
    samples.print();
    return counts.missed == 0 && samples.flat();
}

// Open/Save round trips in the window: each opens the file the last one saved and saves it under
// the other name. A round trip that changes the file (after the first save) is counted as a fault.
bool openSaveRoundTrips(int n, const QString& folder) {
    SerialLink link(std::make_unique<sim::SimPortDevice>());
    QuietPrompts prompts;
    TestModeSession testMode;
    MainWindow window(link, testMode, prompts, PortSettingFile(folder + QStringLiteral("/Talvo.dat")));
    const QString names[2] = {folder + QStringLiteral("/a.tlv"), folder + QStringLiteral("/b.tlv")};
    {
        RadioConfig start = window.state().config();
        start.record(1).store(Field::RxFreq, QStringLiteral("411.25000"));
        if (!TransceiverFile::write(names[0], start)) return false;
    }
    // The first save puts the file in the tool's own form; every round trip after it must keep it.
    QByteArray original;
    int changed = 0, failed = 0;
    const Samples samples = sampled(n, [&](int i) {
        window.openFile(names[i % 2]);
        prompts.fileName = names[(i + 1) % 2];
        window.onSaveAs();
        QCoreApplication::processEvents();
        if (!prompts.messages.isEmpty()) ++failed;
        prompts.messages.clear();
        QFile saved(names[(i + 1) % 2]);
        const QByteArray bytes = saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
        if (i == 0) original = bytes;
        if (bytes.isEmpty() || bytes != original) ++changed;
    });
    out() << QStringLiteral("open/save: %1 round trips, %2 with a message, %3 changed the file\n")
                 .arg(n)
                 .arg(failed)
                 .arg(changed);
    samples.print();
    return failed == 0 && changed == 0 && samples.flat();
}

// Reads in the window from the simulated radio, on virtual time; each must apply the radio's
// configuration without a message.
bool windowReads(int n, const QString& folder) {
    VirtualClock clock;
    ClockOverride use(clock);
    auto* device = new sim::SimPortDevice;
    SerialLink link{std::unique_ptr<PortDevice>(device)};
    link.setDeviceOverride(QStringLiteral("/dev/sim"));
    QuietPrompts prompts;
    TestModeSession testMode;
    MainWindow window(link, testMode, prompts, PortSettingFile(folder + QStringLiteral("/Talvo.dat")));
    int failed = 0;
    // The undo history fills up to its bound: after the first 100 reads (New and Read, some 10
    // KiB a pair while the radio's contents repeat) it may add at most 2 MiB.
    Samples samples = sampled(
        n,
        [&](int) {
            window.state().newConfiguration();
            window.onRead();
            if (!prompts.messages.isEmpty() || window.state().config().radioBand.isEmpty()) ++failed;
            prompts.messages.clear();
        },
        100);
    samples.toleranceKb = 2048;
    out() << QStringLiteral("window reads: %1 reads, %2 failed\n").arg(n).arg(failed);
    samples.print();
    return failed == 0 && samples.flat();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int n = 1000;
    quint32 seed = 627;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seed") && i + 1 < args.size())
            seed = args[++i].toUInt();
        else
            n = args[i].toInt();
    }
    if (n < 2) {
        std::fprintf(stderr, "usage: mv627-soak [N >= 2] [--seed S]\n");
        return 2;
    }
    // Backups of every read and the port setting go to a folder of the run's own.
    QTemporaryDir folder;
    qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    bool ok = writeAndVerifyCycles(n, seed);
    out().flush();
    ok = openSaveRoundTrips(1000, folder.path()) && ok;
    out().flush();
    ok = windowReads(2000, folder.path()) && ok;
    out() << (ok ? "soak: passed\n" : "soak: FAILED\n");
    out().flush();
    return ok ? 0 : 1;
}
