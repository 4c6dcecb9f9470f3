#pragma once
// The main window: the settings panels, the channel list and editor, the menus and toolbar
// that start every command, and the status area of reading and writing.

#include "link/TransferView.h"
#include "model/MainState.h"
#include "model/RadioConfig.h"

#include <QMainWindow>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolBar;
class QTreeWidget;

namespace mv627 {

class Prompts;
class SerialLink;
class TestModeSession;

class Form1 : public QMainWindow, public TransferView {
    Q_OBJECT
    MainState state_;

public:
    Form1(SerialLink& link, Prompts& prompts, QWidget* parent = nullptr);
    ~Form1() override;

    // The rules and everything they decide; the controls only show it.
    MainState& state() { return state_; }

    // Shows the state in every control it governs.
    void showState();

    // TransferView
    void setWindowEnabled(bool enabled) override;
    void setProgressRange(int minimum, int maximum) override;
    void setProgressValue(int value) override;
    void setProgressVisible(bool visible) override;
    void setStatusText(const QString& text) override;

    SerialLink& link() { return link_; }
    Prompts& prompts() { return prompts_; }
    // The run's test-mode state, which the Test command works on.
    void setTestModeSession(TestModeSession& session) { testMode_ = &session; }

    // --- controls, named as the rules name them --------------------------------------------
    QToolBar* Toolbar1 = nullptr;
    QGroupBox* Frame1 = nullptr;  // "Model Type Setup "
    QGroupBox* Frame2 = nullptr;  // "Optional feature"
    QGroupBox* Frame3 = nullptr;  // "Scan Setup"
    QGroupBox* Frame4 = nullptr;  // "Edit Channel"
    QGroupBox* Frame5 = nullptr;  // "Channel Setting"
    QGroupBox* Frame6 = nullptr;  // "Receiving"
    QGroupBox* Frame7 = nullptr;  // "Transmitting"
    QGroupBox* Frame10 = nullptr; // "Select ScanCHL"
    QComboBox *Combo1 = nullptr, *Combo14 = nullptr, *Combo13 = nullptr;
    QComboBox *Combo2 = nullptr, *Combo3 = nullptr, *Combo12 = nullptr;
    QComboBox *Combo5 = nullptr, *Combo6 = nullptr, *Combo7 = nullptr, *Combo8 = nullptr, *Combo9 = nullptr;
    QComboBox *Combo15 = nullptr, *Combo10 = nullptr, *Combo16 = nullptr, *Combo11 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check4 = nullptr, *Check5 = nullptr;
    QCheckBox *Check6 = nullptr, *Check7 = nullptr, *Check8 = nullptr;
    std::array<QCheckBox*, 15> Check3{};
    QLabel* Label3 = nullptr;  // "FIX"
    QLabel* Label7 = nullptr;  // "CHL Scan "
    QLabel* Label13 = nullptr; // "Priority Scan CHL:"
    QLabel *LabelScanMethods = nullptr, *LabelPriorityScan = nullptr, *LabelDelayTime = nullptr;
    QLabel *LabelLookBack = nullptr, *LabelRevert = nullptr;
    QLabel *LabelRxFreq = nullptr, *LabelRxTone = nullptr, *LabelTxFreq = nullptr, *LabelTxTone = nullptr;
    QLabel *LabelBusyLock = nullptr, *LabelShift = nullptr;
    QLabel* Label35 = nullptr; // status
    QProgressBar* ProgressBar1 = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;

    // --- menu items ------------------------------------------------------------------------
    QAction *MM11 = nullptr, *mm12 = nullptr, *mm13 = nullptr, *mm14 = nullptr, *MM16 = nullptr, *mm15 = nullptr;
    QAction *edi1 = nullptr, *edi2 = nullptr, *edi4 = nullptr, *portset = nullptr, *help1 = nullptr,
            *help2 = nullptr;

    // Twips to pixels. The window is drawn a quarter larger than at 15 twips a pixel, so that
    // today's default fonts fit the places the controls were given.
    static constexpr int px(int twips) { return twips / 12; }

public slots:
    void onNew();
    void onOpen();
    void onSave();
    void onSaveAs();
    void onPrint();
    void onExit();
    void onRead();
    void onWrite();
    void onTest();
    void onPortSetup();
    void onHelp();
    void onAbout();

signals:
    // Exit: the program ends at once without the close step.
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildLayout();
    void load();
    void bindControls();
    void onListSelection();

    SerialLink& link_;
    Prompts& prompts_;
    TestModeSession* testMode_ = nullptr;
};

} // namespace mv627
