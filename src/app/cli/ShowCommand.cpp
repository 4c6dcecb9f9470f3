#include "CliSupport.h"
#include "Commands.h"
#include "files/ReadBackup.h"
#include "link/SerialLink.h"
#include "link/SerialPortDevice.h"
#include "model/ConfigurationFields.h"
#include "model/MainWindowState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <memory>

namespace mv627::cli {

namespace {

// A JSON string, as QJsonValue writes one.
QString jsonString(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2)); // without the brackets
}

void print(const RadioConfig& config, bool json) {
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    const std::vector<FieldValue> items = configurationInWords(config);
    if (json) {
        // By hand, so that the keys keep the window's order (QJsonObject sorts them).
        out << "{\n";
        for (std::size_t i = 0; i < items.size(); ++i)
            out << "  " << jsonString(items[i].name) << ": " << jsonString(items[i].value)
                << (i + 1 < items.size() ? ",\n" : "\n");
        out << "}\n";
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const FieldValue& item = items[i];
        if (i == 0 || item.group != items[i - 1].group)
            out << (i == 0 ? "" : "\n") << '[' << groupCaption(item.group) << "]\n";
        out << item.name << ':' << (item.value.isEmpty() ? "" : " ") << item.value << '\n';
    }
}

} // namespace

int showCommand(const Args& a) {
    const bool fromRadio = !a.port.isEmpty();
    if (fromRadio ? !a.positional.isEmpty() : a.positional.size() != 1)
        return usageError(QStringLiteral("show needs one FILE.tlv, or --port PORT without a file"));
    if (!fromRadio) {
        if (a.noBackup) return usageError(QStringLiteral("--no-backup is for show --port"));
        StderrPrompts prompts;
        RadioConfig config;
        if (!openCompleteFile(a.positional[0], config, prompts, QString())) return ExitFailed;
        print(config, a.json);
        return ExitOk;
    }

    SerialLink link(std::make_unique<SerialPortDevice>());
    StderrPrompts prompts;
    ProgressLine view;
    MainWindowState state(prompts); // what a read fills, from the tool's start configuration
    if (!preparePort(link, a.port)) return ExitFailed;
    const TransferOutcome outcome = ReadFromRadio(link, state, prompts, view);
    if (outcome != TransferOutcome::Done) return exitFor(outcome);
    QString error;
    // As every read: a copy is kept, and a copy that cannot be written fails nothing.
    if (!a.noBackup && !ReadBackup::write(state.config(), &error))
        err() << ReadBackup::failText(error) << '\n';
    err().flush();
    print(state.config(), a.json);
    return ExitOk;
}

} // namespace mv627::cli
