/*
 * Data-driven tests pin down the text rules for stored radio fields: how textValue reads a number
 * from field text, how textInForm and valueInForm render it in a NumberForm, how plainNumber
 * writes a double, how a ChannelRecord pads, clears and judges emptiness, and what the tone and
 * band tables hold. Each _data slot fills rows that the slot of the same name fetches and compares
 * one by one.
 */
#include "model/RadioConfig.h"
#include "model/Tables.h"
#include "model/TextRules.h"

#include <QtTest>

using namespace mv627;

class TextRulesTest : public QObject {
    Q_OBJECT
private slots:
    void textValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // textValue skips blanks anywhere, reads an optional sign, digits and one point, and stops
        // at the first other character, so "400,125" gives 400 and "D023I" gives 0.
        QTest::newRow("decimal") << "400.125" << 400.125;
        QTest::newRow("comma stops") << "400,125" << 400.0;
        QTest::newRow("dcs") << "D023I" << 0.0;
        QTest::newRow("trailing blanks") << "67.0   " << 67.0;
        QTest::newRow("blanks inside") << " 4 0 0 . 5" << 400.5;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blank") << "     " << 0.0;
        // Text with no digits, whether empty, blanks, NULs or a lone point, reads as 0.
        QTest::newRow("nul") << QString(9, QChar(0)) << 0.0;
        QTest::newRow("lone point") << ".        " << 0.0;
        QTest::newRow("sign") << "-12.5x" << -12.5;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("point last, plus sign") << "+5." << 5.0;
        // A digit from another script stops reading like any other character, so the row reads 0
        // and not 35.
        QTest::newRow("other digits stop") << QString::fromUtf8("\u0663"
                                                                "5")
                                           << 0.0;
        // Short numbers take a faster way than long ones; both read as QString::toDouble reads.
        for (const char* number : {"123456789.12345678", "1234567890.12345678", "0.00000000000000001",
                                   "0.000000000000000001", "-99999999999999999"})
            QTest::newRow(number) << QString::fromLatin1(number) << QString::fromLatin1(number).toDouble();
        // A run of 400 nines exceeds the double range and must read as 0, not as infinity.
        QTest::newRow("beyond a double") << QString(400, QChar('9')) << 0.0;
    }
    void textValue() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(mv627::textValue(text), value);
    }

    void forms_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("shown");
        // The forms travel as int because the column type is int, and are cast back to NumberForm
        // in forms().
        const int f000 = int(NumberForm::F000_00000), f5 = int(NumberForm::FHash0_00000),
                  f1 = int(NumberForm::FHash0_0);
        // F000_00000 pads to three integer digits and five decimals ("5" gives "005.00000"),
        // FHash0_00000 adds no integer padding, and FHash0_0 keeps one decimal ("67   " gives
        // "67.0").
        QTest::newRow("000 zero") << "0" << f000 << "000.00000";
        QTest::newRow("000 short") << "446.25   " << f000 << "446.25000";
        QTest::newRow("000 small") << "5" << f000 << "005.00000";
        QTest::newRow("### zero") << "0" << f5 << "0.00000";
        QTest::newRow("tone") << "67   " << f1 << "67.0";
        // Text that is not a number (a DCS code, blanks, a comma) comes back unchanged, while NUL
        // text comes back empty.
        QTest::newRow("tone dcs stays") << "D023N" << f1 << "D023N";
        QTest::newRow("blank stays") << "         " << f000 << "         ";
        QTest::newRow("nul reads empty") << QString(9, QChar(0)) << f000 << "";
        QTest::newRow("comma not a number") << "400,125  " << f000 << "400,125  ";
    }
    void forms() {
        QFETCH(QString, text);
        QFETCH(int, form);
        QFETCH(QString, shown);
        QCOMPARE(textInForm(text, NumberForm(form)), shown);
    }

    void valueForms() {
        // Unlike textInForm, valueInForm formats the value read, so nine blanks become
        // "000.00000".
        QCOMPARE(valueInForm(QString(9, QChar(' ')), NumberForm::F000_00000), QStringLiteral("000.00000"));
        QCOMPARE(valueInForm(QStringLiteral("400.125  "), NumberForm::FHash0_00000),
                 QStringLiteral("400.12500"));
        QCOMPARE(paddedTo(QStringLiteral("Yes"), 4), QStringLiteral("Yes "));
        // paddedTo treats NULs as empty and fills the whole width with blanks.
        QCOMPARE(paddedTo(QString(3, QChar(0)), 4), QStringLiteral("    "));
        QCOMPARE(trimmedText(QStringLiteral("  a b  ")), QStringLiteral("a b"));
        QCOMPARE(trimmedText(QString(2, QChar(0))), QString(2, QChar(0))); // NUL is not a blank
    }

    void plainNumber_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // plainNumber writes no trailing zeros or point: 446.0 gives "446", 446.25 stays "446.25".
        QTest::newRow("446.25") << 446.25 << "446.25";
        QTest::newRow("446") << 446.0 << "446";
        QTest::newRow("67") << 67.0 << "67";
        QTest::newRow("400.0125") << 400.0125 << "400.0125";
        QTest::newRow("446.00625") << 446.00625 << "446.00625";
        QTest::newRow("0.5") << 0.5 << "0.5";
    }
    void plainNumber() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(mv627::plainNumber(value), text);
    }

    void fieldRules() {
        // A fresh record holds nine NULs in its RX frequency and counts as empty.
        ChannelRecord r;
        QCOMPARE(r.rxFreq(), QString(9, QChar(0)));
        QVERIFY(r.isEmpty());
        r.store(Field::RxFreq, QStringLiteral("400.125"));
        // Storing pads with blanks to the field width, nine for a frequency: "400.125" gains two
        // blanks.
        QCOMPARE(r.rxFreq(), QStringLiteral("400.125  "));
        QCOMPARE(mv627::textValue(r.rxFreq()), 400.125);
        r.store(Field::RxTone, QStringLiteral("100.0x"));
        // The six characters "100.0x" come back from the tone field as "100.0".
        QCOMPARE(r.rxTone(), QStringLiteral("100.0"));
        r.store(Field::Label, QStringLiteral("AB"));
        // clear() blanks the frequency and shift fields with spaces but leaves the label as
        // stored.
        r.clear();
        QCOMPARE(r.rxFreq(), QString(9, QChar(' ')));
        QCOMPARE(r.shift(), QStringLiteral("   "));
        QCOMPARE(r.label(), QStringLiteral("AB  "));
        // A lone point has no digits, so the record still counts as empty.
        r.store(Field::RxFreq, QStringLiteral("."));
        QVERIFY(r.isEmpty());
    }

    void tables() {
        // The tone list is OFF, 39 CTCSS tones up to index 39, then 82 normal DCS codes (40 to
        // 121) and 82 inverted ones (122 to 203): 1 + 39 + 82 + 82 = 204.
        const QStringList& tones = ToneList();
        QCOMPARE(tones.size(), 204);
        QCOMPARE(tones.first(), QStringLiteral("OFF"));
        QCOMPARE(tones[39], QStringLiteral("250.3"));
        QCOMPARE(tones[40], QStringLiteral("D023N"));
        QCOMPARE(tones[121], QStringLiteral("D754N"));
        QCOMPARE(tones[122], QStringLiteral("D023I"));
        QCOMPARE(tones.last(), QStringLiteral("D754I"));
        // removeDuplicates on a copy returns how many it dropped, so 0 means every entry is
        // distinct.
        QCOMPARE(QStringList(tones).removeDuplicates(), 0);
        // Each band's label must agree with its lower and upper limits in "lower-upperMHz" form.
        for (const Band& b : BandTable)
            QCOMPARE(QStringLiteral("%1-%2MHz").arg(b.lower).arg(b.upper), QLatin1String(b.label));
        QCOMPARE(bandPositionOfCode(0xF9), 7);
        // A code with no band gives -1.
        QCOMPARE(bandPositionOfCode(0xFA), -1);
        QCOMPARE(QLatin1String(BandTable[StartBandPosition].label), QLatin1String("400-420MHz"));
        // The look-back choices are the first ten delay-time choices.
        QCOMPARE(Options::lookBack(), Options::delayTime().mid(0, 10));
    }
};

// Runs with a core application only, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TextRulesTest)
#include "tst_textrules.moc"
