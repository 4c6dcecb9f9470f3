#pragma once
// Where the tool finds the files it ships with. A copy run from its build folder, or unpacked
// anywhere, keeps them beside its executables; an installed copy keeps them in its data folder
// (<prefix>/share/mv627 beside <prefix>/bin) and cannot write beside itself.

#include <QString>

namespace mv627 {

// The folder of the running executable (the current folder when there is no application object).
QString programFolder();

// The installed data folder that belongs to programDir, whether or not it exists.
QString installedDataFolder(const QString& programDir);

// True when programDir is the bin folder of an installed copy: its data folder exists.
bool isInstalledCopy(const QString& programDir);

// A file the tool ships with, e.g. "talvo.chm": beside the executable when it is there, else in
// the installed data folder when it is there, else beside the executable (where a missing file
// is then reported).
QString shippedFile(const QString& name);
QString shippedFile(const QString& programDir, const QString& name);

} // namespace mv627
