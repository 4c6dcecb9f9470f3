#pragma once
// The port setup dialog: shows which of COM1..COM16 open at the moment, preselects the saved
// choice, and returns what the user chose; the Port Setup command applies it to the link.

#include <QDialog>
#include <QStringList>
#include <optional>

class QButtonGroup;
class QEventLoop;
class QLabel;
class QPushButton;

namespace mv627 {

class PortSettingFile;
class SerialLink;

class PortSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit PortSetupDialog(SerialLink& link, QWidget* parent = nullptr);

    // Shows the dialog modally (which probes every port) until OK or cancel. nullopt: cancel,
    // Esc or the close box. 0: OK with no port selected. 1..16: the COM port selected at OK.
    // After OK the dialog stays on screen with its buttons off until it is destroyed, so the
    // choice is applied while the user still sees it.
    std::optional<int> choose();

    // What the details beside the options say now: the port under the mouse or with the keyboard
    // focus (the one that moved there last), else the selected one ("" when none).
    QString portDetailsText() const;

    // Tooltip of a port option: the device, and why it did not open.
    static QString portToolTip(const QString& device, bool opened, const QString& error,
                               bool permissionDenied);

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void probe();
    void showPortDetails();
    void onOkClicked();

    SerialLink& link_;
    QButtonGroup* portOptions_ = nullptr; // option i stands for COM(i + 1)
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QLabel* portDetails_ = nullptr;
    QStringList reports_; // what the last probe found, one text per port
    int hovered_ = -1;    // the option under the mouse
    int focused_ = -1;    // the option with the keyboard focus
    bool focusMovedLast_ = false;
    QEventLoop* choosing_ = nullptr;
    bool confirmed_ = false;
};

// The Port Setup command: the dialog over parent, then what the user chose applied to the link
// (after OK: saved, opened and given time to settle while the dialog still shows; after cancel:
// the port in use before). Returns when the dialog has gone.
void runPortSetup(SerialLink& link, const PortSettingFile& portSetting, QWidget* parent);

} // namespace mv627
