#include "app/AppIdentity.h"
#include "dialogs/SplashScreen.h"
#include "link/SerialLink.h"
#include "link/SerialPortDevice.h"
#include "link/TestModeSession.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QtPrompts.h"

#include <QApplication>
#include <QScreen>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    mv627::nameApplication();

    mv627::SerialLink link(std::make_unique<mv627::SerialPortDevice>());
    mv627::traceFromEnvironment(link);
    mv627::QtPrompts prompts;
    mv627::TestModeSession testMode; // locked again on every start
    std::unique_ptr<mv627::MainWindow> mainWindow;

    mv627::SplashScreen splash;
    if (QScreen* screen = QApplication::primaryScreen())
        splash.move(screen->availableGeometry().center() - splash.rect().center());
    QObject::connect(&splash, &mv627::SplashScreen::pauseEnded, [&] {
        mainWindow = std::make_unique<mv627::MainWindow>(link, testMode, prompts);
        prompts.setParent(mainWindow.get());
        QObject::connect(mainWindow.get(), &mv627::MainWindow::exitRequested,
                         [] { QCoreApplication::exit(0); });
        mainWindow->move(mv627::MainWindow::px(2010), mv627::MainWindow::px(1365));
        mainWindow->show();
    });
    splash.show();
    return QApplication::exec();
}
