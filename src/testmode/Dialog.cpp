/*
 * Drives the radio's test mode over the serial link through a fixed-size dialog positioned in
 * twips. load() runs the clone handshake and a set of block reads, then ticks Check1. Each tick of
 * a check box starts its step: the frequency step for Check1, and RF power, battery or SQL for
 * Check2 to Check4. Enter saves the current step and ticks the next one; arrow keys step
 * TestModeFlags::tuneValue and send up or down commands to the ticked step. TestReply holds only
 * the last read. A failure leaves TestModeFlags::TestModeCloseRequest set, which activate()
 * consumes to close the dialog.
 */
#include "Dialog.h"

#include "FormActivate.h"
#include "TestModeFlags.h"
#include "link/CloneProtocol.h"
#include "link/Clock.h"
#include "link/SerialLink.h"
#include "model/Prompts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

namespace mv627 {

// The pause before each of a test command's four bytes (0: at once), and after the last one.
struct TestCommandTiming {
    // A zero entry sends that byte with no pause; after is always waited before the reply is read.
    std::array<quint32, 4> before;
    quint32 after;
};

namespace {

// Integer division at 15 twips per pixel: 5910 twips gives 394 px and 255 gives 17.
constexpr int px(int twips) {
    return twips / 15;
}

constexpr quint8 Ack = CloneProtocol::Ack;
constexpr char TestReplyByte = 't';
constexpr char FrequencyLetter = 'f';
// The action is the third byte of every test command.
constexpr char Start = '1', Up = '2', Down = '3', Save = '4';

// Read on opening: the radio takes test commands only after them.
constexpr quint16 OpeningBlocks[] = {0x0200, 0x0208, 0x0210, 0x0218, 0x0220, 0x0228, 0x0230, 0x0238,
                                     0x0240, 0x0248, 0x0250, 0x0258, 0x03E0, 0x03E8, 0x03F0, 0x03F8};

// RF power, battery and SQL; the radio wants each command paced its own way.
struct TuneStep {
    char letter;
    // Used only to decode the start reply in tuneStep.
    int offset; // the radio adds it to each 4-bit half of the value in a start reply
    // The start command is sent with firstTry and resent once with retry if the reply does not
    // begin with 't'.
    TestCommandTiming firstTry, retry;
    // Waited after the start exchange and before the reply is judged; only the battery step has
    // one.
    quint32 extraPause;
    TestCommandTiming up, down, save;
    const char* prompt;
    const char* next;
};

// Indexed by step - 1.
const TuneStep TuneSteps[3] = {
    {.letter = 'a',
     .offset = 0x20,
     .firstTry = {{200, 200, 200, 200}, 200},
     .retry = {{200, 200, 200, 200}, 200},
     .extraPause = 0,
     .up = {{20, 10, 10, 10}, 100},
     .down = {{20, 10, 10, 30}, 80},
     .save = {{50, 10, 10, 30}, 100},
     .prompt = "Test RF Power(Press -> to increase,Press -> to decrease)",
     .next = "Press Enter to test battery"},
    {.letter = 'b',
     .offset = 0x30,
     .firstTry = {{100, 100, 100, 100}, 200},
     .retry = {{200, 200, 200, 200}, 200},
     .extraPause = 200,
     .up = {{50, 10, 10, 10}, 100},
     .down = {{50, 10, 10, 10}, 100},
     .save = {{50, 50, 50, 50}, 50},
     .prompt = "Test battery(Press -> to increase,Press -> to decrease)",
     .next = "Press Enter to test SQL"},
    {.letter = 'c',
     .offset = 0x50,
     .firstTry = {{0, 20, 20, 20}, 1000},
     .retry = {{0, 20, 20, 20}, 100},
     .extraPause = 0,
     .up = {{50, 10, 10, 10}, 100},
     .down = {{50, 10, 10, 10}, 100},
     .save = {{10, 50, 50, 50}, 50},
     .prompt = "Test SQL(Press -> to increase,Press -> to decrease)",
     .next = "Press Enter to save data. "},
};

// Timing for the second frequency start, whose reply decides the step.
const TestCommandTiming FrequencyStart = {{100, 100, 100, 100}, 100};

// The bar graph, in a 34 x 34 grid over the client area.
constexpr int GraphUnits = 34;
const QColor GraphColour(4, 0, 0);
// The coarse bar is 31 units wide and filled by value / 8 (0..31). The fine bar is 7 wide and
// filled by value % 8 (0..7).
const QPointF CoarseTopLeft(1, 24), CoarseEnd(32, 26);
const QPointF FineTopLeft(13, 28), FineEnd(20, 30);

const QString FailureText = QStringLiteral("Error!Check connection，Exit please!");
const QString FailureTitle = QStringLiteral("System message");
const QChar LineBreak(0x0D);

QString prompt(const char* first, const char* second) {
    return QString::fromLatin1(first) + LineBreak + QString::fromLatin1(second);
}

} // namespace

// Qt breaks a line at QChar::LineSeparator, so each CR becomes one before drawing, and words wrap
// inside the contents rect.
void PromptLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    QString shown = text();
    shown.replace(LineBreak, QChar::LineSeparator);
    painter.drawText(contentsRect(), int(alignment()) | Qt::TextWordWrap, shown);
}

