#include "dialogs/Form2.h"
#include "link/SerialLink.h"
#include "link/SerialPortDevice.h"
#include "link/TestModeSession.h"
#include "mainwindow/Form1.h"
#include "mainwindow/QtPrompts.h"

#include <QApplication>
#include <QScreen>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mv627"));
    QApplication::setOrganizationName(QStringLiteral("Talvo"));

    mv627::SerialLink link(std::make_unique<mv627::SerialPortDevice>());
    mv627::QtPrompts prompts;
    mv627::TestModeSession testMode; // locked again on every start
    std::unique_ptr<mv627::Form1> form1;

    mv627::Form2 splash;
    if (QScreen* screen = QApplication::primaryScreen())
        splash.move(screen->availableGeometry().center() - splash.rect().center());
    QObject::connect(&splash, &mv627::Form2::finished2000, [&] {
        form1 = std::make_unique<mv627::Form1>(link, prompts);
        form1->setTestModeSession(testMode);
        prompts.setParent(form1.get());
        QObject::connect(form1.get(), &mv627::Form1::exitRequested, [] { QCoreApplication::exit(0); });
        form1->move(mv627::Form1::px(2010), mv627::Form1::px(1365));
        form1->show();
    });
    splash.show();
    return QApplication::exec();
}
