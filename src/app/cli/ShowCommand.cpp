/*
 * Prints a whole configuration as grouped text or as JSON, taken either from one file or from the
 * radio on --port. Both paths fill a RadioConfig and pass it to print. print turns it into the
 * ordered name, value and group items of configurationInWords and writes them to standard output
 * in UTF-8.
 */
#include "CliSupport.h"
#include "Commands.h"
#include "model/ConfigurationFields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace mv627::cli {

namespace {

// A JSON string, as QJsonValue writes one.
QString jsonString(const QString& text) {
    // Wrapping the text in a one-element array lets Qt do the escaping. For a"b the compact array
    // is ["a\"b"], and dropping its first and last byte leaves "a\"b" with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2)); // without the brackets
}

void print(const RadioConfig& config, bool json) {
    QTextStream& out = cli::out();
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
        // A heading goes before the first item and wherever the group changes, with a blank line
        // before every heading but the first.
        if (i == 0 || item.group != items[i - 1].group)
            out << (i == 0 ? "" : "\n") << '[' << groupCaption(item.group) << "]\n";
        out << item.name << ':' << (item.value.isEmpty() ? "" : " ") << item.value << '\n';
    }
}

} // namespace

int showCommand(const Args& a) {
    const bool fromRadio = !a.port.isEmpty();
    // From the radio no file may be named; from a file exactly one must be.
    if (fromRadio ? !a.positional.isEmpty() : a.positional.size() != 1)
        return usageError(QStringLiteral("show needs one FILE.tlv, or --port PORT without a file"));
    if (!fromRadio) {
        if (a.noBackup) return usageError(QStringLiteral("--no-backup is for show --port"));
        StderrPrompts prompts;
        RadioConfig config;
        if (!openWholeFile(a.positional[0], config, prompts)) return ExitFailed;
        print(config, a.json);
        return ExitOk;
    }

    RadioConfig config;
    if (!readRadioKeepingBackup(a, config)) return ExitFailed;
    print(config, a.json);
    return ExitOk;
}

} // namespace mv627::cli
