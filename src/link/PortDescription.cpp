/*
 * Describes each COM port for a person. probePort opens the port through SerialLink, records
 * whether a device is there and whether it opens, and gives the reason when it does not.
 * usbAdapterOf finds the adapter behind the device through QSerialPortInfo, and usbAdapterText and
 * portReportText turn the results into one line. On success the link is left open with the probed
 * COM number set, so the caller must close it or go on using it.
 */
#include "PortDescription.h"

#include "ComPorts.h"
#include "SerialLink.h"
#include "model/Translatable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QStringList>

namespace mv627 {

QString usbAdapterText(const UsbAdapter& adapter) {
    QStringList inBrackets;
    if (!adapter.maker.isEmpty()) inBrackets << adapter.maker;
    if (!adapter.serialNumber.isEmpty())
        inBrackets << QCoreApplication::translate("mv627::Message", "serial %1",
                                                  "a USB adapter's serial number")
                          .arg(adapter.serialNumber);
    // Each ID is printed as four hexadecimal digits: vendor 0x0403 gives "0403".
    if (adapter.vendorId != 0 || adapter.productId != 0)
        inBrackets << QStringLiteral("%1:%2")
                          .arg(adapter.vendorId, 4, 16, QChar('0'))
                          .arg(adapter.productId, 4, 16, QChar('0'));
    // The result is empty only when the description is empty and nothing went into the brackets.
    QString text = adapter.description;
    if (!inBrackets.isEmpty()) {
        if (!text.isEmpty()) text += QChar(' ');
        text += QChar('(') + inBrackets.join(QStringLiteral(", ")) + QChar(')');
    }
    return text;
}

UsbAdapter usbAdapterOf(const QString& device) {
    UsbAdapter adapter;
    // Resolving links lets a link to the device match the port list's entry. A path that does not
    // exist resolves to the empty text and leaves every field unknown.
    const QString real = QFileInfo(device).canonicalFilePath();
    if (real.isEmpty()) return adapter;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        // The first listed port with the same resolved path is taken.
        if (QFileInfo(info.systemLocation()).canonicalFilePath() != real) continue;
        adapter.description = info.description();
        adapter.maker = info.manufacturer();
        adapter.serialNumber = info.serialNumber();
        if (info.hasVendorIdentifier()) adapter.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier()) adapter.productId = info.productIdentifier();
        break;
    }
    return adapter;
}

QString permissionProblem(const QString& device, const QString& refused) {
    const QString group = QFileInfo(device).group();
    // The group owning the device file; when it is unknown or root's, the refusal is returned
    // unchanged.
    if (group.isEmpty() || group == QLatin1String("root")) return refused;
    return QCoreApplication::translate("mv627::Message", "%1: add your user to the group %2")
        .arg(refused, group);
}

PortReport probePort(SerialLink& link, int com) {
    PortReport report;
    report.com = com;
    // Closing first makes setComPort act on a closed link and keeps a port opened by an earlier
    // probe from staying open.
    link.close();
    link.setComPort(com);
    report.device = link.devicePath();
    // With no device path, no open is tried at all.
    report.opens = !report.device.isEmpty() && link.open();
    // The device counts as present when it opened, or when the open failed for a reason other than
    // finding no device.
    report.present = report.opens || !link.openFoundNoDevice();
    if (report.present) report.adapter = usbAdapterText(usbAdapterOf(report.device));
    if (report.opens) return report;
    if (!report.present) {
        report.problem = QCoreApplication::translate("mv627::Message", "not present");
    } else if (link.openRefusedPermission()) {
        report.problem =
            permissionProblem(report.device, QCoreApplication::translate("mv627::Message", "no permission"));
    } else {
        // SerialLink's own error text is translated in the Message context. When that text is
        // empty, a generic problem text is used instead.
        report.problem = link.openError().isEmpty()
                             ? QCoreApplication::translate("mv627::Message", "does not open")
                             : translated(TextContext::Message, link.openError());
    }
    return report;
}

QString portReportText(const PortReport& report) {
    QStringList parts;
    // Fields are joined in a fixed order: the device (or "no device"), then the adapter, then the
    // problem; empty adapter and problem texts are left out.
    parts << (report.device.isEmpty() ? QCoreApplication::translate("mv627::Message", "no device")
                                      : report.device);
    if (!report.adapter.isEmpty()) parts << report.adapter;
    if (!report.problem.isEmpty()) parts << report.problem;
    return comPortName(report.com) + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

} // namespace mv627
