#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "OrvuCore/Preferences/SyncedSettings.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "orvu_Calendar/Shared/SettingsRows.h"

namespace orvu {
namespace {

// The place alone, which names a zone whatever the date: the place ICU
// knows, else the last piece of the identifier.
TEST(TimeZoneDisplayName, NamesThePlaceElseTheLastPiece) {
    setCurrentLocaleForTesting(QStringLiteral("en_US"));
    const std::pair<QString, QString> cases[] = {
        {"Asia/Tokyo", "Tokyo"},
        {"Europe/Warsaw", "Warsaw"},
        {"Asia/Kolkata", "Kolkata"},
        {"America/Argentina/Buenos_Aires", "Buenos Aires"},
        {"Etc/GMT+3/", "GMT+3"},
        {"UTC", "UTC"},
        {"///", "///"},
        {"", ""},
    };
    for (const auto& [id, name] : cases) EXPECT_EQ(timeZoneDisplayName(id), name) << id.toStdString();
    setCurrentLocaleForTesting(std::nullopt);
}

TEST(SettingsLabel, ShowsAHelpIconOnlyWithHelp) {
    SettingsLabel plain("Title", std::nullopt);
    EXPECT_EQ(plain.helpIcon(), nullptr);
    SettingsLabel helped("Title", QString("Explains"));
    ASSERT_NE(helped.helpIcon(), nullptr);
    EXPECT_EQ(helped.helpIcon()->toolTip(), "Explains");
    EXPECT_EQ(helped.helpIcon()->accessibleName(), "Help");
}

class AccountAliasesSectionTest : public ::testing::Test {
protected:
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    AccountAliasesSection section{"Me@Work.com", true, defaults};
};

TEST_F(AccountAliasesSectionTest, AddingStoresTheNormalisedAddressAndEmptiesTheField) {
    QTest::keyClicks(section.draftField(), "  Old.Me@Example.ORG ");
    EXPECT_TRUE(section.addButton()->isEnabled());
    QTest::keyClick(section.draftField(), Qt::Key_Return);
    EXPECT_EQ(section.aliases(), QStringList({"old.me@example.org"}));
    EXPECT_TRUE(section.draftField()->text().isEmpty());
    EXPECT_EQ(defaults->dictionary("accountAliasEmails")->value("me@work.com").toStringList(),
              QStringList({"old.me@example.org"}));
}

TEST_F(AccountAliasesSectionTest, AddressesThatDoNotNormaliseKeepAddDisabled) {
    const QString bad[] = {"nobody",          "a@b@example.com", "@example.com",   "me@localhost",
                           "me@.example.com", "me@example.com.", "m e@example.com"};
    for (const auto& text : bad) {
        section.draftField()->setText(text);
        EXPECT_FALSE(section.addButton()->isEnabled()) << text.toStdString();
        QTest::keyClick(section.draftField(), Qt::Key_Return);
        EXPECT_EQ(section.draftField()->text(), text);
    }
    EXPECT_TRUE(section.aliases().isEmpty());
}

TEST_F(AccountAliasesSectionTest, TheOwnAddressEmptiesTheFieldAndRemovingTheLastDropsTheEntry) {
    section.draftField()->setText("ME@work.COM");
    section.addDraft();
    EXPECT_TRUE(section.draftField()->text().isEmpty());
    EXPECT_TRUE(section.aliases().isEmpty());

    section.draftField()->setText("other@example.com");
    section.addDraft();
    section.removeAlias("other@example.com");
    EXPECT_TRUE(section.aliases().isEmpty());
    EXPECT_FALSE(defaults->dictionary("accountAliasEmails").value_or(QVariantMap()).contains("me@work.com"));
}

class AdditionalTimeZonesRowsTest : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::setCurrentForTesting(TimeZone::named("Europe/Warsaw")); }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }

    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

TEST_F(AdditionalTimeZonesRowsTest, AFourthZoneIsRefusedAndAddIsDisabledAtThree) {
    AdditionalTimeZonesRows rows(defaults, clock);
    for (const QString id : {"Asia/Tokyo", "America/New_York", "Europe/London"}) rows.addZone(id);
    EXPECT_FALSE(rows.addButton()->isEnabled());
    rows.addZone("Australia/Sydney");
    EXPECT_EQ(rows.zones(), QStringList({"Asia/Tokyo", "America/New_York", "Europe/London"}));
    EXPECT_EQ(*defaults->string("additionalTimeZones"),
              R"(["Asia\/Tokyo","America\/New_York","Europe\/London"])");
    EXPECT_EQ(*defaults->string("secondaryTimeZone"), "Asia/Tokyo");
    rows.removeZone(1);
    EXPECT_TRUE(rows.addButton()->isEnabled());
}

