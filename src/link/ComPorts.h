#pragma once
#include <QString>

namespace mv627 {

inline constexpr int ComPortCount = 16;

// The device behind COM n (1..16). Linux default: COM1-8 = /dev/ttyUSB0-7 (USB-serial cables
// first), COM9-12 = /dev/ttyACM0-3, COM13-16 = /dev/ttyS0-3; MV627_COM<n> overrides one entry.
// On Windows COM n is "COMn".
QString comDevicePath(int n);

// "COM3" for 3.
QString comPortName(int n);

// "COM3" -> 3; anything else -> 0.
int comNumberFromName(const QString& name);

} // namespace mv627
