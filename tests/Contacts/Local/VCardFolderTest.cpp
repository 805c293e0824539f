#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtTest/QSignalSpy>

#include "Contacts/Local/VCardFixtures.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "Support/Coro.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/Contacts/Local/EdsContactsProvider.h"
#include "orvu_Calendar/Contacts/Local/AddressBookQueries.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsFolderRead.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsSource.h"
#include "orvu_Calendar/Contacts/Local/NoLocalContacts.h"
#include "orvu_Calendar/Contacts/Local/VCardFolderProvider.h"
#include "orvu_Calendar/Contacts/Local/VCardReader.h"

namespace orvu {
namespace {

QString fixtureFolder(const char* version) {
    return QStringLiteral(ORVU_CONTACTS_FIXTURES "/") + QLatin1String(version);
}

VCardFolderRead readFolder(const QString& folder) {
    return readVCardFolder(folder, VCardFolderProvider::kMaximumFileBytes,
                           VCardFolderProvider::kMaximumCards);
}

TEST(VCardReader, ThreeAndFourReadToTheSameCards) {
    for (const char* version : {"v3", "v4"}) {
        SCOPED_TRACE(version);
        const VCardFolderRead read = readFolder(fixtureFolder(version));
        ASSERT_NE(read.snapshot, nullptr);
        EXPECT_EQ(read.skippedCards, 0);
        EXPECT_EQ(read.snapshot->contacts(), test::fixtureCards());
        EXPECT_EQ(read.snapshot->groups(), test::fixtureGroups());
        EXPECT_EQ(read.snapshot->photoData("0a1b-kim"), test::fixturePhoto());
        EXPECT_FALSE(read.snapshot->photoData("0a1b-me").has_value());
    }
}

TEST(VCardReader, MalformedCardsAreSkippedAndTheRestRead) {
    VCardReader reader(VCardFolderProvider::kMaximumCards);
    reader.read(
        "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:No colon here\r\nthis line has none\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Old Format\r\nEMAIL:old@example.com\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nFN:No Version\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Never Ended\r\n"
        "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Good One\r\nEMAIL:good@example.com\r\n"
        "PHOTO;ENCODING=b:not*base64!\r\nPHOTO:https://example.com/p.jpg\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Cut Off\r\n",
        "mixed.vcf");
    EXPECT_EQ(reader.skippedCards(), 5);
    const LocalContactsSnapshot snapshot = reader.snapshot();
    ASSERT_EQ(snapshot.contacts().size(), 1);
    const LocalContact& good = snapshot.contacts().front();
    EXPECT_EQ(good.displayName(), "Good One");
    EXPECT_EQ(good.uid, "mixed.vcf#4");  // no UID: one made from the file
    // A broken embedded photo and a URL give no photo, and the card stays.
    EXPECT_FALSE(good.hasPhoto);
    EXPECT_FALSE(snapshot.photoData(good.uid).has_value());
}

TEST(VCardReader, ADesktopContactListIsAGroupOfItsAddresses) {
    VCardReader reader(VCardFolderProvider::kMaximumCards);
    reader.read(
        "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:list-1\r\nFN:Choir\r\nN:Choir;;;;\r\nX-EVOLUTION-LIST:TRUE\r\n"
        "EMAIL;X-EVOLUTION-DEST-CONTACT-UID=a:\"Ann Lee\" <ann@example.com>\r\n"
        "EMAIL:bo@example.com\r\nEND:VCARD\r\n",
        "lists.vcf");
    const LocalContactsSnapshot snapshot = reader.snapshot();
    EXPECT_TRUE(snapshot.contacts().isEmpty());
    ASSERT_EQ(snapshot.groups().size(), 1);
    EXPECT_EQ(snapshot.groups().front(),
              (LocalContactGroup{"list-1", "Choir", {}, {"ann@example.com", "bo@example.com"}}));
}

TEST(VCardFolder, ReadsLargeFilesUpToTheLimitAndFollowsNoLinks) {
    QTemporaryDir outside;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid() && outside.isValid());
    test::writeFile(outside.filePath("secret.vcf"), test::vcard("s", "Secret Person", "secret@example.com"));
    test::writeFile(outside.filePath("more/other.vcf"),
                    test::vcard("o", "Other Person", "other@example.com"));
    ASSERT_TRUE(QFile::link(outside.filePath("secret.vcf"), dir.filePath("linked.vcf")));
    ASSERT_TRUE(QFile::link(outside.filePath("more"), dir.filePath("linked-folder")));

