/*
 * Runs the window's contacts wiring end to end, once for photos from the contacts service and once
 * for a local address book. The first test serves a contact and its photo from fake servers and
 * waits for an avatar to paint it. The second sets up a folder with a vCard, answers the
 * permission question by clicking a button and checks what may be read afterwards. Both results
 * arrive asynchronously, so spinUntil waits for a condition before the checks go on.
 */
#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGooglePeople.h"
#include "Support/FakeGoogle/FakePhotoHost.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsProvider.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsSource.h"
#include "orvu_Calendar/MainWindow/MainWindowContacts.h"
#include "orvu_Calendar/Shared/AttendeeAvatar.h"

namespace orvu::test {
namespace {

// Hands out the fake server's default token whatever account is asked for, and finishes without
// suspending, so no test waits for a sign-in.
class FakeTokens : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString) override {
        co_return QString::fromLatin1(FakeGoogle::kDefaultToken);
    }
};

// One flat color makes the sampled pixel's position unimportant, and PNG keeps colors exactly, so
// the tests can compare with equality.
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
    // photos is a list in the person's JSON, hence the extra pair of braces around the object that
    // holds the url.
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

    // The loaded image alone does not prove that the view draws it, so the center of a rendering
    // is sampled too.
    const QImage shot = renderAtScale(avatar, 2);
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(20, 160, 90))
        << "the photo is painted";
    QTemporaryDir temporary;
    shot.save(screenshotFolder(temporary, QStringLiteral("contacts")) +
              QStringLiteral("/attendee-avatar-photo.png"));
    EXPECT_FALSE(photos.sawAuthorization()) << "no token reaches the photo host";
}

// The address book the settings name is read only after the user allows it
// in Orvu's question over the window; a refusal is kept and reads nothing.
// The user's own card is the one carrying a signed-in address.
TEST(MainWindowContacts, TheChosenAddressBookIsReadOnlyOnceTheUserAllowsIt) {
    for (const bool allow : {true, false}) {
        SCOPED_TRACE(allow ? "allowed" : "refused");
        QTemporaryDir folder;
        QFile card(folder.filePath(QStringLiteral("mo.vcf")));
        ASSERT_TRUE(card.open(QIODevice::WriteOnly));
        card.write("BEGIN:VCARD\r\nVERSION:4.0\r\nUID:mo\r\nFN:Moreau Tanis\r\nN:Tanis;Moreau;;;\r\n"
                   "EMAIL:mo@x.example\r\nEND:VCARD\r\n");
        card.close();
        auto defaults = UserDefaults::inMemory();
        defaults->set(LocalContactsSource::kSourceKey, LocalContactsSource::kVCardFolder);
        defaults->set(LocalContactsSource::kFolderKey, folder.path());

        QWidget window;
        window.resize(400, 300);
        window.show();
        auto local = MainWindowContacts::makeLocalContacts(
            defaults, [] { return QStringList{QStringLiteral("MO@x.example")}; }, &window);
        ASSERT_EQ(local->status(), LocalContactsStatus::notDetermined);
        EXPECT_EQ(local->snapshot(), nullptr) << "nothing is read before the answer";

        std::optional<LocalContactsStatus> answered;
        // The coroutine uses the lambda's captures after it resumes, so the lambda is kept in a
        // variable; a temporary would be gone while the question waits for its answer.
        auto request = [&]() -> QCoro::Task<void> { answered = co_await local->requestAccess(); };
        auto task = request();
        QMessageBox* question = nullptr;
        ASSERT_TRUE(spinUntil([&] {
            question = window.findChild<QMessageBox*>();
            return question && question->isVisible();
        }));
        EXPECT_EQ(question->windowModality(), Qt::WindowModal);
        // The button is found by its role and not by its label, and the click is what lets
        // requestAccess() finish.
        for (QAbstractButton* button : question->buttons())
            if (question->buttonRole(button) == (allow ? QMessageBox::AcceptRole : QMessageBox::RejectRole))
                button->click();
        ASSERT_TRUE(spinUntil([&] { return answered.has_value(); }));
        EXPECT_EQ(*answered, allow ? LocalContactsStatus::authorized : LocalContactsStatus::denied);
        if (allow) {
            ASSERT_TRUE(spinUntil([&] { return local->snapshot() != nullptr; }));
            // The typed words match the starts of the name's words: mo finds Moreau and tan finds
            // Tanis.
            ASSERT_EQ(local->searchName(QStringLiteral("mo tan")).size(), 1);
            ASSERT_TRUE(local->ownCard().has_value());
            EXPECT_EQ(local->ownCard()->uid, QStringLiteral("mo"));
        } else {
            EXPECT_EQ(local->snapshot(), nullptr);
            // A newly made provider has no memory of the answer given to the first one, so denied
            // must come from the defaults.
            EXPECT_EQ(MainWindowContacts::makeLocalContacts(defaults, {}, &window)->status(),
                      LocalContactsStatus::denied)
                << "the refusal is kept for the next start";
        }
    }
}

}  // namespace
}  // namespace orvu::test
