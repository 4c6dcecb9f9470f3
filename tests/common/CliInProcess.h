#pragma once
// mv627-cli's commands run in-process, on the virtual clock, against the in-process simulated
// radio: every --port of a command opens the one radio the test holds, whose memory lasts from
// one command to the next. Standard output and error come back as text, and standard input is
// what the test gives (a `write --repeat` waits there for each Enter). Radios added with
// nextRadio() stand in for the next radios a dealer connects: each link a command makes after the
// first opens the next of them, and the last stays. One InProcessCli at a time; the fleet's
// threads (several --port) are not for it.
//
//   test::InProcessCli cli;
//   cli.radio().loadImage(image);                  // what the radio holds
//   test::Run r = cli.run({"read", "--port", "COM1", "--no-backup", path});
//   QCOMPARE(r.exitCode, 0);
//   r = cli.run({"verify", "--port", "COM1", path}); // r.out, r.err: what it printed

#include "Executables.h"
#include "VirtualTime.h"
#include "app/cli/Cli.h"
#include "sim/SimPortDevice.h"

#include <QBuffer>
#include <algorithm>
#include <memory>
#include <vector>

namespace mv627::test {

// A link's device that is the test's simulated radio, borrowed: closing it leaves the radio as it
// is for the next command.
class BorrowedPortDevice : public PortDevice {
public:
    explicit BorrowedPortDevice(sim::SimPortDevice& device) : device_(device) {
        connect(&device_, &PortDevice::readyRead, this, &PortDevice::readyRead);
        connect(&device_, &PortDevice::outputDrained, this, &PortDevice::outputDrained);
    }
    ~BorrowedPortDevice() override { device_.close(); }
    bool open(const QString& path) override { return device_.open(path); }
    void close() override { device_.close(); }
    bool isOpen() const override { return device_.isOpen(); }
    void write(const QByteArray& bytes) override { device_.write(bytes); }
    QByteArray readAll() override { return device_.readAll(); }
    qint64 bytesAvailable() const override { return device_.bytesAvailable(); }
    void discardInput() override { device_.discardInput(); }
    void discardOutput() override { device_.discardOutput(); }
    QString errorText() const override { return device_.errorText(); }
    bool permissionDenied() const override { return device_.permissionDenied(); }
    bool deviceMissing() const override { return device_.deviceMissing(); }
    bool deviceGone() const override { return device_.deviceGone(); }

private:
    sim::SimPortDevice& device_;
};

class InProcessCli {
public:
    InProcessCli() {
        cli::setPortDeviceMaker([this] {
            const std::size_t made = linksMade_++;
            sim::SimPortDevice& radio =
                made == 0 || next_.empty() ? device_ : *next_[std::min(made, next_.size()) - 1];
            return std::make_unique<BorrowedPortDevice>(radio);
        });
    }
    ~InProcessCli() {
        cli::setPortDeviceMaker({});
        cli::setStandardStreams(nullptr, nullptr, nullptr);
    }
    InProcessCli(const InProcessCli&) = delete;
    InProcessCli& operator=(const InProcessCli&) = delete;

    sim::SimPortDevice& device() { return device_; }
    sim::RadioSim& radio() { return device_.radio(); }
    // The radio the next link after those already lined up opens (the first is device()).
    sim::SimPortDevice& nextRadio() { return *next_.emplace_back(std::make_unique<sim::SimPortDevice>()); }
    const VirtualTime& time() const { return time_; }

    // mv627-cli ARGS, with input on standard input.
    Run run(const QStringList& args, const QByteArray& input = {}) {
        QByteArray outBytes, errBytes, inBytes = input;
        QBuffer out(&outBytes), err(&errBytes), in(&inBytes);
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        in.open(QIODevice::ReadOnly);
        cli::setStandardStreams(&in, &out, &err);
        Run r;
        r.exitCode = cli::run(QStringList{QStringLiteral("mv627-cli")} + args);
        cli::setStandardStreams(nullptr, nullptr, nullptr);
        r.out = QString::fromUtf8(outBytes);
        r.err = QString::fromUtf8(errBytes);
        return r;
    }

private:
    VirtualTime time_;
    sim::SimPortDevice device_;
    std::vector<std::unique_ptr<sim::SimPortDevice>> next_;
    std::size_t linksMade_ = 0;
};

} // namespace mv627::test
