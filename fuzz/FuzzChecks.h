#pragma once
// What the fuzz targets hold the tool to, one function per target. Each takes one input and
// returns what went wrong, or the empty text. The fuzzers abort on an answer that is not
// empty; the corpus test replays every kept input through the same functions in the ordinary
// and the sanitizer builds, so a bug found once stays found.

#include <QByteArray>
#include <QString>

namespace mv627::fuzz {

// The bytes as a transceiver file, opened over the window's start state.
QString checkTransceiverFile(const QByteArray& data);

// The bytes as a CSV channel plan imported over a base (the first byte picks one with scanning
// set up or a new configuration): refused with nothing changed, or taken with the write's
// verdict reported, short messages, and an export that imports to the same blocks.
QString checkChannelCsv(const QByteArray& data);

// The bytes as the blocks a read receives, applied to the window's start state (missing bytes
// read as 0xFF, an erased radio).
QString checkRadioReadout(const QByteArray& data);

// The bytes as a series of channel-editor sessions: a band, a row, what is typed or picked
// into the four boxes, the two check boxes, then OK.
QString checkChannelEditor(const QByteArray& data);

// The bytes as the test mode's course with a radio: which of its replies the tool gets, or what
// it gets in their place, and the technician's keys (arrows and Enter).
QString checkTestReplies(const QByteArray& data);

// The bytes as the port setting file the tool starts with.
QString checkPortSettingFile(const QByteArray& data);

// The bytes as the test-mode credentials file.
QString checkTestCredentials(const QByteArray& data);

} // namespace mv627::fuzz
