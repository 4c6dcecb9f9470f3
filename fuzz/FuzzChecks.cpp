#include "FuzzChecks.h"
#include "FuzzInput.h"

#include "commands/FileCommands.h"
#include "commands/MainWindowState.h"
#include "commands/ReadIntoState.h"
#include "files/ChannelCsv.h"
#include "files/TransceiverFile.h"
#include "link/ConfigurationDiff.h"
#include "link/MemoryImage.h"
#include "link/RadioReadout.h"
#include "link/RadioTransfer.h"
#include "model/ConfigurationRules.h"
#include "model/Tables.h"
#include "model/TextRules.h"

#include <QList>
#include <algorithm>
#include <utility>

namespace mv627::fuzz {

QString shown(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            out += c;
        else if (c.unicode() <= 0xFF)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
    }
    return out + QChar('"');
}

QString shown(const QByteArray& bytes) {
    return shown(QString::fromLatin1(bytes));
}

namespace {

SilentPrompts& silentPrompts() {
    static SilentPrompts prompts;
    return prompts;
}

// The window as the tool starts it, built once: every input starts from a copy of it.
const MainWindowState& startState() {
    static const MainWindowState start(silentPrompts());
    return start;
}

// A window that the checks use again and again: before each input it is brought back to the
// start configuration and the rules' state of a new window. Its list rows and editor are left
// as they were, so it only serves inputs that end by rewriting the rows (Open, Read) or that
// look at the configuration alone.
MainWindowState& reusedWindow(MainWindowState& window) {
    window.config() = startState().config(); // shares the texts: nothing is copied
    window.rules().pickBand(StartBandPosition, BandPick::NoQuestionNoClearing);
    window.rules().offerPriorityRevertAsPriorityScan();
    if (window.view() == ChannelView::Test) window.showNormalChannels();
    return window;
}

const char* const FieldNames[] = {"label", "rxFreq", "rxTone", "txFreq", "txTone", "busyLock", "shift"};
constexpr Field AllFields[] = {Field::Label,  Field::RxFreq,   Field::RxTone, Field::TxFreq,
                               Field::TxTone, Field::BusyLock, Field::Shift};

struct NamedText {
    QString name;
    QString text;
};

// Every text of a configuration with its name; on/off values as their numbers.
QList<NamedText> textsOf(const RadioConfig& c) {
    QList<NamedText> out{
        {QStringLiteral("modelType"), c.modelType},
        {QStringLiteral("radioBand"), c.radioBand},
        {QStringLiteral("wideNarrow"), c.wideNarrow},
        {QStringLiteral("squelchLevel"), c.squelchLevel},
        {QStringLiteral("timeOutTimer"), c.timeOutTimer},
        {QStringLiteral("monitorKey"), c.monitorKey},
        {QStringLiteral("scanMethod"), c.scanMethod},
        {QStringLiteral("priorityChannel"), c.priorityChannel},
        {QStringLiteral("delayTime"), c.delayTime},
        {QStringLiteral("lookBack"), c.lookBack},
        {QStringLiteral("revertChannel"), c.revertChannel},
        {QStringLiteral("batterySave"), QString::number(c.batterySave)},
        {QStringLiteral("beep"), QString::number(c.beep)},
        {QStringLiteral("channelScan"), QString::number(c.channelScan)},
        {QStringLiteral("priorityScan"), QString::number(c.priorityScan)},
        {QStringLiteral("fixFlag"), QString::number(c.fixFlag)},
    };
    for (int ch = 1; ch <= ScanFlagCount; ++ch)
        out.append({QStringLiteral("scanList[%1]").arg(ch), QString::number(c.scanFlag(ch))});
    for (int r = 1; r <= RecordCount; ++r)
        for (std::size_t i = 0; i < std::size(AllFields); ++i)
            out.append({QStringLiteral("record %1 %2").arg(r).arg(QLatin1String(FieldNames[i])),
                        c.record(r).get(AllFields[i])});
    return out;
}

// The first field that differs, or the empty text.
QString difference(const RadioConfig& want, const RadioConfig& got) {
    if (want == got) return {};
    const QList<NamedText> a = textsOf(want), b = textsOf(got);
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].text != b[i].text)
            return QStringLiteral("%1: %2 became %3").arg(a[i].name, shown(a[i].text), shown(b[i].text));
    return {};
}