Dialog::Dialog(SerialLink& link, Prompts& prompts, QWidget* parent)
    : QDialog(parent), link_(link), prompts_(prompts) {
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(QStringLiteral("Test mode"));
    // CustomizeWindowHint drops the default title buttons, leaving the title bar, system menu and
    // close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // 394 x 308 px at 284, 114.
    setFixedSize(px(5910), px(4620));
    move(px(4260), px(1710));
    // Every key comes to the dialog: no control takes the focus.
    setFocusPolicy(Qt::StrongFocus);

    Frame1 = new QGroupBox(QStringLiteral("Test Option"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(px(120), px(135), px(5655), px(2055));

    struct Place {
        const char* caption;
        int checkX, checkY, textX, textY;
    };
    const Place places[4] = {{"Test Frequncy", 600, 480, 1035, 495},
                             {"Test RF Power", 3360, 480, 3735, 495},
                             {"Test Battery", 600, 1440, 1035, 1485},
                             {"Test SQL", 3360, 1440, 3780, 1440}};
    QLineEdit* texts[4] = {};
    for (int i = 0; i < 4; ++i) {
        const Place& p = places[i];
        auto* box = new QCheckBox(Frame1);
        box->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        box->setGeometry(px(p.checkX), px(p.checkY), px(255), px(255));
        box->setFocusPolicy(Qt::NoFocus);
        // checks_[0] is the frequency step; checks_[1..3] match TuneSteps[0..2].
        checks_[std::size_t(i)] = box;
        // A caption that looks like a label; the dialog keeps every typed character from it.
        auto* text = new QLineEdit(QString::fromLatin1(p.caption), Frame1);
        text->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        text->setGeometry(px(p.textX), px(p.textY), px(1680), px(285));
        text->setFrame(false);
        text->setReadOnly(true);
        text->setFocusPolicy(Qt::NoFocus);
        // Base set to Window makes the read-only edit blend into the frame, like a label.
        QPalette palette = text->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        text->setPalette(palette);
        texts[i] = text;
    }
    Check1 = checks_[0];
    Check2 = checks_[1];
    Check3 = checks_[2];
    Check4 = checks_[3];
    Text1 = texts[0];
    Text2 = texts[1];
    Text3 = texts[2];
    Text4 = texts[3];

    Label8 = new PromptLabel(this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setGeometry(px(810), px(2280), px(4575), px(795));
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const struct {
        QLabel** label;
        const char* name;
        int x, y, w;
    } labels[] = {{&Label1, "Label1", 120, 3000, 450},
                  {&Label2, "Label2", 5400, 3000, 480},
                  {&Label3, "Label3", 2640, 4200, 1800}};
    for (const auto& l : labels) {
        *l.label = new QLabel(this);
        (*l.label)->setObjectName(QLatin1String(l.name));
        (*l.label)->setGeometry(px(l.x), px(l.y), px(l.w), px(255));
    }

    // toggled fires on programmatic setChecked too, so load() and saveCommand() start steps this
    // way. Unticking starts nothing.
    connect(Check1, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked) frequencyStep();
    });
    for (int step = 1; step < 4; ++step) {
        connect(checks_[std::size_t(step)], &QCheckBox::toggled, this, [this, step](bool ticked) {
            if (ticked) tuneStep(step);
        });
    }
    // The FormActivate is parented to the dialog. activate() runs once after the first show and
    // again after returning from another window of the tool.
    new FormActivate(this, [this] { activate(); });
}

Dialog::~Dialog() = default;

// load() runs before exec(). If it fails, the close request is already set when the first show's
// queued activation runs, and the dialog closes at once.
void Dialog::showModal(SerialLink& link, Prompts& prompts, QWidget* parent) {
    Dialog dialog(link, prompts, parent);
    dialog.load();
    dialog.exec();
}

void Dialog::send(quint8 byte) {
    link_.sendByte(byte);
}

// Each read replaces TestReply, so an earlier reply is lost.
void Dialog::read() {
    TestReply = link_.takeInput();
}

bool Dialog::replyIsTest() const {
    return !TestReply.isEmpty() && TestReply.at(0) == TestReplyByte;
}

// For example, RF power up sends 't', 'a', '2', '4' with pauses 20, 10, 10 and 10, then waits 100
// and reads.
void Dialog::sendCommand(char letter, char action, const TestCommandTiming& timing) {
    const char bytes[4] = {'t', letter, action, '4'};
    for (std::size_t i = 0; i < 4; ++i) {
        if (timing.before[i] > 0) delay(timing.before[i]);
        send(quint8(bytes[i]));
    }
    delay(timing.after);
    read();
}

void Dialog::failure() {
    prompts_.message(FailureText, FailureTitle, Prompts::Icon::Warning, Prompts::Buttons::Ok);
}

void Dialog::load() {
    for (QCheckBox* box : {Check2, Check3, Check4})
        box->setEnabled(false);
    // The first load waits the flag's current value; every later load in the same run waits 10.
    delay(TestModeFlags::TestStepDelay);
    TestModeFlags::TestStepDelay = 10;

    // The clone handshake, polled.
    TestReply = CloneProtocol::sendHandshake(link_, 10);
    // An empty reply or one whose first byte is not Ack counts as no radio.
    if (TestReply.isEmpty() || quint8(TestReply.at(0)) != Ack) {
        failure();
        TestModeFlags::TestModeCloseRequest = true;
        return;
    }

    // Block reads sent byte by byte; nothing in the replies is used.
    for (quint16 address : OpeningBlocks) {
        // Each block read sends the read command, then the address high byte and low byte: 0x03E8
        // goes out as 0x03, 0xE8. The length and an Ack follow, with a read after each.
        for (quint8 byte : {CloneProtocol::ReadCommand, quint8(address >> 8), quint8(address & 0xFF)}) {
            send(byte);
            delay(10);
        }
        send(CloneProtocol::BlockLength);
        delay(40);
        read();
        delay(10);
        send(Ack);
        delay(10);
        read();
    }
    // This fires toggled and runs frequencyStep() inside load(), before exec().
    Check1->setChecked(true);
}

void Dialog::activate() {
    // Without a close request, activation does nothing. Resetting the flag keeps a later dialog
    // from closing on it.
    if (!TestModeFlags::TestModeCloseRequest) return;
    TestModeFlags::TestModeCloseRequest = false;
    close();
}

void Dialog::frequencyStep() {
    clearDrawing();
    for (QLabel* label : {static_cast<QLabel*>(Label8), Label1, Label2, Label3})
        label->clear();
    // Check4 ends up unticked and disabled; its toggled(false) starts nothing.
    Check4->setEnabled(true);
    Check4->setChecked(false);
    Check4->setEnabled(false);

    // The start goes out twice, the first time with a doubled "t"; only the second reply counts.
    for (char byte : {'t', 't', FrequencyLetter, Start, '4'}) {
        delay(100);
        send(quint8(byte));
    }
    delay(100);
    read();
    sendCommand(FrequencyLetter, Start, FrequencyStart);
    delay(100);
    // The reply's second byte must be 'f'; a shorter reply fails as well.
    if (TestReply.size() < 2 || TestReply.at(1) != FrequencyLetter) {
        failure();
        TestModeFlags::TestModeCloseRequest = true;
        return;
    }
    Label8->setText(prompt("Please adjust VR2 to keep the RF frequency at +/-100Hz!",
                           "Press Enter to test the RF power."));
    // Check2 is enabled so that Enter, through saveCommand(), can tick it.
    Check2->setEnabled(true);
}

void Dialog::tuneStep(int step) {
    const TuneStep& t = TuneSteps[step - 1];
    QCheckBox* own = checks_[std::size_t(step)];
    QCheckBox* previous = checks_[std::size_t(step - 1)];
    // The previous box is unticked so that arrowCommands() and saveCommand() see only this step as
    // ticked.
    own->setEnabled(false);
    previous->setEnabled(true);
    previous->setChecked(false);
    previous->setEnabled(false);

    sendCommand(t.letter, Start, t.firstTry);
    // The retry goes out only when the first reply failed, and the check after it judges whichever
    // reply came last.
    if (!replyIsTest()) sendCommand(t.letter, Start, t.retry);
    if (t.extraPause > 0) delay(t.extraPause);
    // On failure the prompt and the end labels stay as they were, and only the value label is
    // cleared.
    if (!replyIsTest()) {
        failure();
        Label3->clear();
        return;
    }
    Label8->setText(prompt(t.prompt, t.next));
    Label1->setText(QStringLiteral("0"));
    Label2->setText(QStringLiteral("255"));
    // A reply cut short carries no value: the last one stays.
    if (TestReply.size() >= 3) {
        // Each reply byte carries a 4-bit half plus the step's offset. RF power bytes 0x2A and
        // 0x2C give low 10 and high 12, so the value is 12 * 16 + 10 = 202. A byte below the
        // offset gives a negative half.
        const int low = quint8(TestReply.at(1)) - t.offset;
        const int high = quint8(TestReply.at(2)) - t.offset;
        // The value lives in TestModeFlags, so it carries over between steps and dialogs until a
        // start reply replaces it.
        TestModeFlags::tuneValue = qint16(high * 16 + low);
    }
    clearDrawing();
    drawBarGraph();
    showValue();
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    // While keyPreview_ is off, keys are swallowed without any exchange.
    if (keyPreview_) keyDown(event->key());
    // Typed characters never reach a control, and Esc does not close the dialog.
    event->accept();
}

void Dialog::keyDown(int key) {
    // Keys pressed while this exchange waits must not start another one.
    keyPreview_ = false;
    if (key == Qt::Key_Right || key == Qt::Key_Left) {
        // Returning here skips the reset below, so keyPreview_ stays false for the rest of this
        // dialog.
        if (!arrowCommands(key == Qt::Key_Right)) return; // the keys stay dead until the dialog reopens
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        saveCommand();
    }
    keyPreview_ = true;
}

bool Dialog::arrowCommands(bool up) {
    qint16& value = TestModeFlags::tuneValue;
    // At 255 going up, or 0 going down, the value and the graph stay as they are, but the label is
    // still refreshed.
    if (value != (up ? 255 : 0)) {
        value = qint16(value + (up ? 1 : -1));
        clearDrawing();
        drawBarGraph();
    }
    showValue();
    // The command goes out even at the end of the range: the radio holds its own limit.
    for (int step = 1; step < 4; ++step) {
        // Every ticked tune step gets the command; after tuneStep() normally only one is ticked.
        if (!checks_[std::size_t(step)]->isChecked()) continue;
        const TuneStep& t = TuneSteps[step - 1];
        // A failure at any ticked step stops the loop, and later steps get no command.
        sendCommand(t.letter, up ? Up : Down, up ? t.up : t.down);
        if (!replyIsTest()) {
            failure();
            Label3->clear();
            return false;
        }
    }
    return true;
}

void Dialog::saveCommand() {
    // Enter in the frequency step ticks Check2, which starts tuneStep(1); that step's reply is not
    // checked here.
    if (Check1->isChecked()) {
        Check2->setChecked(true);
    } else if (Check2->isChecked()) {
        // Save replies are read but never judged; the next box is ticked regardless.
        sendCommand(TuneSteps[0].letter, Save, TuneSteps[0].save);
        Check3->setEnabled(true);
        Check3->setChecked(true);
    } else if (Check3->isChecked()) {
        sendCommand(TuneSteps[1].letter, Save, TuneSteps[1].save);
        Check4->setEnabled(true);
        Check4->setChecked(true);
    } else if (Check4->isChecked()) {
        sendCommand(TuneSteps[2].letter, Save, TuneSteps[2].save);
        // After the SQL save Check1 is only enabled, not ticked, and Check4 stays ticked, so
        // another Enter saves SQL again.
        Check1->setEnabled(true);
    }
}

void Dialog::showValue() {
    Label3->setText(QStringLiteral("Data:") + QString::number(TestModeFlags::tuneValue));
}

void Dialog::clearDrawing() {
    // paintEvent draws nothing while drawn_ is empty.
    drawn_.reset();
    update();
}

void Dialog::drawBarGraph() {
    // The graph keeps this snapshot; later changes to tuneValue show only after the next
    // drawBarGraph().
    drawn_ = TestModeFlags::tuneValue;
    update();
}

void Dialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The 34 x 34 window maps the grid onto the whole widget, so the bars scale with the dialog's
    // size.
    painter.setWindow(0, 0, GraphUnits, GraphUnits);
    if (!drawn_) return;
    // A start reply can carry a value out of range; the bars show it pinned to their ends.
    const int value = std::clamp(*drawn_, 0, 255);
    painter.setPen(QPen(GraphColour, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(CoarseTopLeft, CoarseEnd));
    painter.drawRect(QRectF(FineTopLeft, FineEnd));
    // For value 202 the coarse bar fills 25 units (from x 1 to 26) and the fine bar 2 (from x 13
    // to 15).
    painter.fillRect(QRectF(CoarseTopLeft, QPointF(CoarseTopLeft.x() + value / 8, CoarseEnd.y())),
                     GraphColour);
    painter.fillRect(QRectF(FineTopLeft, QPointF(FineTopLeft.x() + value % 8, FineEnd.y())), GraphColour);
}

} // namespace mv627
