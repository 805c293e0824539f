#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGooglePeople.h"
#include "Support/FakeGoogle/FakePhotoHost.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/MainWindow/MainWindowContacts.h"
#include "orvu_Calendar/Shared/AttendeeAvatar.h"

namespace orvu::test {
namespace {

class FakeTokens : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString) override {
        co_return QString::fromLatin1(FakeGoogle::kDefaultToken);
    }
};

std::string png(const QColor& color) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// An avatar of a guest whose only photo is the one on the card of an
// account's saved contact, found through the contacts service's lookups.
TEST(MainWindowContacts, AnAvatarOverTheServiceShowsTheContactsPhoto) {
    FakeGoogle google;
    FakeGooglePeople people(google);
    FakePhotoHost photos;
    photos.addPhoto("ann", png(QColor(20, 160, 90)));
    nlohmann::json ann = FakeGooglePeople::person("people/c1", "Ann Lee", "ann.lee@x.com");
    ann["photos"] = {{{"url", photos.photoURL("ann").toString().toStdString()}}};
    people.addContact(ann);

    auto clock = std::make_shared<ManualClock>();
    ContactsService::Environment environment;
    environment.defaults = UserDefaults::inMemory();
    environment.accounts = [] { return QStringList{QStringLiteral("avatar-owner@x.com")}; };
    environment.tokens = std::make_shared<FakeTokens>();
    environment.people =
        GooglePeopleService::Connection{makeNetworkTransport(nullptr, clock), clock, google.origin(), true};
    environment.photoHosts.loopbackOrigins = {photos.server().url()};
    environment.clock = clock;
    auto contacts = std::make_shared<ContactsService>(std::move(environment));

    AttendeeAvatarView avatar(EventAttendee(QStringLiteral("Ann.Lee@x.com"), std::nullopt,
                                            QStringLiteral("Ann Lee"), std::nullopt, {}, {}, {}, {}),
                              48, false, false, MainWindowContacts::photoSources(contacts));
    avatar.resize(avatar.sizeHint());
    avatar.show();
    ASSERT_TRUE(spinUntil([&] { return avatar.image().has_value(); }));
    EXPECT_EQ(avatar.image()->pixelColor(4, 4), QColor(20, 160, 90));

    const QImage shot = renderAtScale(avatar, 2);
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(20, 160, 90))
        << "the photo is painted";
    QTemporaryDir temporary;
    shot.save(screenshotFolder(temporary, QStringLiteral("contacts")) +
              QStringLiteral("/attendee-avatar-photo.png"));
    EXPECT_FALSE(photos.sawAuthorization()) << "no token reaches the photo host";
}

}  // namespace
}  // namespace orvu::test
