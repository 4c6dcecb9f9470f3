#include "CliSupport.h"
#include "Commands.h"
#include "link/ComPorts.h"
#include "link/PortDescription.h"
#include "link/SerialLink.h"
#include "link/SerialPortDevice.h"

#include <QTextStream>
#include <algorithm>
#include <memory>
#include <vector>

namespace mv627::cli {

// Which COM port is the cable: one line per port, the present ones first, as Port Setup says it.
int portsCommand(const Args& a) {
    if (!a.positional.isEmpty()) return usageError(QStringLiteral("ports takes no arguments"));
    SerialLink link(std::make_unique<SerialPortDevice>());
    std::vector<PortReport> reports;
    for (int com = 1; com <= ComPortCount; ++com)
        reports.push_back(probePort(link, com));
    link.close();
    std::stable_partition(reports.begin(), reports.end(), [](const PortReport& r) { return r.present; });
    QTextStream& out = cli::out();
    for (const PortReport& report : reports)
        out << portReportText(report) << '\n';
    return ExitOk;
}

} // namespace mv627::cli
