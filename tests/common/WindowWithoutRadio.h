#pragma once
// A main window with scripted dialogs on a port where no radio ever answers: for the commands
// that need no radio (files, the editor, the menus).

#include "ScriptedPrompts.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "mainwindow/MainWindow.h"
#include "sim/NullDevice.h"

#include <memory>

namespace mv627::test {

struct WindowWithoutRadio {
    ScriptedPrompts prompts;
    SerialLink link{std::make_unique<sim::NullDevice>()};
    TestModeSession testMode;
    MainWindow form{link, testMode, prompts};
};

} // namespace mv627::test
