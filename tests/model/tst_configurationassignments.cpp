// Settings and channel fields set by name, as the window would set them: each picker and check
// box, the channel editor's OK with its corrections, the consequences of the rules, refusals that
// change nothing, and the round trip from the shown names and values back to the same radio.
#include "ScriptedPrompts.h"
#include "link/MemoryImage.h"
#include "link/RadioReadout.h"
#include "model/ConfigurationAssignments.h"
#include "model/ConfigurationFields.h"
#include "model/ConfigurationRules.h"
#include "model/TextRules.h"
#include "sim/RadioSim.h"

#include <QtTest>

using namespace mv627;

namespace {

// Parses each text into a name and a value; a text parseAssignment refuses is kept whole as the
// name with an empty value, so it still reaches applyAssignments instead of being dropped from the
// command.
QList<Assignment> assignmentsOf(const QStringList& texts) {
    QList<Assignment> out;
    for (const QString& t : texts)
        out << parseAssignment(t).value_or(Assignment{t, QString()});
    return out;
}

// What show prints for a configuration, name -> value.
QMap<QString, QString> shown(const RadioConfig& config) {
    QMap<QString, QString> out;
    // configurationInWords gives an empty channel as one entry under the channel's own name, so
    // lookups such as "CH02" find "empty"; a repeated name would keep its last value.
    for (const FieldValue& item : configurationInWords(config))
        out.insert(item.name, item.value);
    return out;
}

// New in band 400-420MHz; CH01 446.00625 is not in the band on purpose (a file may hold it),
// CH02 and CH03 are in it; channel scan on with CH02 in the scan list.
RadioConfig base() {
    RadioConfig c;
    test::ScriptedPrompts prompts;
    ConfigurationRules rules(c, prompts);
    // Prompts gets no scripted answers here, and the start configuration's band is 400-420MHz, as
    // the "Radio Band: 400-420MHz -> ..." change lines below expect.
    rules.newConfiguration();
    // The same frequency goes into RX and TX and the same tone into both tone fields, so the
    // "emptying" change line lists 410.12500 and 67.0 twice each.
    const auto fill = [&c](int record, const QString& rx, const QString& tone) {
        ChannelRecord& r = c.record(record);
        for (Field f : {Field::RxFreq, Field::TxFreq})
            r.store(f, rx);
        for (Field f : {Field::RxTone, Field::TxTone})
            r.store(f, tone);
        r.store(Field::BusyLock, FlagNo);
        r.store(Field::Shift, FlagNo);
    };
    fill(1, QStringLiteral("446.00625"), QStringLiteral("OFF"));
    fill(2, QStringLiteral("410.125"), QStringLiteral("67.0"));
    fill(3, QStringLiteral("412.5"), QStringLiteral("D023N"));
    // Record 17 is Test CH01, so a band change has a test channel in band to empty as well as CH02
    // and CH03.
    fill(17, QStringLiteral("405.0"), QStringLiteral("OFF"));
    // Channel scan is switched on before CH02 is flagged; "CHL Scan=off" in the rows below then
    // clears this flag again.
    rules.setChannelScan(1);
    // Accepted because record 2 holds a RX(MHz); a flag on an empty record is refused unless
    // EmptyChannels::Accepted is passed.
    rules.setScanFlag(2, 1);
    return c;
}

// Each write entry becomes "address:data" in hex, with the address space-padded to four places,
// one per line, so a failed QCOMPARE shows which block differs.
QString writeBlocks(const RadioConfig& c) {
    QStringList out;
    for (const MemoryImage::WriteEntry& e : MemoryImage::writeList(c))
        out << QStringLiteral("%1:%2")
                   .arg(e.address, 4, 16)
                   .arg(QString::fromLatin1(
                       QByteArray(reinterpret_cast<const char*>(e.data.data()), qsizetype(e.data.size()))
                           .toHex()));
    return out.join(QLatin1Char('\n'));
}

// A radio's memory as a read applies it to the tool's start configuration.
RadioConfig readFromMemory(const QByteArray& memory) {
    using namespace MemoryImage;
    // Copies one Block's worth of bytes starting at address; the memory must reach at least that
    // far.
    const auto block = [&memory](quint16 address) {
        Block b{};
        for (std::size_t i = 0; i < b.size(); ++i)
            b[i] = quint8(memory.at(address + qsizetype(i)));
        return b;
    };
    RadioReadout readout;
    // Each of the SlotCount slots has an A and a B block, read from their own addresses, then the
    // four single blocks follow.
    for (int k = 0; k < SlotCount; ++k) {
        readout.blockA[std::size_t(k)] = block(blockAAddress(k));
        readout.blockB[std::size_t(k)] = block(blockBAddress(k));
    }
    readout.scanSettings = block(ScanSettingsAddress);
    readout.scanList = block(ScanListAddress);
    readout.features = block(FeaturesAddress);
    readout.band = block(BandAddress);
    RadioConfig c;
    test::ScriptedPrompts prompts;
    ConfigurationRules rules(c, prompts);
    // The readout is applied through the rules, not copied into the config field by field.
    applyReadout(readout, rules);
    return c;
}

// The memory of a radio a configuration was written into.
QByteArray memoryOf(const RadioConfig& config) {
    // Bytes no write entry covers stay 0xFF, and every written address plus its length must stay
    // below 1024.
    QByteArray memory(1024, char(0xFF));
    for (const MemoryImage::WriteEntry& e : MemoryImage::writeList(config))
        for (std::size_t i = 0; i < e.data.size(); ++i)
            memory[qsizetype(e.address + i)] = char(e.data[i]);
    return memory;
}

} // namespace

