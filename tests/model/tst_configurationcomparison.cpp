// The comparison's lists as a person reads them: one line per difference, and CSV for a spreadsheet.
#include "model/ConfigurationComparison.h"

#include <QtTest>

using namespace mv627;

class ConfigurationComparisonTest : public QObject {
    Q_OBJECT
private slots:
    void textForms() {
        const std::vector<Difference> d{{"Squelch Level", "5", "3"},
                                        {"CH03", "empty", "RX(MHz) 1, TX(MHz) 2"}};
        QCOMPARE(differencesText({}), QStringLiteral("No differences"));
        QCOMPARE(differencesText(d),
                 QStringLiteral("Squelch Level: 5 -> 3\nCH03: empty -> RX(MHz) 1, TX(MHz) 2"));
        QCOMPARE(differencesCsv(d, "what", "a.tlv", "b.tlv"),
                 QStringLiteral(
                     "what,a.tlv,b.tlv\r\nSquelch Level,5,3\r\nCH03,empty,\"RX(MHz) 1, TX(MHz) 2\"\r\n"));
    }
};

QTEST_GUILESS_MAIN(ConfigurationComparisonTest)
#include "tst_configurationcomparison.moc"
