#pragma once
// The mv627-cli commands, one file each. Each gets the parsed arguments and gives the exit status.

#include "CliSupport.h"

namespace mv627::cli {

int readCommand(const Args& args);
int writeCommand(const Args& args);
int verifyCommand(const Args& args);
int diffCommand(const Args& args);
int printCommand(const Args& args);
int exportCsvCommand(const Args& args);
int importCsvCommand(const Args& args);
int setTestPasswordCommand(const Args& args);
int portsCommand(const Args& args);
int showCommand(const Args& args);
int setCommand(const Args& args);

} // namespace mv627::cli
