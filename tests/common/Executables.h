#pragma once
// The tool's programs as the end-to-end tests run them: from the build's bin folder, each run to
// its end with what it printed.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace mv627::test {

inline QString executable(const QString& name) {
    return qEnvironmentVariable("MV627_BIN_DIR") + QLatin1Char('/') + name;
}

struct Run {
    int exitCode = -1; // also when the program crashed or did not end within a minute
    QString out, err;
};

// Runs mv627-cli with `input` on its standard input.
inline Run runCli(const QStringList& args, const QByteArray& input = {},
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(executable(QStringLiteral("mv627-cli")), args);
    p.write(input);
    p.closeWriteChannel();
    Run r;
    if (!p.waitForFinished(60000)) return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The simulated radio on a pseudo-terminal, for as long as it lives; device is empty when it did
// not start.
class SimulatedRadio {
public:
    explicit SimulatedRadio(const QStringList& options = {}) {
        process_.start(executable(QStringLiteral("mv627-radio-sim")),
                       QStringList{QStringLiteral("--quiet")} + options);
        if (process_.waitForReadyRead(10000)) device = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~SimulatedRadio() {
        process_.terminate();
        process_.waitForFinished(10000);
    }
    SimulatedRadio(const SimulatedRadio&) = delete;
    SimulatedRadio& operator=(const SimulatedRadio&) = delete;
    QString device;

private:
    QProcess process_;
};

} // namespace mv627::test
