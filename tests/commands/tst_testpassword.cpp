// set-test-password's input: a line a person types, bounded, whatever a pipe delivers.

#include "commands/TestPasswordCommand.h"

#include <QBuffer>
#include <QtTest>

using namespace mv627;

class TestPasswordTest : public QObject {
    Q_OBJECT

private slots:
    // The bound is 1024 bytes: exactly 1024 is taken, with or without a line end, while 1025 is
    // refused outright rather than cut short. Empty input yields an empty password.
    void readsOneBoundedLine_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("password");
        QTest::newRow("a line") << QByteArray("secret\nrest\n") << true << "secret";
        QTest::newRow("CR LF") << QByteArray("secret\r\n") << true << "secret";
        QTest::newRow("no line end") << QByteArray("secret") << true << "secret";
        QTest::newRow("empty input") << QByteArray() << true << "";
        QTest::newRow("1024 bytes") << QByteArray(1024, 'x') + '\n' << true << QString(1024, QChar('x'));
        QTest::newRow("1024 bytes, no line end")
            << QByteArray(1024, 'x') << true << QString(1024, QChar('x'));
        QTest::newRow("1025 bytes") << QByteArray(1025, 'x') + '\n' << false << "";
        // 4 << 20 is 4 MiB with no line end, far past the bound.
        QTest::newRow("a pipe's worth") << QByteArray(4 << 20, 'x') << false << "";
    }
    void readsOneBoundedLine() {
        QFETCH(QByteArray, input);
        QFETCH(bool, taken);
        QFETCH(QString, password);
        QBuffer in(&input);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const std::optional<QString> line = TestPasswordCommand::readPasswordLine(in);
        QCOMPARE(line.has_value(), taken);
        if (taken) QCOMPARE(*line, password);
        // 1024 bytes plus CR LF makes 1026, so the reader must stop there instead of draining the
        // whole input.
        QVERIFY(in.pos() <= 1026); // never more than the bound and its line end
    }
};

QTEST_GUILESS_MAIN(TestPasswordTest)
#include "tst_testpassword.moc"
