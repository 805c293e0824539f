/*
 * Checks the mailto links made for an event's guests: who is addressed, which addresses are
 * refused, and how the title and the minutes end up in the subject and body. The tests build an
 * event through the fixture and ask AttendeeMailtoBuilder for its recipients or for a link. Most
 * links are then read back from their text by parse, so the checks concern what a mail client
 * would receive. When no recipient is left, there is no link at all.
 */
#include <gtest/gtest.h>

#include <QtCore/QUrlQuery>

#include "OrvuUI/Links/AttendeeMailtoBuilder.h"
#include "tests/OrvuUI/Editor/EditorTestSupport.h"

namespace orvu {
namespace {

using editor_test::guest;
using QueryItems = QList<std::pair<QString, QString>>;

class AttendeeMailtoBuilderTest : public editor_test::EventFixture {
protected:
    // Guests are added in the given order, duplicates and empty addresses included. If the event
    // refuses them, the test is marked as failed but still gets the event back.
    std::unique_ptr<Event> eventWithGuests(const QStringList& emails, const QString& title = "Planning") {
        auto event = makeEvent(title);
        QList<Event::Attendee> guests;
        for (const QString& email : emails) guests.append(guest(email));
        EXPECT_TRUE(event->setAttendees(guests));
        return event;
    }

