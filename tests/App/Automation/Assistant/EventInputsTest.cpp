// The assistant's conversions of titles, repeat rules, guests and places into
// what an event stores, and the errors they give.
#include <gtest/gtest.h>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventError.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventInputs.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventLocation.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventValues.h"

namespace orvu::test {
namespace {

using Case = AssistantEventError::Case;
using Rule = AssistantRecurrenceRule;
using Weekday = EventEditorWeekday;

// A fixed zone and locale keep the expected day limits the same on every machine.
GregorianCalendar berlin() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Berlin")), QStringLiteral("en_GB"));
}

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// Gives an empty result when the call returns normally. Only AssistantEventError is caught;
// another exception passes through and fails the test. The value returned by the call is thrown
// away.
template <typename F>
std::optional<AssistantEventError> errorOf(F&& f) {
    try {
        f();
    } catch (const AssistantEventError& error) {
        return error;
    }
    return std::nullopt;
}

// The defaults describe a rule that repeats at every step without end. Nothing is checked here, so
// tests can also build rules with an interval of 0 or 1001.
Rule rule(Rule::Frequency frequency, qint64 interval = 1, Rule::End end = Rule::End::never()) {
    Rule r;
    r.frequency = frequency;
    r.interval = interval;
    r.end = end;
    return r;
}

// Works on its own copy of the rule. Each weekday is paired with an optional position in the
// month, such as 2 for the second Tuesday.
Rule withDays(Rule r, QList<Rule::Weekday> days) {
    r.weekdays = std::move(days);
    return r;
}

TEST(AssistantEventInputs, TitlesAreTrimmedAndABlankOneIsRefused) {
    // Only the ends are trimmed; the double spaces between the words stay.
    EXPECT_EQ(AssistantEventInputs::validatedEventTitle(QStringLiteral("\tPlan  the  week \n")),
              QStringLiteral("Plan  the  week"));
    const auto error = errorOf([] { AssistantEventInputs::validatedEventTitle(QStringLiteral("   \n")); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorCase(), Case::emptyTitle);
    EXPECT_EQ(error->message(), QStringLiteral("The event needs a title."));
}

TEST(AssistantEventInputs, RepeatRulesBecomeTheirRRuleLine) {
    const GregorianCalendar calendar = berlin();
    // The weekday matters: a weekly rule without days takes the one of this start, hence BYDAY=TH
    // in the first row.
    const Date thursday = at("2027-04-01T10:00:00+02:00");
    struct Row {
        Rule rule;
        bool isAllDay;
        QString line;
    };
    // Weekdays come out in week order and once each, so Friday, Monday, Friday becomes MO,FR. An
    // interval of 1 is not written. The value 1000 is the highest that still passes, for the
    // interval as for the count. In the timed row, the end of 31 October is 23:59:59 at +01:00,
    // which is 22:59:59 in UTC; the summer offset would give 21:59:59. All-day events take the
    // bare date.
    const Row rows[] = {
        {rule(Rule::Frequency::weekly), false, "RRULE:FREQ=WEEKLY;BYDAY=TH"},
        {withDays(rule(Rule::Frequency::weekly, 2, Rule::End::afterOccurrences(10)),
                  {{Weekday::wednesday, std::nullopt}, {Weekday::monday, std::nullopt}}),
         false, "RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;COUNT=10"},
        {withDays(rule(Rule::Frequency::weekly), {{Weekday::friday, std::nullopt},
                                                  {Weekday::monday, std::nullopt},
                                                  {Weekday::friday, std::nullopt}}),
         false, "RRULE:FREQ=WEEKLY;BYDAY=MO,FR"},
        {rule(Rule::Frequency::daily, 3), false, "RRULE:FREQ=DAILY;INTERVAL=3"},
        {rule(Rule::Frequency::yearly), false, "RRULE:FREQ=YEARLY"},
        {rule(Rule::Frequency::monthly, 1, Rule::End::afterOccurrences(1000)), false,
         "RRULE:FREQ=MONTHLY;COUNT=1000"},
        {rule(Rule::Frequency::daily, 1000), false, "RRULE:FREQ=DAILY;INTERVAL=1000"},
        // Timed: the last second of the end's day in Berlin, in UTC. 31 October
        // 2027 is the day the clocks go back (25 hours long).
        {rule(Rule::Frequency::daily, 1, Rule::End::afterDate(at("2027-10-31T08:00:00+01:00"))), false,
         "RRULE:FREQ=DAILY;UNTIL=20271031T225959Z"},
        {rule(Rule::Frequency::daily, 1, Rule::End::afterDate(at("2027-10-31T08:00:00+01:00"))), true,
         "RRULE:FREQ=DAILY;UNTIL=20271031"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(AssistantEventInputs::recurrenceRuleLine(row.rule, thursday, row.isAllDay, calendar),
                  row.line)
            << row.line.toStdString();
}

TEST(AssistantEventInputs, WeekdaysAndFrequenciesReadFromTheirTexts) {
    using W = Rule::Weekday;
    EXPECT_EQ(Rule::weekdayFromText("TH"), (W{Weekday::thursday, std::nullopt}));
    // The number in front is the position: 2TU is the second Tuesday, and a negative number counts
    // from the end, so -1FR is the last Friday.
    EXPECT_EQ(Rule::weekdayFromText("2TU"), (W{Weekday::tuesday, 2}));
    EXPECT_EQ(Rule::weekdayFromText("-1FR"), (W{Weekday::friday, -1}));
    // The whole text has to fit. Lower case, a leading space, a sign without digits, a fraction
    // and a third letter are refused, as are the positions 0 and 54.
    for (const char* bad : {"", "T", "th", "0MO", "54MO", " 1MO", "+MO", "1.5MO", "MON"})
        EXPECT_FALSE(Rule::weekdayFromText(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(Rule::frequencyFromRawValue("weekly"), Rule::Frequency::weekly);
    // Raw values are compared with their exact case.
    EXPECT_FALSE(Rule::frequencyFromRawValue("Weekly"));
}

TEST(AssistantEventInputs, RulesOutsideTheWrittenSubsetAreRefused) {
    const GregorianCalendar calendar = berlin();
    // These two fields are filled in by hand because the helper has no parameter for them. The
    // rules are monthly, a supported frequency, so the refusal comes from the extra field.
    Rule daysOfMonth = rule(Rule::Frequency::monthly);
    daysOfMonth.daysOfTheMonth = {15};
    Rule setPosition = rule(Rule::Frequency::monthly);
    setPosition.setPositions = {-1};
    // A position such as the second Tuesday can be read from text but not written into an event,
    // so it is refused here. The intervals 0 and 1001 and the counts 0 and 1001 lie just outside
    // the accepted range of 1 to 1000.
    const Rule refused[] = {
        withDays(rule(Rule::Frequency::monthly), {{Weekday::monday, std::nullopt}}),
        withDays(rule(Rule::Frequency::monthly), {{Weekday::tuesday, 2}}),
        daysOfMonth,
        rule(Rule::Frequency::hourly),
        rule(Rule::Frequency::daily, 0),
        rule(Rule::Frequency::daily, 1, Rule::End::afterOccurrences(0)),
        rule(Rule::Frequency::minutely),
        setPosition,
        rule(Rule::Frequency::daily, 1001),
        rule(Rule::Frequency::daily, 1, Rule::End::afterOccurrences(1001)),
    };
    // The rules have no printable form in the failure message, so the counter tells which one
    // failed.
    int row = 0;
    for (const Rule& r : refused) {
        const auto error = errorOf([&] {
            AssistantEventInputs::recurrenceRuleLine(r, at("2027-04-01T10:00:00Z"), false, calendar);
        });
        ASSERT_TRUE(error) << "row " << row;
        EXPECT_EQ(error->errorCase(), Case::unsupportedRecurrence) << "row " << row;
        ++row;
    }
    EXPECT_EQ(AssistantEventError(Case::unsupportedRecurrence).message(),
              QStringLiteral("Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules "
                             "aren’t supported."));
}

// The first handle becomes the main one and the rest become aliases. takeFirst also removes it
// from the list, so it has to run before the aliases are assigned, or the first handle would
// appear twice. With an empty list the handle keeps its default.
AssistantPerson person(std::optional<QString> name, QList<AssistantPerson::Handle> handles) {
    AssistantPerson p;
    p.displayName = std::move(name);
    if (!handles.isEmpty()) p.handle = handles.takeFirst();
    p.aliases = handles;
    return p;
}

AssistantPerson::Handle email(const char* value) {
    return {QString::fromUtf8(value), AssistantPerson::Handle::Kind::emailAddress};
}

TEST(AssistantEventInputs, GuestsBecomeUnansweredAttendees) {
    // The main handle is a phone number, so the address has to be found among the aliases. The
    // blank and the line break around it are trimmed.
    const auto ada = AssistantEventInputs::eventAttendee(
        person(QStringLiteral("Ada"),
               {{"+1 555", AssistantPerson::Handle::Kind::phoneNumber}, email(" ada@x.example\n")}),
        true);
    EXPECT_EQ(ada.email(), QStringLiteral("ada@x.example"));
    EXPECT_EQ(ada.displayName, std::optional<QString>(QStringLiteral("Ada")));
    EXPECT_EQ(ada.responseStatus, std::optional<QString>(QStringLiteral("needsAction")));
    EXPECT_EQ(ada.optional, std::optional<bool>(true));
    EXPECT_FALSE(ada.isOrganizer || ada.isResource || ada.isSelf || ada.googleProfileID);

    // A name that only repeats the address is not kept as a display name. A guest who isn't
    // optional gets no value at all for the flag, rather than false.
    const auto plain = AssistantEventInputs::eventAttendee(
        person(QStringLiteral("b@x.example"), {email("b@x.example")}), false);
    EXPECT_FALSE(plain.displayName.has_value());
    EXPECT_FALSE(plain.optional.has_value());

    // Without a display name, the name is put together from its parts. The missing middle part
    // must not leave a second space between Grace and Hopper.
    AssistantPerson components;
    components.nameComponents =
        AssistantPerson::NameComponents{QStringLiteral("Grace"), std::nullopt, QStringLiteral("Hopper")};
    components.handle = email("grace@x.example");
    EXPECT_EQ(AssistantEventInputs::eventAttendee(components, false).displayName,
              std::optional<QString>(QStringLiteral("Grace Hopper")));
}

TEST(AssistantEventInputs, GuestsWithoutOneUsableAddressAreRefusedByName) {
    struct Row {
        AssistantPerson person;
        QString message;
    };
    // Ada is refused although her second address would do, because the first e-mail handle
    // decides. A missing name and an empty one both become "this guest". In Eve's rows the handle
    // is more than one plain address: a list, a name with an address in angle brackets, a line
    // break inside the text, or a control character. Such a handle is refused as a whole, not cut
    // down to its usable part. Trimming helps only at the ends.
    const Row rows[] = {
        // Only the first e-mail handle counts.
        {person(QStringLiteral("Ada"), {email("ada"), email("ada@x.example")}),
         "Add an email address for Ada to invite them."},
        {person(std::nullopt, {}), "Add an email address for this guest to invite them."},
        {person(QString(), {}), "Add an email address for this guest to invite them."},
        {person(QStringLiteral("Eve"), {email("eve@x.example, mallory@x.example")}),
         "Add an email address for Eve to invite them."},
        {person(QStringLiteral("Eve"), {email("Eve <eve@x.example>")}),
         "Add an email address for Eve to invite them."},
        {person(QStringLiteral("Eve"), {email("eve@x.example\r\nBcc: m@x.example")}),
         "Add an email address for Eve to invite them."},
        {person(QStringLiteral("Eve"), {email("eve\x01@x.example")}),
         "Add an email address for Eve to invite them."},
    };
    for (const Row& row : rows) {
        const auto error = errorOf([&] { AssistantEventInputs::eventAttendee(row.person, false); });
        ASSERT_TRUE(error) << row.message.toStdString();
        EXPECT_EQ(error->errorCase(), Case::attendeeNeedsEmail);
        EXPECT_EQ(error->message(), row.message);
        // The error name is the case name with a capital first letter.
        EXPECT_EQ(error->errorName(), QStringLiteral("AttendeeNeedsEmail"));
    }
}

// The coordinate, if wanted, is put in front of the addresses, so the text has to be found even
// when the first representation is not an address.
AssistantPlaceDescriptor place(std::optional<QString> name, QStringList addresses,
                               bool withCoordinate = false) {
    AssistantPlaceDescriptor descriptor;
    descriptor.commonName = std::move(name);
    if (withCoordinate)
        descriptor.representations << AssistantPlaceDescriptor::Representation{
            AssistantPlaceDescriptor::Representation::Kind::coordinate, QStringLiteral("52.5,13.4")};
    for (const QString& address : addresses)
        descriptor.representations << AssistantPlaceDescriptor::Representation{
            AssistantPlaceDescriptor::Representation::Kind::address, address};
    return descriptor;
}

TEST(AssistantEventInputs, LocationsBecomeTheTextAnEventStores) {
    struct Row {
        AssistantEventLocation location;
        QString text;
    };
    // Trimming touches only the ends, so the line break and the indent inside an address stay. The
    // name and the address are joined with a comma, but a part that repeats an earlier one after
    // trimming is left out, as is a blank name. A coordinate adds no text.
    const Row rows[] = {
        {AssistantEventLocation::address(QStringLiteral("  Main St 1,\n  Berlin \n")),
         "Main St 1,\n  Berlin"},
        {AssistantEventLocation::place(place(QStringLiteral("Café Mitte"), {QStringLiteral("Main St 1")})),
         "Café Mitte, Main St 1"},
        // Canonically equal texts (composed and decomposed é) are one part.
        {AssistantEventLocation::place(place(QStringLiteral("Caf\u00e9"), {QStringLiteral("Cafe\u0301")})),
         "Café"},
        {AssistantEventLocation::place(
             place(std::nullopt, {QStringLiteral("Main St 1"), QStringLiteral(" Main St 1")})),
         "Main St 1"},
        {AssistantEventLocation::place(place(QStringLiteral("  "), {QStringLiteral("Main St 1")}, true)),
         "Main St 1"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.location.eventLocationText(), row.text) << row.text.toStdString();

    // A place known only by its coordinate has no text to store, so it is refused just like a
    // blank address.
    for (const auto& blank : {AssistantEventLocation::address(QStringLiteral(" \n\t")),
                              AssistantEventLocation::place(place(std::nullopt, {}, true))}) {
        const auto error = errorOf([&] { blank.eventLocationText(); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message(),
                  QStringLiteral("Orvu needs a place name or an address for the location."));
    }
}

TEST(AssistantEventInputs, SchemaValuesReadOnlyTheirExactRawValues) {
    EXPECT_EQ(AssistantEventValues::eventStatus(QStringLiteral("confirmed")),
              AssistantEventStatus::confirmed);
    EXPECT_FALSE(AssistantEventValues::eventStatus(QStringLiteral("Confirmed")));
    EXPECT_EQ(AssistantEventValues::attendeeStatus(QStringLiteral("tentative")),
              AssistantAttendeeStatus::tentative);
    // Guests are stored with "needsAction", yet the assistant's own set of statuses has no such
    // value, so it reads as nothing.
    EXPECT_FALSE(AssistantEventValues::attendeeStatus(QStringLiteral("needsAction")));
    EXPECT_EQ(AssistantEventValues::displayName(AssistantEventStatus::cancelled),
              QStringLiteral("Cancelled"));
    EXPECT_EQ(AssistantEventLocation::kindFromRawValue(QStringLiteral("place")),
              AssistantEventLocation::Kind::place);
    EXPECT_FALSE(AssistantEventAlarm::kindFromRawValue(QStringLiteral("Date")));
}

TEST(AssistantEventInputs, TheFourSharedScriptingFailuresTakeTheIntentsWording) {
    using Failure = OrvuScripting::Failure;
    struct Row {
        Failure failure;
        QString message;
    };
    // The details given to a failure, "Work" and "e1", do not show up in the wording for the user.
    const Row rows[] = {
        {Failure::noWritableCalendar(QStringLiteral("Work")),
         "Orvu has no writable calendar to add this to."},
        {Failure::eventNotFound(QStringLiteral("e1")), "That event is no longer in Orvu."},
        {Failure::notReady(), "Orvu is still opening its calendar store. Try again in a moment."},
        {Failure::noAccount(), "No Google account is connected to Orvu."},
    };
    for (const Row& row : rows) {
        // The call is expected to throw. If a failure were passed on untranslated, it would not
        // match this catch and would fail the test.
        try {
            AssistantEventError::rethrowTranslated(std::make_exception_ptr(row.failure));
        } catch (const AssistantEventError& error) {
            EXPECT_EQ(error.message(), row.message);
        }
    }
    // This failure has no matching case in the assistant's errors. The conversion gives nothing,
    // and rethrowing passes on the original exception with its type unchanged.
    const Failure unparseable = Failure::unparseable(QStringLiteral("soon-ish"));
    EXPECT_FALSE(AssistantEventError::fromScriptingFailure(unparseable));
    EXPECT_THROW(AssistantEventError::rethrowTranslated(std::make_exception_ptr(unparseable)), Failure);
    EXPECT_EQ(AssistantEventError(Case::appNotReady).errorName(), QStringLiteral("AppNotReady"));
}

}  // namespace
}  // namespace orvu::test
