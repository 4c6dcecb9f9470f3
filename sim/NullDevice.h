#pragma once
// A port that never opens: for whatever needs a SerialLink but no radio (window tests, the fuzz
// checks of the port setting).

#include "link/PortDevice.h"

namespace mv627::sim {

class NullDevice : public PortDevice {
public:
    bool open(const QString&) override { return false; }
    void close() override {}
    bool isOpen() const override { return false; }
    void write(const QByteArray&) override {}
    QByteArray readAll() override { return {}; }
    qint64 bytesAvailable() const override { return 0; }
    void discardInput() override {}
    void discardOutput() override {}
};

} // namespace mv627::sim