// Each _data slot builds a table of rows, and the slot of the same name runs once per row, taking
// the columns with QFETCH.
class ConfigurationAssignmentsTest : public QObject {
    Q_OBJECT
private slots:
    void parsesAssignments_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        // Name and value are trimmed around the first "="; a later "=" stays in the value, an
        // empty value is accepted and an empty name is not.
        QTest::newRow("plain") << "Squelch Level=3" << true << "Squelch Level"
                               << "3";
        QTest::newRow("blanks around =") << "  Squelch Level  =  3 " << true << "Squelch Level"
                                         << "3";
        QTest::newRow("= in the value") << "Monitor Key=a=b" << true << "Monitor Key"
                                        << "a=b";
        QTest::newRow("empty value") << "CH03 TX(MHz)=" << true << "CH03 TX(MHz)"
                                     << "";
        QTest::newRow("no =") << "Squelch Level 3" << false << ""
                              << "";
        QTest::newRow("no name") << " =3" << false << ""
                                 << "";
    }
    void parsesAssignments() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, name);
        QFETCH(QString, value);
        const auto a = parseAssignment(text);
        QCOMPARE(a.has_value(), valid);
        // A refused text has no name or value to compare, so its empty columns are never read.
        if (!valid) return;
        QCOMPARE(a->name, name);
        QCOMPARE(a->value, value);
    }

    // Each picker and check box, and channel fields through the editor's OK: what show then says.
    // A refused row names the assignment and leaves the configuration exactly as it was.
    void setsAsTheWindowWould_data() {
        QTest::addColumn<QStringList>("assignments");
        QTest::addColumn<QStringList>("expected"); // "Name: value" lines of show afterwards
        QTest::addColumn<QString>("refusal");      // empty when accepted

        // An accepted row has no refusal text, and a refused row checks nothing shown, since the
        // configuration must stay as it was.
        const auto ok = [](const char* row, const QStringList& a, const QStringList& e) {
            QTest::newRow(row) << a << e << QString();
        };
        const auto refused = [](const char* row, const QStringList& a, const QString& why) {
            QTest::newRow(row) << a << QStringList() << why;
        };
        ok("Model Type", {"Model Type=MV-627"}, {"Model Type: MV-627"});
        // 150-174MHz leaves CH02 and Test CH01 out of band, so both are emptied and channel scan
        // goes off, taking CH02's flag with it.
        ok("Radio Band: the channels and the scan setup go", {"Radio Band=150-174MHz"},
           {"Radio Band: 150-174MHz", "CH02: empty", "Test CH01: empty", "CHL Scan: off", "Scan CH02: off"});
        ok("Wide/Narrow", {"Wide/Narrow=Narrow"}, {"Wide/Narrow: Narrow"});
        // Names are matched without regard to letter case or blanks, so "  squelch   LEVEL " finds
        // "Squelch Level".
        ok("Squelch Level, any case and blanks", {"  squelch   LEVEL = 3"}, {"Squelch Level: 3"});
        ok("Time-Out Timer", {"Time-Out Timer=90s"}, {"Time-Out Timer: 90s"});
        ok("Monitor Key, letter case of the value", {"Monitor Key=monitor lock"},
           {"Monitor Key: Monitor Lock"});
        ok("Scan Methods", {"Scan Methods=Time Operated Scanning"}, {"Scan Methods: Time Operated Scanning"});
        ok("Delay Time", {"Delay Time=25.0s"}, {"Delay Time: 25.0s"});
        ok("Look Back", {"Look Back=0.5s"}, {"Look Back: 0.5s"});
        ok("Revert CHL", {"Revert CHL=First add channel"}, {"Revert CHL: First add channel"});
        ok("Battery Save off", {"Battery Save=off"}, {"Battery Save: off"});
        // A check box takes 0 as well as off, and show prints it as "off".
        ok("Beep 0", {"Beep=0"}, {"Beep: off"});
        ok("Priority Scan yes", {"Priority Scan=yes"}, {"Priority Scan: on"});
        // CH02 is flagged in base(), so it is in the priority picker's list.
        ok("priority channel of the scan list", {"Priority Scan=on", "Priority Scan CHL=CH02"},
           {"Priority Scan CHL: CH02"});
        // Its flag set in the same command: the scan list comes first.
        ok("priority channel flagged in the same command",
           {"Priority Scan CHL=CH03", "Scan CH03=on", "Priority Scan=on"},
           {"Priority Scan CHL: CH03", "Scan CH03: on"});
        ok("Revert CHL Priority, offered once priority scan is on",
           {"Priority Scan=on", "Revert CHL=Priority"}, {"Revert CHL: Priority", "Priority Scan: on"});
        // CH01 is outside the band but not empty, so its flag is accepted.
        ok("scan flag", {"Scan CH01=1"}, {"Scan CH01: on"});
        // The channel is stored before its flag, whatever the order given.
        ok("scan flag of a channel stored in the same command", {"Scan CH05=on", "CH05 RX(MHz)=415"},
           {"Scan CH05: on", "CH05 RX(MHz): 415.00000"});
        ok("CHL Scan off clears the scan list", {"CHL Scan=off"}, {"CHL Scan: off", "Scan CH02: off"});
        // Only RX(MHz) is given; TX is shown blank, and the RX tone and busy lock get OFF and No.
        ok("a new channel: the editor's OK fills the rest", {"CH05 RX(MHz)=415.0125"},
           {"CH05 RX(MHz): 415.01250", "CH05 TX(MHz): ", "CH05 RX CTCSS: OFF", "CH05 Busy lock: No"});
        // The six fields come in any order, and "416,5" with a comma is stored and shown as
        // 416.50000.
        ok("all fields of one channel in one OK",
           {"CH05 TX CTCSS=D754I", "CH05 TX(MHz)=416,5", "CH05 RX(MHz)=415", "CH05 RX CTCSS=250.3",
            "CH05 Busy lock=yes", "CH05 SHIFT=on"},
           {"CH05 RX(MHz): 415.00000", "CH05 TX(MHz): 416.50000", "CH05 RX CTCSS: 250.3",
            "CH05 TX CTCSS: D754I", "CH05 Busy lock: Yes", "CH05 SHIFT: Yes"});
        ok("a field of a stored channel keeps the others", {"CH03 TX CTCSS=OFF"},
           {"CH03 RX CTCSS: D023N", "CH03 TX CTCSS: OFF", "CH03 RX(MHz): 412.50000"});
        // 50 lies below the lowest tone, so it is stored as 67.0.
        ok("a typed tone is corrected", {"CH02 RX CTCSS=50"}, {"CH02 RX CTCSS: 67.0"});
        ok("a test channel", {"Test CH02 RX(MHz)=408.5"}, {"Test CH02 RX(MHz): 408.50000"});
        // Emptying CH02 also takes its scan flag off, since the scan list holds only channels with
        // a RX(MHz).
        ok("emptying a channel in the scan list", {"CH02=empty"}, {"CH02: empty", "Scan CH02: off"});
        // The start configuration's text, which every read of a radio without channel scan keeps.
        ok("the window's own scan method text", {"Scan Methods=Carrier Operated Scanning"},
           {"Scan Methods: Carrier Operated Scanning"});
        ok("the value it holds is no change", {"Scan Methods=Carrier Operated Scaning"},
           {"Scan Methods: Carrier Operated Scaning"});

        refused("unknown name", {"Squelch=3"}, "Squelch=3: no setting or channel field has this name");
        // Only the start of the list is matched, since the refusal goes on with further values.
        refused("a picker value not in the list", {"Squelch Level=12"},
                "Squelch Level=12: not one of 0, 1, 2");
        // A band label must match a picker entry in full; "400-420" without "MHz" is refused.
        refused("a band label not quite", {"Radio Band=400-420"},
                "Radio Band=400-420: not one of 136-150MHz");
        refused("a check box value", {"Beep=maybe"}, "Beep=maybe: a check box is on or off");
        refused("Priority not offered while priority scan is off", {"Revert CHL=Priority"},
                "Revert CHL=Priority: not one of Last call, Last used, First add channel");
        // Only CH02 is flagged in base(), so CH03 is not offered.
        refused("priority channel not in the scan list", {"Priority Scan CHL=CH03"},
                "Priority Scan CHL=CH03: not one of CH02, OFF");
        // Channel scan going off in the same command clears the scan list before the priority
        // channel is checked, leaving only OFF on offer.
        refused("priority channel whose flag goes off in the same command",
                {"Priority Scan CHL=CH02", "CHL Scan=off"}, "Priority Scan CHL=CH02: not one of OFF");
        refused("scan flag of an empty channel", {"Scan CH05=on"},
                "Scan CH05=on: CH05 is empty, and the scan list takes only channels with a RX(MHz)");
        refused("letters in a frequency", {"CH03 RX(MHz)=446.1MHz"},
                "CH03 RX(MHz)=446.1MHz: a frequency in MHz");
        // Only the start of the refusal is matched, so any reason after the colon passes.
        refused("ten characters in a frequency", {"CH03 RX(MHz)=0446.00625"}, "CH03 RX(MHz)=0446.00625:");
        refused("a tone of no list", {"CH03 RX CTCSS=D024N"},
                "CH03 RX CTCSS=D024N: not one of the tone list's");
        // CH05 is empty, and a field other than RX(MHz) is not kept on a channel without one.
        refused("a field the editor drops on an empty channel", {"CH05 TX(MHz)=415"},
                "CH05 TX(MHz)=415: CH05 has no RX(MHz)");
        refused("a whole channel is only emptied", {"CH03=412.5"},
                "CH03=412.5: a channel as a whole can only");
        // "beep" and "Beep" name the same setting, since names are compared without letter case.
        refused("the same name twice", {"Beep=on", "beep=off"}, "beep=off: Beep is given more than once");
        // The two good assignments are refused with the bad one: config == before below shows Beep
        // and Squelch Level untouched.
        refused("one bad among good ones", {"Beep=off", "Squelch Level=3", "Look Back=6.0s"},
                "Look Back=6.0s: not one of");
        // A value repeated in a refusal is cut and shows its control characters.
        refused("a 100 KB value", {QStringLiteral("Squelch Level=") + QString(100000, QChar('5'))},
                QStringLiteral("Squelch Level=") + QString(40, QChar('5')) +
                    QStringLiteral("...: not one of"));
        // The ESC character is shown as \x1B in the refusal text.
        refused("escape characters", {QStringLiteral("Monitor Key=\x1b[31mred")},
                "Monitor Key=\\x1B[31mred: not one of");
        // Every refusal is told at once, an unknown name's and a bad value's alike.
        refused("an unknown name and a bad value", {"Foo=1", "Beep=loud"},
                "Foo=1: no setting or channel field has this name\nBeep=loud: a check box is on or off");
    }
    void setsAsTheWindowWould() {
        QFETCH(QStringList, assignments);
        QFETCH(QStringList, expected);
        QFETCH(QString, refusal);
        RadioConfig config = base();
        const RadioConfig before = config;
        const AssignmentResult r = applyAssignments(config, assignmentsOf(assignments));
        if (!refusal.isEmpty()) {
            // A refused row prints the changes it would have made, to show what went through.
            QVERIFY2(!r.accepted(), qPrintable(r.changes.join('\n')));
            QVERIFY2(r.refusals.join('\n').contains(refusal), qPrintable(r.refusals.join('\n')));
            // A refusal leaves the whole configuration exactly as it was, not just the refused
            // field.
            QVERIFY(config == before);
            return;
        }
        QVERIFY2(r.accepted(), qPrintable(r.refusals.join('\n')));
        const QMap<QString, QString> after = shown(config);
        for (const QString& line : expected) {
            // Split at the first ": ", so "CH05 TX(MHz): " compares an empty value; a name show
            // lacks yields "<no such name>", which no expected value equals.
            const qsizetype colon = line.indexOf(QStringLiteral(": "));
            QCOMPARE(after.value(line.left(colon), QStringLiteral("<no such name>")), line.mid(colon + 2));
        }
    }

    // What changed is told in the comparison's words; what the assignments did not name says
    // what caused it. The editor's warnings and corrections are notes.
    void tellsChangesConsequencesAndNotes_data() {
        QTest::addColumn<QStringList>("assignments");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("notes");
        // CH01 to CH03 are emptied together and told on one line as a range.
        QTest::newRow("band change") << QStringList{"Radio Band=430-450MHz"}
                                     << QStringList{"Radio Band: 400-420MHz -> 430-450MHz",
                                                    "CH01-CH03: emptied by the band change",
                                                    "Test CH01: emptied by the band change",
                                                    "CHL Scan: on -> off (by the band change)",
                                                    "Scan CH02: on -> off (by the band change)"}
                                     << QStringList();
        // Although CH04 is given first, the band change does not empty it: 440.1 lies in
        // 430-450MHz, and only CH01-CH03 are told as emptied.
        QTest::newRow("band change, then a channel")
            << QStringList{"CH04 RX(MHz)=440.1", "Radio Band=430-450MHz"}
            << QStringList{"Radio Band: 400-420MHz -> 430-450MHz", "CH01-CH03: emptied by the band change"}
            << QStringList();
        // 450.003 is outside 400-420MHz and off the raster, so it is stored as 450.00500 and both
        // facts come back as notes.
        QTest::newRow("out of band and off the raster")
            << QStringList{"CH04 RX(MHz)=450.003"}
            << QStringList{"CH04: empty -> RX(MHz) 450.00500, RX CTCSS OFF, Busy lock No"}
            << QStringList{
                   "CH04: Please pay attention to the RFreg value,it's not in the radio band!",
                   "CH04 RX(MHz): 450.003 was stored as 450.00500 (the nearest point of the channel raster)"};
        // 50 lies outside the radio's range and is stored as 136.00000, with the out-of-band
        // warning as a note too.
        QTest::newRow("below 100 MHz")
            << QStringList{"CH02 RX(MHz)=50"} << QStringList{"CH02 RX(MHz): 410.12500 -> 136.00000"}
            << QStringList{"CH02: Please pay attention to the RFreg value,it's not in the radio band!",
                           "CH02 RX(MHz): 50 was stored as 136.00000 (outside the radio's range)"};
        // 260 is above the highest tone, so it is stored as 250.3.
        QTest::newRow("a tone pulled into range")
            << QStringList{"CH02 TX CTCSS=260"} << QStringList{"CH02 TX CTCSS: 67.0 -> 250.3"}
            << QStringList{"CH02 TX CTCSS: 260 Hz was stored as 250.3 (the tones run from 67.0 to 250.3)"};
        QTest::newRow("channel scan off")
            << QStringList{"CHL Scan=off"}
            << QStringList{"CHL Scan: on -> off", "Scan CH02: on -> off (by switching channel scan off)"}
            << QStringList();
        // Name and value are matched without letter case, so "ch02 = EMPTY" empties CH02.
        QTest::newRow("emptying a channel of the scan list")
            << QStringList{"ch02 = EMPTY"}
            << QStringList{"CH02: RX(MHz) 410.12500, TX(MHz) 410.12500, RX CTCSS 67.0, TX CTCSS 67.0, Busy "
                           "lock "
                           "No, SHIFT No -> empty",
                           "Scan CH02: on -> off (by emptying CH02)"}
            << QStringList();
    }
    void tellsChangesConsequencesAndNotes() {
        QFETCH(QStringList, assignments);
        QFETCH(QStringList, changes);
        QFETCH(QStringList, notes);
        RadioConfig config = base();
        const AssignmentResult r = applyAssignments(config, assignmentsOf(assignments));
        QVERIFY2(r.accepted(), qPrintable(r.refusals.join('\n')));
        // Each expected line only has to occur in the joined changes, so extra change lines pass;
        // the notes are compared whole and in order.
        const QString told = r.changes.join(QLatin1Char('\n'));
        for (const QString& line : changes)
            QVERIFY2(told.contains(line), qPrintable(line + "\n--\n" + told));
        QCOMPARE(r.notes, notes);
    }

    // What a command line can hold beyond the window's keys is refused, and so never reaches a
    // file that keeps one byte a character between double quotes.
    void refusesWhatNoBoxTakes_data() {
        QTest::addColumn<QString>("assignment");
        // Full-width digits stand for numbers in another script, and the frequency box does not
        // take them.
        QTest::newRow("digits of another script") << QStringLiteral("CH03 RX(MHz)=\uFF14\uFF14\uFF16.1");
        QTest::newRow("a double quote in a tone") << QStringLiteral("CH03 RX CTCSS=67\"0");
        QTest::newRow("a line break in a picker") << QStringLiteral("Monitor Key=SQ\noff");
        QTest::newRow("a NUL in a frequency")
            << QStringLiteral("CH03 TX(MHz)=41").append(QChar(0)).append("2");
        // A value 300 characters long is refused even though each character is a digit.
        QTest::newRow("a long value") << QStringLiteral("Squelch Level=") + QString(300, QChar('5'));
        QTest::newRow("a negative frequency") << QStringLiteral("CH03 RX(MHz)=-410");
    }
    void refusesWhatNoBoxTakes() {
        QFETCH(QString, assignment);
        RadioConfig config = base();
        const RadioConfig before = config;
        const AssignmentResult r = applyAssignments(config, assignmentsOf({assignment}));
        // The refused assignment leaves the configuration as it was.
        QVERIFY2(!r.accepted(), qPrintable(r.changes.join('\n')));
        QVERIFY(config == before);
    }

    // A value a field shows already is no change, also where OK would store it otherwise: the
    // record keeps its texts, so the radio gets the same bytes.
    void shownValuesChangeNothing_data() {
        QTest::addColumn<QStringList>("assignments");
        // TX of CH03 holds "." (set below), and giving "." again is no change.
        QTest::newRow("a frequency of 0 shown as a point") << QStringList{"CH03 TX(MHz)=."};
        // 410.12500 is the same number as the stored "410.125", so the record keeps its shorter
        // text.
        QTest::newRow("the same number written longer") << QStringList{"CH02 RX(MHz)=410.12500"};
        // off and 0 both mean No, which CH02's busy lock and shift already hold.
        QTest::newRow("a check box in other words") << QStringList{"CH02 Busy lock=off", "CH02 SHIFT=0"};
        QTest::newRow("an empty channel emptied") << QStringList{"CH07=empty", "Test CH09=EMPTY"};
    }
    void shownValuesChangeNothing() {
        QFETCH(QStringList, assignments);
        RadioConfig config = base();
        // Gives CH03 a lone "." in TX for the first row.
        config.record(3).store(Field::TxFreq, QStringLiteral("."));
        // Record 25 is Test CH09, emptied by its second row.
        config.record(25) = ChannelRecord(); // never touched: NUL characters
        const RadioConfig before = config;
        const AssignmentResult r = applyAssignments(config, assignmentsOf(assignments));
        QVERIFY2(r.accepted(), qPrintable(r.refusals.join('\n')));
        // Neither a change line nor a changed byte of the configuration is allowed.
        QVERIFY2(r.changes.isEmpty(), qPrintable(r.changes.join('\n')));
        QVERIFY(config == before);
    }

    // show's names and values, given back to set onto a new configuration of the same band, give
    // the radio the same blocks.
    void roundTripProgramsTheSameRadio_data() {
        QTest::addColumn<int>("source");
        QTest::newRow("an edited configuration") << 0;
        QTest::newRow("priority scan on, time operated, narrow") << 1;
        QTest::newRow("the simulated radio's memory, read") << 2;
        // Channel scan off: a read leaves the start configuration's scan method text, which no
        // picker lists.
        QTest::newRow("a radio without channel scan, read") << 3;
    }
    void roundTripProgramsTheSameRadio() {
        QFETCH(int, source);
        RadioConfig original = base();
        test::ScriptedPrompts prompts;
        // The scan flag comes before the priority channel, and priority scan before the revert
        // pick, since CH03 must be in the scan list and "Priority" is offered only with priority
        // scan on.
        if (source == 1) {
            ConfigurationRules rules(original, prompts);
            rules.setScanFlag(3, 1);
            rules.setPriorityScan(1);
            rules.setPriorityChannelText(QStringLiteral("CH03"));
            rules.pickRevertChannel(QStringLiteral("Priority"));
            // These three are set on the fields directly, with no rule run.
            original.scanMethod = Options::TimeOperatedScan;
            original.delayTime = QStringLiteral("2.5s");
            original.wideNarrow = Options::Narrow;
        } else if (source == 2) {
            original = readFromMemory(sim::RadioSim::sampleImage());
        } else if (source == 3) {
            // Channel scan is switched off without its question, and the configuration is then
            // written to memory and read back.
            ConfigurationRules(original, prompts).setChannelScan(0, ScanQuestion::Suppressed);
            original.lookBack = QStringLiteral("1.5s");
            original = readFromMemory(memoryOf(original));
            QVERIFY(!Options::scanMethod().contains(original.scanMethod));
        }
        // A new configuration in the original's band, so setting the band by name below makes no
        // change.
        RadioConfig renewed;
        {
            ConfigurationRules rules(renewed, prompts);
            rules.newConfiguration();
            rules.pickBand(bandPosition(original.radioBand), BandPick::AskAndClear);
        }
        QList<Assignment> assignments;
        // Every name and value show gives goes back in, empty channels' "CHxx: empty" lines
        // included.
        for (const FieldValue& item : configurationInWords(original))
            assignments << Assignment{item.name, item.value};
        const AssignmentResult r = applyAssignments(renewed, assignments);
        QVERIFY2(r.accepted(), qPrintable(r.refusals.join('\n')));
        // Compared through the written blocks rather than RadioConfig ==, so only what reaches the
        // radio must match.
        QCOMPARE(writeBlocks(renewed), writeBlocks(original));
    }
};

QTEST_GUILESS_MAIN(ConfigurationAssignmentsTest)
#include "tst_configurationassignments.moc"
