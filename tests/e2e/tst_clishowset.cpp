// mv627-cli show and set, in-process: a file in words and as JSON, settings changed in place or
// into another file, refusals that leave the file alone, the JSON fed back into set, and show of
// what the simulated radio holds.
#include "CliInProcess.h"
#include "ScriptedPrompts.h"
#include "app/AppIdentity.h"
#include "files/TransceiverFile.h"
#include "link/MemoryImage.h"
#include "model/ConfigurationRules.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;

namespace {

using test::Run;

Run inProcess(const QStringList& args) {
    test::InProcessCli tool;
    return tool.run(args);
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

RadioConfig opened(const QString& path) {
    RadioConfig c;
    test::ScriptedPrompts prompts;
    ConfigurationRules rules(c, prompts);
    TransceiverFile::open(path, rules);
    return c;
}

QList<QByteArray> blocks(const RadioConfig& c) {
    QList<QByteArray> out;
    for (const MemoryImage::WriteEntry& e : MemoryImage::writeList(c))
        out << QByteArray(reinterpret_cast<const char*>(e.data.data()), qsizetype(e.data.size()));
    return out;
}

} // namespace

class CliShowSetTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

    // New, band 430-450MHz, CH03 receiving and sending 446.00625 with 67.0 Hz, channel scan on
    // with CH03 in the scan list.
    QString sample(const QString& name) {
        RadioConfig c;
        test::ScriptedPrompts prompts;
        ConfigurationRules rules(c, prompts);
        rules.newConfiguration();
        rules.pickBand(5);
        EditorContents boxes;
        boxes.rxFreq = boxes.txFreq = QStringLiteral("446.00625");
        boxes.rxTone = boxes.txTone = QStringLiteral("67.0");
        rules.storeEditedChannel(3, boxes);
        rules.setChannelScan(1);
        rules.setScanFlag(3, 1);
        const QString file = path(name);
        TransceiverFile::write(file, c);
        return file;
    }

private slots:
    void showsAFileInWordsAndAsJson() {
        const QString file = sample(QStringLiteral("show.tlv"));
        const Run r = inProcess({QStringLiteral("show"), file});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        const QStringList lines = r.out.split(QLatin1Char('\n'));
        for (const char* line : {"Squelch Level: 5", "Radio Band: 430-450MHz", "CH03 RX(MHz): 446.00625",
                                 "CH03 TX CTCSS: 67.0", "CH04: empty", "Scan CH03: on"})
            QVERIFY2(lines.contains(QLatin1String(line)), line);
        // Grouped as the window groups them, in its order.
        const qsizetype model = lines.indexOf(QStringLiteral("[Model Type Setup]"));
        const qsizetype features = lines.indexOf(QStringLiteral("[Optional feature]"));
        const qsizetype scan = lines.indexOf(QStringLiteral("[Scan Setup]"));
        QVERIFY(model == 0 && model < features && features < scan &&
                scan < lines.indexOf(QStringLiteral("CH01: empty")));

        const Run json = inProcess({QStringLiteral("show"), QStringLiteral("--json"), file});
        QCOMPARE(json.exitCode, 0);
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(object.value(QStringLiteral("Squelch Level")).toString(), QStringLiteral("5"));
        QCOMPARE(object.value(QStringLiteral("CH03 RX(MHz)")).toString(), QStringLiteral("446.00625"));
        QCOMPARE(object.value(QStringLiteral("Time-Out Timer")).toString(), QStringLiteral("60s"));
    }

    // In place, into another file, refused (the file untouched), and bad usage.
    void setsByName() {
        const QString file = sample(QStringLiteral("set.tlv"));
        Run r = inProcess(
            {QStringLiteral("set"), file, QStringLiteral("squelch level = 3"), QStringLiteral("Beep=off")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QStringLiteral("Squelch Level: 5 -> 3\nBeep: on -> off\n"));
        RadioConfig c = opened(file);
        QVERIFY(c.squelchLevel == QLatin1String("3") && c.beep == 0);

        const QByteArray kept = readAll(file);
        const QString other = path(QStringLiteral("other.tlv"));
        r = inProcess({QStringLiteral("set"), file, QStringLiteral("Radio Band=450-470MHz"),
                       QStringLiteral("-o"), other});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains(QStringLiteral("CH03: emptied by the band change")), qPrintable(r.out));
        QCOMPARE(readAll(file), kept);
        QCOMPARE(opened(other).radioBand, QStringLiteral("450-470MHz"));

        r = inProcess(
            {QStringLiteral("set"), file, QStringLiteral("Beep=on"), QStringLiteral("Squelch Level=10")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("Squelch Level=10: not one of")), qPrintable(r.err));
        QVERIFY(r.err.contains(QStringLiteral("Nothing was changed.")));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(readAll(file), kept);

        for (const char* command : {"show", "set"}) {
            const Run help = inProcess({QLatin1String(command), QStringLiteral("--help")});
            QCOMPARE(help.exitCode, 0);
            QVERIFY(help.out.startsWith(QStringLiteral("Usage: mv627-cli %1 ").arg(QLatin1String(command))));
        }
        for (const QStringList& usage :
             {QStringList{"set", file}, QStringList{"set", file, "Beep"},
              QStringList{"set", file, "Beep=on", "--json"}, QStringList{"show", file, "-o", other},
              QStringList{"show", file, "--no-backup"}, QStringList{"show", file, "--port", "COM1"}})
            QCOMPARE(inProcess(usage).exitCode, 2);
    }

