#pragma once
// A port that never opens, for window tests that need a SerialLink but no radio.

#include "link/PortDevice.h"

namespace mv627::test {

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

} // namespace mv627::test
