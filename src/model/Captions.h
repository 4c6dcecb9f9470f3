#pragma once
// Captions that more than one place shows: the main window's labels, frames, buttons and list
// columns, most of which the printed report repeats.

#include <QString>
#include <QStringList>

namespace mv627::Caption {

// The settings frames, and the check boxes and labels the configuration's words name fields by.
inline const QString ModelTypeSetup =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Model Type Setup ")); // with its blank
inline const QString OptionalFeature =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Optional feature"));
inline const QString ScanSetup = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Scan Setup"));
inline const QString SelectScanChannels =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Select ScanCHL"));
inline const QString WideNarrow = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Wide/Narrow"));
inline const QString BatterySave = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Battery Save"));
inline const QString Beep = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Beep"));
inline const QString ChannelScan =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "CHL Scan ")); // with its blank

inline const QString ModelType = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Model Type:"));
inline const QString RadioBand = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Radio Band:"));
inline const QString SquelchLevel = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Squelch Level:"));
inline const QString TimeOutTimer =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Time-Out Timer：")); // full-width colon
inline const QString MonitorKey =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Monitor Key：")); // full-width colon
inline const QString ScanMethods = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Scan Methods:"));
inline const QString PriorityScan = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Priority Scan"));
inline const QString PriorityScanChannel =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Priority Scan CHL:"));
inline const QString DelayTime = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Delay Time:"));
inline const QString LookBack = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Look Back:"));
inline const QString RevertChannel = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Revert CHL:"));

// The channel list's frame and the button that shows each channel set.
inline const QString ChannelSetting = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Channel Setting"));
inline const QString TestChannelSetting =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Test Channel Setting"));

// The channel list's columns; the editor's check boxes carry the last two as well.
inline const QString BusyLock = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "Busy lock"));
inline const QString Shift = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "SHIFT"));
inline const QStringList ListColumns{QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "CHL")),
                                     QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "RX(MHz)")),
                                     QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "TX(MHz)")),
                                     QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "RX CTCSS")),
                                     QStringLiteral(QT_TRANSLATE_NOOP("mv627::Caption", "TX CTCSS")),
                                     BusyLock,
                                     Shift};

} // namespace mv627::Caption