QString widthProblem(const RadioConfig& c) {
    for (int r = 1; r <= RecordCount; ++r)
        for (std::size_t i = 0; i < std::size(AllFields); ++i) {
            const QString& t = c.record(r).get(AllFields[i]);
            if (t.size() != storedWidth(AllFields[i], t))
                return QStringLiteral("record %1 %2 holds %3 characters: %4")
                    .arg(r)
                    .arg(QLatin1String(FieldNames[i]))
                    .arg(t.size())
                    .arg(shown(t));
        }
    return {};
}

// A text goes into the file between double quotes, one byte a character; an on/off value as 0
// or 1.
bool writable(const QString& text) {
    for (QChar ch : text)
        if (ch == QChar('"') || ch.unicode() > 0xFF) return false;
    return true;
}
QString unwritable(const RadioConfig& c) {
    bool ok = true;
    for (const QString* t :
         {&c.modelType, &c.radioBand, &c.wideNarrow, &c.squelchLevel, &c.timeOutTimer, &c.monitorKey,
          &c.scanMethod, &c.priorityChannel, &c.delayTime, &c.lookBack, &c.revertChannel})
        ok = ok && writable(*t);
    for (const ChannelRecord& r : c.channels)
        for (Field f : AllFields)
            ok = ok && writable(r.get(f));
    for (int v : {c.batterySave, c.beep, c.channelScan, c.priorityScan, c.fixFlag})
        ok = ok && (v == 0 || v == 1);
    for (int v : c.scanList)
        ok = ok && (v == 0 || v == 1);
    if (ok) return {};
    for (const NamedText& f : textsOf(c))
        if (!writable(f.text)) return QStringLiteral("%1 cannot be saved: %2").arg(f.name, shown(f.text));
    return QStringLiteral("an on/off setting or a scan flag holds neither 0 nor 1");
}

// What opening a saved file gives back: the fourth character of both frequencies of the
// channels (not the test channels) becomes a point.
RadioConfig asReopened(RadioConfig c) {
    for (int r = 1; r <= ChannelCount; ++r)
        for (Field f : {Field::RxFreq, Field::TxFreq}) {
            if (c.record(r).get(f)[3] == QChar('.')) continue; // shared text stays shared
            QString t = c.record(r).get(f);
            t[3] = QChar('.');
            c.record(r).store(f, t);
        }
    return c;
}

// Saved and opened again over the start state, a configuration comes back whole; writing it to
// a radio must get through every text as well.
QString roundTripProblem(const RadioConfig& config) {
    if (QString p = unwritable(config); !p.isEmpty()) return p;
    RadioConfig reopened = startState().config();
    ConfigurationRules rules(reopened, silentPrompts());
    if (!TransceiverFile::apply(TransceiverFile::bytes(config), rules))
        return QStringLiteral("the saved file was rejected");
    if (QString d = difference(asReopened(config), reopened); !d.isEmpty())
        return QStringLiteral("save and open changed %1").arg(d);
    if (MemoryImage::writeList(config).size() != std::size_t(MemoryImage::WriteListSize))
        return QStringLiteral("the write list is not 73 frames");
    return {};
}

// The first field of a file, worked out here on its own terms so the reader's verdict can be
// checked: blanks before it skipped; quoted up to the next quote, else up to a comma, line end or
// quote, without its surrounding blanks. nullopt for empty data.
std::optional<QString> firstField(const QByteArray& d) {
    if (d.isEmpty()) return std::nullopt;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    qsizetype i = 0;
    while (i < d.size() && blank(d[i]))
        ++i;
    if (i < d.size() && d[i] == '"') {
        qsizetype end = d.indexOf('"', i + 1);
        if (end < 0) end = d.size();
        return QString::fromLatin1(d.mid(i + 1, end - i - 1));
    }
    qsizetype end = i;
    while (end < d.size() && d[end] != ',' && d[end] != '\r' && d[end] != '\n' && d[end] != '"')
        ++end;
    while (end > i && blank(d[end - 1]))
        --end;
    return QString::fromLatin1(d.mid(i, end - i));
}

bool sameWindow(const MainWindowState& a, const MainWindowState& b) {
    return a.config() == b.config() && a.rows() == b.rows() && a.controls() == b.controls() &&
           a.view() == b.view() && a.editor() == b.editor() && a.selectedRow() == b.selectedRow() &&
           a.rules().currentBandPosition() == b.rules().currentBandPosition() &&
           a.rules().revertChannelList() == b.rules().revertChannelList();
}

} // namespace

