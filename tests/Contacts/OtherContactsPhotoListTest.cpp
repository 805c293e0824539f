#include "Contacts/ContactsServiceFixture.h"

namespace orvu::test {
namespace {

class OtherContactPhotoIndex : public ContactsServiceTest {
protected:
    void SetUp() override { account = newAccount(); }
    std::size_t listings() { return requestsTo(FakeGooglePeople::kOtherContactsPath); }
    QString account;
};

TEST_F(OtherContactPhotoIndex, EveryAddressOfAPhotoIsIndexedLowerCasedAndTheFirstPhotoWins) {
    nlohmann::json ann = personWithPhoto("otherContacts/o1", "Ann Lee", "ann@x.com", "ann");
    ann["emailAddresses"] = {
        {{"value", "ann@x.com"}}, {{"value", "Ann.Lee@Work.COM"}}, {{"value", "al@home.example"}}};
    people.addOtherContact(ann);
    people.addOtherContact(personWithPhoto("otherContacts/o2", "Ann Again", "ann@x.com", "later"));
    people.addOtherContact(FakeGooglePeople::person("otherContacts/o3", "No Photo", "nophoto@x.com"));
    auto service = makeService();

    run(service->ensureOtherContactPhotoIndex(account));
    for (const char* address : {"ann@x.com", "ann.lee@work.com", "al@home.example"}) {
        const auto url = service->otherContactPhotoURL(QString::fromLatin1(address));
        ASSERT_TRUE(url) << address;
        EXPECT_TRUE(url->path().endsWith(QStringLiteral("/photos/ann"))) << address;
    }
    EXPECT_FALSE(service->otherContactPhotoURL(QStringLiteral("nophoto@x.com")));
    EXPECT_FALSE(service->otherContactPhotoURL(QStringLiteral("Ann.Lee@Work.COM"))) << "keys are lower-cased";
}

TEST_F(OtherContactPhotoIndex, EachAccountIsListedOnceInAnyCaseEvenWhenCallsOverlapOrFail) {
    auto service = makeService();
    QCoro::Task<void> first = service->ensureOtherContactPhotoIndex(account);
    QCoro::Task<void> second = service->ensureOtherContactPhotoIndex(account.toUpper());
    run(std::move(first));
    run(std::move(second));
    EXPECT_EQ(listings(), 1u);
    run(service->ensureOtherContactPhotoIndex(account.toUpper()));
    EXPECT_EQ(listings(), 1u) << "a finished build is not repeated";

    const QString failing = newAccount(QStringLiteral("failing"));
    google.server()
        .route("GET", FakeGooglePeople::kOtherContactsPath)
        .guard([](const RecordedRequest&) -> std::optional<Reply> {
            return Reply::json(400, R"({"error":{"code":400,"message":"bad","status":"INVALID_ARGUMENT"}})");
        });
    ContactsLogCapture log;
    run(service->ensureOtherContactPhotoIndex(failing));
    run(service->ensureOtherContactPhotoIndex(failing));
    EXPECT_EQ(listings(), 2u) << "a failed build is not retried";
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
}

TEST_F(OtherContactPhotoIndex, OnlyTheFirstFivePagesAreIndexed) {
    for (int i = 0; i < 5100; ++i) {
        const std::string n = std::to_string(i);
        people.addOtherContact(
            personWithPhoto("otherContacts/o" + n, "Person " + n, "p" + n + "@x.com", "p"));
    }
    auto service = makeService();
    run(service->ensureOtherContactPhotoIndex(account));
    EXPECT_EQ(listings(), 5u);
    EXPECT_TRUE(service->otherContactPhotoURL(QStringLiteral("p0@x.com")));
    EXPECT_TRUE(service->otherContactPhotoURL(QStringLiteral("p4999@x.com")));
    EXPECT_FALSE(service->otherContactPhotoURL(QStringLiteral("p5000@x.com")));
}

}  // namespace
}  // namespace orvu::test
