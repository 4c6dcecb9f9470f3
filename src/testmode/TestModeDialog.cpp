/*
 * Builds and runs the alignment dialog: four step check boxes with read-only captions in a frame,
 * a prompt label, range and value labels, and a bar graph painted straight on the dialog. A step
 * starts when its box becomes ticked, whether the technician or onEnter ticks it; each start
 * unticks and disables the box before it, and commands_ sends the matching command to the radio.
 * The arrow keys step the session's tune value and send an up or down command for each ticked
 * tuned step, while Enter saves the current test and ticks the next box. A failed exchange shows
 * one message; when opening or the frequency step fails it also leaves a close request, which
 * onActivated acts on.
 */
#include "TestModeDialog.h"

#include "ActivationWatcher.h"
#include "dialogs/Accessibility.h"
#include "dialogs/WindowLook.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "model/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <algorithm>

namespace mv627 {

namespace {

// In twips. The design gives no size for the caption boxes and the value labels.
constexpr int Width = 5910, Height = 4620;
// The design's top-left corner in twips, converted with the window's scale in the constructor and
// then kept on the screen.
constexpr QPoint Position{4260, 1710};
constexpr TwipRect OptionFrame{120, 135, 5655, 2055};
// The step boxes are square; the captions beside them all share one size.
constexpr int StepBoxSize = 255, CaptionWidth = 1680, CaptionHeight = 330;
constexpr TwipRect Prompt{810, 2280, 4575, 795};
constexpr TwipRect RangeStart{120, 3000, 450, 255}, RangeEnd{5400, 3000, 480, 255},
    Value{2640, 4200, 1800, 255};

using Tune = TestCommands::Tune;

// What each tuned test asks of the technician, indexed by TestCommands::Tune.
struct TunePrompt {
    // The prompt's first line, naming the test and its keys; the second line says what Enter does
    // next.
    const char* first;
    const char* second;
};
// One entry for each tuned test. startTuneStep picks one with int(test), so the order here must
// follow the Tune values.
const TunePrompt TunePrompts[3] = {
    {QT_TRANSLATE_NOOP("mv627::TestModeDialog", "Test RF Power(Press -> to increase,Press -> to decrease)"),
     QT_TRANSLATE_NOOP("mv627::TestModeDialog", "Press Enter to test battery")},
    {QT_TRANSLATE_NOOP("mv627::TestModeDialog", "Test battery(Press -> to increase,Press -> to decrease)"),
     QT_TRANSLATE_NOOP("mv627::TestModeDialog", "Press Enter to test SQL")},
    {QT_TRANSLATE_NOOP("mv627::TestModeDialog", "Test SQL(Press -> to increase,Press -> to decrease)"),
     QT_TRANSLATE_NOOP("mv627::TestModeDialog", "Press Enter to save data. ")},
};

// The bar graph, in a 34 x 34 grid over the client area.
constexpr int GraphUnits = 34;
const QColor GraphColour(4, 0, 0);
// The coarse bar is 31 units wide (1 to 32) and the fine bar 7 units (13 to 20), matching the
// largest value/8 and value%8 that a value clamped to 0..255 can give.
const QPointF CoarseTopLeft(1, 24), CoarseEnd(32, 26);
const QPointF FineTopLeft(13, 28), FineEnd(20, 30);

const QString FailureText =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "Error!Check connection，Exit please!"));
// Prompt lines are joined with this lone CR; PromptLabel splits on it to measure the text and
// turns it into a line separator to draw it.
const QChar LineBreak(0x0D);

// Each half is translated on its own, so every line has its own translation entry.
QString prompt(const char* first, const char* second) {
    return TestModeDialog::tr(first) + LineBreak + TestModeDialog::tr(second);
}

// Used both to reserve the label's room in the constructor and as the text shown when the
// frequency step starts.
QString frequencyPrompt() {
    return prompt(
        QT_TRANSLATE_NOOP("mv627::TestModeDialog", "Please adjust VR2 to keep the RF frequency at +/-100Hz!"),
        QT_TRANSLATE_NOOP("mv627::TestModeDialog", "Press Enter to test the RF power."));
}

} // namespace

void PromptLabel::setRoomFor(const QStringList& texts) {
    roomFor_ = texts;
    // updateGeometry makes any layout ask for the new size hint.
    updateGeometry();
}

// The hint is the largest box over every reserved text and the current one: the widest line's
// advance by the number of lines times the line spacing, plus the margin on both sides. Two lines
// of 300 and 250 pixels with a spacing of 16 and no margin give 300 x 32.
QSize PromptLabel::sizeHint() const {
    QSize room(0, 0);
    for (const QString& text : roomFor_ + QStringList{QLabel::text()}) {
        const QStringList lines = text.split(LineBreak);
        int width = 0;
        for (const QString& line : lines)
            width = std::max(width, fontMetrics().horizontalAdvance(line));
        room = room.expandedTo(QSize(width, int(lines.size()) * fontMetrics().lineSpacing()) +
                               QSize(2 * margin(), 2 * margin()));
    }
    return room;
}

