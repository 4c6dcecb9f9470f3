#pragma once
// Captions that more than one place shows: the main window's labels, frames, buttons and list
// columns, most of which the printed report repeats.

#include <QString>
#include <QStringList>

namespace mv627::Caption {

// The settings frames, and the check boxes and labels the configuration's words name fields by.
inline const QString ModelTypeSetup = QStringLiteral("Model Type Setup "); // with its blank
inline const QString OptionalFeature = QStringLiteral("Optional feature");
inline const QString ScanSetup = QStringLiteral("Scan Setup");
inline const QString SelectScanChannels = QStringLiteral("Select ScanCHL");
inline const QString WideNarrow = QStringLiteral("Wide/Narrow");
inline const QString BatterySave = QStringLiteral("Battery Save");
inline const QString Beep = QStringLiteral("Beep");
inline const QString ChannelScan = QStringLiteral("CHL Scan "); // with its blank

inline const QString ModelType = QStringLiteral("Model Type:");
inline const QString RadioBand = QStringLiteral("Radio Band:");
inline const QString SquelchLevel = QStringLiteral("Squelch Level:");
inline const QString TimeOutTimer = QStringLiteral("Time-Out Timer："); // full-width colon
inline const QString MonitorKey = QStringLiteral("Monitor Key：");      // full-width colon
inline const QString ScanMethods = QStringLiteral("Scan Methods:");
inline const QString PriorityScan = QStringLiteral("Priority Scan");
inline const QString PriorityScanChannel = QStringLiteral("Priority Scan CHL:");
inline const QString DelayTime = QStringLiteral("Delay Time:");
inline const QString LookBack = QStringLiteral("Look Back:");
inline const QString RevertChannel = QStringLiteral("Revert CHL:");

// The channel list's frame and the button that shows each channel set.
inline const QString ChannelSetting = QStringLiteral("Channel Setting");
inline const QString TestChannelSetting = QStringLiteral("Test Channel Setting");

// The channel list's columns; the editor's check boxes carry the last two as well.
inline const QString BusyLock = QStringLiteral("Busy lock");
inline const QString Shift = QStringLiteral("SHIFT");
inline const QStringList ListColumns{QStringLiteral("CHL"),
                                     QStringLiteral("RX(MHz)"),
                                     QStringLiteral("TX(MHz)"),
                                     QStringLiteral("RX CTCSS"),
                                     QStringLiteral("TX CTCSS"),
                                     BusyLock,
                                     Shift};

} // namespace mv627::Caption
