/*
 * Checks how the named arguments of a bus call become typed values or an error, using the real
 * interface tables and no live bus. A case looks up a method's spec by name, passes it with a map
 * of variants and a fixed current time to convertBusArguments, and then reads either the typed
 * arguments or the error's name and message. Most tests loop over a local table of cases in which
 * an empty expectation stands for the opposite outcome, so the meaning of "empty" has to be read
 * from each Case struct. The tests share no mutable state and can run in any order.
 */
#include <gtest/gtest.h>

#include <QtCore/QVariantMap>
#include <cmath>
#include <limits>

#include "OrvuDesktop/Bus/BusArgumentConversion.h"
#include "OrvuDesktop/Bus/BusInterfaceTables.h"
#include "OrvuFoundation/Async/ManualClock.h"

namespace orvu {
namespace {

// The accepted date window is measured from this instant, so the 1926 and 2126 rows of the date
// test hold only while it stays the same.
const Date kNow = ManualClock::kDefaultStart;  // 2026-01-05 09:00:00 UTC

const BusMethodSpec& method(const BusInterfaceSpec& interface, const char* name) {
    const BusMethodSpec* found = interface.method(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

BusConversion convert(const BusInterfaceSpec& interface, const char* name, const QVariantMap& arguments) {
    return convertBusArguments(method(interface, name), arguments, kNow);
}

// Success gives an empty string, which lets a case table write an empty error name for "accepted"
// and compare both outcomes with one EXPECT_EQ.
QString errorName(const BusConversion& conversion) {
    return conversion.error ? conversion.error->name : QString();
}

// An InvalidArgs error whose message names `key` first.
void expectInvalid(const BusConversion& conversion, const QString& key, const std::string& context) {
    // The assertion leaves only this helper, before the empty optional would be read; the calling
    // test records the failure and goes on with its next case.
    ASSERT_TRUE(conversion.error.has_value()) << context;
    EXPECT_EQ(conversion.error->name, BusError::kInvalidArgs) << context;
    // The quotes are part of the comparison, so the key has to match in full: an error about
    // "notes" does not pass for "note", and a nested key needs its whole path, such as
    // "attendees[0].phone".
    EXPECT_TRUE(conversion.error->message.startsWith(QLatin1Char('"') + key + QLatin1Char('"')))
        << context << ": " << conversion.error->message.toStdString();
}

QVariantMap attendee(const QString& name, const QStringList& handles) {
    QVariantMap form{{QStringLiteral("handles"), handles}};
    // A null name leaves the key out, while an empty or blank one is still sent. The guest address
    // test needs both forms.
    if (!name.isNull()) form.insert(QStringLiteral("name"), name);
    return form;
}

TEST(BusArgumentConversion, TrimsTextsDropsBlankOnesAndTakesOnlyBooleansAsFlags) {
    const BusConversion trimmed = convert(bus::automationInterface(), "ParseSentence",
                                          {{"sentence", "  lunch with Ana tomorrow at noon \n"},
                                           {"calendarName", " Work "},
                                           {"addImmediately", true}});
    ASSERT_FALSE(trimmed.error);
    EXPECT_EQ(trimmed.arguments.text("sentence"), QStringLiteral("lunch with Ana tomorrow at noon"));
    EXPECT_EQ(trimmed.arguments.text("calendarName"), QStringLiteral("Work"));
    EXPECT_TRUE(trimmed.arguments.flag("addImmediately"));

    // A blank optional text is removed from the result, not stored as empty, so the operation sees
    // the same thing as when the key was never sent. A flag that was not sent reads as false.
    const BusConversion blank =
        convert(bus::automationInterface(), "ParseSentence", {{"sentence", "x"}, {"calendarName", " \t\n "}});
    ASSERT_FALSE(blank.error);
    EXPECT_FALSE(blank.arguments.contains("calendarName"));
    EXPECT_FALSE(blank.arguments.flag("addImmediately"));

    // QVariant itself would turn all three of these into true, so the converter has to look at the
    // stored type and not just ask for a bool.
    for (const QVariant& notAFlag : {QVariant(QStringLiteral("true")), QVariant(1), QVariant(1.0)})
        expectInvalid(convert(bus::automationInterface(), "ParseSentence", {{"addImmediately", notAFlag}}),
                      QStringLiteral("addImmediately"), notAFlag.toString().toStdString());

    // A required text that is blank after trimming counts as missing.
    expectInvalid(convert(bus::intentsInterface(), "OpenEvent", {{"eventID", "   "}}),
                  QStringLiteral("eventID"), "blank required");
    // Except where the table keeps a text as given: an update's empty note clears it.
    const BusConversion clearing =
        convert(bus::assistantInterface(), "UpdateEvent", {{"event", "e1"}, {"note", ""}});
    ASSERT_FALSE(clearing.error);
    EXPECT_EQ(clearing.arguments.text("note"), QString(""));
}

// A title given blank is not a title left out: it reaches the operation as the
// empty text, and the operation refuses it, also where leaving it out means
// "keep the old one" (an update) and where the key is required.
TEST(BusArgumentConversion, ABlankTitleIsGivenAsTheEmptyText) {
    struct Case {
        const BusInterfaceSpec& interface;
        const char* method;
        const char* key;
        // Companion keys sent along with the title, so that the title is the one unusual value in
        // the call.
        QVariantMap others;
    };
    const QString startText = kNow.iso8601();
    const Case cases[] = {
        {bus::intentsInterface(), "CreateEvent", "eventTitle", {{"startDate", startText}}},
        {bus::automationInterface(), "AddTask", "title", {}},
        {bus::assistantInterface(), "CreateEvent", "title", {{"startDate", startText}, {"isAllDay", false}}},
        {bus::assistantInterface(), "UpdateEvent", "title", {{"event", "e1"}}},
        {bus::assistantInterface(), "AddTask", "taskTitle", {}},
        {bus::assistantInterface(), "CreateTask", "title", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + "." + c.key);
        QVariantMap arguments = c.others;
        // The blank text holds a tab and a line break, and a line break inside a title is refused
        // elsewhere in these tests. Trimming therefore has to come before the check for control
        // characters, or this would be an error instead of an empty title.
        arguments.insert(QString::fromLatin1(c.key), QStringLiteral(" \t\n "));
        const BusConversion blank = convert(c.interface, c.method, arguments);
        // GoogleTest evaluates the streamed message only when the assertion fails, which here is
        // exactly when there is an error to read.
        ASSERT_FALSE(blank.error) << blank.error->message.toStdString();
        EXPECT_EQ(blank.arguments.text(QString::fromLatin1(c.key)), QString(""));
        // Inserting under an existing key replaces its value, so the same map now carries a real
        // title in place of the blank one.
        arguments.insert(QString::fromLatin1(c.key), QStringLiteral("  Standup "));
        EXPECT_EQ(convert(c.interface, c.method, arguments).arguments.text(QString::fromLatin1(c.key)),
                  QStringLiteral("Standup"));
    }
}

TEST(BusArgumentConversion, DatesNeedAZoneAndLieWithinACenturyOfNow) {
    struct Case {
        const char* text;
        std::optional<double> unixSeconds;  // nothing: refused
    };
    // The first two rows name one instant: 10:00 at +02:00 is 08:00 UTC. A time without a zone is
    // refused because it could mean a different instant on each machine. Both ends of the window
    // are inclusive to the second, and they follow the calendar, not a fixed number of days: 2026
    // to 2126 spans 36524 days, since 2100 is no leap year, while 1926 to 2026 spans 36525.
    const Case cases[] = {
        {"2027-04-01T10:00:00+02:00", 1806566400.0},
        {"2027-04-01T08:00:00Z", 1806566400.0},
        {" 2027-04-01T08:00:00Z ", 1806566400.0},
        {"2027-04-01T10:00:00", std::nullopt},
        {"2027-04-01", std::nullopt},
        {"next tuesday", std::nullopt},
        {"2126-01-05T09:00:00Z", 4923277200.0},  // a hundred calendar years on
        {"2126-01-05T09:00:01Z", std::nullopt},
        {"1926-01-05T09:00:00Z", -1388156400.0},
        {"1926-01-05T08:59:59Z", std::nullopt},
        {"9999-12-31T23:59:59Z", std::nullopt},
    };
    for (const Case& c : cases) {
        const BusConversion conversion = convert(bus::automationInterface(), "UpcomingEvents",
                                                 {{"startDate", QString::fromLatin1(c.text)}});
        if (c.unixSeconds) {
            ASSERT_FALSE(conversion.error) << c.text << ": " << conversion.error->message.toStdString();
            EXPECT_EQ(conversion.arguments.date("startDate"), Date::fromUnixSeconds(*c.unixSeconds))
                << c.text;
        } else {
            expectInvalid(conversion, QStringLiteral("startDate"), c.text);
        }
    }
    // A date is text; a number of seconds is not one.
    expectInvalid(convert(bus::automationInterface(), "UpcomingEvents", {{"startDate", 12345.0}}),
                  QStringLiteral("startDate"), "number");
}

TEST(BusArgumentConversion, IntegersTakeEveryIntegerTypeAndTruncateFiniteDoubles) {
    struct Case {
        QVariant value;
        // No value means the argument must be refused.
        std::optional<qint64> expected;
    };
    // Fractions are cut toward zero, so -3.7 gives -3 and not -4, and the cut comes before the
    // range check: 1000.9 becomes 1000 and passes, while 1001.0 is over the limit. The largest
    // qulonglong has to be caught before it is narrowed, because as a qint64 it would wrap to -1,
    // and small negative numbers are accepted here. NaN and infinity have no integer value, and
    // converting them in C++ is undefined. QVariant would read "3" and true as numbers, so their
    // types are refused explicitly.
    const Case cases[] = {
        {QVariant(3.7), 3},
        {QVariant(-3.7), -3},
        {QVariant(1000.9), 1000},
        {QVariant(1001.0), std::nullopt},
        {QVariant(static_cast<uint>(7)), 7},
        {QVariant(static_cast<qlonglong>(12)), 12},
        {QVariant(static_cast<qulonglong>(std::numeric_limits<qulonglong>::max())), std::nullopt},
        {QVariant(std::nan("")), std::nullopt},
        {QVariant(std::numeric_limits<double>::infinity()), std::nullopt},
        {QVariant(QStringLiteral("3")), std::nullopt},
        {QVariant(true), std::nullopt},
    };
    for (const Case& c : cases) {
        const BusConversion conversion =
            convert(bus::automationInterface(), "UpcomingEvents", {{"limit", c.value}});
        if (c.expected) {
            ASSERT_FALSE(conversion.error) << c.value.toString().toStdString();
            EXPECT_EQ(conversion.arguments.integer("limit"), c.expected);
        } else {
            expectInvalid(conversion, QStringLiteral("limit"), c.value.toString().toStdString());
        }
    }
}

TEST(BusArgumentConversion, EachLimitHoldsAtItsValueAndRefusesOneMore) {
    struct Case {
        const BusInterfaceSpec& interface;
        const char* method;
        const char* key;
        QVariant atLimit;
        // One step outside the range, which is not always the larger value: the lower bound of
        // "minutes" is tested with 5 and 4, the upper one with 1440 and 1441.
        QVariant beyond;
    };
    const QString e = QStringLiteral("\u00e9");  // two bytes of UTF-8
    // Limits belong to a method and key together, not to the key alone: "durationMinutes" may
    // reach 1440 in CreateEvent but only 480 in ShowAvailability. The notes row is 4096 two-byte
    // letters, 8192 bytes of UTF-8, and one more letter makes 8193. For "ids" the entries are
    // counted, and repeated ones count each time, since 1001 copies of the same id are refused.
    const Case cases[] = {
        {bus::automationInterface(), "ParseSentence", "sentence", QString(2000, u'a'), QString(2001, u'a')},
        {bus::automationInterface(), "ParseSentence", "calendarName", QString(1024, u'a'),
         QString(1025, u'a')},
        {bus::automationInterface(), "AddTask", "listID", QString(1024, u'a'), QString(1025, u'a')},
        {bus::automationInterface(), "AddTask", "notes", e.repeated(4096), QString(e.repeated(4096) + u'a')},
        {bus::assistantInterface(), "QueryEvents", "text", QString(1000, u'a'), QString(1001, u'a')},
        {bus::automationInterface(), "StartFocus", "minutes", 5, 4},
        {bus::automationInterface(), "StartFocus", "minutes", 1440, 1441},
        {bus::intentsInterface(), "CreateEvent", "durationMinutes", 1440, 1441},
        {bus::intentsInterface(), "ShowAvailability", "durationMinutes", 480, 481},
        {bus::automationInterface(), "UpcomingEvents", "limit", 1000, 1001},
        {bus::assistantInterface(), "QueryEvents", "ids", QStringList(1000, QStringLiteral("id")),
         QStringList(1001, QStringLiteral("id"))},
    };
    for (const Case& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        // Both calls start from the same base, so they differ only in the value under test, which
        // goes in last.
        QVariantMap base;
        if (QLatin1String(c.method) == QLatin1String("ShowAvailability") &&
            key != QLatin1String("durationMinutes"))
            base.insert("durationMinutes", 30);
        if (QLatin1String(c.method) == QLatin1String("CreateEvent"))
            base.insert("startDate", "2027-04-01T10:00:00Z");
        QVariantMap atLimit = base;
        atLimit.insert(key, c.atLimit);
        QVariantMap beyond = base;
        beyond.insert(key, c.beyond);
        const BusConversion accepted = convert(c.interface, c.method, atLimit);
        // A failure here does not stop the case, so the value beyond the limit is still tried.
        // Without an error there is no message to read, hence the conditional.
        EXPECT_FALSE(accepted.error) << c.method << "." << c.key << ": "
                                     << (accepted.error ? accepted.error->message.toStdString() : "");
        expectInvalid(convert(c.interface, c.method, beyond), key, std::string(c.method) + "." + c.key);
    }
}

TEST(BusArgumentConversion, RefusesControlCharactersButLineBreaksInNotes) {
    expectInvalid(convert(bus::automationInterface(), "ParseSentence", {{"calendarName", "Wo\u0007rk"}}),
                  QStringLiteral("calendarName"), "bell");
    expectInvalid(convert(bus::automationInterface(), "AddTask", {{"title", "first\nsecond"}}),
                  QStringLiteral("title"), "line break in a title");
    // Notes make an exception for line breaks alone; a tab is still refused.
    expectInvalid(convert(bus::automationInterface(), "AddTask", {{"notes", "tab\there"}}),
                  QStringLiteral("notes"), "tab in notes");
    const BusConversion notes =
        convert(bus::automationInterface(), "AddTask", {{"notes", "first line\r\nsecond line\n"}});
    ASSERT_FALSE(notes.error);
    // The inner carriage return and line feed are kept as sent, not normalised, while the line
    // break at the end falls to trimming.
    EXPECT_EQ(notes.arguments.text("notes"), QStringLiteral("first line\r\nsecond line"));
}

TEST(BusArgumentConversion, RefusesKeysTheTableDoesNotName) {
    // An unknown key is an error and is not silently dropped, so a misspelled argument comes back
    // to the caller by name.
    expectInvalid(convert(bus::intentsInterface(), "OpenApp", {{"window", "main"}}), QStringLiteral("window"),
                  "top level");
    // "confirmed" belongs only to methods that ask for confirmation.
    expectInvalid(convert(bus::intentsInterface(), "OpenApp", {{"confirmed", true}}),
                  QStringLiteral("confirmed"), "confirmed");
    // Name and handles are valid, which leaves "phone" as the only possible cause. The error gives
    // its path, with guests counted from zero.
    const QVariantMap guest{{"name", "Ana"}, {"handles", QStringList{"ana@example.com"}}, {"phone", "555"}};
    expectInvalid(convert(bus::assistantInterface(), "CreateEvent",
                          {{"startDate", "2027-04-01T10:00:00Z"},
                           {"isAllDay", false},
                           {"attendees", QVariant::fromValue(QList<QVariantMap>{guest})}}),
                  QStringLiteral("attendees[0].phone"), "in a guest");
}

TEST(BusArgumentConversion, RefusesRepeatRulesOrvuCannotStoreAsUnsupportedRecurrence) {
    struct Case {
        QVariantMap rule;
        QString error;  // empty: accepted
    };
    const QString unsupported = BusError::kAppErrorPrefix + QStringLiteral("UnsupportedRecurrence");
    // Two kinds of refusal are kept apart. A rule that is understood but cannot be stored, such as
    // "hourly" or an interval of 1001, gives UnsupportedRecurrence. A rule that is malformed gives
    // InvalidArgs: an unknown word, a missing frequency, or "count" together with "until".
    // Interval 0 belongs to the first kind, unlike an out-of-range "limit" or "minutes", which is
    // an invalid argument. An empty "months" list restricts nothing and passes, while a list
    // holding 3 does not.
    const Case cases[] = {
        {{{"frequency", "weekly"}, {"interval", 2}, {"count", 10}, {"weekdays", QStringList{"WE", "MO"}}},
         {}},
        {{{"frequency", "daily"}, {"interval", 1000}}, {}},
        {{{"frequency", "daily"}, {"interval", 0}}, unsupported},
        {{{"frequency", "daily"}, {"interval", 1001}}, unsupported},
        {{{"frequency", "daily"}, {"count", 1001}}, unsupported},
        {{{"frequency", "daily"}, {"count", 0}}, unsupported},
        {{{"frequency", "hourly"}}, unsupported},
        {{{"frequency", "monthly"}, {"daysOfTheMonth", QVariant::fromValue(QList<int>{15})}}, unsupported},
        {{{"frequency", "yearly"}, {"months", QVariantList{3}}}, unsupported},
        {{{"frequency", "yearly"}, {"months", QVariantList{}}}, {}},
        {{{"frequency", "fortnightly"}}, BusError::kInvalidArgs},
        {{{"interval", 2}}, BusError::kInvalidArgs},
        {{{"frequency", "daily"}, {"count", 3}, {"until", "2027-01-01T00:00:00Z"}}, BusError::kInvalidArgs},
    };
    for (const Case& c : cases) {
        const BusConversion conversion =
            convert(bus::assistantInterface(), "CreateEvent",
                    {{"startDate", "2027-04-01T10:00:00Z"}, {"isAllDay", false}, {"recurrence", c.rule}});
        EXPECT_EQ(errorName(conversion), c.error)
            << QVariant(c.rule).toString().toStdString()
            << (conversion.error ? conversion.error->message.toStdString() : "");
    }
    // The loop looks only at error names, so the first rule is converted again to check the values
    // that come out of it. The rule is a nested form with typed arguments of its own.
    const BusConversion accepted =
        convert(bus::assistantInterface(), "CreateEvent",
                {{"startDate", "2027-04-01T10:00:00Z"}, {"isAllDay", false}, {"recurrence", cases[0].rule}});
    ASSERT_FALSE(accepted.error);
    const BusArguments* rule = accepted.arguments.form("recurrence");
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->text("frequency"), QStringLiteral("weekly"));
    EXPECT_EQ(rule->integer("interval"), 2);
    // Weekdays keep the order they were sent in; they are not sorted. The extra parentheses stop
    // the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(rule->textList("weekdays"), (QStringList{"WE", "MO"}));
}

TEST(BusArgumentConversion, RefusesGuestAddressesWithControlCharactersCommasOrAngleBrackets) {
    struct Case {
        QString name;
        QString handle;
        QString message;  // empty: accepted
    };
    // A handle must be one bare address. Spaces around it are trimmed, but a list joined by commas
    // or a "Name <address>" form is refused whole, not taken apart. A missing name and a blank one
    // both lead to the wording "this guest".
    const Case cases[] = {
        {"Ana", " ana@example.com ", {}},
        {"Ana", "ana@example.com, eve@example.com", "Add an email address for Ana to invite them."},
        {"Ana", "Ana <ana@example.com>", "Add an email address for Ana to invite them."},
        {"Ana", "ana@exa\u0001mple.com", "Add an email address for Ana to invite them."},
        {QString(), "a>b@example.com", "Add an email address for this guest to invite them."},
        {"  ", "a,b@example.com", "Add an email address for this guest to invite them."},
    };
    for (const Case& c : cases) {
        const BusConversion conversion =
            convert(bus::assistantInterface(), "UpdateEvent",
                    {{"event", "e1"},
                     {"attendees", QVariant::fromValue(QList<QVariantMap>{attendee(c.name, {c.handle})})}});
        if (c.message.isEmpty()) {
            ASSERT_FALSE(conversion.error) << conversion.error->message.toStdString();
            const auto guests = conversion.arguments.forms("attendees");
            // The size is read only if the list is present, and the first guest is read only after
            // this has passed.
            ASSERT_TRUE(guests && guests->size() == 1);
            EXPECT_EQ(guests->first().textList("handles"), QStringList{"ana@example.com"});
        } else {
            ASSERT_TRUE(conversion.error) << c.handle.toStdString();
            // A bad address has an application error of its own with a sentence for the user,
            // instead of the InvalidArgs error that names a key.
            EXPECT_EQ(conversion.error->name,
                      BusError::kAppErrorPrefix + QStringLiteral("AttendeeNeedsEmail"));
            EXPECT_EQ(conversion.error->message, c.message);
        }
    }
}

TEST(BusArgumentConversion, ChoicesMapTheirCodesAndRefuseOtherTexts) {
    struct Case {
        const BusInterfaceSpec& interface;
        const char* method;
        QVariantMap arguments;
        const char* key;
        QString value;  // the value handed on; empty: refused with `error`
        QString error;
    };
    const QString oneAtATime = QStringLiteral(
        "Orvu can delete one event at a time from automation. Open Orvu to change a whole series.");
    // The four-letter codes belong to the automation table: "RsvT" becomes "tentative" there and
    // is an invalid argument for the assistant method of the same name. Without a response,
    // automation falls back to "accepted". For "span", the values "all" and "future" are
    // recognised but get the recurrence error, so the caller learns why they are refused.
    const Case cases[] = {
        {bus::automationInterface(), "RespondToEvent", {{"response", "RsvT"}}, "response", "tentative", {}},
        {bus::automationInterface(), "RespondToEvent", {{"response", "RsvD"}}, "response", "declined", {}},
        {bus::automationInterface(),
         "RespondToEvent",
         {{"response", "declined"}},
         "response",
         "declined",
         {}},
        {bus::automationInterface(), "RespondToEvent", {}, "response", "accepted", {}},
        {bus::automationInterface(),
         "RespondToEvent",
         {{"response", "maybe"}},
         "response",
         {},
         BusError::kInvalidArgs},
        {bus::assistantInterface(),
         "RespondToEvent",
         {{"event", "e1"}, {"response", "RsvT"}},
         "response",
         {},
         BusError::kInvalidArgs},
        {bus::assistantInterface(), "DeleteEvent", {{"entity", "e1"}, {"span", "this"}}, "span", "this", {}},
        {bus::assistantInterface(),
         "DeleteEvent",
         {{"entity", "e1"}, {"span", "all"}},
         "span",
         {},
         BusError::kAppErrorPrefix + QStringLiteral("UnsupportedRecurrence")},
        {bus::assistantInterface(),
         "DeleteEvent",
         {{"entity", "e1"}, {"span", "future"}},
         "span",
         {},
         BusError::kAppErrorPrefix + QStringLiteral("UnsupportedRecurrence")},
    };
    for (const Case& c : cases) {
        const BusConversion conversion = convert(c.interface, c.method, c.arguments);
        if (!c.value.isEmpty()) {
            ASSERT_FALSE(conversion.error) << c.method << " " << conversion.error->message.toStdString();
            EXPECT_EQ(conversion.arguments.text(QString::fromLatin1(c.key)), c.value) << c.method;
        } else {
            EXPECT_EQ(errorName(conversion), c.error) << c.method;
            // Only the refused spans promise an exact sentence; for the other refusals the error
            // name is enough.
            if (c.error.endsWith(QLatin1String("UnsupportedRecurrence"))) {
                EXPECT_EQ(conversion.error->message, oneAtATime);
            }
        }
    }
}

TEST(BusArgumentConversion, FillsDefaultsAndRefusesExclusiveKeysTogether) {
    // An empty map is a valid call here, and each number below comes from the table's defaults.
    const BusConversion freeTime = convert(bus::automationInterface(), "FindFreeTime", {});
    ASSERT_FALSE(freeTime.error);
    EXPECT_EQ(freeTime.arguments.integer("lasting"), 30);
    EXPECT_EQ(freeTime.arguments.integer("daysAhead"), 5);
    EXPECT_EQ(freeTime.arguments.integer("fromHour"), 9);
    EXPECT_EQ(freeTime.arguments.integer("toHour"), 17);
    // The command clamps odd windows itself; the bus passes them on.
    const BusConversion odd = convert(bus::automationInterface(), "FindFreeTime",
                                      {{"fromHour", 30}, {"toHour", 5}, {"daysAhead", -3}, {"lasting", 1}});
    ASSERT_FALSE(odd.error);
    // 30 is no hour of the day and -3 no sensible day count, yet both arrive unchanged, neither
    // refused nor replaced by the defaults.
    EXPECT_EQ(odd.arguments.integer("fromHour"), 30);
    EXPECT_EQ(odd.arguments.integer("daysAhead"), -3);

    const BusConversion confirmed =
        convert(bus::automationInterface(), "DeleteEvent", {{"eventID", "e1"}, {"confirmed", true}});
    ASSERT_FALSE(confirmed.error);
    // The confirmation travels beside the arguments and is taken out of them, so code that wants
    // it has to read it from the conversion.
    EXPECT_TRUE(confirmed.confirmed);
    EXPECT_FALSE(confirmed.arguments.contains("confirmed"));

    // Each key would be accepted alone; the error for the pair names "ids".
    expectInvalid(
        convert(bus::assistantInterface(), "QueryEvents", {{"ids", QStringList{"a"}}, {"text", "b"}}),
        QStringLiteral("ids"), "ids and text");
    // The same kind of exclusion works inside a nested form, where the error carries the full path
    // to the key.
    expectInvalid(convert(bus::assistantInterface(), "CreateEvent",
                          {{"startDate", "2027-04-01T10:00:00Z"},
                           {"isAllDay", false},
                           {"location", QVariantMap{{"address", "Main St 1"}, {"commonName", "Office"}}}}),
                  QStringLiteral("location.address"), "address and place");
}

}  // namespace
}  // namespace orvu
