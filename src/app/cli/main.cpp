// mv627-cli: the tool's engine without a window, for dealers who program many radios with one
// configuration and for scripted checks.

#include "Cli.h"
#include "app/AppIdentity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

int main(int argc, char** argv) {
    // The report needs fonts, so print runs with a GUI application on the offscreen platform.
    const bool printing = argc > 1 && qstrcmp(argv[1], "print") == 0;
    if (printing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (printing)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    mv627::nameApplication();
    return mv627::cli::run(QCoreApplication::arguments());
}
