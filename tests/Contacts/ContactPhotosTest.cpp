/*
 * Exercises the photo lookups of ContactsService: by email address through Google, by profile id,
 * and from the local address book. For an address, the service searches an account's contacts,
 * then linked profiles, then the directory, and stops at the first photo it can download. Tests
 * add people and photo bytes to the fakes first, run the lookup and compare the bytes. Request
 * counts then show how far the chain went and whether a remembered answer was used.
 */
#include "Contacts/ContactsServiceFixture.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;
using Bytes = std::optional<QByteArray>;

// Photos from other sources get different bytes in these tests, so comparing with this value tells
// which source answered.
const std::string kAnnPhoto = "ann-photo-bytes";

class ContactPhotos : public ContactsServiceTest {
protected:
    void SetUp() override { accounts = {newAccount()}; }

    // Adds up all three search kinds, so a test can tell whether the chain ran again without
    // knowing how many searches one run makes.
    std::size_t chainSearches() {
        return searches(FakeGooglePeople::kSearchContactsPath) +
               searches(FakeGooglePeople::kSearchOtherContactsPath) +
               searches(FakeGooglePeople::kSearchDirectoryPath);
    }
    // Takes the id without its "people/" prefix and with its case kept, since "Abc" and "abc" are
    // different profiles here.
    std::size_t profileRequests(const std::string& id) { return requestsTo("/v1/people/" + id); }
};

TEST_F(ContactPhotos, AnAddressIsTrimmedLowerCasedSearchedByItsLocalPartAndCached) {
    photos.addPhoto("ann", kAnnPhoto);
    people.addContact(personWithPhoto("people/c1", "Ann Lee", "ann.lee@x.com", "ann"));
    auto service = makeService();

    EXPECT_EQ(run(service->googleContactPhoto(QStringLiteral("  Ann.Lee@X.com \n"))),
              QByteArray::fromStdString(kAnnPhoto));
    const auto sent = google.server().requests("GET", FakeGooglePeople::kSearchContactsPath);
    ASSERT_FALSE(sent.empty());
    // Looks at the last request because the same path can also receive one with an empty query
    // before the real search.
    EXPECT_EQ(sent.back().queryItem("query"), "ann.lee");

    // Counts both servers, since a cached photo must cost neither a People search nor a download.
    // The second address is written differently from the first, so the hit also proves that the
    // key is normalised.
    const std::size_t before = google.server().requests().size() + photos.server().requests().size();
    EXPECT_EQ(run(service->googleContactPhoto(QStringLiteral("ann.lee@x.com"))),
              QByteArray::fromStdString(kAnnPhoto));
    EXPECT_EQ(google.server().requests().size() + photos.server().requests().size(), before)
        << "served from the cache";
}

TEST_F(ContactPhotos, AOneCharacterLocalPartMakesNoSearch) {
    auto service = makeService();
    // The address has seven characters, but the length that counts is that of the local part, here
    // one.
    EXPECT_FALSE(run(service->googleContactPhoto(QStringLiteral("a@x.com"))));
    EXPECT_EQ(chainSearches(), 0u);
}

TEST_F(ContactPhotos, OverlappingLookupsShareOneChainAndBothGetTheBytes) {
    photos.addPhoto("ann", kAnnPhoto);
    people.addContact(personWithPhoto("people/c1", "Ann Lee", "ann@x.com", "ann"));
    auto service = makeService();

    // Both tasks are created before either is run to its end, so the second finds the first still
    // under way and joins it. Running the first to completion before creating the second would
    // test the cache instead.
    QCoro::Task<Bytes> first = service->googleContactPhoto(QStringLiteral("ann@x.com"));
    QCoro::Task<Bytes> second = service->googleContactPhoto(QStringLiteral("ANN@x.com "));
    EXPECT_EQ(run(std::move(first)), QByteArray::fromStdString(kAnnPhoto));
    EXPECT_EQ(run(std::move(second)), QByteArray::fromStdString(kAnnPhoto));
    EXPECT_EQ(searches(FakeGooglePeople::kSearchContactsPath), 1u);
    EXPECT_EQ(photoRequests("ann"), 1u);
}

TEST_F(ContactPhotos, AnIndexHitWhoseDownloadFailsFallsBackToTheCardSilently) {
    // No photo is stored under "gone", so the download fails although the person matches. The
    // lookup must go on to the saved contact and not treat the miss as final, nor log a failure.
    nlohmann::json other = personWithPhoto("otherContacts/o1", "Ann Other", "ann@x.com", "gone");  // 404
    people.addOtherContact(other);
    photos.addPhoto("card", kAnnPhoto);
    people.addContact(personWithPhoto("people/c1", "Ann Lee", "ann@x.com", "card"));
    ContactsLogCapture log;

    EXPECT_EQ(run(makeService()->googleContactPhoto(QStringLiteral("ann@x.com"))),
              QByteArray::fromStdString(kAnnPhoto));
    EXPECT_EQ(photoRequests("gone"), 1u);
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("failed"))) << line.toStdString();
}