    // 2 MiB: a card, a card whose note runs past 1 MiB, and one after it.
    QByteArray big = test::vcard("first", "First Card", "first@example.com");
    big += "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Long Note\r\nNOTE:" + QByteArray(2 * 1024 * 1024, 'x') +
           "\r\nEND:VCARD\r\n";
    big += test::vcard("after", "After The Limit", "after@example.com");
    test::writeFile(dir.filePath("big.vcf"), big);
    test::writeFile(dir.filePath("book/plain.VCF"), test::vcard("p", "Plain Card", "plain@example.com"));
    test::writeFile(dir.filePath("notes.txt"), test::vcard("t", "Not A Card File", "txt@example.com"));

    const VCardFolderRead read = readFolder(dir.path());
    ASSERT_NE(read.snapshot, nullptr);
    QStringList names;
    for (const LocalContact& c : read.snapshot->contacts()) names << c.displayName();
    EXPECT_EQ(names, (QStringList{"First Card", "Plain Card"}));
    EXPECT_EQ(read.oversizedFiles, 1);
    EXPECT_EQ(read.skippedCards, 1);  // the card cut at the limit
    for (const QString& path : read.watchedPaths) EXPECT_FALSE(path.contains("linked")) << path.toStdString();
}

TEST(VCardFolder, TakesAtMostTheCardLimit) {
    QTemporaryDir dir;
    QByteArray many;
    for (int i = 0; i < 7; ++i)
        many += test::vcard(QString::number(i), "Person " + QString::number(i), "p@example.com");
    test::writeFile(dir.filePath("a.vcf"), many);
    test::writeFile(dir.filePath("b.vcf"), test::vcard("b", "Later File", "b@example.com"));
    const VCardFolderRead read = readVCardFolder(dir.path(), VCardFolderProvider::kMaximumFileBytes, 5);
    EXPECT_TRUE(read.reachedCardLimit);
    EXPECT_EQ(read.snapshot->contacts().size(), 5);
}

// A folder provider over a temporary folder, with settings and a question
// that answers as told.
class VCardFolderProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        test::writeFile(m_dir.filePath("people.vcf"), test::vcard("a", "Ann Lee", "ann@example.com"));
    }
    // A provider the fixture keeps until every read it started has ended
    // (a read left running would outlive the test program's last event).
    VCardFolderProvider* provider(QString folder = {}) {
        m_providers.push_back(std::make_unique<VCardFolderProvider>(
            folder.isEmpty() ? m_dir.path() : folder, settings, [this]() -> QCoro::Task<bool> {
                ++asked;
                if (!answer) throw std::runtime_error("dismissed");
                co_return *answer;
            }));
        return m_providers.back().get();
    }
    void TearDown() override {
        for (const auto& provider : m_providers) {
            const QDeadlineTimer guard(test::scaledMs(30000));
            while (provider->isReading() && !guard.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 200);
            EXPECT_FALSE(provider->isReading());
        }
        m_providers.clear();
    }
    static void waitForRead(VCardFolderProvider& provider, quint64 generation) {
        QSignalSpy changed(&provider, &LocalContactsProvider::contactsChanged);
        while (provider.generation() <= generation) ASSERT_TRUE(changed.wait(test::scaledMs(5000)));
    }

    QTemporaryDir m_dir;
    std::shared_ptr<UserDefaults> settings = UserDefaults::inMemory();
    std::optional<bool> answer;
    int asked = 0;
    std::vector<std::unique_ptr<VCardFolderProvider>> m_providers;
};

TEST_F(VCardFolderProviderTest, NothingIsReadBeforeTheUserAgrees) {
    auto book = provider();
    EXPECT_EQ(book->status(), LocalContactsStatus::notDetermined);
    EXPECT_EQ(book->snapshot(), nullptr);

    // Dismissed: still open, asked again next time.
    EXPECT_EQ(test::run(book->requestAccess()), LocalContactsStatus::notDetermined);
    answer = false;
    EXPECT_EQ(test::run(book->requestAccess()), LocalContactsStatus::denied);
    EXPECT_EQ(settings->string(LocalContactsProvider::kAccessKey), "denied");
    EXPECT_EQ(test::run(book->requestAccess()), LocalContactsStatus::denied);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(book->snapshot(), nullptr);
    EXPECT_EQ(book->generation(), 0u);
}

