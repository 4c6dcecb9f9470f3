#pragma once
// The alignment dialog: aligns one radio over the programming cable in four steps taken in order,
// the reference frequency (set by hand on the radio), then RF power, battery threshold and
// squelch threshold, which the arrow keys step and Enter stores in the radio. The radio's side of
// it is the test command set; the dialog shows the steps and forwards the keys.

#include "link/TestCommands.h"

#include <QDialog>
#include <QLabel>
#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;

namespace mv627 {

class Prompts;
class DrawnValue;
class SerialLink;
class TestModeSession;

// The radio's prompts break their line with a lone CR, which Qt's text layout ignores.
class PromptLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // The texts the label will show, so that its size hint has room for the widest.
    void setRoomFor(const QStringList& texts);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList roomFor_;
};

class TestModeDialog : public QDialog {
    Q_OBJECT
public:
    TestModeDialog(SerialLink& link, TestModeSession& session, Prompts& prompts, QWidget* parent = nullptr);
    ~TestModeDialog() override;

    // Opens a dialog on the radio and shows it modally until it closes.
    static void showModal(SerialLink& link, TestModeSession& session, Prompts& prompts, QWidget* parent);

    // Opens the radio and starts the frequency step. A failure leaves a close request, so the
    // dialog closes as soon as it is shown.
    void openRadio();

    // Everything the last read of the port delivered.
    const QByteArray& lastReply() const { return commands_.lastReply(); }
    // Off while a key's exchange runs, and for good after an up or down command failed.
    bool keyPreview() const { return keyPreview_; }
    // The value the bar graph shows; none while the drawing is cleared.
    std::optional<int> drawnValue() const { return drawn_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The step boxes, in the order of the steps: frequency, then the three tuned tests.
    static constexpr int FrequencyStep = 0;
    static constexpr int StepCount = 4;
    static int stepOf(TestCommands::Tune test) { return int(test) + 1; }

    void onActivated();
    void startFrequencyStep();
    void startTuneStep(TestCommands::Tune test);
    void onKey(int key);
    bool stepTunedTests(bool up);
    void onEnter();
    void showFailure();
    void clearDrawing();
    void drawBarGraph();
    void showValue();
    QCheckBox* box(int step) const { return stepBoxes_[std::size_t(step)]; }

    TestModeSession& session_;
    Prompts& prompts_;
    TestCommands commands_;

    QGroupBox* testOptionFrame_ = nullptr;
    std::array<QCheckBox*, StepCount> stepBoxes_{}; // frequency, RF power, battery, SQL
    QLabel* rangeStartLabel_ = nullptr;             // "0" at the left end of the bar graph
    QLabel* rangeEndLabel_ = nullptr;               // "255" at the right end
    QLabel* valueLabel_ = nullptr;                  // "Data:" and the value
    PromptLabel* promptLabel_ = nullptr;
    DrawnValue* graphValue_ = nullptr; // the bar graph's value for a screen reader

    bool keyPreview_ = true;
    std::optional<int> drawn_;
};

} // namespace mv627
