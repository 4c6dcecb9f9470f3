/*
 * Starts the tool. It first scans the command line for help or version and answers those on the
 * terminal without opening any window. Otherwise it builds the GUI application, installs the
 * chosen language's translators and takes at most one file name from what Qt leaves of the
 * arguments. It then creates the serial link, the prompts and the test-mode session, which live
 * for the whole run, and shows a splash screen. Only when the splash's pause ends is the main
 * window built over those objects, shown, and given the file to open. The event loop runs until
 * the window asks to exit.
 */
#include "app/AppIdentity.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/SplashScreen.h"
#include "dialogs/UiLanguage.h"
#include "dialogs/WindowLook.h"
#include "files/PortSettingFile.h"
#include "files/TestCredentials.h"
#include "link/SerialLink.h"
#include "link/SerialPortDevice.h"
#include "link/TestModeSession.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QtPrompts.h"

#include <QApplication>
#include <QScreen>
#include <QTextStream>
#include <cstring>
#include <memory>

namespace {

const char* const Usage = R"(Usage: mv627 [FILE.tlv]

The MV-627 programming tool. FILE.tlv, when given, is opened at start as File > Open does.

Options:
  -h, --help       show this text
  -v, --version    show the version and the files the tool uses
Qt's own options (such as -platform, -style, -reverse) are accepted too.
)";

// True only for an exact match with either spelling, so "-help" or "--h" match neither.
bool isOption(const char* arg, const char* shortForm, const char* longForm) {
    return std::strcmp(arg, shortForm) == 0 || std::strcmp(arg, longForm) == 0;
}

// --help and --version answer on the terminal, without a window system.
int answerOnTerminal(int argc, char** argv, bool version) {
    // A QCoreApplication is enough to name the application and read its version, so help and
    // version work with no display at all.
    QCoreApplication app(argc, argv);
    mv627::nameApplication();
    QTextStream out(stdout);
    if (!version) {
        out << Usage;
        return 0;
    }
    out << "mv627 " << QCoreApplication::applicationVersion() << '\n'
        << "help file:             " << mv627::HelpWindow::helpFilePath() << '\n'
        << "test-mode credentials: " << mv627::defaultTestSettingsPath() << '\n'
        << "port setting:          " << mv627::PortSettingFile::defaultPath() << '\n'
        << "translations:          " << mv627::translationsFolder() << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Scanned before QApplication exists, because building one needs a window system. The first
    // help or version option found wins, wherever it stands among the arguments.
    for (int i = 1; i < argc; ++i) {
        if (isOption(argv[i], "-h", "--help")) return answerOnTerminal(argc, argv, false);
        if (isOption(argv[i], "-v", "--version")) return answerOnTerminal(argc, argv, true);
    }

    QApplication app(argc, argv);
    mv627::nameApplication();
    // The Language menu's choice, or the desktop's language; the command line stays English.
    const QString language = mv627::uiLanguageFor(mv627::savedLanguageChoice());
    if (!mv627::installTranslators(language))
        QTextStream(stderr) << "mv627: no translation found for " << language << " ("
                            << mv627::translationsFolder() << "), the window stays English\n";
    QApplication::setWindowIcon(mv627::toolIcon()); // message boxes and file dialogs too

    // What Qt left of the command line: at most one file to open.
    QString fileToOpen;
    // mid(1) skips the program name, and QApplication has already removed the options it knows, so
    // any dash argument left here is unknown. For example, "mv627 a.tlv b.tlv" stops at b.tlv with
    // exit code 2.
    for (const QString& arg : QApplication::arguments().mid(1)) {
        if (arg.startsWith(QLatin1Char('-')) || !fileToOpen.isEmpty()) {
            QTextStream(stderr) << "mv627: unexpected argument " << arg << "\n\n" << Usage;
            return 2;
        }
        fileToOpen = arg;
    }

    // The link, prompts and test-mode session are declared before mainWindow, so they are
    // destroyed after it; locals go in reverse order and the window is built over references to
    // them.
    mv627::SerialLink link(std::make_unique<mv627::SerialPortDevice>());
    mv627::traceFromEnvironment(link);
    mv627::QtPrompts prompts;
    mv627::TestModeSession testMode; // locked again on every start
    std::unique_ptr<mv627::MainWindow> mainWindow;

    mv627::SplashScreen splash;
    if (QScreen* screen = QApplication::primaryScreen())
        splash.move(screen->availableGeometry().center() - splash.rect().center());
    // Captures by reference. Every captured local lives until main returns, which is after exec
    // ends.
    QObject::connect(&splash, &mv627::SplashScreen::pauseEnded, [&] {
        mainWindow = std::make_unique<mv627::MainWindow>(link, testMode, prompts);
        prompts.setParent(mainWindow.get());
        // The window's exit request ends the event loop with code 0, and exec returns that code
        // from main.
        QObject::connect(mainWindow.get(), &mv627::MainWindow::exitRequested,
                         [] { QCoreApplication::exit(0); });
        if (QScreen* screen = QApplication::primaryScreen()) mainWindow->placeOn(screen->availableGeometry());
        mainWindow->show();
        // Comes after show(), so the window is already on screen when the file's own messages
        // appear.
        if (!fileToOpen.isEmpty()) mainWindow->openFile(fileToOpen);
    });
    splash.show();
    return QApplication::exec();
}
