/*
 * Checks how alias addresses are stored per account and how account display names are turned into
 * synced entries and back. Each test fills its own in-memory UserDefaults, so nothing carries over
 * from one to the next. The alias functions receive that store with each call, while
 * AccountNamesSync holds on to it together with the key of the names.
 */
#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "OrvuCore/Preferences/AccountNamesSync.h"

#include <gtest/gtest.h>

namespace orvu {
namespace {

TEST(AccountAliasStore, NormalizedAcceptsOnlyOneAtAndADottedDomain) {
    struct Case {
        QString input;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {QStringLiteral("  Jane.Doe@Example.COM \n"), QStringLiteral("jane.doe@example.com")},
        {QStringLiteral("a@b.c"), QStringLiteral("a@b.c")},
        {QStringLiteral("jane@localhost"), std::nullopt},
        {QStringLiteral("jane@.example.com"), std::nullopt},
        {QStringLiteral("jane@example.com."), std::nullopt},
        {QStringLiteral("@example.com"), std::nullopt},
        {QStringLiteral("jane@work@example.com"), std::nullopt},
        {QStringLiteral("jane@@example.com"), std::nullopt},
        {QStringLiteral("jane doe@example.com"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccountAliasStore::normalized(c.input), c.expected) << c.input.toStdString();
}

TEST(AccountAliasStore, SetAliasesCleansInOrderAndDropsTheAccountItself) {
    auto defaults = UserDefaults::inMemory();
    AccountAliasStore::setAliases({QStringLiteral("Old@Example.com"), QStringLiteral("JANE@work.com"),
                                   QStringLiteral(" old@example.com "), QStringLiteral("not an address"),
                                   QStringLiteral("forward@mail.net")},
                                  QStringLiteral("Jane@Work.com"), *defaults);
    EXPECT_EQ(AccountAliasStore::aliases(QStringLiteral("jane@work.com"), *defaults),
              (QStringList{QStringLiteral("old@example.com"), QStringLiteral("forward@mail.net")}));

    // Setting no aliases removes the account's entry from the map instead of leaving an empty list
    // behind.
    AccountAliasStore::setAliases({}, QStringLiteral("jane@work.com"), *defaults);
    EXPECT_EQ(defaults->dictionary(QString::fromLatin1(AccountAliasStore::storageKey)), QVariantMap());
}

TEST(AccountAliasStore, AMalformedMemberDiscardsTheWholeMap) {
    auto defaults = UserDefaults::inMemory();
    defaults->set(QString::fromLatin1(AccountAliasStore::storageKey),
                  QVariantMap{{QStringLiteral("a@x.com"), QVariantList{QStringLiteral("b@x.com")}},
                              {QStringLiteral("c@x.com"), QVariantList{qint64(3)}}});
    EXPECT_TRUE(AccountAliasStore::aliases(QStringLiteral("a@x.com"), *defaults).isEmpty());
    // A stored value that is no map counts as no aliases, and the account's own address is still
    // returned.
    defaults->set(QString::fromLatin1(AccountAliasStore::storageKey), QStringLiteral("not a map"));
    EXPECT_TRUE(AccountAliasStore::addresses({QStringLiteral("a@x.com")}, *defaults) ==
                QSet<QString>{QStringLiteral("a@x.com")});
}

TEST(AccountAliasStore, FindsTheOwningAccountPreferringOwnAddresses) {
    auto defaults = UserDefaults::inMemory();
    const QStringList accounts = {QStringLiteral("Jane@Work.com"), QStringLiteral("jane@home.org")};
    AccountAliasStore::setAliases({QStringLiteral("jane@old.com")}, QStringLiteral("jane@home.org"), *defaults);
    AccountAliasStore::setAliases({QStringLiteral("jane@home.org")}, QStringLiteral("jane@work.com"), *defaults);

    // The result is spelled as in the accounts list, not in lower case, so it can be matched
    // against that list.
    EXPECT_EQ(AccountAliasStore::account(QStringLiteral("jane@work.com"), accounts, *defaults),
              QStringLiteral("Jane@Work.com"));
    EXPECT_EQ(AccountAliasStore::account(QStringLiteral("JANE@OLD.COM"), accounts, *defaults),
              QStringLiteral("jane@home.org"));
    // Its own address wins over the other account's alias.
    EXPECT_EQ(AccountAliasStore::account(QStringLiteral("jane@home.org"), accounts, *defaults),
              QStringLiteral("jane@home.org"));
    EXPECT_EQ(AccountAliasStore::account(QStringLiteral("nobody@x.com"), accounts, *defaults), std::nullopt);
}

TEST(AccountAliasStore, AddressesAreTheAccountsInLowerCasePlusTheirAliases) {
    auto defaults = UserDefaults::inMemory();
    AccountAliasStore::setAliases({QStringLiteral("j@old.com")}, QStringLiteral("jane@work.com"), *defaults);
    // The empty account is skipped and adds no empty address to the set.
    EXPECT_EQ(AccountAliasStore::addresses({QStringLiteral("Jane@Work.com"), QString()}, *defaults),
              (QSet<QString>{QStringLiteral("jane@work.com"), QStringLiteral("j@old.com")}));
    EXPECT_TRUE(AccountAliasStore::addresses({}, *defaults).isEmpty());
    EXPECT_TRUE(AccountAliasStore::addresses({QString()}, *defaults).isEmpty());
}

TEST(AccountNamesSync, PublishesNamesAndAppliesMergedOnesOnlyWhenTheyDiffer) {
    auto defaults = UserDefaults::inMemory();
    const QString key = QStringLiteral("accountDisplayNames");
    defaults->set(key, QByteArray(R"({"jane@work.com":"Work","jane@home.org":"Home"})"));
    AccountNamesSync sync(key, defaults);

    const SyncedEntryMap mirror = {{"accountDisplayName.jane@home.org", {"Home", 7}},
                                   {"accountDisplayName.gone@x.com", {"Gone", 7}}};
    EXPECT_EQ(sync.localEntries(mirror, 50), (SyncedEntryMap{{"accountDisplayName.jane@home.org", {"Home", 7}},
                                                             {"accountDisplayName.jane@work.com", {"Work", 50}},
                                                             {"accountDisplayName.gone@x.com", {"", 50}}}));

    int changes = 0;
    // Connected after the first write, so only writes made by apply are counted.
    QObject::connect(defaults.get(), &UserDefaults::changed, [&changes](const QString&) { ++changes; });
    // Nothing here differs from the stored names: other numbers do not matter, an empty text for
    // an account without a name removes nothing, and the "pref." key belongs elsewhere. So apply
    // must return false and leave the store untouched.
    const SyncedEntryMap same = {{"accountDisplayName.jane@work.com", {"Work", 1}},
                                 {"accountDisplayName.jane@home.org", {"Home", 1}},
                                 {"accountDisplayName.gone@x.com", {"", 1}},
                                 {"pref.timeFormat", {"24h", 1}}};
    EXPECT_FALSE(sync.apply(same));
    EXPECT_EQ(changes, 0);

    // A new text replaces the name, an empty one deletes it, and a key that ends right after the
    // dot is filed under the empty address.
    EXPECT_TRUE(sync.apply({{"accountDisplayName.jane@work.com", {"Office", 2}},
                            {"accountDisplayName.jane@home.org", {"", 2}},
                            {"accountDisplayName.", {"Nobody", 2}}}));
    EXPECT_EQ(sync.localNames(), (std::map<QString, QString>{{"jane@work.com", "Office"}, {"", "Nobody"}}));
    EXPECT_TRUE(sync.owns(QStringLiteral("accountDisplayName.")));
    // The dot is part of the prefix, so the storage key of the names is not mistaken for an entry.
    EXPECT_FALSE(sync.owns(QStringLiteral("accountDisplayNames")));
}

}  // namespace
}  // namespace orvu
