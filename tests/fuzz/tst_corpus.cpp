// Every input kept in the fuzz corpora, run through the fuzz targets' checks in this build, so
// the inputs that once broke something keep being tried without clang or libFuzzer.
#include "fuzz/FuzzChecks.h"

#include <QDir>
#include <QtTest>

using namespace mv627;

class FuzzCorpusTest : public QObject {
    Q_OBJECT
private slots:
    void keptInputsPass_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        const QDir corpus(qEnvironmentVariable("MV627_SOURCE_DIR") + QStringLiteral("/fuzz/corpus"));
        QVERIFY2(corpus.exists(), qPrintable(corpus.path()));
        for (const QString& target : {QStringLiteral("transceiver_file"), QStringLiteral("radio_readout"),
                                      QStringLiteral("channel_editor")}) {
            const QDir dir(corpus.filePath(target));
            const QStringList files = dir.entryList(QDir::Files, QDir::Name);
            QVERIFY2(!files.isEmpty(), qPrintable(dir.path()));
            for (const QString& f : files)
                QTest::newRow(qPrintable(target + QLatin1Char('/') + f)) << target << dir.filePath(f);
        }
    }
    void keptInputsPass() {
        QFETCH(QString, target);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        const QString problem = target == QLatin1String("transceiver_file") ? fuzz::checkTransceiverFile(data)
                                : target == QLatin1String("radio_readout")  ? fuzz::checkRadioReadout(data)
                                                                            : fuzz::checkChannelEditor(data);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_GUILESS_MAIN(FuzzCorpusTest)
#include "tst_corpus.moc"