QString checkTransceiverFile(const QByteArray& data) {
    const auto first = firstField(data);
    const bool isModel = first && trimmedText(*first) == QStringLiteral("MV-627");
    // A rejected file must leave the whole window as new: one window takes every rejected file
    // and is never reset, so any trace of one shows.
    static MainWindowState rejectedInto(silentPrompts());
    static MainWindowState openedInto(silentPrompts());
    MainWindowState& state = isModel ? reusedWindow(openedInto) : rejectedInto;
    const MainWindowState& start = startState();
    const bool accepted = TransceiverFile::apply(data, state);

    if (accepted != isModel)
        return QStringLiteral("a file whose first field is %1 was %2")
            .arg(first ? shown(*first) : QStringLiteral("missing"),
                 accepted ? QStringLiteral("accepted") : QStringLiteral("rejected"));
    if (!accepted) {
        if (QString d = difference(start.config(), state.config()); !d.isEmpty())
            return QStringLiteral("a rejected file changed %1").arg(d);
        if (!sameWindow(start, state)) return QStringLiteral("a rejected file changed the window's state");
        return {};
    }
    if (state.config().modelType != *first)
        return QStringLiteral("modelType holds %1, the file %2")
            .arg(shown(state.config().modelType), shown(*first));
    if (QString p = widthProblem(state.config()); !p.isEmpty()) return p;
    return roundTripProblem(state.config());
}

QString checkChannelCsv(const QByteArray& data) {
    // The first byte picks the base the plan goes into: with channel scan, priority scan and
    // channels 1 to 3 in the scan list, or without, so that the write's checks get a say.
    Cursor in(data);
    const quint8 pick = in.next();
    const QByteArray csv = data.mid(1);
    static const RadioConfig plainBase = [] {
        RadioConfig c = startState().config();
        ConfigurationRules rules(c, silentPrompts());
        rules.newConfiguration();
        return c;
    }();
    static const RadioConfig scanningBase = [] {
        RadioConfig c = plainBase;
        ConfigurationRules rules(c, silentPrompts());
        rules.setChannelScan(1);
        for (int ch = 1; ch <= 3; ++ch) {
            EditorContents boxes{QString::number(400 + ch), ToneOff, QString::number(400 + ch), ToneOff};
            rules.storeEditedChannel(ch, boxes);
            rules.setScanFlag(ch, 1);
        }
        rules.setPriorityScan(1);
        rules.setPriorityChannelText(QStringLiteral("CH02"));
        return c;
    }();
    const RadioConfig& base = pick & 1 ? scanningBase : plainBase;
    RadioConfig config = base;
    ConfigurationRules rules(config, silentPrompts());
    const ChannelCsv::ImportResult result = ChannelCsv::apply(csv, rules);

    for (const QString& line : result.summary()) {
        // Messages quote the file: long values cut, control characters shown, never raw.
        if (line.size() > 400) return QStringLiteral("a message of %1 characters").arg(line.size());
        if (std::any_of(line.begin(), line.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; }))
            return QStringLiteral("a message with a control character: %1").arg(shown(line));
    }
    if (result.skipped.size() > ChannelCsv::MaxListedRows)
        return QStringLiteral("%1 rows listed as left out").arg(result.skipped.size());
    if (!result.taken()) {
        if (QString d = difference(base, config); !d.isEmpty())
            return QStringLiteral("a refused file changed %1").arg(d);
        return {};
    }
    const auto refusal = checkBeforeWrite(config);
    if (refusal.has_value() != !result.writeRefusal.isEmpty() ||
        (refusal && refusal->text != result.writeRefusal))
        return QStringLiteral("the write's check says %1, the import %2")
            .arg(refusal ? shown(refusal->text) : QStringLiteral("nothing"), shown(result.writeRefusal));
    if (QString p = widthProblem(config); !p.isEmpty()) return p;

    // The accepted result, exported and imported again, gives the same blocks.
    RadioConfig again = config;
    ConfigurationRules againRules(again, silentPrompts());
    const QByteArray exported = ChannelCsv::bytes(config);
    const ChannelCsv::ImportResult back = ChannelCsv::apply(exported, againRules);
    if (!back.taken() && result.imported > 0)
        return QStringLiteral("the export of an import is refused: %1").arg(shown(back.failure));
    if (!back.skipped.isEmpty())
        return QStringLiteral("the export of an import leaves out %1").arg(shown(back.skipped.first()));
    if (MemoryImage::writeList(again) != MemoryImage::writeList(config))
        return QStringLiteral("the export %1 imports to other blocks").arg(shown(exported));
    return {};
}

