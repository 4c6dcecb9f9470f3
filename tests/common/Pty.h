#pragma once
// A pseudo-terminal whose slave side is free for the tool to open, standing in for a serial port.

#include <QString>
#include <pty.h>
#include <unistd.h>

namespace mv627::test {

struct Pty {
    int master = -1;
    QString slave;
    Pty() {
        int slaveFd = -1;
        char name[256] = {};
        if (::openpty(&master, &slaveFd, name, nullptr, nullptr) == 0) {
            ::close(slaveFd);
            slave = QString::fromLocal8Bit(name);
        }
    }
    ~Pty() {
        if (master >= 0) ::close(master);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;
};

} // namespace mv627::test
