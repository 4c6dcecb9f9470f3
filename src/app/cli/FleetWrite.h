#pragma once
// Fleet writes: one configuration into many radios, one after the other (--repeat), several at
// once (one --port each, each on a link and a thread of its own), with a CSV row per radio for
// the dealer's records (--log).

#include "CliSupport.h"

namespace mv627::cli {

// Whether the write's options ask for more than the plain write of one radio.
bool isFleetWrite(const Args& args);

// Writes the configuration (already opened and checked) as the options say; the exit status:
// 0 when the last attempt on every radio succeeded, else 1.
int fleetWrite(const Args& args, const RadioConfig& config);

// The trace of one port when several ports are traced: the port's device name goes before the
// extension, so "trace.txt" with /dev/ttyUSB0 becomes "trace-ttyUSB0.txt" and with COM3
// "trace-COM3.txt".
QString tracePathForPort(const QString& tracePath, const QString& port);

} // namespace mv627::cli
