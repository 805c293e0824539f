#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Preferences/DeveloperLogSettings.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Runtime/RenamedPreferenceKeys.h"

namespace orvu {
namespace {

// The keys earlier versions wrote, as users' preference files hold them.
TEST(RenamedPreferences, EarlierKeysMoveOnceToTheirCurrentNamesOnDisk) {
    QStringList earlier;
    for (const RenamedPreferenceKey& key : renamedPreferenceKeys())
        earlier.append(QString::fromLatin1(key.earlier));
    EXPECT_EQ(earlier,
              (QStringList{"developer.spotlightIndexingInDebug", "dockIconStyle", "dockIconShowsDate"}));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("standard.json"));
    auto defaults = UserDefaults::atPath(path);
    defaults->set(QStringLiteral("developer.spotlightIndexingInDebug"), true);
    defaults->set(QStringLiteral("dockIconStyle"), QStringLiteral("classic"));
    defaults->set(QStringLiteral("dockIconShowsDate"), false);
    defaults->set(QStringLiteral("menuBarShowDate"), false);
    moveRenamedPreferences(*defaults);
    defaults.reset();

    // What the next launch reads from the file.
    auto reopened = UserDefaults::atPath(path);
    const QVariantMap moved{
        {QString::fromLatin1(DeveloperLogSettings::desktopSearchIndexingDefaultsKey), true},
        {QStringLiteral("appIconStyle"), QStringLiteral("classic")},
        {QStringLiteral("appIconShowsDate"), false},
        {QStringLiteral("menuBarShowDate"), false},
    };
    EXPECT_EQ(reopened->snapshot(), moved);
    // Once moved, a later launch has nothing to move.
    moveRenamedPreferences(*reopened);
    EXPECT_EQ(reopened->snapshot(), moved);
}

TEST(RenamedPreferences, AValueUnderTheCurrentKeyWinsAndNothingIsWrittenForAbsentKeys) {
    auto defaults = UserDefaults::inMemory();
    defaults->set(QStringLiteral("dockIconStyle"), QStringLiteral("classic"));
    defaults->set(QStringLiteral("appIconStyle"), QStringLiteral("modern"));
    moveRenamedPreferences(*defaults);
    EXPECT_EQ(defaults->snapshot(),
              (QVariantMap{{QStringLiteral("appIconStyle"), QStringLiteral("modern")}}));

    auto empty = UserDefaults::inMemory();
    moveRenamedPreferences(*empty);
    EXPECT_TRUE(empty->snapshot().isEmpty());
}

}  // namespace
}  // namespace orvu
