#include "CliSupport.h"
#include "Commands.h"
#include "print/ReportRenderer.h"

namespace mv627::cli {

int printCommand(const Args& a) {
    if (a.positional.size() != 1 || a.pdf.isEmpty())
        return usageError(QStringLiteral("print needs FILE.tlv and --pdf OUT.pdf"));
    StderrPrompts prompts;
    RadioConfig config;
    if (!openFile(a.positional[0], config, prompts)) return ExitFailed;
    QString error;
    if (!renderReportPdf(config, {}, a.pdf, &error)) {
        err() << error << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace mv627::cli
