#include "CliSupport.h"
#include "Commands.h"
#include "files/TransceiverFile.h"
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
    const QString& path = a.positional[0];
    const QByteArray data = TransceiverFile::load(path).value_or(QByteArray());
    if (!openFile(data, config, prompts)) return ExitFailed;
    // What a cut file leaves out would be written as the start configuration's empty channels.
    if (const std::optional<int> line = TransceiverFile::endedEarlyAt(data)) {
        err() << TransceiverFile::incompleteFileText(path, *line) << '\n';
        return ExitFailed;
    }
    if (const auto refusal = checkBeforeWrite(config)) {
        prompts.warn(refusal->text, refusal->title);
        return ExitFailed;
    }
    if (!preparePort(link, a.port)) return ExitFailed;
    return exitFor(WriteToRadio(link, config, prompts, view));
}

} // namespace mv627::cli
