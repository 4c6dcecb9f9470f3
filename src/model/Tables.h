#pragma once
// The value tables of the tool: bands, tones and the picker lists. Every other table in the
// program derives from these.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace mv627 {

struct Band {
    const char* label;
    int lower;   // MHz
    int upper;   // MHz
    quint8 code; // how the radio names the band
};

inline constexpr std::array<Band, 10> BandTable{{
    {"136-150MHz", 136, 150, 0xF1},
    {"150-174MHz", 150, 174, 0xF0},
    {"370-390MHz", 370, 390, 0xF2},
    {"400-420MHz", 400, 420, 0xF8},
    {"406-430MHz", 406, 430, 0xF7},
    {"430-450MHz", 430, 450, 0xF3},
    {"450-470MHz", 450, 470, 0xF4},
    {"460-480MHz", 460, 480, 0xF9},
    {"470-490MHz", 470, 490, 0xF5},
    {"490-512MHz", 490, 512, 0xF6},
}};

inline constexpr int StartBandPosition = 3; // "400-420MHz"
inline constexpr double ProductLowerMHz = 136.0;
inline constexpr double ProductUpperMHz = 512.0;

// Position of the band whose label equals text exactly, or -1.
int bandPosition(const QString& label);
// Position of the band with this radio code, or -1.
int bandPositionOfCode(quint8 code);
QStringList bandLabels();

// The 204 tone texts: "OFF", 39 CTCSS tones, 82 DCS codes normal, the same 82 inverted.
const QStringList& ToneList();
inline const QString ToneOff = QStringLiteral("OFF"); // the first of them: no squelch tone
inline constexpr QChar DcsNormal{'N'};
inline constexpr QChar DcsInverted{'I'};
// "D023N": a DCS code, its three digits given as they read (23 for 023), and its polarity.
QString dcsToneText(int digits, QChar polarity);
// The number of a four-digit DCS code such as "D1023N" (trailing blanks allowed), 1000 to 1599:
// a radio's memory can hold these although no picker offers them. nullopt for any other text.
std::optional<int> fourDigitDcsCode(const QString& text);
inline constexpr std::array<int, 82> DcsCodes{
    023,  025,  026,  031,  032,  043,  047,  051,  054,  065,  071,  072,  073,  074,  0114, 0115, 0116,
    0125, 0131, 0132, 0134, 0143, 0152, 0155, 0156, 0162, 0165, 0172, 0174, 0205, 0223, 0226, 0243, 0244,
    0245, 0251, 0261, 0263, 0271, 0306, 0311, 0315, 0331, 0343, 0346, 0351, 0364, 0365, 0371, 0411, 0412,
    0413, 0423, 0431, 0432, 0445, 0464, 0465, 0466, 0503, 0506, 0516, 0532, 0546, 0565, 0606, 0612, 0624,
    0627, 0631, 0632, 0654, 0662, 0664, 0703, 0712, 0723, 0731, 0732, 0734, 0743, 0754};

// Picker lists, in display order, and the texts the rules and the radio's codes name.
namespace Options {
const QStringList& modelType();
inline const QString ModelName = QStringLiteral("MV-627");

const QStringList& wideNarrow();
inline const QString Wide = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Option", "Wide"));
inline const QString Narrow = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Option", "Narrow"));

const QStringList& squelchLevel();
const QStringList& timeOutTimer();

const QStringList& monitorKey();
inline const QString MonitorMomentary =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Option", "Monitor momentary"));
inline const QString MonitorLock = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Option", "Monitor Lock"));
inline const QString SquelchOff = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Option", "SQ off"));
inline const QString MonitorOff = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Option", "off"));

const QStringList& scanMethod();
inline const QString CarrierOperatedScan =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Option", "Carrier Operated Scaning")); // so spelled in files
inline const QString TimeOperatedScan =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Option", "Time Operated Scanning"));

const QStringList& delayTime();
const QStringList& lookBack();
const QStringList& revertChannel(); // without its "Priority" entry, offered while priority scan is on
inline const QString PriorityRevert = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Option", "Priority"));
inline const QString PriorityOff = QStringLiteral("OFF"); // no priority channel
} // namespace Options

// What a channel's busy lock and shift hold.
inline const QString FlagYes = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Option", "Yes"));
inline const QString FlagNo = QStringLiteral("No "); // with its blank: the field is three wide
// How the list and the report name a flag that is off.
inline constexpr const char* FlagNoShown = QT_TRANSLATE_NOOP("mv627::Option", "No");

// "CH01".."CH16"
QString channelName(int channel);

} // namespace mv627