QString checkRadioReadout(const QByteArray& data) {
    Cursor in(data);
    const auto fill = [&in](MemoryImage::Block& block) {
        for (quint8& b : block)
            b = in.atEnd() ? 0xFF : in.next();
    };
    RadioReadout readout;
    for (int k = 0; k < MemoryImage::SlotCount; ++k) {
        fill(readout.blockA[std::size_t(k)]);
        fill(readout.blockB[std::size_t(k)]);
    }
    for (MemoryImage::Block* b : {&readout.scanSettings, &readout.scanList, &readout.features, &readout.band})
        fill(*b);

    static MainWindowState window(silentPrompts());
    MainWindowState& state = reusedWindow(window);
    applyReadout(readout, state);
    if (QString p = widthProblem(state.config()); !p.isEmpty()) return p;
    // The comparison reads whatever a radio may hold, and finds no difference between it and itself.
    if (QString p = widthProblem(configurationHeld(readout)); !p.isEmpty()) return p;
    if (const auto d = compareHeld(readout, readout); !d.empty())
        return QStringLiteral("the blocks differ from themselves: %1").arg(differenceLine(d.front()));
    return roundTripProblem(state.config());
}

QString checkChannelEditor(const QByteArray& data) {
    static const QString Keys = QStringLiteral("0123456789.,");
    // The editor's boxes and check boxes are all set before each OK, so what an earlier input
    // left in them does not matter.
    static MainWindowState window(silentPrompts());
    MainWindowState& state = reusedWindow(window);
    Cursor in(data);
    // The order the kept inputs' bits name the boxes in.
    const EditorBox boxes[] = {EditorBox::RxFreq, EditorBox::TxFreq, EditorBox::RxTone, EditorBox::TxTone};
    while (!in.atEnd()) {
        state.rules().pickBand(in.next() % int(BandTable.size()), BandPick::NoQuestionNoClearing);
        const quint8 how = in.next();
        const bool test = how & 0x10;
        if (test && state.view() == ChannelView::Normal) state.showTestChannels();
        if (!test && state.view() == ChannelView::Test) state.showNormalChannels();
        const int row = 1 + (how & 0x0F);
        state.pickRow(row);

        // Per box, two bits: keep what the pick loaded, type, pick from the tone list, empty it.
        const quint8 modes = in.next();
        for (std::size_t i = 0; i < std::size(boxes); ++i) {
            const EditorBox box = boxes[i];
            switch ((modes >> (2 * i)) & 3) {
            case 0:
                break;
            case 2:
                if (!isFrequencyBox(box)) {
                    state.pickEditorItem(box, ToneList().at(in.next() % ToneList().size()));
                    break;
                }
                [[fallthrough]];
            case 1: {
                QString typed;
                const int length = in.next() % (limitOf(box) + 1);
                typed.reserve(length);
                for (int k = 0; k < length; ++k)
                    typed += Keys[in.next() % Keys.size()];
                state.setEditorText(box, typed);
                break;
            }
            case 3:
                state.setEditorText(box, QString());
                break;
            }
        }
        state.setEditorBusyLock(how & 0x20);
        state.setEditorShift(how & 0x40);

        const QString rxTyped = state.editor().rxFreq, txTyped = state.editor().txFreq;
        state.pressOk();

        const ChannelRecord& rec = state.config().record(state.recordOfRow(row));
        const auto problem = [&](const QString& what) {
            return QStringLiteral("receive %1, transmit %2 in %3: %4")
                .arg(shown(rxTyped), shown(txTyped),
                     QLatin1String(BandTable[std::size_t(state.rules().currentBandPosition())].label), what);
        };
        if (QString p = widthProblem(state.config()); !p.isEmpty()) return problem(p);
        const QString rx = rec.rxFreq(), tx = rec.txFreq();
        // An empty receive text stores the point alone; a transmit frequency is either cleared
        // or has the value 0 (none) or keeps its point in the fourth place.
        if (trimmedText(rxTyped).isEmpty() ? rx != QStringLiteral(".        ") : rx[3] != QChar('.'))
            return problem(QStringLiteral("rxFreq stored as %1").arg(shown(rx)));
        if (!trimmedText(tx).isEmpty() && textValue(tx) != 0 && tx[3] != QChar('.'))
            return problem(QStringLiteral("txFreq stored as %1").arg(shown(tx)));
    }
    return {};
}

} // namespace mv627::fuzz
