#include <gtest/gtest.h>
#include <libebook/libebook.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtTest/QSignalSpy>
#include <algorithm>

#include "Contacts/Local/VCardFixtures.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "Support/PrivateEdsSession.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/Contacts/Local/EdsContactsProvider.h"
#include "orvu_Calendar/Contacts/Local/AddressBookQueries.h"

// libedataserver's registry thread builds a D-Bus object manager whose
// interface tables GLib never frees; that allocation alone is not ours. The
// suppression needs whole stacks (GLib is built without frame pointers).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:e_dbus_object_manager_client_new_for_bus_sync\n";
}
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}

namespace orvu {
namespace {

QString fixtureFile(const char* version) {
    return QStringLiteral(ORVU_CONTACTS_FIXTURES "/") + QLatin1String(version) + QStringLiteral("/cards.vcf");
}

// The cards of a .vcf file, each as its own text.
QList<QByteArray> splitCards(const QByteArray& data) {
    QList<QByteArray> cards;
    qsizetype start = 0;
    while ((start = data.indexOf("BEGIN:VCARD", start)) >= 0) {
        const qsizetype end = data.indexOf("END:VCARD", start);
        cards << data.mid(start, end + 9 - start);
        start = end;
    }
    return cards;
}

// Runs one libebook call the asynchronous way: this thread's Qt event loop
// drives GLib's default context, which delivers the answer (the sync calls
// would wait on notifications nobody dispatches here).
GAsyncResult* awaitResult(const std::function<void(GAsyncReadyCallback, gpointer)>& start) {
    GAsyncResult* result = nullptr;
    start([](GObject*, GAsyncResult* answer,
             gpointer data) { *static_cast<GAsyncResult**>(data) = G_ASYNC_RESULT(g_object_ref(answer)); },
          &result);
    const QDeadlineTimer guard(test::scaledMs(60000));
    while (!result && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 200);
    return result;
}

template <typename T, typename Key>
QList<T> sortedBy(QList<T> list, Key key) {
    std::sort(list.begin(), list.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
    return list;
}

// A real Evolution Data Server on a bus of its own, its built-in address
// book written through libebook the way any desktop program writes it.
class EdsContactsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (PrivateEdsSession_installed()) s_session = new test::PrivateEdsSession();
    }
    static void TearDownTestSuite() {
        if (s_client) g_object_unref(s_client);
        s_client = nullptr;
        delete s_session;
        s_session = nullptr;
    }
    static bool PrivateEdsSession_installed() { return test::PrivateEdsSession::servicesInstalled(); }

    void SetUp() override {
        if (!s_session) {
            if (test::PrivateEdsSession::required())
                FAIL() << "evolution-data-server is not installed, and ORVU_REQUIRE_EDS=1 asks for it";
            GTEST_SKIP()
                << "evolution-data-server is not installed here; install it (scripts/deps) to run this test";
        }
        ASSERT_TRUE(s_session->isRunning()) << "no private D-Bus session";
        if (!s_client) {
            GError* error = nullptr;
            ESourceRegistry* registry = e_source_registry_new_sync(nullptr, &error);
            ASSERT_NE(registry, nullptr) << (error ? error->message : "");
            ESource* builtin = e_source_registry_ref_builtin_address_book(registry);
            ASSERT_NE(builtin, nullptr);
            GAsyncResult* connected = awaitResult([&](GAsyncReadyCallback done, gpointer data) {
                e_book_client_connect(builtin, 30, nullptr, done, data);
            });
            ASSERT_NE(connected, nullptr) << "the address book never opened";
            EClient* client = e_book_client_connect_finish(connected, &error);
            g_object_unref(connected);
            g_object_unref(builtin);
            g_object_unref(registry);
            ASSERT_NE(client, nullptr) << (error ? error->message : "");
            s_client = E_BOOK_CLIENT(client);
        }
        settings->set(LocalContactsProvider::kAccessKey, "granted");
    }

    static void addCards(const QList<QByteArray>& cards) {
        GSList* contacts = nullptr;
        for (const QByteArray& card : cards)
            contacts = g_slist_append(contacts, e_contact_new_from_vcard(card.constData()));
        GError* error = nullptr;
        GAsyncResult* done = awaitResult([&](GAsyncReadyCallback callback, gpointer data) {
            e_book_client_add_contacts(s_client, contacts, E_BOOK_OPERATION_FLAG_NONE, nullptr, callback,
                                       data);
        });
        g_slist_free_full(contacts, g_object_unref);
        ASSERT_NE(done, nullptr) << "the address book never answered";
        const bool added = e_book_client_add_contacts_finish(s_client, done, nullptr, &error);
        g_object_unref(done);
        ASSERT_TRUE(added) << (error ? error->message : "");
    }

