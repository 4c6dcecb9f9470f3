// The configuration's fields named in the window's words: finding a field by what a dealer types,
// each field's value as the window shows it, and a configuration in words with its empty channels
// said once.
#include "model/ConfigurationFields.h"

#include <QSet>
#include <QtTest>

using namespace mv627;

namespace {

// Stores the six texts as given, with no editor correction; busy lock defaults to No and shift to
// Yes.
void setChannel(RadioConfig& c, int record, const QString& rx, const QString& rxTone, const QString& tx,
                const QString& txTone, const QString& busy = FlagNo, const QString& shift = FlagYes) {
    ChannelRecord& r = c.record(record);
    r.store(Field::RxFreq, rx);
    r.store(Field::RxTone, rxTone);
    r.store(Field::TxFreq, tx);
    r.store(Field::TxTone, txTone);
    r.store(Field::BusyLock, busy);
    r.store(Field::Shift, shift);
}

} // namespace

class ConfigurationFieldsTest : public QObject {
    Q_OBJECT
private slots:
    // Fails if two fields share a name after comparableName, and the name must find the very same
    // field object, compared by address.
    void everyNameFindsItsOwnField() {
        QSet<QString> names;
        for (const ConfigurationField& f : configurationFields()) {
            QVERIFY2(!names.contains(comparableName(f.name)), qPrintable(f.name));
            names.insert(comparableName(f.name));
            QCOMPARE(findConfigurationField(f.name), &f);
        }
    }

