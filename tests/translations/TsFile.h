#pragma once
// A translation file (.ts) as the checks and the pseudo-translation read it.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <optional>

namespace mv627::test {

struct TsMessage {
    QString context;
    QString source;
    QString comment;
    QStringList translations; // one, or one per plural form
    QString type;             // "", "unfinished", "vanished", "obsolete"
};

struct TsFile {
    QString language;
    QList<TsMessage> messages;
};

inline std::optional<TsFile> readTsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    TsFile ts;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                ts.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("message")) {
                message = TsMessage{context, {}, {}, {}, {}};
                inMessage = true;
            } else if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("source") && inMessage) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("comment") && inMessage) {
                message.comment = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (xml.readNext() == QXmlStreamReader::Characters && !xml.isWhitespace()) {
                    message.translations << xml.text().toString();
                    continue;
                }
                // Plural forms, or an empty translation.
                while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        message.translations << xml.readElementText();
                    xml.readNext();
                }
                if (message.translations.isEmpty()) message.translations << QString();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            ts.messages << message;
            inMessage = false;
        }
    }
    if (xml.hasError()) return std::nullopt;
    return ts;
}

// The placeholders a text fills in: %1 to %99, also in their %L form.
inline QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression re(QStringLiteral("%L?[1-9][0-9]?"));
    QSet<QString> found;
    for (const auto& m : re.globalMatch(text))
        found << m.captured().remove(QLatin1Char('L'));
    return found;
}

// Whether the text marks a keyboard letter: an & before a character ("&&" is a plain ampersand).
inline bool hasKeyboardLetter(const QString& text) {
    QString plain = text;
    plain.remove(QStringLiteral("&&"));
    static const QRegularExpression re(QStringLiteral("&[^\\s&]"));
    return plain.contains(re);
}

// What is wrong with each message of a translation: not finished, empty, a placeholder dropped or
// added, the keyboard letter lost. One line per fault.
inline QStringList translationFaults(const TsFile& ts) {
    QStringList faults;
    for (const TsMessage& m : ts.messages) {
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) continue;
        const QString where = QStringLiteral("%1 \"%2\"").arg(m.context, m.source);
        if (m.type == QLatin1String("unfinished")) {
            faults << where + QStringLiteral(": not finished");
            continue;
        }
        for (const QString& t : m.translations) {
            if (t.isEmpty())
                faults << where + QStringLiteral(": no translation");
            else if (placeholders(t) != placeholders(m.source))
                faults << where + QStringLiteral(": placeholders differ in \"%1\"").arg(t);
            else if (hasKeyboardLetter(m.source) && !hasKeyboardLetter(t))
                faults << where + QStringLiteral(": no keyboard letter in \"%1\"").arg(t);
        }
    }
    return faults;
}

} // namespace mv627::test