// The card has no photo, so its linked profiles are asked in order. p1 exists without a photo, p2
// has one, and p3 and the directory are then left alone. p3 gets other bytes so that a wrong pick
// would show.
TEST_F(ContactPhotos, TheFirstLinkedProfileWithAPhotoEndsTheChain) {
    nlohmann::json person = FakeGooglePeople::person("people/c1", "Ann Lee", "ann@x.com");
    person["metadata"] = {{"linkedPeopleResourceNames", {"people/p1", "people/p2", "people/p3"}}};
    people.addContact(person);
    people.addProfile("people/p1", FakeGooglePeople::person("people/p1", "Ann", "ann@x.com"));
    photos.addPhoto("p2", kAnnPhoto);
    people.addProfile("people/p2", personWithPhoto("people/p2", "Ann", "ann@x.com", "p2"));
    photos.addPhoto("p3", "other-bytes");
    people.addProfile("people/p3", personWithPhoto("people/p3", "Ann", "ann@x.com", "p3"));

    EXPECT_EQ(run(makeService()->googleContactPhoto(QStringLiteral("ann@x.com"))),
              QByteArray::fromStdString(kAnnPhoto));
    EXPECT_EQ(profileRequests("p1"), 1u);
    EXPECT_EQ(profileRequests("p2"), 1u);
    EXPECT_EQ(profileRequests("p3"), 0u);
    EXPECT_EQ(profileRequests("c1"), 0u) << "the card's own profile is not asked";
    EXPECT_EQ(searches(FakeGooglePeople::kSearchDirectoryPath), 0u);
}

TEST_F(ContactPhotos, TheDirectoryIsTheLastSourceOfAnAccount) {
    photos.addPhoto("dir", kAnnPhoto);
    photos.addPhoto("wrong", "someone-else");
    // Found by the same search for "ann" and added first, but its address differs. Taking the
    // first hit without comparing the full address would return the wrong photo.
    people.addDirectoryPerson(personWithPhoto("people/d0", "Ann Someone", "ann.someone@x.com", "wrong"));
    people.addDirectoryPerson(personWithPhoto("people/d1", "Ann Lee", "ann@x.com", "dir"));
    EXPECT_EQ(run(makeService()->googleContactPhoto(QStringLiteral("ann@x.com"))),
              QByteArray::fromStdString(kAnnPhoto));
}

TEST_F(ContactPhotos, WithoutAnAccountSourceNothingIsAskedOrCached) {
    // SetUp has already put an account in the list, so it is the missing source, not an empty
    // list, that stops the lookup. Both entry points log their own line.
    hasAccountSource = false;
    photos.addPhoto("ann", kAnnPhoto);
    people.addContact(personWithPhoto("people/c1", "Ann Lee", "ann@x.com", "ann"));
    ContactsLogCapture log;
    auto service = makeService();
    EXPECT_FALSE(run(service->googleContactPhoto(QStringLiteral("ann@x.com"))));
    EXPECT_FALSE(run(service->googleProfilePhoto(QStringLiteral("people/c1"))));
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_TRUE(log.contains(QStringLiteral("Google attendee contact photo lookup has no auth provider")));
    EXPECT_TRUE(log.contains(QStringLiteral("Google attendee photo lookup has no auth provider")));
}

TEST_F(ContactPhotos, ProfilePhotosAreAskedOfEachAccountAndKeyedWithCaseKept) {
    const QString second = newAccount(QStringLiteral("second"));
    accounts.append(second);
    photos.addPhoto("abc", kAnnPhoto);
    people.addProfile("people/Abc", personWithPhoto("people/Abc", "Ann", "ann@x.com", "abc"));
    auto service = makeService();
    // The id is trimmed but, unlike an address, not lower-cased. The first account has the photo,
    // so the second is not asked. "people/abc" is then a new key without a profile, and both
    // accounts are tried: two requests.
    EXPECT_EQ(run(service->googleProfilePhoto(QStringLiteral(" people/Abc "))),
              QByteArray::fromStdString(kAnnPhoto));
    EXPECT_EQ(profileRequests("Abc"), 1u);
    EXPECT_FALSE(run(service->googleProfilePhoto(QStringLiteral("people/abc"))));
    EXPECT_EQ(profileRequests("abc"), 2u) << "another key, asked of both accounts";
}

