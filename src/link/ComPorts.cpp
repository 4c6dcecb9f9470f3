/*
 * Maps COM numbers to names and device paths and back: an MV627_COM<n> environment variable wins,
 * then Windows keeps the COM name and other systems split 1..16 into four fixed ranges.
 */
#include "ComPorts.h"

#include <QRegularExpression>

namespace mv627 {

QString comPortName(int n) {
    return QStringLiteral("COM%1").arg(n);
}

QString comDevicePath(int n) {
    const QByteArray override = qgetenv(QByteArray("MV627_COM") + QByteArray::number(n));
    if (!override.isEmpty()) return QString::fromLocal8Bit(override);
#ifdef Q_OS_WIN
    return comPortName(n);
#else
    // Example: COM3 gives /dev/ttyUSB2, COM10 gives /dev/ttyACM1; COM0 or COM17 gives an empty
    // path.
    if (n >= 1 && n <= 8) return QStringLiteral("/dev/ttyUSB%1").arg(n - 1);
    if (n >= 9 && n <= 12) return QStringLiteral("/dev/ttyACM%1").arg(n - 9);
    if (n >= 13 && n <= 16) return QStringLiteral("/dev/ttyS%1").arg(n - 13);
    return {};
#endif
}

int comNumberFromName(const QString& name) {
    // Only 1..16 match, in any letter case ("com7" gives 7); "COM01" and "COM17" give 0.
    static const QRegularExpression re(QStringLiteral("^COM([1-9]|1[0-6])$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(name);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace mv627