    // Emptying a channel takes it out of the scan list whether scanning is on or off, as Delete,
    // import and paste do; a result the write refuses is still saved, and set says so with exit 1.
    void emptiesAndChecksTheResult_data() {
        QTest::addColumn<bool>("scanning");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        QTest::newRow("scan off") << false << 0 << "";
        QTest::newRow("scan on, the last channel of the scan list")
            << true << 1
            << "A write to the radio refuses the result:\n  The scan function has been started up already. "
               "Please choose the scan channel!\n";
    }
    void emptiesAndChecksTheResult() {
        QFETCH(bool, scanning);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        RadioConfig c = opened(sample(QStringLiteral("scan.tlv")));
        if (!scanning) { // a file may hold scan flags with scanning off
            c.channelScan = 0;
            c.priorityScan = 0;
        }
        const QString file = path(QStringLiteral("scan.tlv"));
        QVERIFY(TransceiverFile::write(file, c));
        const Run r = inProcess({QStringLiteral("set"), file, QStringLiteral("CH03=empty")});
        QCOMPARE(r.exitCode, exitCode);
        QCOMPARE(r.err, err);
        QVERIFY2(r.out.contains(QStringLiteral("Scan CH03: on -> off")), qPrintable(r.out));
        const RadioConfig after = opened(file);
        QVERIFY(after.record(3).isEmpty());
        QCOMPARE(after.scanFlag(3), 0);
    }

    // A file that is not a whole configuration of this model is neither shown nor changed.
    void refusesWhatIsNoWholeFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        QTest::newRow("another model") << QByteArray("\"XR-100\"\r\n") << "the Transceiver file open Fail!";
        QTest::newRow("cut after the band")
            << QByteArray("\"MV-627\"\r\n\"400-420MHz\"\r\n")
            << "ends early, at line 3 of 255: it is not a whole transceiver file.";
    }
    void refusesWhatIsNoWholeFile() {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        const QString file = path(QStringLiteral("refused.tlv"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        for (const QStringList& args : {QStringList{"show", file}, QStringList{"set", file, "Beep=off"}}) {
            const Run r = inProcess(args);
            QCOMPARE(r.exitCode, 1);
            QVERIFY2(r.err.contains(why), qPrintable(r.err));
            QVERIFY(r.out.isEmpty());
            QCOMPARE(readAll(file), content);
        }
    }

    // The JSON of a file, given back to set onto a new configuration of the same band, programs
    // the radio as the file does.
    void jsonFedBackProgramsTheSameRadio() {
        const QString file = sample(QStringLiteral("source.tlv"));
        const Run json = inProcess({QStringLiteral("show"), QStringLiteral("--json"), file});
        QCOMPARE(json.exitCode, 0);
        const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QStringList args{QStringLiteral("set"), QString(), QStringLiteral("-o"),
                         path(QStringLiteral("copy.tlv"))};
        for (auto it = object.begin(); it != object.end(); ++it)
            args << it.key() + QLatin1Char('=') + it.value().toString();

        RadioConfig renewed;
        test::ScriptedPrompts prompts;
        ConfigurationRules rules(renewed, prompts);
        rules.newConfiguration();
        rules.pickBand(5);
        args[1] = path(QStringLiteral("new.tlv"));
        QVERIFY(TransceiverFile::write(args[1], renewed));
        const Run set = inProcess(args);
        QVERIFY2(set.exitCode == 0, qPrintable(set.err));
        QCOMPARE(blocks(opened(path(QStringLiteral("copy.tlv")))), blocks(opened(file)));
    }

    // show --port reads the radio as read does, backup included.
    void showsWhatTheRadioHolds() {
        // The backups folder as mv627-cli finds it, here in the test's own folder.
        nameApplication();
        qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
        const Run r = inProcess({QStringLiteral("show"), QStringLiteral("--port"), QStringLiteral("COM1")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.startsWith(QStringLiteral("[Model Type Setup]\nModel Type: MV-627\n")),
                 qPrintable(r.out));
        QCOMPARE(QDir(path(QStringLiteral("data/Talvo/mv627/backups"))).entryList(QDir::Files).size(), 1);
    }
};

QTEST_GUILESS_MAIN(CliShowSetTest)
#include "tst_clishowset.moc"