    // What a mail client reads from the link's text: the addresses of the
    // path and the query's fields, fully decoded.
    struct Parsed {
        // Splitting an empty path gives one empty string, not an empty list.
        QStringList to;
        QueryItems fields;
    };
    // Goes through the encoded text and a strict second parse, so nothing that lives only in the
    // builder's QUrl can hide a badly encoded link.
    static Parsed parse(const QUrl& link) {
        const QUrl reread(link.toString(QUrl::FullyEncoded), QUrl::StrictMode);
        EXPECT_TRUE(reread.isValid());
        EXPECT_EQ(reread.scheme(), "mailto");
        // The path is decoded before the split, so even an encoded comma in an address would show
        // as an extra recipient. The query is split while still encoded, so %26 in a title stays
        // inside its field.
        return {reread.path(QUrl::FullyDecoded).split(u','),
                QUrlQuery(reread.query(QUrl::FullyEncoded)).queryItems(QUrl::FullyDecoded)};
    }
};

TEST_F(AttendeeMailtoBuilderTest, RecipientsAreTheOtherGuestsAsStored) {
    struct Case {
        const char* name;
        QStringList guests;
        std::optional<QString> account;
        QStringList expected;
    };
    // The account is matched without regard to case, but the guests that remain keep their stored
    // spelling and order.
    const Case cases[] = {
        {"only the account, in another case", {"Me@Example.com"}, QString("me@example.com"), {}},
        {"no account addresses everyone",
         {"me@example.com", "ann@x.com"},
         std::nullopt,
         {"me@example.com", "ann@x.com"}},
        {"an empty account excludes nobody", {"me@example.com"}, QString(""), {"me@example.com"}},
        {"twice is addressed twice, empty is skipped",
         {"Ann@X.com", "", "Ann@X.com", "me@example.com"},
         QString("ME@example.com"),
         {"Ann@X.com", "Ann@X.com"}},
        {"rooms and resources are addressed",
         {"c_123@resource.calendar.google.com", "bob@y.org"},
         QString("me@example.com"),
         {"c_123@resource.calendar.google.com", "bob@y.org"}},
    };
    for (const Case& c : cases) {
        const auto event = eventWithGuests(c.guests);
        EXPECT_EQ(AttendeeMailtoBuilder::recipients(*event, c.account), c.expected) << c.name;
    }
}

TEST_F(AttendeeMailtoBuilderTest, AddressesThatCouldChangeTheLinkAreLeftOut) {
    // The first entries hold characters with a meaning in the link: ? starts the query, a comma
    // separates addresses, & separates fields and % starts an escape. Control characters and
    // spaces follow, then addresses without exactly one @ that has text on both sides.
    const QStringList unsafe = {
        "a@x.com?bcc=b@y.com",
        "a@x.com,b@y.com",
        "a@x.com&cc=c@z.com",
        "a%40x.com@y.com",
        "a@x.com\r\nbcc: b@y.com",
        QString("a@x.com") + QChar(0x7f),
        "a b@x.com",
        "no-at-sign",
        "@x.com",
        "a@",
        "a@b@c.com",
    };
    for (const QString& address : unsafe) {
        EXPECT_FALSE(AttendeeMailtoBuilder::isAddressable(address)) << address.toStdString();
        // The second guest shows that a refused address drops out alone and does not empty the
        // list.
        const auto event = eventWithGuests({address, "ann@x.com"});
        EXPECT_EQ(AttendeeMailtoBuilder::recipients(*event, std::nullopt), QStringList{"ann@x.com"})
            << address.toStdString();
    }
    // Apostrophes, plus signs, subdomains and letters outside ASCII are accepted.
    for (const QString& address : QStringList{"ann@x.com", "o'brien+team@sub.example.co.uk", "Zoë@bücher.de"})
        EXPECT_TRUE(AttendeeMailtoBuilder::isAddressable(address)) << address.toStdString();
}

TEST_F(AttendeeMailtoBuilderTest, GuestWithAQueryInTheAddressAddsNoRecipientAndNoBcc) {
    const auto alone = eventWithGuests({"a@x.com?bcc=b@y.com"});
    EXPECT_EQ(AttendeeMailtoBuilder::recipients(*alone, std::nullopt), QStringList{});
    // With its only guest refused, the event gets no link instead of a mailto without an address.
    EXPECT_EQ(AttendeeMailtoBuilder::emailAttendeesURL(*alone, std::nullopt), std::nullopt);
    EXPECT_EQ(AttendeeMailtoBuilder::runningLateURL(*alone, std::nullopt, 5), std::nullopt);

    const auto mixed = eventWithGuests({"a@x.com?bcc=b@y.com", "ann@x.com"});
    const std::optional<QUrl> link = AttendeeMailtoBuilder::emailAttendeesURL(*mixed, std::nullopt);
    ASSERT_TRUE(link);
    const Parsed parsed = parse(*link);
    EXPECT_EQ(parsed.to, QStringList{"ann@x.com"});
    EXPECT_EQ(parsed.fields, (QueryItems{{"subject", "Re: Planning"}}));
    EXPECT_FALSE(link->toString(QUrl::FullyEncoded).contains("bcc", Qt::CaseInsensitive));
}

TEST_F(AttendeeMailtoBuilderTest, MailLinkCarriesRecipientsAndSubject) {
    const auto event = eventWithGuests({"ann@x.com", "Bob@y.org", "me@example.com"}, "Team sync");
    const std::optional<QUrl> link =
        AttendeeMailtoBuilder::emailAttendeesURL(*event, QString("me@example.com"));
    ASSERT_TRUE(link);
    // Compares the exact text: the account is gone, the comma and the colon stay literal, and the
    // space is %20, not a plus sign.
    EXPECT_EQ(link->toString(QUrl::FullyEncoded), "mailto:ann@x.com,Bob@y.org?subject=Re:%20Team%20sync");
}

TEST_F(AttendeeMailtoBuilderTest, RunningLateLinkPutsTheSubjectBeforeTheBody) {
    const auto event = eventWithGuests({"ann@x.com"}, "Team sync");
    const std::optional<QUrl> link = AttendeeMailtoBuilder::runningLateURL(*event, std::nullopt, 10);
    ASSERT_TRUE(link);
    const Parsed parsed = parse(*link);
    EXPECT_EQ(parsed.to, QStringList{"ann@x.com"});
    EXPECT_EQ(parsed.fields, (QueryItems{{"subject", "Running late: Team sync"},
                                         {"body", "I'm running ~10 minutes late."}}));
    // Checks the raw text too, for the order of the fields and the & between them.
    EXPECT_TRUE(link->toString(QUrl::FullyEncoded).contains("subject=Running%20late:%20Team%20sync&body="));
}

TEST_F(AttendeeMailtoBuilderTest, TitleTextNeverBecomesAFieldOfItsOwn) {
    // Each title must come back unchanged. For "already %26 encoded" that means its percent sign
    // is itself encoded, or it would come back as "already & encoded".
    const QStringList titles = {"Q&A #1",    "a=b&bcc=evil@z.com", "100% done", "already %26 encoded",
                                "plus+sign", "line\r\nbreak",      "Zażółć ?"};
    for (const QString& title : titles) {
        const auto event = eventWithGuests({"ann@x.com"}, title);
        const std::optional<QUrl> mail = AttendeeMailtoBuilder::emailAttendeesURL(*event, std::nullopt);
        ASSERT_TRUE(mail) << title.toStdString();
        // Compares the whole list, so a title that split off a second field, such as bcc, would
        // fail here.
        EXPECT_EQ(parse(*mail).fields, (QueryItems{{"subject", "Re: " + title}})) << title.toStdString();

        // Negative minutes are written as given, neither clamped nor refused.
        const std::optional<QUrl> late = AttendeeMailtoBuilder::runningLateURL(*event, std::nullopt, -3);
        ASSERT_TRUE(late) << title.toStdString();
        EXPECT_EQ(parse(*late).fields, (QueryItems{{"subject", "Running late: " + title},
                                                   {"body", "I'm running ~-3 minutes late."}}))
            << title.toStdString();
    }
}

}  // namespace
}  // namespace orvu
