#pragma once
// Fleet writes: one configuration into many radios, one after the other (--repeat), several at
// once (one --port each, each on a link and a thread of its own), with a CSV row per radio for
// the dealer's records (--log).

#include "CliSupport.h"

#include <csignal>
#include <functional>
#include <thread>

namespace mv627::cli {

// For the run of a write, Ctrl+C, SIGTERM and SIGHUP only ask it to finish: the radios being
// written are finished and recorded, and the command then exits with 128 + the signal's number.
// A second signal ends it at once, after lastWords (on a thread of its own; it must not wait for
// the main thread's work).
class WriteSignals {
public:
    explicit WriteSignals(std::function<void()> lastWords = {});
    ~WriteSignals();
    WriteSignals(const WriteSignals&) = delete;
    WriteSignals& operator=(const WriteSignals&) = delete;

    // The first signal received, 0 for none.
    static int received();
    // Radios are being written: a signal says that the run stops once they are done.
    static void setRunning(bool running);

private:
    std::function<void()> lastWords_;
    std::thread watcher_;
    struct sigaction previous_[3]{};
};

// Whether the write's options ask for more than the plain write of one radio.
bool isFleetWrite(const Args& args);

// Writes the configuration (already opened and checked) as the options say; the exit status:
// 0 when the last attempt on every radio succeeded, 128 + its number after a signal, else 1.
int fleetWrite(const Args& args, const RadioConfig& config);

// The trace of one port when several ports are traced: the port's device name goes before the
// extension, so "trace.txt" with /dev/ttyUSB0 becomes "trace-ttyUSB0.txt" and with COM3
// "trace-COM3.txt".
QString tracePathForPort(const QString& tracePath, const QString& port);

} // namespace mv627::cli
