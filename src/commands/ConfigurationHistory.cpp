/*
 * Keeps the undo history as packed differences instead of whole snapshots. Delta::between walks
 * every setting, scan flag, record, list row, editor part and selection field, and writes the
 * target side's value of each one that differs into one QString. swapWith reads that text back,
 * puts each value into a live snapshot and writes the value it replaced into a new text, so
 * applying a delta twice returns to where it started. record, undo and redo keep one current_
 * snapshot and move it along the steps by swapping each step's gap and change deltas; bytes_
 * follows the steps' sizes and the oldest steps go past MaxSteps or MaxBytes. Equal packed deltas
 * share storage through pool_, which is pruned as it grows.
 */
#include "ConfigurationHistory.h"

#include <iterator>

namespace mv627 {

namespace {

// Member pointers let between and swapWith treat settings by index: a TextPart with index i names
// TextSettings[i]. The order of this table is therefore what the packed indices mean.
constexpr QString RadioConfig::*TextSettings[] = {
    &RadioConfig::modelType,    &RadioConfig::radioBand,       &RadioConfig::wideNarrow,
    &RadioConfig::squelchLevel, &RadioConfig::timeOutTimer,    &RadioConfig::monitorKey,
    &RadioConfig::scanMethod,   &RadioConfig::priorityChannel, &RadioConfig::delayTime,
    &RadioConfig::lookBack,     &RadioConfig::revertChannel};
// FlagPart indices past FlagCount address scanList: FlagPart 7 is scanList[2].
constexpr int RadioConfig::*FlagSettings[] = {&RadioConfig::batterySave, &RadioConfig::beep,
                                              &RadioConfig::channelScan, &RadioConfig::priorityScan,
                                              &RadioConfig::fixFlag};
constexpr int TextCount = int(std::size(TextSettings)), FlagCount = int(std::size(FlagSettings));

// RadioConfig's members in their order: a setting added there without a place in the tables
// above would be lost by Undo, so it stops the build here.
struct RadioConfigLayout {
    QString modelType, radioBand, wideNarrow, squelchLevel;
    int batterySave;
    QString timeOutTimer;
    int beep;
    QString monitorKey;
    int channelScan;
    QString scanMethod;
    int priorityScan;
    QString priorityChannel, delayTime, lookBack, revertChannel;
    std::array<int, ScanFlagCount> scanList;
    int fixFlag;
    std::array<ChannelRecord, RecordCount> channels;
};
// If RadioConfig's members change, its size stops matching this copy and the build fails until the
// copy and the tables are brought in line.
static_assert(sizeof(RadioConfigLayout) == sizeof(RadioConfig) && TextCount == 11 && FlagCount == 5);

// The record fields a RecordPart packs, one length-prefixed text each; Reader reads them back in
// this same order.
constexpr Field RecordFields[] = {Field::Label,  Field::RxFreq,   Field::RxTone, Field::TxFreq,
                                  Field::TxTone, Field::BusyLock, Field::Shift};

// What a delta holds, each part as its kind, its index and its value.
enum Part : char16_t {
    TextPart = 'T',   // a setting's text, by TextSettings index
    FlagPart = 'F',   // a setting's flag, by FlagSettings index, then the scan flags
    RecordPart = 'C', // record index + 1
    RowPart = 'R',    // row index + 1
    EditorTextPart = 'E',
    EditorFlagsPart = 'e', // busy lock and shift
    RulesPart = 'r',
    ViewPart = 'V',
    EditorOpenPart = 'O',
    SelectedRowPart = 'S',
    SelectedRowsPart = 'L',
};

// The packed form: an int as two characters, a text as its length and its characters.
class Writer {
public:
    explicit Writer(QString& out) : out_(out) {}
    // Low 16 bits first, then high 16 bits, each as one QChar. For example, -1 becomes two 0xFFFF
    // units, and take() joins them back into the same 32 bits.
    void put(int v) {
        out_ += QChar(char16_t(quint32(v) & 0xFFFF));
        out_ += QChar(char16_t(quint32(v) >> 16));
    }
    void put(bool v) { put(int(v)); }
    void put(ChannelView v) { put(int(v)); }
    // A length prefix rather than a terminator, so a text may hold any character, including the
    // ones used as part kinds.
    void put(const QString& s) {
        put(int(s.size()));
        out_ += s;
    }
    void put(const ChannelRecord& r) {
        for (Field f : RecordFields)
            put(r.get(f));
    }
    void put(const ListRow& row) {
        for (const QString& cell : row)
            put(cell);
    }
    void put(const RulesState& r) {
        put(r.currentBandPosition);
        put(r.revertListHasPriority);
    }
    void put(const QList<int>& list) {
        put(int(list.size()));
        for (int v : list)
            put(v);
    }
    void part(Part kind, int index) {
        out_ += QChar(kind);
        put(index);
    }

private:
    QString& out_;
};

class Reader {
public:
    explicit Reader(const QString& in) : in_(in) {}
    bool atEnd() const { return pos_ >= in_.size(); }
    char16_t kind() { return in_[pos_++].unicode(); }
    void take(int& v) {
        // Reads two units with no bounds check. The text must therefore come from Writer, which
        // always writes each index and value whole.
        v = int(quint32(in_[pos_].unicode()) | quint32(in_[pos_ + 1].unicode()) << 16);
        pos_ += 2;
    }
    void take(bool& v) {
        int i = 0;
        take(i);
        v = i != 0;
    }
    void take(ChannelView& v) {
        int i = 0;
        take(i);
        v = ChannelView(i);
    }
    void take(QString& s) {
        int n = 0;
        take(n);
        s = in_.mid(pos_, n);
        pos_ += n;
    }
    void take(ChannelRecord& r) {
        for (Field f : RecordFields) {
            QString text;
            take(text);
            r.store(f, text);
        }
    }
    void take(ListRow& row) {
        for (QString& cell : row)
            take(cell);
    }
    void take(RulesState& r) {
        take(r.currentBandPosition);
        take(r.revertListHasPriority);
    }
    void take(QList<int>& list) {
        int n = 0;
        take(n);
        // Sized first from the stored count, then each element is read in place.
        list.resize(n);
        for (int& v : list)
            take(v);
    }

private:
    const QString& in_;
    qsizetype pos_ = 0;
};

template <typename Value>
void putIfDiffers(Writer& w, Part kind, int index, const Value& from, const Value& to) {
    // Equal values write nothing, so two equal snapshots give an empty delta.
    if (from == to) return;
    w.part(kind, index);
    w.put(to);
}

// Hands the value in the packed text to live, and live's value to the reverse text.
template <typename Value> void swapPart(Reader& r, Writer& reverse, Part kind, int index, Value& live) {
    Value stored{};
    r.take(stored);
    reverse.part(kind, index);
    reverse.put(live);
    live = std::move(stored);
}

// A string's heap block: its header and its characters.
std::size_t heapBytes(const QString& s) {
    // A string with no heap block (null, or over static data) counts zero. Otherwise the count is
    // 16 bytes of header plus the capacity and terminator: capacity 10 gives 16 + 11 * 2 = 38
    // bytes.
    return s.data_ptr().isMutable() ? 16 + std::size_t(s.capacity() + 1) * sizeof(QChar) : 0;
}

} // namespace

// Stores to's values where the two differ, so swapping the result into a snapshot equal to from
// turns it into to.
ConfigurationHistory::Delta ConfigurationHistory::Delta::between(const ConfigurationSnapshot& from,
                                                                 const ConfigurationSnapshot& to) {
    Delta d;
    Writer w(d.packed);
    for (int i = 0; i < TextCount; ++i)
        putIfDiffers(w, TextPart, i, from.config.*TextSettings[i], to.config.*TextSettings[i]);
    for (int i = 0; i < FlagCount; ++i)
        putIfDiffers(w, FlagPart, i, from.config.*FlagSettings[i], to.config.*FlagSettings[i]);
    for (int i = 0; i < ScanFlagCount; ++i)
        putIfDiffers(w, FlagPart, FlagCount + i, from.config.scanList[std::size_t(i)],
                     to.config.scanList[std::size_t(i)]);
    for (int i = 0; i < RecordCount; ++i)
        putIfDiffers(w, RecordPart, i, from.config.channels[std::size_t(i)],
                     to.config.channels[std::size_t(i)]);
    for (int i = 0; i < ChannelCount; ++i)
        putIfDiffers(w, RowPart, i, from.rows[std::size_t(i)], to.rows[std::size_t(i)]);
    // The four editor boxes, indexed as EditorBox(0) to EditorBox(3).
    for (int i = 0; i < 4; ++i)
        putIfDiffers(w, EditorTextPart, i, from.editor.text(EditorBox(i)), to.editor.text(EditorBox(i)));
    // Busy lock is bit 0 and shift is bit 1, sent as one int part: busy lock on and shift off
    // gives 1.
    putIfDiffers(w, EditorFlagsPart, 0, int(from.editor.busyLock) | int(from.editor.shift) << 1,
                 int(to.editor.busyLock) | int(to.editor.shift) << 1);
    putIfDiffers(w, RulesPart, 0, from.rules, to.rules);
    putIfDiffers(w, ViewPart, 0, from.view, to.view);
    putIfDiffers(w, EditorOpenPart, 0, from.editorOpen, to.editorOpen);
    putIfDiffers(w, SelectedRowPart, 0, from.selectedRow, to.selectedRow);
    putIfDiffers(w, SelectedRowsPart, 0, from.selectedRows, to.selectedRows);
    // Drops spare capacity, so heapBytes counts only the delta's own characters.
    d.packed.squeeze();
    return d;
}

void ConfigurationHistory::Delta::swapWith(ConfigurationSnapshot& s) {
    QString reverse;
    // The reverse text holds the same parts with the other side's values, so its size is close to
    // packed's.
    reverse.reserve(packed.size());
    Writer w(reverse);
    Reader r(packed);
    while (!r.atEnd()) {
        const Part kind = Part(r.kind());
        int i = 0;
        r.take(i);
        const auto at = std::size_t(i);
        switch (kind) {
        case TextPart:
            swapPart(r, w, kind, i, s.config.*TextSettings[at]);
            break;
        case FlagPart:
            swapPart(r, w, kind, i,
                     i < FlagCount ? s.config.*FlagSettings[at] : s.config.scanList[at - FlagCount]);
            break;
        case RecordPart:
            swapPart(r, w, kind, i, s.config.channels[at]);
            break;
        case RowPart:
            swapPart(r, w, kind, i, s.rows[at]);
            break;
        case EditorTextPart:
            swapPart(r, w, kind, i, s.editor.text(EditorBox(i)));
            break;
        case EditorFlagsPart: {
            // Joined into the same two-bit int so swapPart can swap both flags as one value; the
            // result is then split back into the two flags.
            int flags = int(s.editor.busyLock) | int(s.editor.shift) << 1;
            swapPart(r, w, kind, i, flags);
            s.editor.busyLock = flags & 1;
            s.editor.shift = flags & 2;
            break;
        }
        case RulesPart:
            swapPart(r, w, kind, i, s.rules);
            break;
        case ViewPart:
            swapPart(r, w, kind, i, s.view);
            break;
        case EditorOpenPart:
            swapPart(r, w, kind, i, s.editorOpen);
            break;
        case SelectedRowPart:
            swapPart(r, w, kind, i, s.selectedRow);
            break;
        case SelectedRowsPart:
            swapPart(r, w, kind, i, s.selectedRows);
            break;
        }
    }
    // From here on, packed turns the snapshot back to what it was before this call.
    packed = std::move(reverse);
}

std::size_t ConfigurationHistory::bytesOf(const Step& step) const {
    // Shared storage is counted in every step that holds it: the bound errs on the small side.
    return sizeof(Step) + heapBytes(step.name) + heapBytes(step.gap.packed) + heapBytes(step.change.packed);
}

QString ConfigurationHistory::pooled(const QString& packed) {
    // Empty deltas are never pooled. The null string returned counts zero in heapBytes.
    if (packed.isEmpty()) return {};
    const auto found = pool_.constFind(packed);
    // The returned copy shares the pooled string's storage through Qt's implicit sharing, so equal
    // deltas are stored once.
    if (found != pool_.constEnd()) return *found;
    pool_.insert(packed);
    return packed;
}

void ConfigurationHistory::forgetUnused() {
    if (pool_.size() < poolCheckAt_) return;
    // Once every step has dropped its copy, the pool's string is the only holder left, which is
    // what isDetached reports.
    pool_.removeIf([](const QString& s) { return s.isDetached(); }); // held by no step any more
    // The next check waits until the pool has doubled, and never comes before 64 strings. With 100
    // strings kept, the next check is at 200, so pruning cost grows with the pool.
    poolCheckAt_ = std::max<qsizetype>(64, 2 * pool_.size());
}

void ConfigurationHistory::record(const QString& name, const ConfigurationSnapshot& before,
                                  ConfigurationSnapshot after) {
    // The new step starts from where the last step done ended.
    if (atStepStart_ && done_ > 0) apply(steps_[done_], &Step::gap);
    atStepStart_ = false;
    // Undone steps are removed along with their byte counts; they can no longer be redone.
    while (steps_.size() > done_) {
        bytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
    // change holds before's values, the direction Undo needs first. Swapping it into after gives
    // before, and leaves after's values in the delta for Redo.
    Step step{name, {}, {pooled(Delta::between(after, before).packed)}, 0};
    // Nothing goes back past the first step's start, so it needs no gap.
    if (done_ > 0) step.gap.packed = pooled(Delta::between(before, current_).packed);
    step.bytes = bytesOf(step);
    bytes_ += step.bytes;
    steps_.push_back(std::move(step));
    done_ = steps_.size();
    current_ = std::move(after);
    // Always keeps at least one step, even if that step alone exceeds MaxBytes. Each drop raises
    // dropped_, so position() values stay comparable.
    while (steps_.size() > 1 && (steps_.size() > MaxSteps || bytes_ > MaxBytes)) {
        bytes_ -= steps_.front().bytes;
        steps_.pop_front();
        --done_;
        ++dropped_;
        Step& first = steps_.front();
        // Undo can no longer go back past the new first step's start, so its gap is cleared and
        // its size counted again.
        first.gap = {};
        bytes_ -= first.bytes;
        first.bytes = bytesOf(first);
        bytes_ += first.bytes;
    }
    forgetUnused();
}

QString ConfigurationHistory::undoName() const {
    return canUndo() ? steps_[done_ - 1].name : QString();
}

QString ConfigurationHistory::redoName() const {
    return canRedo() ? steps_[done_].name : QString();
}

void ConfigurationHistory::apply(Step& step, Delta Step::*delta) {
    (step.*delta).swapWith(current_);
    bytes_ -= step.bytes;
    step.bytes = bytesOf(step);
    bytes_ += step.bytes;
}

const ConfigurationSnapshot* ConfigurationHistory::undo() {
    if (!canUndo()) return nullptr;
    // At a step's start, the gap first brings current_ to the end of the step being undone; then
    // that step's change is swapped. With two steps recorded, one undo takes done_ from 2 to 1 and
    // leaves atStepStart_ true.
    if (atStepStart_) apply(steps_[done_], &Step::gap);
    apply(steps_[--done_], &Step::change);
    atStepStart_ = true;
    return &current_;
}

const ConfigurationSnapshot* ConfigurationHistory::redo() {
    if (!canRedo()) return nullptr;
    // Right after an undo, current_ already sits at steps_[done_]'s start, so the gap is skipped.
    // A redo then swaps step 1's change back and takes done_ to 2.
    if (!atStepStart_) apply(steps_[done_], &Step::gap);
    apply(steps_[done_++], &Step::change);
    atStepStart_ = false;
    return &current_;
}

} // namespace mv627
