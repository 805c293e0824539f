/*
 * Tests how granted Google scopes are compared and remembered for each account. GrantedScopes
 * expands short names so that differently written lists can be matched. GrantedScopeStore keeps
 * the granted text in the defaults, announces changes through a notification center and decides
 * whether to remind the user to reconnect. Announcements arrive through the event loop, so the
 * tests must process events before counting them.
 */
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuCore/Preferences/GrantedScopes.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

namespace orvu {
namespace {

const QString kEmailScope = QStringLiteral("https://www.googleapis.com/auth/userinfo.email");
const QString kProfileScope = QStringLiteral("https://www.googleapis.com/auth/userinfo.profile");
const QString kCalendarScope = QStringLiteral("https://www.googleapis.com/auth/calendar");
const QString kTasksScope = QStringLiteral("https://www.googleapis.com/auth/tasks");

TEST(GrantedScopes, CanonicalFormExpandsOnlyTheExactShortNames) {
    // Any run of spaces, tabs or newlines separates scopes. The short names are case-sensitive, so
    // "Email" is kept as an unknown scope and not expanded.
    EXPECT_EQ(GrantedScopes::canonical(QStringLiteral("email  profile\t") + kCalendarScope + QStringLiteral("\n")),
              (QSet<QString>{kEmailScope, kProfileScope, kCalendarScope}));
    EXPECT_EQ(GrantedScopes::canonical(QStringLiteral("Email")), QSet<QString>{QStringLiteral("Email")});
    EXPECT_TRUE(GrantedScopes::canonical(std::nullopt).isEmpty());
    // Missing scopes are returned in their full form and in the order in which they were required.
    EXPECT_EQ(GrantedScopes::missing(kTasksScope + QStringLiteral(" email"), std::nullopt),
              (QStringList{kTasksScope, kEmailScope}));
    EXPECT_TRUE(GrantedScopes::missing(QStringLiteral("email profile"), kEmailScope + QStringLiteral(" ") + kProfileScope)
                    .isEmpty());
}

class GrantedScopeStoreTest : public ::testing::Test {
protected:
    GrantedScopeStoreTest() {
        m_token = m_center.addObserver(QString::fromLatin1(GrantedScopeStore::didChangeNotification),
                                       [this](const Notification&) { ++m_announcements; });
    }
    // Announcements are queued; deliver them while the center still exists.
    ~GrantedScopeStoreTest() override { QCoreApplication::processEvents(); }
    // Delivers queued announcements before reading the counter; a direct read would lag behind.
    // The count is a running total for the test and isn't reset between calls.
    int announcements() {
        QCoreApplication::processEvents();
        return m_announcements;
    }

    // Declaration order matters: the store is built from the defaults and the address of the
    // center, so both must come first. The store and the token are also destroyed before the
    // center.
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    NotificationCenter m_center;
    NotificationCenter::Token m_token;
    int m_announcements = 0;
    GrantedScopeStore m_store{m_defaults, &m_center};
};

TEST_F(GrantedScopeStoreTest, AccountsAreKeyedInLowerCaseAndEveryChangeIsAnnounced) {
    m_store.save(kCalendarScope, QStringLiteral("Jane@Work.com"));
    EXPECT_EQ(m_store.scopes(QStringLiteral("jane@work.com")), kCalendarScope);
    EXPECT_EQ(announcements(), 1);
    m_store.clear(QStringLiteral("JANE@work.com"));
    // Clearing leaves no value at all, unlike markStale, which leaves an empty string.
    EXPECT_EQ(m_store.scopes(QStringLiteral("jane@work.com")), std::nullopt);
    EXPECT_EQ(announcements(), 2);
}

TEST_F(GrantedScopeStoreTest, MarkStaleAnnouncesOnlyWhenSomethingChanges) {
    // The first call stores an empty grant and announces it. The second finds the same state, so
    // the total stays at 1. An empty grant then makes each required scope count as missing.
    m_store.markStale(QStringLiteral("new@x.com"));
    m_store.markStale(QStringLiteral("new@x.com"));
    EXPECT_EQ(m_store.scopes(QStringLiteral("new@x.com")), QString());
    EXPECT_EQ(announcements(), 1);
    EXPECT_EQ(m_store.missingScopes(QStringLiteral("new@x.com"), kCalendarScope), QStringList{kCalendarScope});
}

TEST_F(GrantedScopeStoreTest, ADismissedReminderReturnsOnlyForANewlyRequiredMissingScope) {
    const QString account = QStringLiteral("jane@work.com");
    m_store.save(QStringLiteral("email"), account);
    const QString required = QStringLiteral("email ") + kCalendarScope;
    EXPECT_TRUE(m_store.shouldRemindReconnect(account, required));
    m_store.dismissReconnectReminder(account, required);
    // Dismissing records the whole requirement, expanded and sorted, including the email scope
    // that was already granted. Later requirements are compared with this text.
    EXPECT_EQ(m_defaults->string(QStringLiteral("google.dismissedScopeReminder.jane@work.com")),
              kCalendarScope + QStringLiteral(" ") + kEmailScope);
    EXPECT_FALSE(m_store.shouldRemindReconnect(account, required));
    // The tasks scope is both missing and absent from the dismissed list, so the reminder returns.
    // The last check requires just the granted email, so nothing is missing and there is nothing
    // to remind about.
    EXPECT_TRUE(m_store.shouldRemindReconnect(account, required + QStringLiteral(" ") + kTasksScope));
    EXPECT_FALSE(m_store.shouldRemindReconnect(account, QStringLiteral("email")));
}

}  // namespace
}  // namespace orvu
