// Writes the pseudo-translation the layout checks run in: every text of a translation file (its
// source texts) about 40 % longer and accented, in brackets so that a clipped end shows, with its
// placeholders and keyboard letters kept.
//   mv627-pseudo-ts IN.ts OUT.ts

#include "TsFile.h"

#include <QHash>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <cmath>
#include <cstdio>

namespace {

// Each letter of the first string maps to the character at the same index of the second; the table
// is built once, on the first call, and any other character comes back unchanged.
QChar accented(QChar c) {
    static const QHash<QChar, QChar> map = [] {
        QHash<QChar, QChar> m;
        const QString plain = QStringLiteral("aeiouycnszAEIOUYCNSZ");
        const QString marked = QStringLiteral("áéíöüýçñšžÅÉÍÖÜÝÇÑŠŽ");
        for (int i = 0; i < plain.size(); ++i)
            m.insert(plain[i], marked[i]);
        return m;
    }();
    return map.value(c, c);
}

// Copies placeholders, the character after an &, and whole <...> tags as they are, and accents the
// rest; visible counts the characters a reader sees, with tags and placeholders excluded. Blank or
// whitespace-only lines come back unchanged, without brackets.
QString pseudoLine(const QString& line) {
    if (line.trimmed().isEmpty()) return line;
    QString out;
    int visible = 0;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('%') && i + 1 < line.size() && (line[i + 1].isDigit() || line[i + 1] == 'L')) {
            // A placeholder stays as it is.
            out += c;
            while (i + 1 < line.size() && (line[i + 1].isDigit() || line[i + 1] == 'L'))
                out += line[++i];
            continue;
        }
        if (c == QLatin1Char('&') && i + 1 < line.size()) {
            out += c; // the keyboard letter stays a plain letter
            out += line[++i];
            ++visible;
            continue;
        }
        if (c == QLatin1Char('<')) { // markup stays as it is
            // With no > after it, the < is treated as an ordinary character and accented like the
            // rest.
            const int end = line.indexOf(QLatin1Char('>'), i);
            if (end > i) {
                out += line.mid(i, end - i + 1);
                i = end;
                continue;
            }
        }
        out += accented(c);
        ++visible;
    }
    // The line grows by 40 % of its visible characters, rounded, but at least 2, and the brackets
    // take 2 of that: 10 visible give 4, so two fillers and the brackets; 3 give lround(1.2) = 1,
    // raised to 2, so brackets only.
    const int extra = std::max(2, int(std::lround(visible * 0.4)));
    return QLatin1Char('[') + out + QString(extra - 2, QChar(0x00B7)) + QLatin1Char(']');
}

QString pseudo(const QString& text) {
    // Each line is padded on its own, so a text of several lines keeps its line breaks.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = pseudoLine(line);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mv627-pseudo-ts IN.ts OUT.ts\n");
        return 2;
    }
    const auto ts = mv627::test::readTsFile(QString::fromLocal8Bit(argv[1]));
    if (!ts) {
        std::fprintf(stderr, "mv627-pseudo-ts: cannot read %s\n", argv[1]);
        return 1;
    }
    // QSaveFile replaces OUT.ts only on commit, so a failed run leaves an earlier file in place.
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "mv627-pseudo-ts: cannot write %s\n", argv[2]);
        return 1;
    }
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    QString context;
    bool open = false;
    for (const auto& m : ts->messages) {
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) continue;
        // A context element opens whenever a message's context differs from the previous one, so a
        // context appears once only if its messages come together in the input.
        if (!open || m.context != context) {
            if (open) xml.writeEndElement();
            xml.writeStartElement(QStringLiteral("context"));
            xml.writeTextElement(QStringLiteral("name"), m.context);
            context = m.context;
            open = true;
        }
        xml.writeStartElement(QStringLiteral("message"));
        xml.writeTextElement(QStringLiteral("source"), m.source);
        if (!m.comment.isEmpty()) xml.writeTextElement(QStringLiteral("comment"), m.comment);
        // The translation is always made from the source text, whatever the input file held.
        xml.writeTextElement(QStringLiteral("translation"), pseudo(m.source));
        xml.writeEndElement();
    }
    if (open) xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // 0 when the file was written in full; 1 for a read, open or commit failure; 2 for wrong
    // arguments.
    return out.commit() ? 0 : 1;
}
