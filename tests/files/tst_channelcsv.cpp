// Channel plans as CSV: the records of the text, the export of each channel form, the round trip
// through export and import, the hand-written plans under tests/files/data, and every refusal.
#include "ScriptedPrompts.h"
#include "files/ChannelCsv.h"
#include "files/TransceiverFile.h"
#include "link/MemoryImage.h"
#include "link/RadioReadout.h"
#include "link/RadioTransfer.h"
#include "model/ConfigurationRules.h"
#include "model/TextRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;
namespace Csv = mv627::ChannelCsv;

namespace {

// The export's header: 21 column names in a fixed order, ending in CR LF as every exported line
// does. refusedRow puts it above each single row, and exportsTheChannelsInUse expects the whole
// export to begin with it byte for byte.
const QByteArray Header =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

// The plans are found under the directory named by MV627_SOURCE_DIR. If that variable is unset,
// the path starts at "/tests/files/data/", the file cannot be read, and importsAPlan fails at
// taken().
QString fixture(const QString& name) {
    return qEnvironmentVariable("MV627_SOURCE_DIR") + QStringLiteral("/tests/files/data/") + name;
}

// A configuration with its rules, as the window and the command line hold them.
struct Setup {
    // Declared before config and rules, so the prompts exist when rules is built over them; a test
    // reads prompts.messages to check that an import asked nothing.
    test::ScriptedPrompts prompts;
    RadioConfig config;
    // Built after config because members are initialised in declaration order; rules then works on
    // this config, so what an import does shows in s.config, and a copy of s.config taken earlier
    // serves as the state before.
    ConfigurationRules rules{config, prompts};

