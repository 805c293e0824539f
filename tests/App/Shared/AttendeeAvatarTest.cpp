/*
 * Checks how an attendee is shown as an avatar: the rules for initials, placeholder colour and
 * status badge are called as plain functions, while the view runs against fake photo sources.
 * Those sources log their requests in asked; three of them answer at once without a usable photo,
 * and the local one parks its callback in pendingLocal. A view test therefore builds a view, lets
 * the lookup run down to the local source, and chooses itself when and with what the last answer
 * arrives. The closing test covers the small badge that names a contact source.
 */
#include <gtest/gtest.h>

#include <QtCore/QBuffer>

#include "orvu_Calendar/Shared/AttendeeAvatar.h"

namespace orvu {
namespace {

// The constructor wants the profile before the name and the status, so the arguments are passed on
// in another order than they come in.
EventAttendee person(const QString& email, std::optional<QString> name = std::nullopt,
                     std::optional<QString> status = std::nullopt,
                     std::optional<QString> profile = std::nullopt) {
    return EventAttendee(email, std::move(profile), std::move(name), std::move(status), {}, {}, {}, {});
}

// Encodes a real 4 by 4 picture in memory, so the view's decoder accepts it. PNG is lossless,
// which lets tests compare a pixel with the exact colour given here.
QByteArray png(const QColor& color) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(AttendeeAvatarLook, InitialsComeFromTheFirstTwoWordsOfTheResolvedName) {
    struct Case {
        std::optional<QString> name;
        QString email;
        QString initials;
        QString resolved;
    };
    // A name of nothing but white space counts as absent, so the address supplies the initial.
    // U+3000 parts words like a plain space, and upper-casing ß yields two letters, hence three in
    // "ÉSS". An emoji or a letter with a combining accent stays whole, and with neither name nor
    // address a question mark is left.
    const Case cases[] = {
        {QString("alpha beta gamma"), "x@example.com", "AB", "alpha beta gamma"},
        {QString("  solo  "), "x@example.com", "S", "solo"},
        {QString(" \n\t "), "zed@example.com", "Z", "zed@example.com"},
        {std::nullopt, "Ann@Example.com", "A", "Ann@Example.com"},
        {QString("'quote"), "x@example.com", "'", "'quote"},
        {QString("🙂 happy"), "x@example.com", "🙂H", "🙂 happy"},
        {QString("éva\u3000ßtrauss"), "x@example.com", "ÉSS", "éva\u3000ßtrauss"},
        {QString("e\u0301lan vital"), "x@example.com", "E\u0301V", "e\u0301lan vital"},
        {std::nullopt, "", "?", ""},
    };
    for (const auto& c : cases) {
        const auto attendee = person(c.email, c.name);
        EXPECT_EQ(AttendeeAvatarLook::initials(attendee), c.initials) << c.name.value_or("-").toStdString();
        EXPECT_EQ(AttendeeAvatarLook::resolvedName(attendee), c.resolved);
    }
}

TEST(AttendeeAvatarLook, PlaceholderColourDependsOnTheAddressAloneIgnoringCase) {
    using P = AttendeeAvatarLook::Placeholder;
    // Pins the hash itself: each character adds its code to 31 times the sum so far. Any other
    // formula would give known addresses a different colour.
    EXPECT_EQ(AttendeeAvatarLook::stableHash("a"), 97);
    EXPECT_EQ(AttendeeAvatarLook::stableHash("ab"), 97 * 31 + 98);
    EXPECT_EQ(AttendeeAvatarLook::placeholder("a"), P::purple);   // 97 % 6 = 1
    EXPECT_EQ(AttendeeAvatarLook::placeholder("ab"), P::orange);  // 3105 % 6 = 3
    EXPECT_EQ(AttendeeAvatarLook::placeholder("Mixed.Case@Example.COM"),
              AttendeeAvatarLook::placeholder("mixed.case@example.com"));
    // Long addresses overflow and wrap: the result stays one of the six, the same on every run.
    const QString longAddress = QString("x").repeated(200) + "@example.com";
    EXPECT_EQ(AttendeeAvatarLook::placeholder(longAddress),
              AttendeeAvatarLook::placeholder(longAddress.toUpper()));
}

TEST(AttendeeAvatarLook, BadgeColourOnlyForTheFourExactStatuses) {
    EXPECT_TRUE(AttendeeAvatarLook::statusColor(QString("accepted")));
    EXPECT_TRUE(AttendeeAvatarLook::statusColor(QString("declined")));
    EXPECT_TRUE(AttendeeAvatarLook::statusColor(QString("tentative")));
    EXPECT_TRUE(AttendeeAvatarLook::statusColor(QString("needsAction")));
    // The match is case-sensitive, so a capital letter is enough to lose the badge, just as an
    // unknown or absent status is.
    EXPECT_FALSE(AttendeeAvatarLook::statusColor(QString("Accepted")));
    EXPECT_FALSE(AttendeeAvatarLook::statusColor(QString("maybe")));
    EXPECT_FALSE(AttendeeAvatarLook::statusColor(std::nullopt));
}

class AttendeeAvatarViewTest : public ::testing::Test {
protected:
    QStringList asked;
    // Callbacks of unanswered local lookups, oldest first, so takeFirst answers them in the order
    // they were asked.
    QList<std::function<void(std::optional<QByteArray>)>> pendingLocal;
    std::shared_ptr<AttendeePhotoSources> sources = std::make_shared<AttendeePhotoSources>();

