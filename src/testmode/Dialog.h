#pragma once
// The test dialog: aligns one radio over the programming cable in four steps taken in order,
// the reference frequency (set by hand on the radio), then RF power, battery threshold and
// squelch threshold, which the arrow keys step and Enter stores in the radio.

#include <QByteArray>
#include <QDialog>
#include <QLabel>
#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace mv627 {

class Prompts;
class SerialLink;
struct TestCommandTiming;

// The radio's prompts break their line with a lone CR, which Qt's text layout ignores.
class PromptLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Dialog : public QDialog {
    Q_OBJECT
public:
    Dialog(SerialLink& link, Prompts& prompts, QWidget* parent = nullptr);
    ~Dialog() override;

    // Loads a dialog and shows it modally until it closes.
    static void showModal(SerialLink& link, Prompts& prompts, QWidget* parent);

    // Opens the radio and starts the frequency step. A failure leaves a close request, so the
    // dialog closes as soon as it is shown.
    void load();

    QGroupBox* Frame1 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    QLabel* Label1 = nullptr; // "0" at the left end of the bar graph
    QLabel* Label2 = nullptr; // "255" at the right end
    QLabel* Label3 = nullptr; // "Data:" and the value
    PromptLabel* Label8 = nullptr;

    // All bytes the last read of the port delivered.
    QByteArray TestReply;

    // Off while a key's exchange runs, and for good after an up or down command failed.
    bool keyPreview() const { return keyPreview_; }
    // The value the bar graph shows; none while the drawing is cleared.
    std::optional<int> drawnValue() const { return drawn_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void activate();
    void frequencyStep();
    void tuneStep(int step);
    void keyDown(int key);
    bool arrowCommands(bool up);
    void saveCommand();

    void send(quint8 byte);
    void read();
    void sendCommand(char letter, char action, const TestCommandTiming& timing);
    bool replyIsTest() const;
    void failure();
    void clearDrawing();
    void drawBarGraph();
    void showValue();

    SerialLink& link_;
    Prompts& prompts_;
    std::array<QCheckBox*, 4> checks_{};
    bool keyPreview_ = true;
    std::optional<int> drawn_;
};

} // namespace mv627