// Draws the text itself instead of QLabel's painting, so only the plain text, the foreground
// colour and the alignment are used.
void PromptLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    QString shown = text();
    // QChar::LineSeparator is a break that drawText honours, while the lone CR would not break the
    // line.
    shown.replace(LineBreak, QChar::LineSeparator);
    painter.drawText(contentsRect(), int(alignment()) | Qt::TextWordWrap, shown);
}

TestModeDialog::TestModeDialog(SerialLink& link, TestModeSession& session, Prompts& prompts, QWidget* parent)
    : QDialog(parent), session_(session), prompts_(prompts), commands_(link, session) {
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(tr("Test mode"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(toolIcon());
    // Every key comes to the dialog: no control takes the focus.
    setFocusPolicy(Qt::StrongFocus);
    TwipLayout places;

    testOptionFrame_ = places.place(new QGroupBox(tr("Test Option"), this), OptionFrame);
    testOptionFrame_->setObjectName(QStringLiteral("Frame1"));

    struct Place {
        const char* caption;
        int checkX, checkY, textX, textY;
    };
    // Each entry gives the check box's corner and the caption's corner in twips inside the frame;
    // the order is the step order that stepOf and FrequencyStep depend on.
    const Place steps[StepCount] = {{QT_TR_NOOP("Test Frequncy"), 600, 480, 1035, 495},
                                    {QT_TR_NOOP("Test RF Power"), 3360, 480, 3735, 495},
                                    {QT_TR_NOOP("Test Battery"), 600, 1440, 1035, 1485},
                                    {QT_TR_NOOP("Test SQL"), 3360, 1440, 3780, 1440}};
    for (int i = 0; i < StepCount; ++i) {
        const Place& p = steps[i];
        auto* box =
            places.place(new QCheckBox(testOptionFrame_), {p.checkX, p.checkY, StepBoxSize, StepBoxSize});
        box->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        // Without the focus a box cannot be toggled from the keyboard; it changes only by a click
        // or by the dialog's own code.
        box->setFocusPolicy(Qt::NoFocus);
        box->setAccessibleName(tr(p.caption));
        // box(step) reads this array, so the step index is also the position in the layout.
        stepBoxes_[std::size_t(i)] = box;
        // A caption that looks like a label; the dialog keeps every typed character from it.
        auto* caption = places.place(new QLineEdit(tr(p.caption), testOptionFrame_),
                                     {p.textX, p.textY, CaptionWidth, CaptionHeight});
        caption->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        caption->setFrame(false);
        caption->setReadOnly(true);
        caption->setFocusPolicy(Qt::NoFocus);
        readAsLabel(caption);
        // On the frame's own background, as a label would be.
        QPalette palette = caption->palette();
        // A transparent base shows the group box's background through the read-only edit box.
        palette.setColor(QPalette::Base, Qt::transparent);
        caption->setPalette(palette);
    }

    promptLabel_ = places.place(new PromptLabel(this), Prompt);
    promptLabel_->setObjectName(QStringLiteral("Label8"));
    promptLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Every prompt the label can show is reserved, so the size hint fits the widest of the four
    // steps.
    QStringList stepPrompts{frequencyPrompt()};
    for (const TunePrompt& p : TunePrompts)
        stepPrompts << prompt(p.first, p.second);
    promptLabel_->setRoomFor(stepPrompts);
    const struct {
        QLabel** label;
        const char* name;
        TwipRect place;
    } labels[] = {{&rangeStartLabel_, "Label1", RangeStart},
                  {&rangeEndLabel_, "Label2", RangeEnd},
                  {&valueLabel_, "Label3", Value}};
    // Each entry holds the address of the member to fill, so one loop creates and names the three
    // labels.
    for (const auto& l : labels) {
        *l.label = places.place(new QLabel(this), l.place);
        (*l.label)->setObjectName(QLatin1String(l.name));
    }

    const TwipScale scale = places.applyToWindow(this, Width, Height);
    // The bar graph is drawn on the dialog; this stand-in over it tells its value.
    graphValue_ = new DrawnValue(0, 255, this);
    graphValue_->setObjectName(QStringLiteral("barGraphValue"));
    graphValue_->setAccessibleName(tr("Data"));
    // Spans from the coarse bar's top-left corner to the coarse bar's right end and the fine bar's
    // bottom; in a 394-pixel-wide client area that is x from about 11.6 to 370.8.
    graphValue_->setGeometry(QRectF(QPointF(rect().width() * CoarseTopLeft.x() / GraphUnits,
                                            rect().height() * CoarseTopLeft.y() / GraphUnits),
                                    QPointF(rect().width() * CoarseEnd.x() / GraphUnits,
                                            rect().height() * FineEnd.y() / GraphUnits))
                                 .toAlignedRect());
    // The design's place, pulled back onto a screen too small for it.
    const QRect place(scale.point(Position.x(), Position.y()), frameGeometry().size());
    // Without a screen the design's place is used as it stands.
    move(screen() ? keptOn(place, screen()->availableGeometry()) : place.topLeft());

    // A box acts when it becomes ticked, by the technician or by the dialog.
    connect(box(FrequencyStep), &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked) startFrequencyStep();
    });
    for (Tune test : TestCommands::Tunes) {
        // The test is captured by value, so each box's handler starts its own test.
        connect(box(stepOf(test)), &QCheckBox::toggled, this, [this, test](bool ticked) {
            if (ticked) startTuneStep(test);
        });
    }
    new ActivationWatcher(this, [this] { onActivated(); });
}

