#pragma once
// The layout checks run once more in a pseudo-translation (every text longer and accented), whose
// .qm file MV627_TEST_TRANSLATION names; without it they run in English.

#include <QCoreApplication>
#include <QTranslator>

namespace mv627::test {

// false when a translation is named but cannot be loaded.
inline bool installTestTranslation() {
    const QString file = qEnvironmentVariable("MV627_TEST_TRANSLATION");
    if (file.isEmpty()) return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    return translator->load(file) && QCoreApplication::installTranslator(translator);
}

} // namespace mv627::test
