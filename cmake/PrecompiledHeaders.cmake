# Precompiled Qt headers (MV627_PCH). Reading Qt's headers is most of what compiling one of our
# files costs, and every file reads much the same ones; so each group of targets that compiles
# with the same flags and definitions precompiles them once and the others of the group reuse it.
# A header that does not match a file's flags is a -Winvalid-pch warning, an error in the
# project's own builds: a group that drifts apart is found at once, not by a slower build.
if(NOT MV627_PCH)
  return()
endif()

set(mv627_pch_core
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject>
  <QRegularExpression> <QString> <QStringList> <QTimer>
  <algorithm> <array> <functional> <memory> <optional> <vector>)
set(mv627_pch_widgets ${mv627_pch_core}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGroupBox> <QHeaderView> <QKeyEvent>
  <QLabel> <QLineEdit> <QMainWindow> <QMenu> <QPainter> <QPushButton> <QTreeWidget> <QWidget>)
set(mv627_pch_tests ${mv627_pch_widgets} <QtTest> <QProcess> <QSignalSpy> <QTemporaryDir>)

# A program's moc output is empty (its classes are in the libraries; the tests have no AUTOMOC,
# see MocTest.cmake), but AUTOMOC still compiles it, and loading a precompiled header costs
# seconds: it goes without.
function(mv627_moc_without_pch target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
      DIRECTORY ${source_dir} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# mv627_share_pch(OWNER HEADERS... [REUSED_BY targets...]): OWNER precompiles HEADERS, the
# targets after REUSED_BY (those that exist) use OWNER's.
function(mv627_share_pch owner)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "REUSED_BY")
  if(NOT TARGET ${owner})
    return()
  endif()
  target_precompile_headers(${owner} PRIVATE ${arg_UNPARSED_ARGUMENTS})
  foreach(target IN LISTS arg_REUSED_BY)
    if(TARGET ${target})
      target_precompile_headers(${target} REUSE_FROM ${owner})
      mv627_moc_without_pch(${target})
    endif()
  endforeach()
endfunction()

# The core's definitions: Qt Core, Network and SerialPort. The fuzz checks are compiled without
# the fuzzer's coverage in a fuzzing build, so there they keep to themselves.
set(core_group mv627commands mv627sim mv627-radio-sim)
if(MV627_FUZZ)
  get_directory_property(fuzz_targets DIRECTORY fuzz BUILDSYSTEM_TARGETS)
  list(FILTER fuzz_targets INCLUDE REGEX "^fuzz_")
  list(APPEND core_group ${fuzz_targets})
else()
  list(APPEND core_group mv627fuzzchecks)
endif()
mv627_share_pch(mv627core ${mv627_pch_core} REUSED_BY ${core_group})
# The command line and the report: the core's and Qt Gui.
mv627_share_pch(mv627report ${mv627_pch_core} REUSED_BY mv627cli mv627-cli)
# The windows: Qt Widgets and PrintSupport besides.
mv627_share_pch(mv627gui ${mv627_pch_widgets} REUSED_BY mv627 mv627-soak)
# The tests: every test program of tests/ (test_*) with its common part and Qt Test; the build
# tools there (the pseudo-translation's maker) are Qt Core programs of their own.
get_directory_property(test_targets DIRECTORY tests BUILDSYSTEM_TARGETS)
set(test_programs)
foreach(target IN LISTS test_targets)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE" AND target MATCHES "^test_")
    list(APPEND test_programs ${target})
  endif()
endforeach()
mv627_share_pch(mv627testcommon ${mv627_pch_tests} REUSED_BY ${test_programs})