    static void removeCard(const char* uid) {
        GError* error = nullptr;
        GAsyncResult* done = awaitResult([&](GAsyncReadyCallback callback, gpointer data) {
            e_book_client_remove_contact_by_uid(s_client, uid, E_BOOK_OPERATION_FLAG_NONE, nullptr, callback,
                                                data);
        });
        ASSERT_NE(done, nullptr) << "the address book never answered";
        const bool removed = e_book_client_remove_contact_by_uid_finish(s_client, done, &error);
        g_object_unref(done);
        ASSERT_TRUE(removed) << (error ? error->message : "");
    }

    // Waits, through the provider's signals, until `done` holds.
    static void waitUntil(EdsContactsProvider& provider, const std::function<bool()>& done) {
        QSignalSpy changed(&provider, &LocalContactsProvider::contactsChanged);
        while (!done()) ASSERT_TRUE(changed.wait(test::scaledMs(30000))) << "the address book never answered";
    }

    std::shared_ptr<UserDefaults> settings = UserDefaults::inMemory();
    static inline test::PrivateEdsSession* s_session = nullptr;
    static inline EBookClient* s_client = nullptr;
};

TEST_F(EdsContactsTest, FixtureCardsAddedThroughLibebookReadAsTheFolderHoldsThem) {
    QFile fixture(fixtureFile("v3"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    addCards(splitCards(fixture.readAll()));

    EdsContactsProvider provider(settings);
    waitUntil(provider, [&] { return provider.snapshot() && provider.snapshot()->contacts().size() >= 4; });
    EXPECT_EQ(provider.status(), LocalContactsStatus::authorized);

    const auto snapshot = provider.snapshot();
    const auto byUid = [](const LocalContact& c) { return c.uid; };
    // The desktop address book keeps NICKNAME as one text ("Kimmy\,K");
    // the name search splits it into the same words either way.
    const auto joinedNicknames = [](QList<LocalContact> cards) {
        for (LocalContact& card : cards) card.nicknames = QStringList{card.nicknames.join(',')};
        return cards;
    };
    const auto byId = [](const LocalContactGroup& g) { return g.id; };
    EXPECT_EQ(joinedNicknames(sortedBy(snapshot->contacts(), byUid)),
              joinedNicknames(sortedBy(test::fixtureCards(), byUid)));
    EXPECT_EQ(provider.searchName("kimmy ray").size(), 1);
    EXPECT_EQ(sortedBy(snapshot->groups(), byId), sortedBy(test::fixtureGroups(), byId));
    EXPECT_EQ(snapshot->photoData("0a1b-kim"), test::fixturePhoto());

    // The queries answer from it as from the folder.
    provider.setAccountAddresses({"sam@example.com"});
    EXPECT_EQ(AddressBookQueries::searchRelationContacts(provider, "parent").size(), 1);
    // Jane, both of Kim's addresses and the bare address.
    EXPECT_EQ(AddressBookQueries::searchGroupContacts(provider, "book club").size(), 4);

    // A change in the address book reaches the provider through its view.
    removeCard("0a1b-solo");
    waitUntil(provider, [&] { return provider.snapshot()->contacts().size() == 3; });
    EXPECT_EQ(provider.snapshot()->contact("0a1b-solo"), nullptr);
}

TEST_F(EdsContactsTest, NothingIsReadWithoutTheUsersAnswerOrAfterWithdrawing) {
    settings->remove(LocalContactsProvider::kAccessKey);
    EdsContactsProvider provider(settings);
    EXPECT_EQ(provider.status(), LocalContactsStatus::notDetermined);
    EXPECT_EQ(provider.snapshot(), nullptr);

    settings->set(LocalContactsProvider::kAccessKey, "granted");
    waitUntil(provider, [&] { return provider.snapshot() != nullptr; });
    EXPECT_EQ(provider.status(), LocalContactsStatus::authorized);

    settings->set(LocalContactsProvider::kAccessKey, "denied");
    EXPECT_EQ(provider.status(), LocalContactsStatus::denied);
    EXPECT_EQ(provider.snapshot(), nullptr);
}

}  // namespace
}  // namespace orvu
