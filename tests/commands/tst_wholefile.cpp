// The one whole-file open of the commands that go on only with all of a .tlv: a file that ends
// early, another model's file, and what is no file at all are refused with one message, and the
// configuration is then no command's input.

#include "ChannelFixture.h"
#include "ScriptedPrompts.h"
#include "commands/FileCommands.h"

#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using namespace mv627;

class WholeFileTest : public QObject {
    Q_OBJECT

private slots:
    void opensAllOrNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("message"); // @: the file's path
        QTest::newRow("whole") << "whole.tlv" << true << "";
        QTest::newRow("cut at line 100") << "cut.tlv" << false
                                         << "@ ends early, at line 100 of 255: it is not a whole transceiver "
                                            "file. Nothing was changed.";
        QTest::newRow("another model") << "other.tlv" << false << "the Transceiver file open Fail!";
        QTest::newRow("missing") << "missing.tlv" << false << "the Transceiver file open Fail!";
        // Never read: a pipe would hold the command for good.
        QTest::newRow("a pipe") << "pipe.tlv" << false << "the Transceiver file open Fail!";
    }
    void opensAllOrNothing() {
        QFETCH(QString, name);
        QFETCH(bool, opened);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QByteArray tlv = TransceiverFile::bytes(test::inUse({1, 16}));
        const auto put = [&dir](const char* file, const QByteArray& data) {
            QFile f(dir.filePath(QLatin1String(file)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(data);
        };
        put("whole.tlv", tlv);
        qsizetype cut = 0;
        for (int line = 0; line < 99; ++line)
            cut = tlv.indexOf("\r\n", cut) + 2;
        put("cut.tlv", tlv.left(cut));
        put("other.tlv", "\"XR-100\"\r\n");
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.tlv"))).constData(), 0600) == 0);

        const QString path = dir.filePath(name);
        test::ScriptedPrompts prompts;
        RadioConfig config;
        QCOMPARE(TransceiverFile::openWhole(path, config, prompts, QStringLiteral("Nothing was changed.")),
                 opened);
        QStringList shown;
        for (const test::ShownMessage& m : prompts.messages)
            shown << m.text;
        QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{QString(message).replace('@', path)});
        if (opened) QCOMPARE(config.record(16).rxFreq(), test::frequencyOf(16));
    }
};

QTEST_GUILESS_MAIN(WholeFileTest)
#include "tst_wholefile.moc"
