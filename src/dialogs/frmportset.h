#pragma once
// The port setup dialog: shows which of COM1..COM16 open at the moment, preselects the saved
// choice, saves a confirmed choice and reopens the port.

#include <QDialog>
#include <array>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace mv627 {

class SerialLink;

class frmportset : public QDialog {
    Q_OBJECT
public:
    explicit frmportset(SerialLink& link, QWidget* parent = nullptr);

    QGroupBox* fraportset = nullptr;
    std::array<QRadioButton*, 16> optport{}; // optport[i] stands for COM(i + 1)
    QPushButton* btnOK = nullptr;
    QPushButton* btncancel = nullptr;

    // The port in use when the dialog was shown; closing goes back to it unless OK chose another.
    int previousPort() const { return previousPort_; }

    // Tooltip of a port option: the device, and why it did not open.
    static QString portToolTip(const QString& device, bool opened, const QString& error,
                               bool permissionDenied);

public slots:
    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void probe();
    void onOK();

    SerialLink& link_;
    QButtonGroup* group_ = nullptr;
    int previousPort_ = 1;
    bool waiting_ = false;
};

} // namespace mv627