    void findByWhatADealerTypes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name"); // "" for none
        QTest::newRow("exact") << "Squelch Level"
                               << "Squelch Level";
        // "squelchLEVEL" finds the field without its blank, since blanks and letter case are
        // dropped before comparing.
        QTest::newRow("letter case and blanks") << "  squelchLEVEL "
                                                << "Squelch Level";
        QTest::newRow("label with a full-width colon") << "time-out timer"
                                                       << "Time-Out Timer";
        QTest::newRow("label with a trailing blank") << "chl scan"
                                                     << "CHL Scan";
        QTest::newRow("a channel's column") << "ch03 rx(mhz)"
                                            << "CH03 RX(MHz)";
        QTest::newRow("a test channel's column") << "TestCH16 Busy lock"
                                                 << "Test CH16 Busy lock";
        QTest::newRow("scan list") << "scan ch15"
                                   << "Scan CH15";
        // Scan flags exist for CH01 to CH15 only.
        QTest::newRow("channel 16 has no scan flag") << "Scan CH16"
                                                     << "";
        // A trailing colon is not dropped, so the name no longer matches.
        QTest::newRow("the colon is not part of the name") << "Squelch Level:"
                                                           << "";
        QTest::newRow("a channel alone is no field") << "CH03"
                                                     << "";
        // There are sixteen channels, so CH17 names none.
        QTest::newRow("channel 17 does not exist") << "CH17 RX(MHz)"
                                                   << "";
    }
    void findByWhatADealerTypes() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        const ConfigurationField* f = findConfigurationField(typed);
        QCOMPARE(f ? f->name : QString(), name);
    }

    void recordNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("record");
        // Test channels are records 17 to 32, after the sixteen channels; an unknown name gives 0.
        QTest::newRow("channel") << "CH01" << 1;
        QTest::newRow("test channel") << "test ch01" << 17;
        QTest::newRow("last test channel") << "Test CH16" << 32;
        QTest::newRow("no such channel") << "CH17" << 0;
    }
    void recordNames() {
        QFETCH(QString, typed);
        QFETCH(int, record);
        QCOMPARE(recordOfName(typed), record);
        // The name made from the record number matches the typed one when both are compared as
        // comparableName sees them.
        if (record) QCOMPARE(comparableName(recordName(record)), comparableName(typed));
    }

    void valuesAsTheWindowShowsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("picker") << "Monitor Key"
                                << "SQ off";
        QTest::newRow("start text outside the picker's list") << "Scan Methods"
                                                              << "Carrier Operated Scanning";
        QTest::newRow("check box on") << "Beep"
                                      << "on";
        QTest::newRow("check box off") << "CHL Scan"
                                       << "off";
        QTest::newRow("scan flag") << "Scan CH03"
                                   << "on";
        QTest::newRow("short frequency in five decimals") << "CH03 RX(MHz)"
                                                          << "400.12500";
        QTest::newRow("a text that is no number stays as it is") << "CH04 RX(MHz)"
                                                                 << "446,00625";
        QTest::newRow("blank transmit frequency") << "CH03 TX(MHz)"
                                                  << "";
        QTest::newRow("CTCSS in one decimal") << "CH03 RX CTCSS"
                                              << "67.0";
        QTest::newRow("DCS code as it is") << "CH04 RX CTCSS"
                                           << "D023N";
        QTest::newRow("OFF") << "CH04 TX CTCSS"
                             << "OFF";
        QTest::newRow("flag without its blank") << "CH03 Busy lock"
                                                << "No";
        QTest::newRow("flag") << "CH03 SHIFT"
                              << "Yes";
        QTest::newRow("test channel") << "Test CH01 RX(MHz)"
                                      << "136.00000";
    }
    void valuesAsTheWindowShowsThem() {
        QFETCH(QString, name);
        QFETCH(QString, value);
        RadioConfig c;
        // The flag is set directly, with no rule checking that record 3 holds a frequency.
        c.scanFlag(3) = 1;
        // CH03 gets a short RX and a tone of "67", shown as 400.12500 and 67.0, and a blank TX.
        setChannel(c, 3, QStringLiteral("400.125"), QStringLiteral("67"), QString(), QString());
        // "446,00625" with a comma is shown as stored, as the row for CH04 RX(MHz) expects.
        setChannel(c, 4, QStringLiteral("446,00625"), QStringLiteral("D023N"), QStringLiteral("446.00625"),
                   ToneOff);
        // Record 17 is Test CH01, shown as 136.00000.
        setChannel(c, 17, QStringLiteral("136"), ToneOff, QStringLiteral("136"), ToneOff);
        const ConfigurationField* f = findConfigurationField(name);
        QVERIFY(f);
        QCOMPARE(f->value(c), value);
    }

    void inWordsAnEmptyChannelIsOneLine() {
        RadioConfig c;
        setChannel(c, 2, QStringLiteral("400.125"), ToneOff, QStringLiteral("400.125"), ToneOff);
        const std::vector<FieldValue> lines = configurationInWords(c);
        QStringList names;
        for (const FieldValue& v : lines)
            names << v.name;
        // CH01 is empty, so it appears once as a whole channel, as does the last test channel.
        QCOMPARE(names.count(QStringLiteral("CH01")), 1);
        QCOMPARE(names.count(QStringLiteral("Test CH16")), 1);
        QVERIFY(!names.contains(QStringLiteral("CH01 RX(MHz)")));
        QVERIFY(names.contains(QStringLiteral("CH02 SHIFT")));
        QVERIFY(!names.contains(QStringLiteral("CH02")));
        // The empty channel's line carries EmptyChannelText, sits in the Channels group and has no
        // field behind it.
        const auto ch01 = std::find_if(lines.begin(), lines.end(),
                                       [](const FieldValue& v) { return v.name == QLatin1String("CH01"); });
        QCOMPARE(ch01->value, EmptyChannelText);
        QCOMPARE(ch01->group, FieldGroup::Channels);
        QVERIFY(!ch01->field);
        // The words begin with the model type, under its group's caption.
        QCOMPARE(names.first(), QStringLiteral("Model Type"));
        QCOMPARE(groupCaption(lines.front().group), QStringLiteral("Model Type Setup"));
        // The receive-only channel's cleared rxFreq and the editor's lone "." are empty as well.
        c.record(2).store(Field::RxFreq, QStringLiteral("."));
        QCOMPARE(channelInWords(c, 2), EmptyChannelText);
    }

    void channelInOneText() {
        RadioConfig c;
        setChannel(c, 5, QStringLiteral("446.00625"), QStringLiteral("67.0"), QStringLiteral("446.00625"),
                   ToneOff, FlagYes, FlagNo);
        // Fields come in column order: the two frequencies, the two tones, then busy lock and
        // shift.
        QCOMPARE(channelInWords(c, 5), QStringLiteral("RX(MHz) 446.00625, TX(MHz) 446.00625, RX CTCSS 67.0, "
                                                      "TX CTCSS OFF, Busy lock Yes, SHIFT No"));
    }

    void checkBoxTexts_data() {
        QTest::addColumn<QString>("text");
        // Blanks around the text are trimmed, so " 1 " counts; "true" and an empty text are
        // refused.
        QTest::addColumn<int>("value"); // -1: refused
        QTest::newRow("on") << "on" << 1;
        QTest::newRow("OFF") << "OFF" << 0;
        QTest::newRow("1") << " 1 " << 1;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("Yes") << "Yes" << 1;
        QTest::newRow("no") << "no" << 0;
        QTest::newRow("true is not one of them") << "true" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void checkBoxTexts() {
        QFETCH(QString, text);
        QFETCH(int, value);
        // A refused text has no value, which value_or turns into -1 for comparing.
        QCOMPARE(checkBoxValue(text).value_or(-1), value);
    }
};

QTEST_GUILESS_MAIN(ConfigurationFieldsTest)
#include "tst_configurationfields.moc"
