// The window's program on the command line: --help and --version answer on the terminal without
// a window system; anything else but one file is refused.

#include "Executables.h"
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

namespace {

QString binDir() {
    return qEnvironmentVariable("MV627_BIN_DIR");
}

using mv627::test::Run;

// Runs the installed mv627 with the given arguments and waits up to 30 s; when windowSystem is
// false, the three display variables are removed so the program must answer without any window
// system.
Run tool(const QStringList& args, bool windowSystem) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!windowSystem) {
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QDir::tempPath()); // the files are found beside the program, not here
    p.start(binDir() + QStringLiteral("/mv627"), args);
    Run r;
    // On a timeout the Run is returned with nothing read into it, so the checks that follow fail
    // instead of waiting further.
    if (!p.waitForFinished(30000)) return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

class ToolCommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answersOnTheTerminal_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("says");
        QTest::newRow("--help") << QStringList{"--help"} << QStringLiteral("Usage: mv627 [FILE.tlv]");
        QTest::newRow("-h") << QStringList{"-h"} << QStringLiteral("Usage: mv627 [FILE.tlv]");
        // MV627_VERSION is a string literal joined to "mv627 " at compile time, so the expected
        // line tracks the build's version.
        QTest::newRow("--version") << QStringList{"--version"} << QStringLiteral("mv627 " MV627_VERSION);
        // -v is expected to print the same report as --version, including the help file's path
        // under the program's folder.
        QTest::newRow("help file") << QStringList{"-v"}
                                   << QStringLiteral("help file:             %1/talvo.chm").arg(binDir());
        QTest::newRow("credentials")
            << QStringList{"--version"}
            << QStringLiteral("test-mode credentials: %1/mv627-test.ini").arg(binDir());
        QTest::newRow("translations")
            << QStringList{"--version"}
            << QStringLiteral("translations:          %1/translations").arg(binDir());
    }
    void answersOnTheTerminal() {
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        const Run r = tool(args, false);
        QCOMPARE(r.exitCode, 0);
        // The output is split into lines and compared line by line for equality, so the padding
        // spaces after each label must match exactly.
        QVERIFY2(r.out.split(QLatin1Char('\n')).contains(says), qPrintable(r.out + r.err));
    }

    void refusesWhatItDoesNotKnow_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown option") << QStringList{"--erase"};
        QTest::newRow("two files") << QStringList{"a.tlv", "b.tlv"};
    }
    void refusesWhatItDoesNotKnow() {
        QFETCH(QStringList, args);
        // The window system is left in place here, so exit code 2 and the usage text come from
        // argument checking, not from a missing display.
        const Run r = tool(args, true);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains(QLatin1String("Usage: mv627")));
    }
};

QTEST_MAIN(ToolCommandLineTest)
#include "tst_toolcommandline.moc"
