#pragma once
// The channel editor's rules as plain functions: the key filter of its four boxes, the band
// check, the raster and tone corrections of OK, and the texts OK stores and shows. Checks that
// warn are kept apart from corrections that change a text, so each can be tested alone.

#include "RadioConfig.h"
#include "Tables.h"

#include <QString>
#include <optional>

namespace mv627 {

// The editor's four boxes.
enum class EditorBox { RxFreq, RxTone, TxFreq, TxTone };

// What the editor's boxes and check boxes hold; the start texts stay until a row is picked.
struct EditorContents {
    QString rxFreq = QStringLiteral("400.00000");
    QString rxTone = ToneOff;
    QString txFreq = QStringLiteral("400.00000");
    QString txTone = ToneOff;
    bool busyLock = false;
    bool shift = false;

    QString& text(EditorBox box);
    const QString& text(EditorBox box) const;
    bool operator==(const EditorContents&) const = default;
};

inline constexpr int FrequencyLimit = 9;
inline constexpr int ToneLimit = 5;
constexpr int limitOf(EditorBox box) {
    return box == EditorBox::RxFreq || box == EditorBox::TxFreq ? FrequencyLimit : ToneLimit;
}
constexpr bool isFrequencyBox(EditorBox box) {
    return limitOf(box) == FrequencyLimit;
}

namespace EditorTexts {
inline const QString RxOutOfBand = QStringLiteral(QT_TRANSLATE_NOOP(
    "mv627::Message", "Please pay attention to the RFreg value,it's not in the radio band!"));
inline const QString TxOutOfBand = QStringLiteral(QT_TRANSLATE_NOOP(
    "mv627::Message", "Please pay attention to the TFreg value,it's not in the radio band!"));
inline const QString RxNull =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "Please pay attention to the RFreg value,it's NULL!"));
inline const QString LowReplacement = QStringLiteral("136.00000");
inline const QString HighReplacement = QStringLiteral("512.00000");
// A paste into a tone box that names none of its list's tones.
inline const QString ToneNotInList = QStringLiteral(QT_TRANSLATE_NOOP(
    "mv627::Message", "\"%1\" is not one of the tones in the list.\nThe box keeps \"%2\"."));
} // namespace EditorTexts

inline constexpr int Backspace = 8;

// KeyIn when its character, in upper case, occurs in ListString in upper case (with backspace
// added when EditBasp is true); otherwise 0, and the key is dropped.
int TestText(int KeyIn, const QString& ListString, bool EditBasp);

// The characters a box accepts next: none once it is full and nothing is selected to be replaced.
QString allowedKeys(const QString& boxText, int limit, bool hasSelection);

// The key filter of one box: KeyIn when it passes, else 0. Backspace always passes.
int filterEditorKey(int KeyIn, const QString& boxText, int limit, bool hasSelection);

// What a paste into a tone box takes: the tone of the list that the pasted text names (blanks
// around it, letter case, a decimal comma and a CTCSS value's trailing zeros aside: "d023n",
// "88,5", "67"), or nothing, and the box keeps its text. Typing by hand stays free; a paste is
// whole, so the key filter would silently keep only its digits ("D023N" would become 23).
std::optional<QString> pastedToneText(const QString& pasted);

// The text a box keeps after a pick from its list.
QString withoutTrailingBlanks(const QString& text);

// Band check of one frequency text: the warnings it gives (0 or 1 in practice) and the text it
// leaves, with frequencies far outside the product's range replaced by its limits.
struct BandCheck {
    QString text;
    int warnings = 0;
};
BandCheck checkInBand(const QString& text, double lower, double upper);

// Which raster wins when a frequency lies exactly between the nearest points of both.
enum class RasterTie { FiveKHz, SixPointTwoFiveKHz };
// A frequency moved to the nearer of the 6.25 kHz and 5 kHz rasters; a text already on either
// raster comes back unchanged.
QString rasterCorrected(const QString& text, RasterTie tie);

// A typed CTCSS value pulled into 67..251 Hz; "OFF", DCS codes and empty texts are left alone.
QString toneCorrected(const QString& text);

// What OK stores from a frequency box: three integer characters, ".", the decimals.
QString storedFrequencyText(const QString& boxText);
// What OK stores from a tone box: a decimal comma becomes a point.
QString storedToneText(const QString& boxText);

// What picking a record's row loads into the boxes and check boxes. A busy lock or shift text
// that is neither on nor off leaves the check box as it stood in previous.
EditorContents pickedContents(const ChannelRecord& record, const EditorContents& previous);

// The tone cell OK writes for a stored tone.
QString okToneCell(const QString& storedTone);

} // namespace mv627
