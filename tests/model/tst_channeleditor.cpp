/*
 * Table-driven checks of the free functions that edit a channel's boxes. They cover which keys a
 * box accepts, how an entered frequency is checked against the band and moved onto the channel
 * raster, how a tone is pulled into range, and how box text turns into stored text and stored tone
 * text into a table cell. Each _data slot supplies rows to the slot of the same name, which makes
 * one call per row and compares the result. The slots share no state.
 */
#include "model/ChannelEditor.h"

#include <QtTest>

using namespace mv627;

class ChannelEditorTest : public QObject {
    Q_OBJECT
private slots:
    // TestText returns the key itself when it passes and 0 when it does not. Letters match the
    // list in either case, so 'a' passes against "ABC". Backspace is decided by editBasp alone: it
    // passes with an empty list when editBasp is true, and is refused against "0123" when editBasp
    // is false.
    void testText_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("editBasp");
        QTest::addColumn<int>("result");
        QTest::newRow("listed digit") << int('5') << "0123456789.," << true << int('5');
        QTest::newRow("letter not listed") << int('a') << "0123456789.," << true << 0;
        QTest::newRow("lower key, upper list") << int('a') << "ABC" << false << int('a');
        QTest::newRow("upper key, lower list") << int('B') << "abc" << false << int('B');
        QTest::newRow("backspace with EditBasp") << Backspace << "" << true << Backspace;
        QTest::newRow("backspace without EditBasp") << Backspace << "0123" << false << 0;
        QTest::newRow("empty list") << int('1') << "" << true << 0;
    }
    void testText() {
        QFETCH(int, key);
        QFETCH(QString, list);
        QFETCH(bool, editBasp);
        QFETCH(int, result);
        QCOMPARE(TestText(key, list, editBasp), result);
    }

    // Row names treat FrequencyLimit as 9 characters and ToneLimit as 5. A character key is
    // refused once the text is full, unless a selection is there to be replaced. Backspace passes
    // even when full. Blanks are not counted: "  67  " counts as 2 of 5. Digits, point and comma
    // pass in a frequency box, while minus, blank, Enter (13) and Ctrl+V (22) do not; a tone box
    // refuses letters.
    void keyFilter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("passes");
        QTest::newRow("8 of 9: digit") << "400.0000" << FrequencyLimit << false << int('5') << true;
        QTest::newRow("9 of 9: digit refused") << "400.00000" << FrequencyLimit << false << int('5') << false;
        QTest::newRow("9 of 9, selected: digit") << "400.00000" << FrequencyLimit << true << int('5') << true;
        QTest::newRow("9 of 9: backspace") << "400.00000" << FrequencyLimit << false << Backspace << true;
        QTest::newRow("comma") << "400" << FrequencyLimit << false << int(',') << true;
        QTest::newRow("point") << "400" << FrequencyLimit << false << int('.') << true;
        QTest::newRow("minus") << "" << FrequencyLimit << false << int('-') << false;
        QTest::newRow("blank") << "" << FrequencyLimit << false << int(' ') << false;
        QTest::newRow("enter") << "" << FrequencyLimit << false << 13 << false;
        QTest::newRow("ctrl+v") << "" << FrequencyLimit << false << 22 << false;
        QTest::newRow("tone 4 of 5: digit") << "67.0" << ToneLimit << false << int('1') << true;
        QTest::newRow("tone 5 of 5: digit refused") << "100.0" << ToneLimit << false << int('1') << false;
        QTest::newRow("tone: letter refused") << "" << ToneLimit << false << int('D') << false;
        QTest::newRow("blanks do not count") << "  67  " << ToneLimit << false << int('1') << true;
        QTest::newRow("dcs code is full") << "D023N" << ToneLimit << false << Backspace << true;
    }
    void keyFilter() {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(bool, selection);
        QFETCH(int, key);
        QFETCH(bool, passes);
        QCOMPARE(filterEditorKey(key, text, limit, selection), passes ? key : 0);
    }

    // The limits are whole MHz and inclusive, and any value outside them gives one warning. The
    // text is replaced only below 100 (by "136.00000") or above 600 (by "512.00000"), whatever the
    // band: "60" against 136–150 becomes "136.00000". A comma ends the number, so "400,125" reads
    // as 400 and is inside 400–420, and "," alone reads as 0 and is replaced.
    void bandCheck_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("warnings");
        QTest::newRow("inside") << "410" << 400 << 420 << "410" << 0;
        QTest::newRow("on the upper limit") << "450.00000" << 430 << 450 << "450.00000" << 0;
        QTest::newRow("just above") << "450.00625" << 430 << 450 << "450.00625" << 1;
        QTest::newRow("above, kept") << "450.00300" << 400 << 420 << "450.00300" << 1;
        QTest::newRow("just below") << "399.99999" << 400 << 420 << "399.99999" << 1;
        QTest::newRow("below 100") << "50" << 400 << 420 << "136.00000" << 1;
        QTest::newRow("above 600") << "700" << 400 << 420 << "512.00000" << 1;
        QTest::newRow("580 kept") << "580" << 400 << 420 << "580" << 1;
        QTest::newRow("comma reads as 400") << "400,125" << 400 << 420 << "400,125" << 0;
        QTest::newRow("only a comma") << "," << 400 << 420 << "136.00000" << 1;
        QTest::newRow("replacement inside band") << "60" << 136 << 150 << "136.00000" << 1;
        QTest::newRow("on the lower limit") << "400" << 400 << 420 << "400" << 0;
        QTest::newRow("between 100 and the lower limit: kept") << "120" << 136 << 150 << "120" << 1;
        QTest::newRow("100: kept") << "100" << 136 << 150 << "100" << 1;
        QTest::newRow("just below 100: replaced") << "99.99999" << 136 << 150 << "136.00000" << 1;
        QTest::newRow("600: kept") << "600" << 490 << 512 << "600" << 1;
        QTest::newRow("just above 600: replaced") << "600.00001" << 490 << 512 << "512.00000" << 1;
    }
    void bandCheck() {
        QFETCH(QString, text);
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(QString, result);
        QFETCH(int, warnings);
        const BandCheck check = checkInBand(text, lower, upper);
        QCOMPARE(check.text, result);
        QCOMPARE(check.warnings, warnings);
    }

    // The value goes to the nearer of the 5 kHz and 6.25 kHz grids. 400.01125 lies 1.25 kHz from
    // both 400.010 and 400.0125, so the RasterTie argument decides: receive gives "400.01" and
    // transmit "400.0125". 400.0025 is halfway between 400 and 400.005, and 3.75 kHz from
    // 400.00625, so it rounds down to "400". Moved values lose their trailing zeros, while values
    // already on a grid, or read as 400 through a comma, come back as typed.
    void raster_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("transmit");
        QTest::addColumn<QString>("result");
        QTest::newRow("5 kHz nearer") << "450.00300" << false << "450.005";
        QTest::newRow("tie, receive: 5 kHz") << "400.01125" << false << "400.01";
        QTest::newRow("tie, transmit: 6.25 kHz") << "400.01125" << true << "400.0125";
        QTest::newRow("6.25 kHz nearer, below") << "400.0063" << false << "400.00625";
        QTest::newRow("6.25 kHz nearer, above") << "400.0062" << false << "400.00625";
        QTest::newRow("down to a whole MHz") << "400.0001" << true << "400";
        QTest::newRow("on 6.25 kHz: unchanged") << "400.12500" << false << "400.12500";
        QTest::newRow("on 5 kHz: unchanged") << "400.005" << true << "400.005";
        QTest::newRow("comma: value 400, unchanged") << "400,125" << false << "400,125";
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("halfway to 5 kHz: down") << "400.0025" << false << "400";
        QTest::newRow("past halfway to 5 kHz: up") << "400.00251" << false << "400.005";
        QTest::newRow("halfway, transmit: down") << "400.0025" << true << "400";
    }
    void raster() {
        QFETCH(QString, text);
        QFETCH(bool, transmit);
        QFETCH(QString, result);
        QCOMPARE(rasterCorrected(text, transmit ? RasterTie::SixPointTwoFiveKHz : RasterTie::FiveKHz),
                 result);
    }

    // Tones below 67 become "67,0" and tones above 251 become "250,3", both written with a comma.
    // Extra decimals are cut, not rounded: 99.99 gives "99.9", not 100.0. OFF, a DCS code and
    // empty text pass unchanged.
    void tone_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("below 67") << "50"
                                  << "67,0";
        QTest::newRow("comma only") << ",5"
                                    << "67,0";
        QTest::newRow("two decimals") << "88.55"
                                      << "88.5";
        QTest::newRow("99.99") << "99.99"
                               << "99.9";
        QTest::newRow("67 stays") << "67"
                                  << "67";
        QTest::newRow("above 251") << "260"
                                   << "250,3";
        QTest::newRow("just above 251") << "251.1"
                                        << "250,3";
        QTest::newRow("251.0 stays") << "251.0"
                                     << "251.0";
        QTest::newRow("100.0 stays") << "100.0"
                                     << "100.0";
        QTest::newRow("OFF") << "OFF"
                             << "OFF";
        QTest::newRow("DCS") << "D023N"
                             << "D023N";
        QTest::newRow("empty") << ""
                               << "";
    }
    void tone() {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(toneCorrected(text), result);
    }

    // Frequency text has its comma turned into a point and its leading zeros dropped, and a point
    // is added when it has none, so "580" becomes "580." and empty text becomes ".". Tone text has
    // a comma turned into a point only as the third or fourth character, so "6,7" is kept.
    void storedTexts_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("frequency");
        QTest::addColumn<QString>("stored");
        QTest::newRow("point") << "400.125" << true << "400.125";
        QTest::newRow("comma becomes point") << "400,125" << true << "400.125";
        QTest::newRow("full width") << "400.01250" << true << "400.01250";
        QTest::newRow("no decimals") << "580" << true << "580.";
        QTest::newRow("empty gives a point") << "" << true << ".";
        QTest::newRow("leading zero dropped") << "0400.125" << true << "400.125";
        QTest::newRow("leading zeros, no point") << "00400" << true << "400.";
        QTest::newRow("tone comma third") << "67,0" << false << "67.0";
        QTest::newRow("tone comma fourth") << "250,3" << false << "250.3";
        QTest::newRow("tone comma second stays") << "6,7" << false << "6,7";
        QTest::newRow("tone dcs") << "D023N" << false << "D023N";
    }
    void storedTexts() {
        QFETCH(QString, box);
        QFETCH(bool, frequency);
        QFETCH(QString, stored);
        QCOMPARE(frequency ? storedFrequencyText(box) : storedToneText(box), stored);
    }

    // Stored tones are padded with blanks. A CTCSS value gains ".0" when it has no decimals ("67
    // " becomes "67.0"). OFF and an all-blank value both become "OFF " with one trailing blank,
    // and DCS codes are shown as stored.
    void toneCells_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("cell");
        QTest::newRow("dcs as is") << "D023N"
                                   << "D023N";
        QTest::newRow("ctcss") << "67   "
                               << "67.0";
        QTest::newRow("ctcss 250.3") << "250.3"
                                     << "250.3";
        QTest::newRow("OFF") << "OFF  "
                             << "OFF ";
        QTest::newRow("cleared") << "     "
                                 << "OFF ";
    }
    void toneCells() {
        QFETCH(QString, stored);
        QFETCH(QString, cell);
        QCOMPARE(okToneCell(stored), cell);
    }
};

// The checked functions need no widgets, so a GUI-less application runs the test.
QTEST_GUILESS_MAIN(ChannelEditorTest)
#include "tst_channeleditor.moc"