TEST_F(VCardFolderProviderTest, AgreeingReadsTheFolderAndAChangedFileIsSeen) {
    auto book = provider();
    answer = true;
    QSignalSpy status(book, &LocalContactsProvider::statusChanged);
    EXPECT_EQ(test::run(book->requestAccess()), LocalContactsStatus::authorized);
    EXPECT_EQ(status.size(), 1);
    waitForRead(*book, 0);
    EXPECT_EQ(AddressBookQueries::searchLocalContacts(*book, "ann", true).size(), 1);

    // Written in place: the file's watch fires and the snapshot is replaced whole.
    const quint64 before = book->generation();
    const auto old = book->snapshot();
    test::writeFile(m_dir.filePath("people.vcf"), test::vcard("a", "Ann Berg", "ann@example.com"));
    waitForRead(*book, before);
    EXPECT_EQ(book->searchName("berg").size(), 1);
    EXPECT_EQ(old->contacts().front().displayName(), "Ann Lee");  // a reader's snapshot stays as it was

    // A new file: the folder's watch fires.
    const quint64 second = book->generation();
    test::writeFile(m_dir.filePath("more.vcf"), test::vcard("b", "Bo Kim", "bo@example.com"));
    waitForRead(*book, second);
    EXPECT_EQ(book->allContacts()->size(), 2);

    // The folder goes: nothing left to read, and the status says so.
    QSignalSpy statusAfter(book, &LocalContactsProvider::statusChanged);
    const quint64 third = book->generation();
    ASSERT_TRUE(QDir(m_dir.path()).removeRecursively());
    waitForRead(*book, third);
    EXPECT_EQ(book->status(), LocalContactsStatus::restricted);
    EXPECT_FALSE(book->allContacts().has_value());
    EXPECT_GE(statusAfter.size(), 1);
}

TEST_F(VCardFolderProviderTest, ARecordedAnswerReadsAtStartAndWithdrawingForgets) {
    settings->set(LocalContactsProvider::kAccessKey, "granted");
    auto book = provider();
    EXPECT_EQ(book->status(), LocalContactsStatus::authorized);
    waitForRead(*book, 0);
    EXPECT_EQ(book->allContacts()->size(), 1);
    settings->set(LocalContactsProvider::kAccessKey, "denied");
    EXPECT_EQ(book->status(), LocalContactsStatus::denied);
    EXPECT_EQ(book->snapshot(), nullptr);
    EXPECT_EQ(asked, 0);
}

TEST_F(VCardFolderProviderTest, AMissingFolderIsRestricted) {
    settings->set(LocalContactsProvider::kAccessKey, "granted");
    auto book = provider(m_dir.filePath("missing"));
    EXPECT_EQ(book->status(), LocalContactsStatus::restricted);
    EXPECT_EQ(book->snapshot(), nullptr);
}

TEST_F(VCardFolderProviderTest, TheChosenSourceGivesItsProvider) {
    struct Case {
        QString source;
        QString folder;
        const QMetaObject* expected;
    };
    const Case cases[] = {
        {"", "", &NoLocalContacts::staticMetaObject},
        {"carrier pigeon", m_dir.path(), &NoLocalContacts::staticMetaObject},
        {LocalContactsSource::kVCardFolder, "  ", &NoLocalContacts::staticMetaObject},
        {LocalContactsSource::kVCardFolder, m_dir.path(), &VCardFolderProvider::staticMetaObject},
        // Unanswered, so the desktop books are not even opened.
        {LocalContactsSource::kDesktop, "", &EdsContactsProvider::staticMetaObject},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        settings->set(LocalContactsSource::kSourceKey, c.source);
        settings->set(LocalContactsSource::kFolderKey, c.folder);
        const auto made = LocalContactsSource::make(settings);
        EXPECT_EQ(made->metaObject(), c.expected);
        EXPECT_EQ(made->snapshot(), nullptr);
        if (c.expected == &NoLocalContacts::staticMetaObject)
            EXPECT_EQ(made->status(), LocalContactsStatus::restricted);
        else
            EXPECT_EQ(made->status(), LocalContactsStatus::notDetermined);
    }
}

}  // namespace
}  // namespace orvu
