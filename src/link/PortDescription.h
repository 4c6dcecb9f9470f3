#pragma once
// Which COM port is the cable: for each of COM1..COM16 the device it leads to, what is plugged
// in there (a USB adapter's name, maker, serial number and IDs) and whether the tool may use it.
// One description for the port dialog and for `mv627-cli ports`.

#include <QString>
#include <QtGlobal>

namespace mv627 {

class SerialLink;

// What the system knows of a USB adapter; empty fields are unknown.
struct UsbAdapter {
    QString description; // "FT232R USB UART"
    QString maker;       // "FTDI"
    QString serialNumber;
    quint16 vendorId = 0, productId = 0; // 0: not a USB device
};

// "FT232R USB UART (FTDI, serial A50285BI, 0403:6001)"; "" when nothing is known.
QString usbAdapterText(const UsbAdapter& adapter);

// The adapter behind a device path (a link to it counts as the device); nothing known for a
// device that is no USB adapter or that the system does not list.
UsbAdapter usbAdapterOf(const QString& device);

// A device refused for lack of permission, said with the advice to join the group that owns it:
// "permission denied: add your user to the group dialout"; `refused` alone where the group is
// unknown or root's (joining root's group is no advice to give).
QString permissionProblem(const QString& device, const QString& refused);

struct PortReport {
    int com = 0;
    QString device;       // "" when COM n leads nowhere
    bool present = false; // the device is there, whether or not it opens
    bool opens = false;
    QString adapter; // usbAdapterText of the device
    QString problem; // why it does not open, for a person ("" when it opens)
};

// Tries COM n on the link: closes it, sets the COM number and opens it; the port is left as the
// attempt left it (open when it opened).
PortReport probePort(SerialLink& link, int com);

// "COM1: /dev/ttyUSB0, FT232R USB UART (FTDI, 0403:6001)", then why it cannot be used:
// "COM2: /dev/ttyUSB1, in use by another program", "COM5: /dev/ttyUSB4, not present".
QString portReportText(const PortReport& report);

} // namespace mv627
