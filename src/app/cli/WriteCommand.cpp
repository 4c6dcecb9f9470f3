#include "CliSupport.h"
#include "Commands.h"
#include "link/SerialLink.h"
#include "link/SerialPortDevice.h"

#include <memory>

namespace mv627::cli {

int writeCommand(const Args& a) {
    if (a.positional.size() != 1) return usageError(QStringLiteral("write needs one FILE.tlv"));
    SerialLink link(std::make_unique<SerialPortDevice>());
    StderrPrompts prompts;
    ProgressLine view;
    RadioConfig config;
    if (!openFile(a.positional[0], config, prompts)) return ExitFailed;
    if (const auto refusal = checkBeforeWrite(config)) {
        prompts.warn(refusal->text, refusal->title);
        return ExitFailed;
    }
    if (!preparePort(link, a.port)) return ExitFailed;
    return exitFor(WriteToRadio(link, config, prompts, view));
}

} // namespace mv627::cli