TEST_F(ContactPhotos, NoPhotoIsRememberedForHalfAnHourOrUntilTheAccountsChange) {
    auto service = makeService();
    const QString address = QStringLiteral("nobody@x.com");
    EXPECT_FALSE(run(service->googleContactPhoto(address)));
    const std::size_t chain = chainSearches();
    // If the first run made no search, the equal counts further down would prove nothing.
    ASSERT_GT(chain, 0u);

    clock->advance(29min);
    EXPECT_FALSE(run(service->googleContactPhoto(address)));
    EXPECT_EQ(chainSearches(), chain) << "not asked again within 30 minutes";

    // Makes exactly 30 minutes in total, so the memory has already ended at the limit itself, not
    // just after it.
    clock->advance(1min);
    EXPECT_FALSE(run(service->googleContactPhoto(address)));
    EXPECT_GT(chainSearches(), chain) << "asked again after 30 minutes";

    // The clock stands still from here on, so a new search can only come from the changed account
    // list.
    const std::size_t again = chainSearches();
    accounts.append(newAccount(QStringLiteral("new")));
    EXPECT_FALSE(run(service->googleContactPhoto(address)));
    EXPECT_GT(chainSearches(), again) << "a new account clears the memory";
}

TEST_F(ContactPhotos, OnlyGooglePhotoHostsAreFetchedAndLargeAnswersGiveNoPhoto) {
    nlohmann::json evil = FakeGooglePeople::person("people/c1", "Eve", "eve@x.com");
    // The Google name is merely the beginning of a longer host name. The result alone can't tell a
    // refused URL from a failed download, so the loop below checks each URL the transport was
    // asked for.
    evil["photos"] = {{{"url", "https://lh3.googleusercontent.com.evil.example/a/photo"}}};
    people.addContact(evil);
    // Six megabytes is over the size allowed for an answer. The download is tried once and gives
    // no photo.
    photos.addPhoto("big", std::string(6 * 1024 * 1024, 'x'));
    people.addContact(personWithPhoto("people/c2", "Bo Big", "bo@x.com", "big"));
    auto service = makeService();

    EXPECT_FALSE(run(service->googleContactPhoto(QStringLiteral("eve@x.com"))));
    for (const QUrl& url : transport->asked)
        EXPECT_NE(url.host(), QStringLiteral("lh3.googleusercontent.com.evil.example"));

    EXPECT_FALSE(run(service->googleContactPhoto(QStringLiteral("bo@x.com"))));
    EXPECT_EQ(photoRequests("big"), 1u);

    struct Case {
        const char* url;
        bool allowed;
    };
    // A host passes if it is googleusercontent.com or ends with a dot and that name, so
    // evilgoogleusercontent.com fails for want of the dot. Plain http, a user name in the URL and
    // a bare IP address are refused too.
    const Case cases[] = {
        {"https://lh3.googleusercontent.com/a/x", true},
        {"https://googleusercontent.com/x", true},
        {"http://lh3.googleusercontent.com/a/x", false},
        {"https://lh3.googleusercontent.com.evil.example/x", false},
        {"https://evilgoogleusercontent.com/x", false},
        {"https://user@lh3.googleusercontent.com/x", false},
        {"https://127.0.0.1/x", false},
    };
    ContactPhotoHosts hosts;
    for (const Case& c : cases) EXPECT_EQ(hosts.allows(QUrl(QString::fromLatin1(c.url))), c.allowed) << c.url;
    // The list of extra origins accepts just loopback addresses, so this entry has no effect even
    // though the URL matches it exactly.
    hosts.loopbackOrigins = {QUrl(QStringLiteral("http://example.com:80"))};
    EXPECT_FALSE(hosts.allows(QUrl(QStringLiteral("http://example.com:80/x"))))
        << "only loopback origins may be added";
}

TEST_F(ContactPhotos, LocalPhotosNeedTheSwitchAndAccess) {
    LocalContact withPhoto = bookCard("u2", "Ann", "Two", {"ann@home.example"});
    // The last argument maps card ids to pictures, and u1 has none. u1 comes before u2 and carries
    // the same address in another case, so it decides and Ann gets no photo, although u2 has one.
    addressBook->setCards(
        {bookCard("u0", "Bo", "Zero", {"bo@home.example"}),
         bookCard("u1", "Ann", "One", {"ANN@home.example"}), withPhoto},
        {}, {{QStringLiteral("u2"), QByteArray("second-card")}, {QStringLiteral("u0"), QByteArray("bo")}});
    auto service = makeService();
    EXPECT_FALSE(run(service->localContactPhoto(QStringLiteral(" Ann@Home.example"))))
        << "the first card carrying the address decides, though it has no picture";
    EXPECT_EQ(run(service->localContactPhoto(QStringLiteral("bo@home.example"))), QByteArray("bo"));

    defaults->set(QStringLiteral("localContactsEnabled"), false);
    // The lookups above have already opened the book, so the counter has to start again from zero
    // for the next check to mean anything.
    addressBook->reads = 0;
    EXPECT_FALSE(run(service->localContactPhoto(QStringLiteral("bo@home.example"))));
    EXPECT_EQ(addressBook->reads, 0) << "switched off, the book is not opened";
}

}  // namespace
}  // namespace orvu::test