    void SetUp() override {
        sources->accountAvatar = [this](const QString& key, auto done) {
            asked << "account " + key;
            done(std::nullopt);
        };
        // Answers with bytes that are no picture, unlike the empty answers of its neighbours: a
        // lookup that stopped at the first non-empty reply would never reach the contact sources.
        sources->googleProfilePhoto = [this](const QString& key, auto done) {
            asked << "profile " + key;
            done(QByteArray("not an image"));
        };
        sources->googleContactPhoto = [this](const QString& key, auto done) {
            asked << "contact " + key;
            done(std::nullopt);
        };
        sources->localContactPhoto = [this](const QString& key, auto done) {
            asked << "local " + key;
            pendingLocal.append(std::move(done));
        };
    }
};

TEST_F(AttendeeAvatarViewTest, SourcesAreAskedInOrderAndUndecodableDataFallsThrough) {
    // The profile source is asked with the attendee's profile value "p-1", the other three with
    // the address. All of this happens within the constructor, as the first three sources answer
    // synchronously.
    AttendeeAvatarView view(person("ann@example.com", {}, {}, QString("p-1")), 24, true, true, sources);
    EXPECT_EQ(asked, QStringList({"account ann@example.com", "profile p-1", "contact ann@example.com",
                                  "local ann@example.com"}));
    EXPECT_FALSE(view.image());
    pendingLocal.takeFirst()(png(Qt::red));
    ASSERT_TRUE(view.image());
    EXPECT_EQ(view.image()->pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(AttendeeAvatarViewTest, ARoomNeverLooksForAPhoto) {
    // Either sign is enough to make a room: the flag on an ordinary address, or a resource address
    // without the flag. Both views get the live sources, so a lookup would show up in asked.
    AttendeeAvatarView flagged(EventAttendee("r1@example.com", {}, {}, {}, {}, {}, true, {}), 24, true, false,
                               sources);
    AttendeeAvatarView byAddress(person("c_123@resource.calendar.google.com"), 24, true, false, sources);
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(AttendeeAvatarViewTest, ALateAnswerForAnEarlierAttendeeIsDropped) {
    AttendeeAvatarView view(person("ann@example.com"), 24, false, false, sources);
    pendingLocal.takeFirst()(png(Qt::red));
    ASSERT_TRUE(view.image());

    view.setAttendee(person("bob@example.com"));
    view.setAttendee(person("cy@example.com"));
    // Neither change has been answered yet, so bob's callback waits ahead of cy's. The takeFirst
    // calls below rely on that order and need a non-empty list.
    ASSERT_EQ(pendingLocal.size(), 2);
    EXPECT_EQ(view.image()->pixelColor(0, 0), QColor(Qt::red));  // the old photo stays meanwhile

    pendingLocal.takeFirst()(png(Qt::green));  // bob's answer, too late
    EXPECT_EQ(view.image()->pixelColor(0, 0), QColor(Qt::red));
    pendingLocal.takeFirst()(std::nullopt);  // cy has no photo: cleared
    EXPECT_FALSE(view.image());
}

TEST_F(AttendeeAvatarViewTest, TheSameAddressInAnotherCaseStartsNoNewLookup) {
    AttendeeAvatarView view(person("ann@example.com"), 24, false, false, sources);
    // Forgets the lookup made by the constructor, so that only requests caused by setAttendee
    // count.
    asked.clear();
    // The new name must still reach the tooltip although the photo lookup is skipped.
    view.setAttendee(person("ANN@example.com", QString("Ann")));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(view.toolTip(), "Ann");
}

TEST_F(AttendeeAvatarViewTest, AnAnswerAfterTheAvatarIsGoneIsHarmless) {
    auto view = std::make_unique<AttendeeAvatarView>(person("ann@example.com"), 24, false, false, sources);
    // The callback lives on in the fixture after the view is destroyed, so it has to notice that
    // its view is gone before touching it.
    view.reset();
    pendingLocal.takeFirst()(png(Qt::red));
    SUCCEED();
}

TEST(ContactSourceBadge, NamesItsSource) {
    ContactSourceBadge google(ContactSourceBadge::Source::google, 14);
    ContactSourceBadge local(ContactSourceBadge::Source::local, 14);
    EXPECT_EQ(google.toolTip(), "Google Contacts");
    EXPECT_EQ(local.accessibleName(), "Contacts on this computer");
    EXPECT_EQ(google.sizeHint(), QSize(14, 14));
    // A grab renders the widget at its current size, so it first takes its 14 by 14 hint; the
    // pixel at (7, 1) then lies at the top centre of the badge.
    google.resize(google.sizeHint());
    EXPECT_FALSE(google.grab().toImage().pixelColor(7, 1).alpha() == 0);
}

}  // namespace
}  // namespace orvu
