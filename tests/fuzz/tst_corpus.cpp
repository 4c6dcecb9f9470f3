// Every input kept in the fuzz corpora, run through the fuzz targets' checks in this build, so
// the inputs that once broke something keep being tried without clang or libFuzzer.
#include "fuzz/FuzzChecks.h"

#include <QDir>
#include <QtTest>

using namespace mv627;

namespace {

// Pairs a corpus folder name with its check, which returns an empty string when an input passes
// and a description of the problem otherwise.
struct Target {
    const char* name;
    QString (*check)(const QByteArray&);
};

const Target Targets[] = {
    {"transceiver_file", fuzz::checkTransceiverFile}, {"channel_csv", fuzz::checkChannelCsv},
    {"radio_readout", fuzz::checkRadioReadout},       {"channel_editor", fuzz::checkChannelEditor},
    {"test_replies", fuzz::checkTestReplies},         {"port_setting_file", fuzz::checkPortSettingFile},
    {"test_credentials", fuzz::checkTestCredentials},
};

} // namespace

class FuzzCorpusTest : public QObject {
    Q_OBJECT
private slots:
    void keptInputsPass_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("path");
        // If MV627_SOURCE_DIR is unset, the path becomes "/fuzz/corpus", and the check below
        // fails, naming that path.
        const QDir corpus(qEnvironmentVariable("MV627_SOURCE_DIR") + QStringLiteral("/fuzz/corpus"));
        QVERIFY2(corpus.exists(), qPrintable(corpus.path()));
        for (int t = 0; t < int(std::size(Targets)); ++t) {
            const QDir dir(corpus.filePath(QLatin1String(Targets[t].name)));
            const QStringList files = dir.entryList(QDir::Files, QDir::Name);
            // An empty folder fails too, so a target whose corpus went missing is noticed.
            QVERIFY2(!files.isEmpty(), qPrintable(dir.path()));
            for (const QString& f : files)
                QTest::newRow(qPrintable(QLatin1String(Targets[t].name) + QLatin1Char('/') + f))
                    << t << dir.filePath(f);
        }
    }
    void keptInputsPass() {
        QFETCH(int, target);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The row stores the target as an index into Targets; the check's text becomes the failure
        // message.
        const QString problem = Targets[target].check(file.readAll());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_GUILESS_MAIN(FuzzCorpusTest)
#include "tst_corpus.moc"
