// Which COM port is the cable: the one description of a port that Port Setup and
// `mv627-cli ports` both show.
#include "link/ComPorts.h"
#include "link/PortDescription.h"
#include "link/SerialLink.h"
#include "sim/SimPortDevice.h"

#include <QtTest>

using namespace mv627;

// Registering UsbAdapter as a metatype lets addColumn and QFETCH carry it as a test data column.
Q_DECLARE_METATYPE(mv627::UsbAdapter)

class PortDescriptionTest : public QObject {
    Q_OBJECT
private slots:
    // Each row's expected line starts "COM1: /dev/ttyUSB0" and adds the adapter text and then the
    // problem, each after ", ", leaving out any part that is empty.
    void texts_data() {
        QTest::addColumn<UsbAdapter>("adapter");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("text");
        QTest::newRow("USB adapter") << UsbAdapter{"FT232R USB UART", "FTDI", "", 0x0403, 0x6001} << ""
                                     << "COM1: /dev/ttyUSB0, FT232R USB UART (FTDI, 0403:6001)";
        QTest::newRow("with its serial number")
            << UsbAdapter{"FT232R USB UART", "FTDI", "A50285BI", 0x0403, 0x6001} << ""
            << "COM1: /dev/ttyUSB0, FT232R USB UART (FTDI, serial A50285BI, 0403:6001)";
        // With no name, maker or serial, only the IDs remain inside the parentheses, as lowercase
        // four-digit hex joined by a colon.
        QTest::newRow("IDs alone") << UsbAdapter{"", "", "", 0x067b, 0x2303} << ""
                                   << "COM1: /dev/ttyUSB0, (067b:2303)";
        // A default adapter yields empty text, so no comma follows the device path.
        QTest::newRow("nothing known") << UsbAdapter{} << ""
                                       << "COM1: /dev/ttyUSB0";
        QTest::newRow("busy") << UsbAdapter{"CP2102 USB to UART Bridge Controller", "Silicon Labs", "",
                                            0x10c4, 0xea60}
                              << "in use by another program"
                              << "COM1: /dev/ttyUSB0, CP2102 USB to UART Bridge Controller (Silicon Labs, "
                                 "10c4:ea60), in use by another program";
        QTest::newRow("not present") << UsbAdapter{} << "not present"
                                     << "COM1: /dev/ttyUSB0, not present";
    }
    void texts() {
        QFETCH(UsbAdapter, adapter);
        QFETCH(QString, problem);
        QFETCH(QString, text);
        // The COM number and device are the same in every row, so only the adapter text and the
        // problem change the result.
        PortReport report;
        report.com = 1;
        report.device = QStringLiteral("/dev/ttyUSB0");
        report.adapter = usbAdapterText(adapter);
        report.problem = problem;
        QCOMPARE(portReportText(report), text);
    }

    // The probe: what opens, what is there but refused, and what is not there at all.
    void probe_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("problem");
        QTest::newRow("opens") << "/dev/cable" << true << true << "";
        QTest::newRow("no permission") << "/dev/refused" << true << false << "no permission";
        QTest::newRow("not there") << "/dev/elsewhere" << false << false << "not present";
    }
    void probe() {
        QFETCH(QString, device);
        QFETCH(bool, present);
        QFETCH(bool, opens);
        QFETCH(QString, problem);
        // The simulated device opens /dev/cable, refuses /dev/refused, and treats any other path
        // as absent.
        auto sim = std::make_unique<sim::SimPortDevice>();
        sim->setAvailableDevices({QStringLiteral("/dev/cable")});
        sim->setDeniedDevices({QStringLiteral("/dev/refused")});
        SerialLink link(std::move(sim));
        // Since report.device must equal this value, probePort takes COM4's path from this
        // variable.
        qputenv("MV627_COM4", device.toLocal8Bit());
        const PortReport report = probePort(link, 4);
        // The variable is removed before any QCOMPARE, because a failed compare returns at once
        // and would leave it set for the next row.
        qunsetenv("MV627_COM4");
        QCOMPARE(report.com, 4);
        QCOMPARE(report.device, device);
        QCOMPARE(report.present, present);
        QCOMPARE(report.opens, opens);
        QCOMPARE(report.problem, problem);
        QCOMPARE(link.isOpen(), opens); // left as the attempt left it
        // The link keeps COM4 as its port even when opening fails.
        QCOMPARE(link.comPort(), 4);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(PortDescriptionTest)
#include "tst_portdescription.moc"