TestModeDialog::~TestModeDialog() = default;

// The dialog lives on this stack frame; openRadio runs before exec, so the handshake is done
// before the window appears.
void TestModeDialog::showModal(SerialLink& link, TestModeSession& session, Prompts& prompts,
                               QWidget* parent) {
    TestModeDialog dialog(link, session, prompts, parent);
    {
        // The handshake and the first reads take seconds before the dialog shows; the window
        // behind it takes no commands meanwhile, as during a read.
        QWidget* window = parent ? parent->window() : nullptr;
        // The window behind is disabled and a wait cursor shown only for the length of openRadio.
        if (window) window->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard restores the cursor and re-enables the window when the block ends, on every
        // way out of openRadio, before exec starts.
        const auto restore = qScopeGuard([window] {
            QApplication::restoreOverrideCursor();
            if (window) window->setEnabled(true);
        });
        dialog.openRadio();
    }
    dialog.exec();
}

void TestModeDialog::showFailure() {
    prompts_.message(FailureText, MessageTitle::System, Prompts::Icon::Warning, Prompts::Buttons::Ok);
}

void TestModeDialog::openRadio() {
    // The tuned boxes start disabled, so only the frequency step can run until it enables RF
    // power.
    for (Tune test : TestCommands::Tunes)
        box(stepOf(test))->setEnabled(false);
    // On a failure the dialog is still shown by exec and closes at its first activation through
    // the close request.
    if (!commands_.open()) {
        showFailure();
        session_.requestClose();
        return;
    }
    // The boxes of a fresh dialog are unticked, so this emits toggled and so runs
    // startFrequencyStep.
    box(FrequencyStep)->setChecked(true);
}

void TestModeDialog::onActivated() {
    // close() ends the exec in showModal, so a close request left by a failure takes effect as
    // soon as the dialog becomes active.
    if (session_.takeCloseRequest()) close();
}

void TestModeDialog::startFrequencyStep() {
    clearDrawing();
    for (QLabel* label : {static_cast<QLabel*>(promptLabel_), rangeStartLabel_, rangeEndLabel_, valueLabel_})
        label->clear();
    // The SQL box is ticked when the frequency step restarts after the last save; here it is
    // unticked and left disabled whatever its state before.
    QCheckBox* sql = box(stepOf(Tune::Sql));
    sql->setEnabled(true);
    sql->setChecked(false);
    sql->setEnabled(false);

    // On a failure the RF power box stays disabled and a close request is left for onActivated.
    if (!commands_.startFrequency()) {
        showFailure();
        session_.requestClose();
        return;
    }
    promptLabel_->setText(frequencyPrompt());
    // Enabling RF power lets the technician tick it; Enter ticks it too.
    box(stepOf(Tune::RfPower))->setEnabled(true);
}

void TestModeDialog::startTuneStep(Tune test) {
    QCheckBox* own = box(stepOf(test));
    // stepOf(test) - 1 is the box of the step before: for RF power it is the frequency box (0),
    // for battery it is RF power.
    QCheckBox* previous = box(stepOf(test) - 1);
    // Disabling the box of the running step keeps it from being unticked by a click.
    own->setEnabled(false);
    previous->setEnabled(true);
    previous->setChecked(false);
    previous->setEnabled(false);

    // Unlike the frequency step, a failure here leaves no close request; the dialog stays open on
    // this step.
    if (!commands_.start(test)) {
        // The step stays selected with the previous prompt, its value and drawing untouched.
        showFailure();
        valueLabel_->clear();
        return;
    }
    const TunePrompt& p = TunePrompts[int(test)];
    promptLabel_->setText(prompt(p.first, p.second));
    // The range ends are shown only once a tuned test has started.
    rangeStartLabel_->setText(QStringLiteral("0"));
    rangeEndLabel_->setText(QStringLiteral("255"));
    clearDrawing();
    drawBarGraph();
    showValue();
}

