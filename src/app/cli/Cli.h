#pragma once
// mv627-cli as a function: main() runs it once; tests run its commands in-process, with its
// standard streams in buffers of their own and its ports on the simulated radio.

#include <QStringList>
#include <functional>
#include <memory>

class QIODevice;

namespace mv627 {
class PortDevice;
}

namespace mv627::cli {

// Runs one command line (the program's name first, as QCoreApplication::arguments() gives it)
// and gives its exit status. Needs a QCoreApplication; print a QGuiApplication.
int run(const QStringList& argv);

// Where the commands read standard input and write standard output and error; nullptr for one
// of them: the process's own.
void setStandardStreams(QIODevice* in, QIODevice* out, QIODevice* err);

// What every link of a command opens, whatever --port names, instead of a serial port; an empty
// function: serial ports again. A fleet's ports call it on threads of their own.
using PortDeviceMaker = std::function<std::unique_ptr<PortDevice>()>;
void setPortDeviceMaker(PortDeviceMaker make);

} // namespace mv627::cli