    // What the channel editor's OK stores from these boxes.
    void enter(int record, const QString& rx, const QString& rxTone, const QString& tx, const QString& txTone,
               bool busyLock = false, bool shift = false) {
        // The boxes go in the editor's order: receive frequency, receive tone, transmit frequency,
        // transmit tone, busy lock, shift. Empty strings for all four stand for OK pressed on an
        // empty row.
        EditorContents boxes{rx, rxTone, tx, txTone, busyLock, shift};
        rules.storeEditedChannel(record, boxes);
    }
    // Imports from bytes held in memory; the tests that start from a file on disk call Csv::import
    // with a path instead.
    Csv::ImportResult import(const QByteArray& csv) { return Csv::apply(csv, rules); }
};

// The record's four channel texts without their padding: rx, tx, rx tone, tx tone.
QStringList texts(const ChannelRecord& r) {
    // The expected values keep the stored forms: a whole frequency as "410." with its point, and
    // an empty string where there is no transmit side.
    return {trimmedText(shownText(r.rxFreq())), trimmedText(shownText(r.txFreq())),
            trimmedText(shownText(r.rxTone())), trimmedText(shownText(r.txTone()))};
}

// What a read from a radio holding the configuration gives.
RadioConfig readBack(const RadioConfig& written) {
    // Rebuilds the blocks the radio would hold from the write list, so the round trip can start
    // from what a read gives rather than from the editor's texts.
    RadioReadout readout;
    for (const auto& entry : MemoryImage::writeList(written)) {
        // The slot is the address divided by SlotSize. An entry at offset 0 of its slot is block
        // A, any other offset is block B; for example address 3*SlotSize lands in blockA[3].
        const int k = entry.address / MemoryImage::SlotSize;
        if (k < MemoryImage::SlotCount)
            (entry.address % MemoryImage::SlotSize ? readout.blockB : readout.blockA)[std::size_t(k)] =
                entry.data;
        else if (entry.address == MemoryImage::ScanSettingsAddress)
            readout.scanSettings = entry.data;
        else if (entry.address == MemoryImage::ScanListAddress)
            readout.scanList = entry.data;
        else if (entry.address == MemoryImage::FeaturesAddress)
            readout.features = entry.data;
        else if (entry.address == MemoryImage::BandAddress)
            readout.band = entry.data;
    }
    // A fresh configuration with its own prompts, so the caller's configuration and message list
    // are not touched by the readout.
    test::ScriptedPrompts prompts;
    RadioConfig config;
    ConfigurationRules rules(config, prompts);
    // Applied through rules, as a real read applies it, which leaves the shorter texts a read
    // gives (such as "67" for a tone).
    applyReadout(readout, rules);
    return config;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    // Gives an empty array when the file will not open, so a failed write shows up as a failed
    // comparison with the expected bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class ChannelCsvTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the text, the fields of each record, and the line on which each record
    // starts.
    void records_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("fields");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("CR LF") << "a,b\r\nc,d\r\n"
                               << QList<QStringList>{{"a", "b"}, {"c", "d"}} << QList<int>{1, 2};
        QTest::newRow("LF, no end at the end")
            << "a,b\nc," << QList<QStringList>{{"a", "b"}, {"c", ""}} << QList<int>{1, 2};
        QTest::newRow("CR alone") << "a\rb\r" << QList<QStringList>{{"a"}, {"b"}} << QList<int>{1, 2};
        QTest::newRow("empty fields") << ",,\r\n" << QList<QStringList>{{"", "", ""}} << QList<int>{1};
        QTest::newRow("quoted comma and doubled quote")
            << "\"a,b\",\"say \"\"hi\"\"\",\"\"\n"
            << QList<QStringList>{{"a,b", "say \"hi\"", ""}} << QList<int>{1};
        QTest::newRow("line ends inside quotes count as lines")
            << "\"one\r\ntwo\nthree\",x\r\nnext\r\n"
            << QList<QStringList>{{"one\r\ntwo\nthree", "x"}, {"next"}} << QList<int>{1, 4};
        // Blanks before the opening quote are dropped; those after the closing quote stay in the
        // field, giving "b  ".
        QTest::newRow("blanks around a quoted field")
            << "a,  \"b\"  ,c\n"
            << QList<QStringList>{{"a", "b  ", "c"}} << QList<int>{1};
        // A quote that does not open a field is plain text and ends nothing.
        QTest::newRow("quote inside an unquoted field is text")
            << "5\"x,y\n"
            << QList<QStringList>{{"5\"x", "y"}} << QList<int>{1};
        QTest::newRow("semicolons, the comma is text")
            << "a;\"b;c\";446,5\n"
            << QList<QStringList>{{"a", "b;c", "446,5"}} << QList<int>{1};
        QTest::newRow("TABs") << "a\t\tb\r\n" << QList<QStringList>{{"a", "", "b"}} << QList<int>{1};
        // 999 commas make 1000 empty fields, the limit; notTaken shows a row past 1000 fields
        // refusing the whole file.
        QTest::newRow("1000 fields, the most a record may have")
            << QString(999, QChar(',')) + "\n"
            << QList<QStringList>{QStringList(1000, QString())} << QList<int>{1};
        // Five lines inside one quote are accepted; notTaken shows six lines refused.
        QTest::newRow("a quote over five lines is still a field")
            << "\"1\n2\n3\n4\n5\",x\n"
            << QList<QStringList>{{"1\n2\n3\n4\n5", "x"}} << QList<int>{1};
    }
    void records() {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, fields);
        QFETCH(QList<int>, lines);
        // The separator comes from the text itself, in the order semicolon, TAB, comma. Semicolon
        // goes first because the semicolon row also holds a decimal comma that must stay text.
        const QChar separator = text.contains(QChar(';'))    ? QChar(';')
                                : text.contains(QChar('\t')) ? QChar('\t')
                                                             : QChar(',');
        QString failure;
        // failure is filled only when parsing fails; every row here is meant to parse, so it must
        // stay empty.
        const QList<Csv::CsvRecord> records = Csv::parseRecords(text, separator, &failure);
        QCOMPARE(failure, QString());
        QCOMPARE(records.size(), fields.size());
        for (qsizetype i = 0; i < records.size(); ++i) {
            QCOMPARE(records[i].fields, fields[i]);
            QCOMPARE(records[i].line, lines[i]);
        }
    }

    // The separator comes from the line that names the columns, wherever the others occur.
    void separator_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        // The semicolon inside the quoted comment does not outvote the commas of the header line.
        QTest::newRow("comma") << "Location,Frequency,Comment\n1,446,\"a;b\"\n"
                               << ",";
        QTest::newRow("semicolon, decimal commas below") << "Location;Name;Frequency\r\n1;x;446,006250\r\n"
                                                         << ";";
        // Leading blank lines and the byte order mark character are passed over before the header
        // is found.
        QTest::newRow("TAB after blank lines") << QStringLiteral("\r\n\n\uFEFFLocation\tFrequency\n") << "\t";
        // With no recognisable header the commonest candidate wins: two semicolons against one
        // comma.
        QTest::newRow("no such header: the most frequent") << "a;b;c,d\n"
                                                           << ";";
        // Empty text falls back to the comma.
        QTest::newRow("nothing at all") << ""
                                        << ",";
    }
    void separator() {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QCOMPARE(QString(Csv::findSeparator(text)), separator);
    }

    // One channel's row from Frequency to Skip: the simplest tone mode that says exactly what the
    // radio is sent, for the editor's texts and for the shorter ones a read leaves.
    void exportRow_data() {
        // Each row gives the four texts stored in record 1 and the export's fields from Frequency
        // to CrossMode. The test supplies Location, the empty Name and the tail.
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("rxTone");
        QTest::addColumn<QString>("txTone");
        QTest::addColumn<QString>("row");
        QTest::newRow("no tone, simplex") << "446.00625"
                                          << "446.00625"
                                          << "OFF"
                                          << "OFF"
                                          << "446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone";
        // Receive 410.0125 and transmit 415.0125 give Duplex "+" with Offset 5.000000; the
        // transmit tone 67.0 goes to rToneFreq, and cToneFreq keeps its 88.5 filler.
        QTest::newRow("Tone, +") << "410.0125"
                                 << "415.0125"
                                 << "OFF"
                                 << "67.0"
                                 << "410.012500,+,5.000000,Tone,67.0,88.5,023,NN,023,Tone->Tone";
        // Transmit below receive gives "-"; the same tone on both sides is TSQL, with the tone in
        // both tone columns.
        QTest::newRow("TSQL, -") << "415"
                                 << "410"
                                 << "100.0"
                                 << "100.0"
                                 << "415.000000,-,5.000000,TSQL,100.0,100.0,023,NN,023,Tone->Tone";
        QTest::newRow("TSQL as a read leaves it")
            << "446.25"
            << "446.25"
            << "67"
            << "67"
            << "446.250000,,0.000000,TSQL,67.0,67.0,023,NN,023,Tone->Tone";
        QTest::newRow("DTCS") << "410"
                              << "410"
                              << "D023N"
                              << "D023N"
                              << "410.000000,,0.000000,DTCS,88.5,88.5,023,NN,023,Tone->Tone";
        // Polarity letters are transmit then receive: a normal transmit code with an inverted
        // receive code gives "NR".
        QTest::newRow("DTCS, receive inverted")
            << "410"
            << "410"
            << "D023I"
            << "D023N"
            << "410.000000,,0.000000,DTCS,88.5,88.5,023,NR,023,Tone->Tone";
        // In Cross, rToneFreq holds the transmit tone 71.9 and cToneFreq the receive tone 250.3.
        QTest::newRow("Tone->Tone") << "410"
                                    << "410"
                                    << "250.3"
                                    << "71.9"
                                    << "410.000000,,0.000000,Cross,71.9,250.3,023,NN,023,Tone->Tone";
        // Receive D134I goes to RxDtcsCode as 134 with the second polarity letter R, and the
        // transmit tone 94.8 goes to rToneFreq.
        QTest::newRow("Tone->DTCS") << "410"
                                    << "410"
                                    << "D134I"
                                    << "94.8"
                                    << "410.000000,,0.000000,Cross,94.8,88.5,023,NR,134,Tone->DTCS";
        // A transmit code goes to DtcsCode (432) with the first polarity letter R, and the receive
        // tone 123.0 goes to cToneFreq.
        QTest::newRow("DTCS->Tone") << "410"
                                    << "410"
                                    << "123.0"
                                    << "D432I"
                                    << "410.000000,,0.000000,Cross,88.5,123.0,432,RN,023,DTCS->Tone";
        QTest::newRow("->Tone") << "410"
                                << "410"
                                << "162.2"
                                << "OFF"
                                << "410.000000,,0.000000,Cross,88.5,162.2,023,NN,023,->Tone";
        QTest::newRow("->DTCS") << "410"
                                << "410"
                                << "D051N"
                                << "OFF"
                                << "410.000000,,0.000000,Cross,88.5,88.5,023,NN,051,->DTCS";
        QTest::newRow("DTCS->") << "410"
                                << "410"
                                << "OFF"
                                << "D606I"
                                << "410.000000,,0.000000,Cross,88.5,88.5,606,RN,023,DTCS->";
        // Both sides coded: DtcsCode holds transmit 023, RxDtcsCode receive 754, and the polarity
        // reads NR.
        QTest::newRow("DTCS->DTCS") << "410"
                                    << "410"
                                    << "D754I"
                                    << "D023N"
                                    << "410.000000,,0.000000,Cross,88.5,88.5,023,NR,754,DTCS->DTCS";
        // The radio is sent no transmit tone without a transmit frequency.
        QTest::newRow("receive only") << "410"
                                      << ""
                                      << "OFF"
                                      << "67.0"
                                      << "410.000000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone";
        // With no transmit frequency, Duplex reads "off" and the receive tone alone makes the row
        // Cross ->Tone.
        QTest::newRow("receive only, receive tone")
            << "410"
            << ""
            << "88.5"
            << ""
            << "410.000000,off,0.000000,Cross,88.5,88.5,023,NN,023,->Tone";
    }
    // Stores the texts straight into the record, with no editor rules applied, so forms a read
    // leaves can be given as they are.
    void exportRow() {
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(QString, rxTone);
        QFETCH(QString, txTone);
        QFETCH(QString, row);
        RadioConfig config;
        ChannelRecord& rec = config.record(1);
        rec.store(Field::RxFreq, rx);
        rec.store(Field::TxFreq, tx);
        rec.store(Field::RxTone, rxTone);
        rec.store(Field::TxTone, txTone);
        // The export ends its last line with CR LF, so splitting on LF gives three pieces with the
        // last empty, and each line keeps its CR.
        const QList<QByteArray> lines = Csv::bytes(config).split('\n');
        QCOMPARE(lines.size(), 3); // the header, the row, nothing after the last line end
        // The tail FM, 6.25 and Skip S holds for every row, because a default configuration and
        // these frequencies give that mode, raster and scan state.
        QCOMPARE(lines[1], ("1,," + row + ",FM,6.25,S,,,,,,\r").toLatin1());
    }

    // TStep is the raster the editor keeps the frequency on.
    void exportStep_data() {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("step");
        // 446.00625 MHz is 446006.25 kHz, a multiple of 6.25 but not of 5.
        QTest::newRow("6.25 kHz") << "446.00625"
                                  << "6.25";
        QTest::newRow("5 kHz") << "446.005"
                               << "5.00";
        // 446.025 MHz is 446025 kHz, a multiple of both 5 and 6.25; 6.25 is preferred.
        QTest::newRow("on both") << "446.025"
                                 << "6.25";
        // 410.003 is 2 kHz from 410.005 on the 5 kHz raster but 3 kHz from 410.000 on the 6.25 kHz
        // raster, so 5.00 is chosen.
        QTest::newRow("off both, nearer 5 kHz") << "410.003"
                                                << "5.00";
        // 410.006 is 0.25 kHz from 410.00625 but 1 kHz from 410.005, so 6.25 is chosen.
        QTest::newRow("off both, nearer 6.25 kHz") << "410.006"
                                                   << "6.25";
    }
    void exportStep() {
        QFETCH(QString, rx);
        QFETCH(QString, step);
        RadioConfig config;
        config.record(1).store(Field::RxFreq, rx);
        config.record(1).store(Field::TxFreq, rx);
        // Field 13, counting from 0, is TStep. A plain comma split is enough because none of these
        // fields holds a comma.
        QCOMPARE(Csv::bytes(config).split('\n')[1].split(',')[13], step.toLatin1());
    }

    // Empty channels are left out, Skip follows the scan list from its first channel to its last
    // (channel 16 has none), Mode the one Wide/Narrow setting, and the test channels stay out of it.
    void exportsTheChannelsInUse() {
        Setup s;
        // Starts from a new configuration so only the channels entered below are in use.
        s.rules.newConfiguration();
        s.rules.setChannelScan(1);
        s.config.wideNarrow = Options::Narrow;
        s.enter(1, "401", "OFF", "401", "OFF");
        s.enter(3, "410.5", "OFF", "410.5", "OFF");
        // Channel 4 is emptied and channel 20 is a test channel; neither appears in the expected
        // text.
        s.enter(4, "", "", "", ""); // OK on an empty row
        s.enter(7, "411", "OFF", "411", "OFF");
        s.enter(14, "418", "OFF", "418", "OFF");
        s.enter(15, "418.5", "OFF", "418.5", "OFF");
        s.enter(16, "419.9875", "OFF", "419.9875", "OFF");
        s.enter(20, "412", "OFF", "412", "OFF");
        for (int c : {1, 3, 15})
            s.rules.setScanFlag(c, 1);
        // Channels 7 and 14 lie between scanned channels without being scanned and get S. Mode is
        // NFM because Narrow is set, and TStep is 6.25 for each, as each frequency here lies on
        // both rasters.
        QCOMPARE(Csv::bytes(s.config),
                 Header + "1,,401.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,,,\r\n"
                          "3,,410.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,,,\r\n"
                          "7,,411.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,S,,,,,,\r\n"
                          "14,,418.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,S,,,,,,\r\n"
                          "15,,418.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,,,\r\n"
                          "16,,419.987500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,S,,,,,,\r\n");
    }

    // Export, then import into the same configuration, changes nothing the radio is sent; for
    // channels entered through the editor not a byte of the transceiver file either.
    void roundTrip_data() {
        QTest::addColumn<bool>("readFromRadio");
        QTest::newRow("entered through the editor") << false;
        QTest::newRow("read from a radio") << true;
    }
    // The same plan runs once as entered and once after readBack, so both the editor's texts and a
    // read's shorter texts must survive export and import.
    void roundTrip() {
        QFETCH(bool, readFromRadio);
        Setup s;
        s.rules.setChannelScan(1);
        s.enter(1, "410", "OFF", "410", "OFF", true, false);            // no tone, simplex
        s.enter(2, "410.0125", "OFF", "415.0125", "67.0", false, true); // Tone, +
        s.enter(3, "415", "100.0", "410", "100.0", true, true);         // TSQL, -
        s.enter(4, "404.5", "D023N", "414.5", "D023N");                 // DTCS, far apart
        s.enter(5, "405.00625", "D754I", "", "");                       // receive only
        s.enter(6, "406", "250.3", "406", "71.9");                      // Tone->Tone
        s.enter(7, "407", "D134I", "407", "94.8");                      // Tone->DTCS
        s.enter(8, "408", "123.0", "408", "D432I");                     // DTCS->Tone
        s.enter(9, "409", "162.2", "409", "OFF");                       // ->Tone
        s.enter(10, "411", "D051N", "411", "OFF");                      // ->DTCS
        s.enter(11, "412", "OFF", "412", "D606I");                      // DTCS->
        s.enter(12, "413", "D754I", "413", "D023N");                    // DTCS->DTCS
        s.enter(13, "414", "D023I", "414", "D023N");                    // DTCS, inverted receive
        // Emptied by OK, channel 14 leaves no row, so 15 of the 16 channels are imported.
        s.enter(14, "", "", "", "");                                    // emptied by OK: "." stays
        s.enter(15, "418.5", "OFF", "418.5", "OFF");                    // the scan list's last
        s.enter(16, "419.995", "88.5", "419.995", "88.5", true, true);
        // A test channel has no row in the export, so the import must leave it as it is.
        s.enter(20, "401", "67.0", "402", "69.3"); // a test channel
        // The label is no export column; the comparisons below show the import keeps it.
        s.config.record(2).store(Field::Label, QStringLiteral("ABCD"));
        for (int c : {1, 3, 6, 12, 15})
            s.rules.setScanFlag(c, 1);
        s.config.wideNarrow = Options::Narrow;
        // Replaces the configuration with what a radio holding it would give on a read.
        if (readFromRadio) s.config = readBack(s.config);
        const RadioConfig before = s.config;

        const Csv::ImportResult result = s.import(Csv::bytes(before));
        // The summary must come back empty, unlike importsAPlan's, which opens with a count.
        QCOMPARE(result.summary(), QStringList());
        QCOMPARE(result.imported, 15);
        QVERIFY(s.prompts.messages.isEmpty());
        // The write list, which is what the radio is sent, must match in both cases.
        QCOMPARE(MemoryImage::writeList(s.config), MemoryImage::writeList(before));
        // Only the editor-entered case compares the transceiver file: after a read the stored
        // texts may take other forms that still encode the same blocks.
        if (!readFromRadio) QCOMPARE(TransceiverFile::bytes(s.config), TransceiverFile::bytes(before));
    }

    // The hand-written plan holds every tone mode and duplex form, a comment over two lines and
    // rows that must be refused; the base has channel scan on and band 400-420MHz.
    void importsAPlan() {
        Setup s;
        // The base is a new configuration with channel scan on, so the plan's Skip column fills
        // the scan list.
        s.rules.newConfiguration();
        s.rules.setChannelScan(1);
        // Read from disk by path, through the same checks as the byte imports.
        const Csv::ImportResult result = Csv::import(fixture(QStringLiteral("plan.csv")), s.rules);
        QVERIFY(result.taken());
        // Refused rows and notes go into the result; nothing is shown through the prompts.
        QVERIFY(s.prompts.messages.isEmpty());
        QCOMPARE(result.imported, 16);
        const QList<QStringList> expected{
            {"410.", "410.", "OFF", "OFF"},          // no tone, simplex
            {"410.0125", "415.0125", "OFF", "67.0"}, // Tone, +
            {"415.", "410.", "100.0", "100.0"},      // TSQL takes cToneFreq, -
            {"404.5", "414.5", "D023N", "D023N"},    // DTCS, split
            {"405.00625", "", "D754I", ""},          // receive only
            {"406.", "406.", "250.3", "71.9"},       // Tone->Tone
            {"407.", "407.", "OFF", "82.5"},         // Tone->
            {"408.", "408.", "D134I", "94.8"},       // Tone->DTCS
            {"409.", "409.", "123.0", "D432I"},      // DTCS->Tone
            {"411.", "411.", "162.2", "OFF"},        // ->Tone
            {"412.", "412.", "D051N", "OFF"},        // ->DTCS
            {"413.", "413.", "OFF", "D606I"},        // DTCS->
            {"414.", "414.", "D754I", "D023N"},      // DTCS->DTCS
            {"419.995", "419.995", "OFF", "OFF"},    // NFM
            {"410.005", "410.005", "OFF", "OFF"},    // onto the raster
            {"416.", "416.", "OFF", "OFF"},
        };
        // Channel c is compared with expected[c - 1]; channel 15's 410.003 is stored as 410.005,
        // on the raster.
        for (int c = 1; c <= ChannelCount; ++c)
            QCOMPARE(texts(s.config.record(c)), expected[c - 1]);
        for (int c = 1; c <= ScanFlagCount; ++c)
            QCOMPARE(s.config.scanFlag(c), c == 2 || c == 14 ? 0 : 1);
        // The plan mixes FM and NFM; the first row's FM sets Wide, as the last note says.
        QCOMPARE(s.config.wideNarrow, QStringLiteral("Wide"));
        QCOMPARE(result.skipped,
                 (QStringList{
                     "Locations 0, 17: this radio has channels 1 to 16 only",
                     "Location 3 (line 21): channel 3 is already given in line 5",
                     "Location 4 (line 22): reverse squelch (TSQL-R) is not a mode of this radio",
                     "Location 5 (line 23): reverse squelch (DTCS-R) is not a mode of this radio",
                     "Location 6 (line 24): CTCSS 69.4 Hz is not a tone of this radio",
                     "Location 7 (line 25): DCS code 024 is not a code of this radio",
                     "Location 8 (line 26): 450 MHz is outside the radio band 400-420MHz",
                     "Location 9 (line 27): transmit frequency 423 MHz is outside the radio band 400-420MHz",
                     "Location 10 (line 28): Mode \"AM\" is not a mode of this radio (FM or NFM)",
                     "Line 29: Location \"x\" is no channel number",
                     "Location 11 (line 30): Frequency \"41O.000000\" is no frequency in MHz",
                 }));
        // Notes are changes made while storing, not refusals; the off-raster frequency gets one
        // note for each side.
        QCOMPARE(
            result.notes,
            (QStringList{
                "Location 15 (line 17): 410.003 MHz is off the channel raster; stored as 410.005",
                "Location 15 (line 17): transmit frequency 410.003 MHz is off the channel raster; stored as "
                "410.005",
                "Location 16 (line 18): channel 16 cannot be in the scan list",
                "Mode: the rows mix FM and NFM, but Wide/Narrow is one setting for the whole radio; the "
                "first row's \"FM\", in line 2, sets \"Wide\"",
            }));
        QCOMPARE(result.summary().constFirst(), QStringLiteral("16 channels imported."));
    }

    // An older file: no RxDtcsCode, CrossMode or Power; "Cross" is then Tone->Tone.
    void importsAnOlderPlan() {
        Setup s;
        // A new configuration with channel 5 entered, to show that a channel the plan does not
        // give ends up empty.
        s.rules.newConfiguration();
        s.enter(5, "405", "OFF", "405", "OFF");
        const Csv::ImportResult result = Csv::import(fixture(QStringLiteral("plan-18-columns.csv")), s.rules);
        QCOMPARE(result.imported, 3);
        // "Cross" with no CrossMode column is read as Tone->Tone: rToneFreq 67.0 transmits and
        // cToneFreq 88.5 receives.
        QCOMPARE(texts(s.config.record(1)), (QStringList{"401.", "401.", "88.5", "67.0"}));
        QCOMPARE(texts(s.config.record(2)), (QStringList{"402.", "403.", "D165N", "D165I"}));
        QCOMPARE(texts(s.config.record(3)), (QStringList{"403.", "402.", "136.5", "136.5"}));
        QVERIFY(s.config.record(4).isEmpty());
        QVERIFY(s.config.record(5).isEmpty()); // not in the plan
        // This plan's Mode sets Narrow.
        QCOMPARE(s.config.wideNarrow, QStringLiteral("Narrow"));
        QCOMPARE(result.skipped,
                 QStringList{"Location 4 (line 5): CTCSS 69.4 Hz is not a tone of this radio"});
        QVERIFY(result.notes.isEmpty());
    }

    // Each reason a row is left out for; the channel it names stays as it was (empty here).
    void refusedRow_data() {
        // Each row is one data row placed under Header, and the refusal it must produce.
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("reason");
        // Builds a 21-field row at Location 2, 410 MHz: the first argument fills Duplex, Offset
        // and Tone, codes fills the six tone columns through CrossMode, rest fills Mode, TStep and
        // Skip, and six empty fields follow for Power through DVCODE.
        const auto row = [](const char* duplexToTone, const char* codes = "88.5,88.5,023,NN,023,Tone->Tone",
                            const char* rest = "FM,6.25,") {
            return QByteArray("2,,410.000000,") + duplexToTone + ',' + codes + ',' + rest + ",,,,,,";
        };
        // Rows whose location is known are reported as "Location N (line M)"; rows whose location
        // cannot be read use "Line M" alone.
        const QString at = QStringLiteral("Location 2 (line 2): ");
        QTest::newRow("TSQL-R") << row(",0.000000,TSQL-R")
                                << at + "reverse squelch (TSQL-R) is not a mode of this radio";
        QTest::newRow("DTCS-R") << row(",0.000000,DTCS-R")
                                << at + "reverse squelch (DTCS-R) is not a mode of this radio";
        QTest::newRow("unknown tone mode")
            << row(",0.000000,Tone2") << at + "Tone \"Tone2\" is not a tone mode this radio knows";
        QTest::newRow("unknown cross mode")
            << row(",0.000000,Cross", "88.5,88.5,023,NN,023,Tone->DCS")
            << at + "CrossMode \"Tone->DCS\" is not a cross mode this radio knows";
        QTest::newRow("cross mode without sides")
            << row(",0.000000,Cross", "88.5,88.5,023,NN,023,->")
            << at + "CrossMode \"->\" is not a cross mode this radio knows";
        QTest::newRow("CTCSS off the list") << row(",0.000000,TSQL", "88.5,100.5,023,NN,023,Tone->Tone")
                                            << at + "CTCSS 100.5 Hz is not a tone of this radio";
        // A tone is taken only to tenths; 88.55 is refused rather than rounded.
        QTest::newRow("CTCSS finer than tenths") << row(",0.000000,Tone", "88.55,88.5,023,NN,023,Tone->Tone")
                                                 << at + "CTCSS 88.55 Hz is not a tone of this radio";
        QTest::newRow("CTCSS no number") << row(",0.000000,Tone", "x,88.5,023,NN,023,Tone->Tone")
                                         << at + "rToneFreq \"x\" is no tone in Hz";
        QTest::newRow("DCS off the list") << row(",0.000000,Cross", "88.5,88.5,023,NN,999,->DTCS")
                                          << at + "DCS code 999 is not a code of this radio";
        QTest::newRow("DCS no number") << row(",0.000000,DTCS", "88.5,88.5,D23,NN,023,Tone->Tone")
                                       << at + "DtcsCode \"D23\" is no DCS code";
        QTest::newRow("polarity") << row(",0.000000,DTCS", "88.5,88.5,023,NI,023,Tone->Tone")
                                  << at + "DtcsPolarity \"NI\" is not two letters N or R";
        QTest::newRow("duplex") << row("dup,0.000000,")
                                << at + "Duplex \"dup\" is none of \"\", \"+\", \"-\", \"split\", \"off\"";
        QTest::newRow("offset") << row("+,five,") << at + "Offset \"five\" is no frequency in MHz";
        QTest::newRow("+ without offset") << row("+,,") << at + "Duplex \"+\" needs an Offset";
        // An offset of a single blank counts as no offset.
        QTest::newRow("- without offset") << row("-, ,") << at + "Duplex \"-\" needs an Offset";
        QTest::newRow("split without offset") << row("split,,") << at + "Duplex \"split\" needs an Offset";
        // Receive 410 minus an offset of 410 leaves 0, which is no transmit frequency.
        QTest::newRow("no transmit frequency left")
            << row("-,410.000000,")
            << at + "Duplex \"-\" with Offset 410.000000 leaves no transmit frequency";
        // With split, Offset is the transmit frequency itself, so 0 leaves none and 440 is checked
        // against the band.
        QTest::newRow("split without transmit frequency")
            << row("split,0,") << at + "Duplex \"split\" with Offset 0 leaves no transmit frequency";
        QTest::newRow("transmit out of band")
            << row("split,440.000000,")
            << at + "transmit frequency 440 MHz is outside the radio band 400-420MHz";
        QTest::newRow("mode") << row(",0.000000,", "88.5,88.5,023,NN,023,Tone->Tone", "DV,6.25,")
                              << at + "Mode \"DV\" is not a mode of this radio (FM or NFM)";
        QTest::newRow("skip") << row(",0.000000,", "88.5,88.5,023,NN,023,Tone->Tone", "FM,6.25,P")
                              << at + "Skip \"P\" is neither \"\" nor \"S\"";
        QTest::newRow("receive below 100 MHz") << QByteArray("2,,50.000000,,,,,,,,,,,,,,,,,,")
                                               << at + "50 MHz is outside the radio band 400-420MHz";
        QTest::newRow("receive far above") << QByteArray("2,,1296.000000,,,,,,,,,,,,,,,,,,")
                                           << at + "1296 MHz is outside the radio band 400-420MHz";
        QTest::newRow("frequency with a comma") << QByteArray("2,,\"410,5\",,,,,,,,,,,,,,,,,,")
                                                << at + "Frequency \"410,5\" is no frequency in MHz";
        // A row of only its location still names channel 2, so the missing frequency is reported
        // against it.
        QTest::newRow("no frequency") << QByteArray("2") << at + "Frequency \"\" is no frequency in MHz";
        QTest::newRow("location not a number")
            << QByteArray("2.0,,410.000000") << "Line 2: Location \"2.0\" is no channel number";
        // A number too large for any channel is refused as no channel number rather than as out of
        // range.
        QTest::newRow("location far out") << QByteArray("99999999999999999999,,410")
                                          << "Line 2: Location \"99999999999999999999\" is no channel number";
        // A location that parses but lies outside 1 to 16 is reported without a line number, in
        // the grouped form importsAPlan shows.
        QTest::newRow("location 17") << QByteArray("17,,410")
                                     << "Location 17: this radio has channels 1 to 16 only";
        // The explicit length keeps the NUL byte that the string literal would otherwise end at.
        QTest::newRow("NUL in a field the import reads")
            << QByteArray("2,,410\0,,,,,,,,,,,,,,,,,,", 24) << "Line 2: Frequency holds a NUL character";
        QTest::newRow("NUL in a field it does not read")
            << QByteArray("2,\0,410,,,,,,,,,,,,,,,,,,", 24) << "Line 2: Name holds a NUL character";
        // A NUL in a field past the 21 named columns is reported by its field number, 22.
        QTest::newRow("NUL beyond the header")
            << QByteArray("2,,410,,,,,,,,,,,,,,,,,,,\0", 26) << "Line 2: field 22 holds a NUL character";
        // ESC is shown as \x1B and the value is cut: the first 40 of its 64 characters, the
        // 4-character escape and 36 nines, then "...".
        QTest::newRow("long value cut, control characters shown")
            << QByteArray("2,,\x1B[2J") + QByteArray(60, '9')
            << at + "Frequency \"\\x1B[2J999999999999999999999999999999999999...\" is no frequency in MHz";
    }
    // The whole configuration must equal the one before, so a refused row touches neither channel
    // 2 nor the scan list.
    void refusedRow() {
        QFETCH(QByteArray, row);
        QFETCH(QString, reason);
        Setup s;
        s.rules.newConfiguration();
        const RadioConfig before = s.config;
        const Csv::ImportResult result = s.import(Header + row + "\r\n");
        QCOMPARE(result.skipped, QStringList{reason});
        QCOMPARE(result.imported, 0);
        // clean() is false as soon as any row is skipped.
        QVERIFY(!result.clean());
        QCOMPARE(s.config, before);
        QVERIFY(s.prompts.messages.isEmpty());
    }

    // Columns by the header's names, in any order and letter case, optional ones missing.
    void columnsByName_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("channel");
        // Two columns are enough; the missing ones give a simplex channel without tones.
        QTest::newRow("two columns") << QByteArray("Frequency,Location\n410.5,4\n")
                                     << QStringList{"410.5", "410.5", "OFF", "OFF"};
        // Header names match regardless of letter case and surrounding blanks, values are trimmed,
        // and TSQL with a cToneFreq of 77 stores 77.0 on both sides.
        QTest::newRow("letter case, blanks, a byte order mark")
            << QByteArray("\xEF\xBB\xBF location , FREQUENCY ,tone,ctonefreq\r\n 4 , 410.5 ,tsql,77\r\n")
            << QStringList{"410.5", "410.5", "77.0", "77.0"};
        // With neither RxDtcsCode nor DtcsPolarity, ->DTCS takes DtcsCode 115 as the receive code,
        // with normal polarity.
        QTest::newRow("cross without CrossMode, polarity or receive code")
            << QByteArray("Location,Frequency,Tone,CrossMode,DtcsCode\n4,410.5,Cross,->DTCS,115\n")
            << QStringList{"410.5", "410.5", "D115N", "OFF"};
        QTest::newRow("short row") << QByteArray("Location,Frequency,Duplex,Offset,Tone\n4,410.5\n")
                                   << QStringList{"410.5", "410.5", "OFF", "OFF"};
        QTest::newRow("point without decimals")
            << QByteArray("Location,Frequency\n4,410.\n") << QStringList{"410.", "410.", "OFF", "OFF"};
        // Digits below 10 Hz are dropped: 410.5000001 is stored as 410.5.
        QTest::newRow("finer than 10 Hz") << QByteArray("Location,Frequency\n4,410.5000001\n")
                                          << QStringList{"410.5", "410.5", "OFF", "OFF"};
        // Decimal commas are read under semicolons: 410,5 plus an offset of 1,0 gives 411.5, and
        // Tone puts rToneFreq 88.5 on transmit.
        QTest::newRow("semicolons and decimal commas")
            << QByteArray(
                   "Location;Frequency;Duplex;Offset;Tone;rToneFreq\r\n4;410,500000;+;1,000000;Tone;88,5\r\n")
            << QStringList{"410.5", "411.5", "OFF", "88.5"};
        QTest::newRow("TABs, quoted, decimal comma")
            << QByteArray("\"Location\"\t\"Frequency\"\n\"4\"\t\"410,5\"\n")
            << QStringList{"410.5", "410.5", "OFF", "OFF"};
        // A repeated name is tolerated only for a column the import does not read; notTaken shows
        // the case with Frequency refused.
        QTest::newRow("a column named twice that the import does not read")
            << QByteArray("Location,Frequency,Notes,Notes\n4,410.5,a,b\n")
            << QStringList{"410.5", "410.5", "OFF", "OFF"};
    }
    void columnsByName() {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, channel);
        Setup s;
        s.rules.newConfiguration();
        const Csv::ImportResult result = s.import(csv);
        QCOMPARE(result.skipped, QStringList());
        QCOMPARE(result.imported, 1);
        QCOMPARE(texts(s.config.record(4)), channel);
    }

    // Channels the plan does not give end up empty and out of the scan list, empty ones are not
    // touched at all; busy lock and shift come from the channel a row replaces; the test
    // channels, labels and settings stay.
    void whatAnImportKeeps() {
        Setup s;
        s.rules.setChannelScan(1);
        s.rules.setPriorityScan(1);
        // Channels 1 to 3 carry different busy lock and shift pairs, so the result shows each flag
        // coming from the record the row lands on.
        s.enter(1, "401", "OFF", "401", "OFF", true, true);
        s.enter(2, "402", "OFF", "402", "OFF", true, false);
        s.enter(3, "403", "OFF", "403", "OFF", false, true);
        // Test channel 17, which must keep its texts.
        s.enter(17, "404", "OFF", "404", "OFF", true, true);
        for (int c : {1, 2, 3})
            s.rules.setScanFlag(c, 1);
        s.rules.setPriorityChannelText(QStringLiteral("CH02"));
        s.config.record(2).store(Field::Label, QStringLiteral("LBL2"));
        RadioConfig expected = s.config;

        // The plan gives 1 with Skip S, 3 and 5; channel 2 is missing and channel 5 was empty
        // before.
        const Csv::ImportResult result =
            s.import("Location,Frequency,Skip\n1,411,S\n3,413,\n5,415,\n"); // 2 gone, 5 was empty

        QCOMPARE(result.notes,
                 QStringList{"Priority channel CH02 has left the scan list; it is now \"OFF\""});
        // What OK stores for a plain channel, over the record it replaces (whose label stays).
        const auto stored = [](ChannelRecord r, const char* freq, const QString& busy, const QString& shift) {
            for (Field f : {Field::RxFreq, Field::TxFreq})
                r.store(f, QLatin1String(freq));
            for (Field f : {Field::RxTone, Field::TxTone})
                r.store(f, ToneOff);
            r.store(Field::BusyLock, busy);
            r.store(Field::Shift, shift);
            return r;
        };
        expected.record(1) = stored(expected.record(1), "411.", FlagYes, FlagYes);
        expected.record(2).clear();
        expected.record(3) = stored(expected.record(3), "413.", FlagNo, FlagYes);
        expected.record(5) = stored(expected.record(5), "415.", FlagNo, FlagNo);
        // Channel 1 is marked Skip, 2 is gone and 4 is empty; only 3 and 5 stay in the list.
        expected.scanList = {0, 0, 1, 0, 1};
        // The priority channel CH02 left the scan list, so the import sets it to off and adds the
        // note checked above.
        expected.priorityChannel = Options::PriorityOff;
        QCOMPARE(s.config, expected); // channels 4, 6..16 keep their NULs, 17 its texts, 2 its label
    }

    // A result the write would refuse is kept for the dealer to mend in the window, but is never
    // reported as a clean import: the write's message ends the summary.
    void resultTheWriteRefuses_data() {
        // Each plan is taken as a whole, yet leaves a configuration that checkBeforeWrite refuses,
        // with the message given here.
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("scanning on, nothing left to scan")
            << QByteArray("Location,Frequency,Skip\n1,411,S\n")
            << "The scan function has been started up already. Please choose the scan channel!";
        QTest::newRow("priority channel gone from the scan list")
            << QByteArray("Location,Frequency,Skip\n1,411,\n2,412,S\n")
            << "Please choose the priority channel!";
    }
    void resultTheWriteRefuses() {
        QFETCH(QByteArray, csv);
        QFETCH(QString, refusal);
        Setup s;
        // The base has scan and priority scan on, with CH02 scanned and set as the priority
        // channel.
        s.rules.newConfiguration();
        s.rules.setChannelScan(1);
        s.enter(2, "402", "OFF", "402", "OFF");
        s.rules.setScanFlag(2, 1);
        s.rules.setPriorityScan(1);
        s.rules.setPriorityChannelText(QStringLiteral("CH02"));
        // The base already fails the write check before any import.
        QVERIFY(!checkBeforeWrite(s.config));
        const Csv::ImportResult result = s.import(csv);
        QVERIFY(result.taken());
        QVERIFY(result.skipped.isEmpty());
        QCOMPARE(result.writeRefusal, refusal);
        QVERIFY(!result.clean());
        // The last two summary lines are the write's heading and its refusal, indented two spaces.
        QCOMPARE(result.summary().mid(result.summary().size() - 2),
                 (QStringList{"A write to the radio refuses the result:", "  " + refusal}));
        // The rows are still stored despite the refusal.
        QCOMPARE(texts(s.config.record(1)).first(), QStringLiteral("411."));
    }

    // A scan list from a plan is kept while channel scan is off, ready for when it is switched on.
    void scanFlagsWhileScanIsOff() {
        Setup s;
        s.rules.newConfiguration();
        const Csv::ImportResult result = s.import("Location,Frequency,Skip\n1,411,\n2,412,S\n");
        QVERIFY(result.clean());
        // Channel scan stays off, yet the flags from the Skip column are stored.
        QCOMPARE(s.config.channelScan, 0);
        QCOMPARE(s.config.scanFlag(1), 1);
        QCOMPARE(s.config.scanFlag(2), 0);
    }

    // Data that is no channel list, or that no import can tell the meaning of, changes nothing
    // and says why.
    void notTaken_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("failure");
        // One message covers every input whose first line does not name both Location and
        // Frequency.
        const QString noList = QStringLiteral(
            "This file is no channel list: its first line does not name the columns Location and Frequency.");
        const QByteArray head = "Location,Frequency,Comment\r\n";
        QTest::newRow("empty") << QByteArray() << noList;
        QTest::newRow("blank lines") << QByteArray("\r\n , ,\r\n\n") << noList;
        QTest::newRow("no Frequency column") << QByteArray("Location,Name\n1,A\n") << noList;
        // A transceiver file written from a default configuration has no CSV header, so it is
        // refused like any other text.
        QTest::newRow("a transceiver file") << TransceiverFile::bytes(RadioConfig()) << noList;
        QTest::newRow("binary") << QByteArray("\x00\xFF\"\x01,\r\x80", 7) << noList;
        // A header without a single data row is refused with its own message.
        QTest::newRow("the header alone")
            << head << QStringLiteral("There are no channels in this file; nothing was imported.");
        QTest::newRow("the header and blank rows")
            << head + "\r\n,,\r\n  \r\n"
            << QStringLiteral("There are no channels in this file; nothing was imported.");
        QTest::newRow("a quote never closed swallows the rows after it")
            << head + "1,401,\"note\r\n2,402,\r\n3,403,\r\n"
            << QStringLiteral("Line 2 opens a quote that is never closed; nothing was imported.");
        QTest::newRow("a quote running over six lines")
            << head + "1,401,ok\r\n2,402,\"a\r\nb\r\nc\r\nd\r\ne\r\nf\",\r\n"
            << QStringLiteral(
                   "Line 3 opens a quote that is not closed within 5 lines; nothing was imported.");
        QTest::newRow("an unclosed quote in the header")
            << QByteArray("Location,\"Frequency\n1,401\n")
            << QStringLiteral("Line 1 opens a quote that is never closed; nothing was imported.");
        // "Frequency" and "frequency " name the same column once case and blanks are ignored, so
        // the file is refused as a whole.
        QTest::newRow("Frequency named twice")
            << QByteArray("Location,Frequency,Duplex,frequency \n1,401,,402\n")
            << QStringLiteral("The first line names the column frequency twice; which one is meant cannot "
                              "be told, so nothing was imported.");
        // Two million one-character lines exceed the 10000-line limit; the check happens before
        // any row is looked at.
        QTest::newRow("two million rows of one character")
            << head + QByteArray("1\n").repeated(2'000'000)
            << QStringLiteral("This file has more than 10000 lines, more than any channel list; nothing was "
                              "imported.");
        // One row of a million fields exceeds the 1000-field limit of records().
        QTest::newRow("a row of a million fields")
            << head + "1,401" + QByteArray(1'000'000, ',')
            << QStringLiteral("Line 2 has more than 1000 fields, more than any channel list; nothing was "
                              "imported.");
    }
    void notTaken() {
        QFETCH(QByteArray, data);
        QFETCH(QString, failure);
        Setup s;
        // Channel 1 is entered first, so an unchanged configuration shows that nothing was
        // touched.
        s.enter(1, "401", "OFF", "401", "OFF");
        const RadioConfig before = s.config;
        const Csv::ImportResult result = s.import(data);
        QVERIFY(!result.taken());
        // The failure is the whole summary, with no count or list around it.
        QCOMPARE(result.summary(), QStringList{failure});
        QCOMPARE(s.config, before);
    }

    // Thousands of refused rows: the first few are listed, the rest counted, in a few lines.
    void longListsAreCut() {
        QByteArray csv = "Location,Frequency\n";
        // 25 rows with an unreadable location make up the first group of refusals.
        for (int i = 0; i < 25; ++i)
            csv += "x,401\n";
        // Locations 17, 19 and so on up to 1999: (1999-17)/2+1 = 992 out-of-range rows, reported
        // together.
        for (int location = 17; location < 2000; location += 2)
            csv += QByteArray::number(location) + ",401\n";
        // A single good row at the end, the only one imported.
        csv += "1,401\n";
        Setup s;
        const Csv::ImportResult result = s.import(csv);
        QCOMPARE(result.imported, 1);
        // Listing stops at 20 entries: all 20 are unreadable locations, and the rest are counted
        // in moreSkipped.
        QCOMPARE(result.skipped.size(), 20);
        QCOMPARE(result.moreSkipped, 6); // 5 more bad locations, and the line for 17..1999
        QCOMPARE(result.skipped.first(), QStringLiteral("Line 2: Location \"x\" is no channel number"));
        const QStringList summary = result.summary();
        // The summary ends with the count of what was left out of the list.
        QCOMPARE(summary.last(), QStringLiteral("  ... and 6 more rows left out"));

        Setup t;
        // Starts at the first out-of-range row, keeping the 992 out-of-range locations and the
        // final "1,401".
        const Csv::ImportResult outside = t.import("Location,Frequency\n" + csv.mid(csv.indexOf("17,")));
        // The grouped entry names 10 locations and counts the other 992 - 10 = 982.
        QCOMPARE(outside.skipped,
                 QStringList{"Locations 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, ... and 982 more: this "
                             "radio has channels 1 to 16 only"});
    }

    void unreadableFiles() {
        // A fresh directory gives a path that surely does not exist, and a path that is a
        // directory.
        QTemporaryDir dir;
        Setup s;
        const RadioConfig before = s.config;
        const QString missing = dir.filePath(QStringLiteral("missing.csv"));
        // The message gives the path, then the reason on a second line.
        QCOMPARE(Csv::import(missing, s.rules).failure,
                 QStringLiteral("The file could not be read: %1\nNo such file or directory").arg(missing));
        QCOMPARE(Csv::import(dir.path(), s.rules).failure,
                 QStringLiteral("The file could not be read: %1\nit is no regular file").arg(dir.path()));
        // Neither failed read may change the configuration.
        QCOMPARE(s.config, before);
    }

    void writesThroughATemporaryFile() {
        QTemporaryDir dir;
        RadioConfig config;
        config.record(1).store(Field::RxFreq, QStringLiteral("410"));
        const QString path = dir.filePath(QStringLiteral("plan.csv"));
        // The file written must hold exactly the bytes Csv::bytes gives for the same
        // configuration.
        QVERIFY(Csv::write(path, config));
        QCOMPARE(readAll(path), Csv::bytes(config));
        QString error;
        // A folder that does not exist makes the write fail and fill error.
        QVERIFY(!Csv::write(dir.filePath(QStringLiteral("no/such/folder.csv")), config, &error));
        QVERIFY(!error.isEmpty());
    }
};

// Runs every private slot of ChannelCsvTest, each data-driven one once for each of its rows,
// without a GUI application.
QTEST_GUILESS_MAIN(ChannelCsvTest)
#include "tst_channelcsv.moc"