TEST_F(AdditionalTimeZonesRowsTest, MovingTheFirstDownRewritesTheOlderSingleZoneSetting) {
    AdditionalTimeZonesRows rows(defaults, clock);
    rows.addZone("Asia/Tokyo");
    rows.addZone("America/New_York");
    EXPECT_FALSE(rows.upButton(0)->isEnabled());
    EXPECT_TRUE(rows.downButton(0)->isEnabled());
    EXPECT_FALSE(rows.downButton(1)->isEnabled());
    rows.downButton(0)->click();
    EXPECT_EQ(rows.zones(), QStringList({"America/New_York", "Asia/Tokyo"}));
    EXPECT_EQ(*defaults->string("secondaryTimeZone"), "America/New_York");
}

TEST_F(AdditionalTimeZonesRowsTest, RefusedChangesStillRewriteBothSettingsCleaned) {
    defaults->set("additionalTimeZones", R"(["Asia/Tokyo","Asia/Tokyo","Nowhere/City"])");
    defaults->set("secondaryTimeZone", "Asia/Tokyo");
    AdditionalTimeZonesRows rows(defaults, clock);
    rows.addZone("Europe/Warsaw");  // the local zone
    rows.addZone("Asia/Tokyo");     // already listed
    EXPECT_EQ(*defaults->string("additionalTimeZones"), R"(["Asia\/Tokyo"])");
    rows.addZone("America/New_York");
    rows.replaceZone(1, "Asia/Tokyo");  // listed in another row
    EXPECT_EQ(rows.zones(), QStringList({"Asia/Tokyo", "America/New_York"}));
    rows.moveZone(1, 1);  // past the end
    EXPECT_EQ(rows.zones(), QStringList({"Asia/Tokyo", "America/New_York"}));
}

// A row and the zone menu name each zone by its label on today's date: its
// short name and its offset from here follow the clocks of both places.
TEST_F(AdditionalTimeZonesRowsTest, RowsFollowChangesMadeElsewhereAndNameTheZoneForToday) {
    setCurrentLocaleForTesting(QStringLiteral("en_US"));
    clock->setNow(*Date::fromIso8601(QStringLiteral("2026-07-14T10:00:00Z")));
    AdditionalTimeZonesRows rows(defaults, clock);
    defaults->set("secondaryTimeZone", "Asia/Tokyo");
    EXPECT_EQ(rows.zones(), QStringList({"Asia/Tokyo"}));
    ASSERT_NE(rows.upButton(0), nullptr);
    EXPECT_EQ(rows.rowTitle(0), "Tokyo (GMT+9 +7h)");
    rows.addZone("America/New_York");
    EXPECT_EQ(rows.rowTitle(1), "New York (EDT -6h)");

    const auto warsawEntry = [&] {
        QMenu* menu = rows.addButton()->menu();
        Q_EMIT menu->aboutToShow();
        for (QAction* region : menu->actions())
            for (QAction* zone : region->menu() ? region->menu()->actions() : QList<QAction*>{})
                if (zone->data().toString() == "Europe/Warsaw") return zone->text();
        return QString();
    };
    EXPECT_EQ(warsawEntry(), "Warsaw (GMT+2)");
    clock->setNow(*Date::fromIso8601(QStringLiteral("2027-01-14T10:00:00Z")));
    EXPECT_EQ(warsawEntry(), "Warsaw (GMT+1)") << "the menu names the zone for the day it opens on";
    EXPECT_EQ(rows.rowTitle(1), "New York (EST -6h)");
    setCurrentLocaleForTesting(std::nullopt);
}

TEST(SyncedSettingsRows, OffShowsOffAndTurningOnEnablesSyncNow) {
    auto defaults = UserDefaults::inMemory();
    defaults->set("syncedSettings.enabled", false);
    SyncedSettings sync(defaults, std::make_shared<InMemoryKeychain>(), std::make_shared<ManualClock>());
    SyncedSettingsRows rows(sync, true);
    EXPECT_EQ(rows.statusText(), "Off");
    EXPECT_TRUE(rows.statusSymbol().isEmpty());
    EXPECT_FALSE(rows.syncNowButton()->isEnabled());
    EXPECT_EQ(rows.syncNowButton()->text(), "Sync Settings Now");
    EXPECT_EQ(rows.lastSyncText(), "Not yet synced");

    rows.enabledSwitch()->click();
    EXPECT_TRUE(sync.isEnabled());
    EXPECT_EQ(defaults->boolean("syncedSettings.enabled"), true);
    EXPECT_EQ(rows.statusText(), "Ready");
    EXPECT_TRUE(rows.syncNowButton()->isEnabled());

    SyncedSettingsRows plain(sync, false);
    EXPECT_EQ(plain.syncNowButton()->text(), "Sync Now");
    EXPECT_FALSE(SyncedSettingsRows::switchHelp().contains("iCloud"));
}

}  // namespace
}  // namespace orvu
