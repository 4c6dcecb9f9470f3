#include "CliSupport.h"
#include "Commands.h"
#include "files/TransceiverFile.h"
#include "print/ReportRenderer.h"

namespace mv627::cli {

int printCommand(const Args& a) {
    if (a.positional.size() != 1 || a.pdf.isEmpty())
        return usageError(QStringLiteral("print needs FILE.tlv and --pdf OUT.pdf"));
    // The PDF is written in place: a pipe would hold the command, a device would be written to.
    if (const QString problem = outputFileProblem(a.pdf); !problem.isEmpty()) {
        err() << TransceiverFile::saveFailText(a.pdf, problem) << '\n';
        return ExitFailed;
    }
    StderrPrompts prompts;
    RadioConfig config;
    if (!openWholeFile(a.positional[0], config, prompts)) return ExitFailed;
    QString error;
    if (!renderReportPdf(config, {}, a.pdf, &error)) {
        err() << error << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace mv627::cli
