#include "Cli.h"
#include "CliSupport.h"

#include "link/SerialPortDevice.h"

#include <memory>
#include <unistd.h>

// Where a command line run reads and writes, and what its ports open: the process's own streams
// and serial ports, or what a test gave (Cli.h).

namespace mv627::cli {

namespace {

// The streams of the command being run; made on first use, on the process's own unless a test
// gave devices of its own.
struct Streams {
    QIODevice* in = nullptr;
    QIODevice* outDevice = nullptr;
    QIODevice* errDevice = nullptr;
    std::unique_ptr<QTextStream> out, err;
};
Streams& streams() {
    static Streams s;
    return s;
}
PortDeviceMaker& portDeviceMaker() {
    static PortDeviceMaker make;
    return make;
}

} // namespace

void setStandardStreams(QIODevice* in, QIODevice* out, QIODevice* err) {
    Streams& s = streams();
    if (s.out) s.out->flush();
    if (s.err) s.err->flush();
    s.in = in;
    s.outDevice = out;
    s.errDevice = err;
    s.out.reset();
    s.err.reset();
}

QTextStream& err() {
    Streams& s = streams();
    if (!s.err)
        s.err =
            s.errDevice ? std::make_unique<QTextStream>(s.errDevice) : std::make_unique<QTextStream>(stderr);
    return *s.err;
}

QTextStream& out() {
    Streams& s = streams();
    if (!s.out)
        s.out =
            s.outDevice ? std::make_unique<QTextStream>(s.outDevice) : std::make_unique<QTextStream>(stdout);
    return *s.out;
}

QIODevice* inputDevice() {
    return streams().in;
}

void setPortDeviceMaker(PortDeviceMaker make) {
    portDeviceMaker() = std::move(make);
}

std::unique_ptr<PortDevice> makePortDevice() {
    if (const PortDeviceMaker& make = portDeviceMaker()) return make();
    return std::make_unique<SerialPortDevice>();
}

bool errIsProcessTerminal() {
    return !streams().errDevice && isatty(STDERR_FILENO);
}

} // namespace mv627::cli