void TestModeDialog::keyPressEvent(QKeyEvent* event) {
    // While keyPreview_ is off, keys are swallowed and do nothing.
    if (keyPreview_) onKey(event->key());
    // Typed characters never reach a control, and Esc does not close the dialog.
    event->accept();
}

void TestModeDialog::onKey(int key) {
    // Keys pressed while this exchange waits must not start another one.
    keyPreview_ = false;
    if (key == Qt::Key_Right || key == Qt::Key_Left) {
        if (!stepTunedTests(key == Qt::Key_Right)) return; // the keys stay dead until the dialog reopens
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Any other key is ignored, apart from what keyPressEvent does with it.
        onEnter();
    }
    keyPreview_ = true;
}

bool TestModeDialog::stepTunedTests(bool up) {
    // The graph is redrawn only when stepTuneValue returns true; the value label is refreshed
    // either way.
    if (session_.stepTuneValue(up)) {
        clearDrawing();
        drawBarGraph();
    }
    showValue();
    // The command goes out even at the end of the range: the radio holds its own limit.
    for (Tune test : TestCommands::Tunes) {
        // A command goes out for each ticked tuned box. During the frequency step none of them is
        // ticked, so the arrows change only the shown value and the drawing.
        if (!box(stepOf(test))->isChecked()) continue;
        if (!commands_.step(test, up)) {
            showFailure();
            valueLabel_->clear();
            // Returning false leaves keyPreview_ off in onKey, so the arrows and Enter stay dead
            // from then on.
            return false;
        }
    }
    return true;
}

// Enter stores the current test's value and moves on to the next test.
void TestModeDialog::onEnter() {
    // Each branch ticks the next box, which starts that test through its toggled handler; the
    // frequency step saves nothing.
    if (box(FrequencyStep)->isChecked()) {
        box(stepOf(Tune::RfPower))->setChecked(true);
    } else if (box(stepOf(Tune::RfPower))->isChecked()) {
        commands_.save(Tune::RfPower);
        box(stepOf(Tune::Battery))->setEnabled(true);
        box(stepOf(Tune::Battery))->setChecked(true);
    } else if (box(stepOf(Tune::Battery))->isChecked()) {
        commands_.save(Tune::Battery);
        box(stepOf(Tune::Sql))->setEnabled(true);
        box(stepOf(Tune::Sql))->setChecked(true);
    } else if (box(stepOf(Tune::Sql))->isChecked()) {
        commands_.save(Tune::Sql);
        box(FrequencyStep)->setEnabled(true); // ticking it starts over
    }
}

void TestModeDialog::showValue() {
    // Shows the session's value as it is, with no clamping, unlike the bar graph.
    valueLabel_->setText(tr("Data:%1", "the tuned value, a number").arg(session_.tuneValue()));
}

void TestModeDialog::clearDrawing() {
    // An empty drawn_ makes paintEvent draw nothing; update() only schedules the repaint.
    drawn_.reset();
    graphValue_->setValue(std::nullopt);
    update();
}

void TestModeDialog::drawBarGraph() {
    // drawn_ keeps the unclamped value, while the accessible value is clamped to the 0..255 range
    // it was created with.
    drawn_ = session_.tuneValue();
    graphValue_->setValue(std::clamp(*drawn_, 0, 255));
    update();
}

void TestModeDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The painter's window maps the 34 x 34 grid onto the client area, so the graph scales with
    // the window.
    painter.setWindow(0, 0, GraphUnits, GraphUnits);
    if (!drawn_) return;
    // A start reply can carry a value out of range; the bars show it pinned to their ends.
    const int value = std::clamp(*drawn_, 0, 255);
    // A pen width of 0 is a cosmetic one-pixel line, whatever the scaling.
    painter.setPen(QPen(GraphColour, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(CoarseTopLeft, CoarseEnd));
    painter.drawRect(QRectF(FineTopLeft, FineEnd));
    // The coarse bar fills value/8 units and the fine bar value%8 units: 203 gives 25 and 3, and
    // 255 gives 31 and 7, both bars full.
    painter.fillRect(QRectF(CoarseTopLeft, QPointF(CoarseTopLeft.x() + value / 8, CoarseEnd.y())),
                     GraphColour);
    painter.fillRect(QRectF(FineTopLeft, QPointF(FineTopLeft.x() + value % 8, FineEnd.y())), GraphColour);
}

} // namespace mv627
