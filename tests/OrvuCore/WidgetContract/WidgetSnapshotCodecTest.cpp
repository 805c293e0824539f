#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <cmath>
#include <limits>

#include "OrvuCore/WidgetContract/WidgetSnapshotCodec.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotSamples.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuFoundation/Files/ScopedEnvironment.h"
#include "OrvuFoundation/Files/XdgPaths.h"

namespace orvu {
namespace {

using json::Value;

template <typename Record>
std::optional<Record> decodeText(const char* text) {
    return WidgetSnapshotCodec<Record>::decode(QByteArray(text));
}

template <typename Record>
std::optional<Record> decodeValue(const Value& value) {
    return WidgetSnapshotCodec<Record>::decode(json::encode(value));
}

// A temporary XDG data home, so the files land where the app and the widget
// program meet.
class WidgetSnapshotCodecTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        m_environment.set("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
    }
    static QByteArray fileBytes(const char* fileName) {
        QFile file(XdgPaths::appGroupDir() + u'/' + QLatin1String(fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    template <typename Record>
    static std::optional<Record> writtenAndReadBack(const Record& record) {
        EXPECT_TRUE(writeSnapshot(XdgPaths::appGroupDir(), record));
        return WidgetSnapshotCodec<Record>::decode(fileBytes(WidgetSnapshotCodec<Record>::kFileName));
    }

    QTemporaryDir m_home;
    ScopedEnvironment m_environment;
};

TEST_F(WidgetSnapshotCodecTest, EveryFileRoundTripsThroughTheSharedFolder) {
    EXPECT_EQ(writtenAndReadBack(test::sampleCalendarsPayload())->calendars,
              test::sampleCalendarsPayload().calendars);
    EXPECT_EQ(writtenAndReadBack(test::sampleTasksPayload())->tasks, test::sampleTasksPayload().tasks);
    EXPECT_EQ(writtenAndReadBack(test::sampleAppearancePayload()), test::sampleAppearancePayload());
    EXPECT_EQ(writtenAndReadBack(test::sampleFocusPayload()), test::sampleFocusPayload());

    // Events have no equality: the written text names every field, in
    // declaration order, compact, with "/" escaped and whole dates bare.
    const std::optional<WidgetPayload> events = writtenAndReadBack(test::sampleEventsPayload());
    const QByteArray expected =
        R"({"events":[{"id":"local-1__abc","title":"Design review","startDate":86400,"endDate":90000.5,)"
        R"("isAllDay":false,"calendarID":"team@group.calendar.google.com","calendarColorHex":"#0B8043",)"
        R"("calendarName":"Team","hasConference":true,"conferenceLink":"https:\/\/meet.google.com\/abc-defg-hij",)"
        R"("location":"Room 4\/B","accountEmail":"ana@example.com","googleEventID":"abc","kind":"focus",)"
        R"("responseStatus":"accepted"}],"exportedAt":80000})";
    EXPECT_EQ(fileBytes("widget-events.json"), expected);
    ASSERT_TRUE(events.has_value());
    EXPECT_EQ(WidgetSnapshotCodec<WidgetPayload>::encode(*events), expected);
}

TEST_F(WidgetSnapshotCodecTest, TextsOfAnyKindAreWrittenInTheCanonicalFormAndReadBack) {
    for (const QString& title :
         {QStringLiteral("Zoë – «plan» 😀"), QStringLiteral("quote \" backslash \\ slash /"),
          QStringLiteral("line\nbreak\ttab\u0001"), QString(), QString(QChar(0xD800))}) {
        WidgetPayload payload = test::sampleEventsPayload();
        payload.events[0].title = title;
        payload.events[0].startDate = Date(-0.001);
        const QByteArray bytes = WidgetSnapshotCodec<WidgetPayload>::encode(payload);
        EXPECT_EQ(bytes, json::encode(json::parse(bytes))) << title.toStdString();
        const auto decoded = WidgetSnapshotCodec<WidgetPayload>::decode(bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->events[0].title, QString::fromUtf8(title.toUtf8())) << title.toStdString();
        EXPECT_EQ(decoded->events[0].startDate, Date(-0.001));
    }
}

TEST_F(WidgetSnapshotCodecTest, WholeAndFractionalFormsOfADateAreOneInstantWrittenBare) {
    const auto whole = decodeText<WidgetAppearancePayload>(R"({"appearance":{},"exportedAt":86400})");
    const auto fractional = decodeText<WidgetAppearancePayload>(R"({"appearance":{},"exportedAt":86400.0})");
    ASSERT_TRUE(whole && fractional);
    EXPECT_EQ(whole->exportedAt, Date(86'400));
    EXPECT_EQ(fractional->exportedAt, Date(86'400));

    // The fallback appearance of a run at 2001-01-02 00:00:00 UTC.
    EXPECT_EQ(
        WidgetSnapshotCodec<WidgetAppearancePayload>::encode(*fractional),
        R"({"appearance":{"appearanceModeRaw":"Auto","appThemeIDRaw":"system","appTextScaleRaw":"standard",)"
        R"("timeFormatRaw":"system","applyAppThemeToWidgets":true,"weekStartDay":0},"exportedAt":86400})");
}

TEST_F(WidgetSnapshotCodecTest, EscapedAndPlainSlashesReadAlike) {
    for (const char* link : {R"(https:\/\/zoom.us\/j\/1)", "https://zoom.us/j/1"}) {
        Value document = test::documentOf(test::sampleEventsPayload());
        document["events"][0]["conferenceLink"] = "placeholder";
        QByteArray text = json::encode(document);
        text.replace("\"placeholder\"", QByteArray(QByteArray("\"") + link + "\""));
        const auto payload = WidgetSnapshotCodec<WidgetPayload>::decode(text);
        ASSERT_TRUE(payload) << link;
        EXPECT_EQ(payload->events[0].conferenceLink, QStringLiteral("https://zoom.us/j/1"));
    }
}

// Each required key of each file, removed, set to null or given another
// type, fails the whole file.
template <typename Record>
void expectEachRequiredKeyFailsTheFile(const Value& valid, std::initializer_list<const char*> pointers) {
    ASSERT_TRUE(decodeValue<Record>(valid)) << "the valid document must decode";
    for (const char* pointerText : pointers) {
        const Value::json_pointer pointer(pointerText);
        Value removed = valid;
        removed[pointer.parent_pointer()].erase(pointer.back());
        Value nulled = valid;
        nulled[pointer] = nullptr;
        Value mistyped = valid;
        mistyped[pointer] = valid[pointer].is_string() ? Value(5) : Value("5");
        EXPECT_FALSE(decodeValue<Record>(removed)) << pointerText << " missing";
        EXPECT_FALSE(decodeValue<Record>(nulled)) << pointerText << " null";
        EXPECT_FALSE(decodeValue<Record>(mistyped)) << pointerText << " mistyped";
    }
}

TEST_F(WidgetSnapshotCodecTest, ARequiredKeyMissingNullOrMistypedFailsTheFile) {
    expectEachRequiredKeyFailsTheFile<WidgetPayload>(
        test::documentOf(test::sampleEventsPayload()),
        {"/events", "/exportedAt", "/events/0/id", "/events/0/title", "/events/0/startDate",
         "/events/0/endDate", "/events/0/isAllDay", "/events/0/calendarID", "/events/0/calendarColorHex",
         "/events/0/calendarName", "/events/0/hasConference", "/events/0/accountEmail"});
    expectEachRequiredKeyFailsTheFile<WidgetCalendarPayload>(
        test::documentOf(test::sampleCalendarsPayload()),
        {"/calendars", "/exportedAt", "/calendars/0/id", "/calendars/0/googleID", "/calendars/0/name",
         "/calendars/0/colorHex", "/calendars/0/accountEmail", "/calendars/0/isPrimary"});
    expectEachRequiredKeyFailsTheFile<WidgetTasksPayload>(
        test::documentOf(test::sampleTasksPayload()),
        {"/tasks", "/exportedAt", "/tasks/0/id", "/tasks/0/title", "/tasks/0/day"});
    expectEachRequiredKeyFailsTheFile<WidgetAppearancePayload>(
        test::documentOf(test::sampleAppearancePayload()), {"/appearance", "/exportedAt"});
    expectEachRequiredKeyFailsTheFile<WidgetFocusPayload>(
        test::documentOf(test::sampleFocusPayload()),
        {"/exportedAt", "/goalSeconds", "/today", "/week", "/today/start", "/week/buckets",
         "/running/isBreak", "/running/isPaused", "/running/remainingSeconds", "/nextBlock/title",
         "/nextBlock/start", "/nextBlock/end"});
}

TEST_F(WidgetSnapshotCodecTest, OptionalKeysReadNullAsAbsentButFailOnAnotherType) {
    Value event = test::documentOf(test::sampleEventsPayload());
    event["events"][0]["conferenceLink"] = nullptr;
    event["events"][0]["unknownKey"] = Value::array({1, 2});
    const auto payload = decodeValue<WidgetPayload>(event);
    ASSERT_TRUE(payload);
    EXPECT_FALSE(payload->events[0].conferenceLink.has_value());
    EXPECT_TRUE(payload->events[0].hasConference);  // as written

    Value mistypedLocation = test::documentOf(test::sampleEventsPayload());
    mistypedLocation["events"][0]["location"] = 4;
    EXPECT_FALSE(decodeValue<WidgetPayload>(mistypedLocation));
    Value mistypedStart = test::documentOf(test::sampleTasksPayload());
    mistypedStart["tasks"][0]["start"] = "09:00";
    EXPECT_FALSE(decodeValue<WidgetTasksPayload>(mistypedStart));
    Value mistypedRunning = test::documentOf(test::sampleFocusPayload());
    mistypedRunning["running"] = true;
    EXPECT_FALSE(decodeValue<WidgetFocusPayload>(mistypedRunning));
}

TEST_F(WidgetSnapshotCodecTest, AppearanceKeysFallBackOneByOne) {
    EXPECT_EQ(decodeText<WidgetAppearancePayload>(R"({"appearance":{},"exportedAt":1})")->appearance,
              WidgetAppearanceSnapshot::fallback());

    const auto withoutTimeFormat = decodeText<WidgetAppearancePayload>(
        R"({"appearance":{"appearanceModeRaw":"Dark","appThemeIDRaw":"nord","appTextScaleRaw":"huge",)"
        R"("timeFormatRaw":null,"applyAppThemeToWidgets":false},"exportedAt":1})");
    ASSERT_TRUE(withoutTimeFormat);
    const WidgetAppearanceSnapshot expected{QStringLiteral("Dark"), QStringLiteral("nord"),
                                            QStringLiteral("huge"), QStringLiteral("system"), false};
    EXPECT_EQ(withoutTimeFormat->appearance, expected);

    EXPECT_FALSE(decodeText<WidgetAppearancePayload>(R"({"exportedAt":1})"));
    EXPECT_FALSE(decodeText<WidgetAppearancePayload>(R"({"appearance":{"appThemeIDRaw":3},"exportedAt":1})"));
    EXPECT_FALSE(decodeText<WidgetAppearancePayload>(
        R"({"appearance":{"applyAppThemeToWidgets":"no"},"exportedAt":1})"));
}

TEST_F(WidgetSnapshotCodecTest, FocusRunningIsOptionalAndAPausedTimerKeepsItsSecondsLeft) {
    Value idle = test::documentOf(test::sampleFocusPayload());
    idle.erase("running");
    ASSERT_TRUE(decodeValue<WidgetFocusPayload>(idle));
    EXPECT_FALSE(decodeValue<WidgetFocusPayload>(idle)->running.has_value());

    Value paused = test::documentOf(test::sampleFocusPayload());
    paused["running"] =
        Value::parse(R"({"title":"Write","isBreak":false,"isPaused":true,"remainingSeconds":905})");
    const auto pausedPayload = decodeValue<WidgetFocusPayload>(paused);
    ASSERT_TRUE(pausedPayload && pausedPayload->running);
    EXPECT_TRUE(pausedPayload->running->isPaused);
    EXPECT_FALSE(pausedPayload->running->endsAt.has_value());
    EXPECT_EQ(pausedPayload->running->remainingSeconds, 905);

    // Never negative; a whole number written with a fraction is still whole;
    // a fraction or a value past 64 bits fails.
    const struct {
        const char* remaining;
        std::optional<qint64> expected;
    } cases[] = {{"-20", 0}, {"905.0", 905}, {"905.5", std::nullopt}, {"1e19", std::nullopt}};
    for (const auto& c : cases) {
        Value document = test::documentOf(test::sampleFocusPayload());
        document["running"]["remainingSeconds"] = "placeholder";
        QByteArray text = json::encode(document);
        text.replace("\"placeholder\"", c.remaining);
        const auto payload = WidgetSnapshotCodec<WidgetFocusPayload>::decode(text);
        ASSERT_EQ(payload.has_value(), c.expected.has_value()) << c.remaining;
        if (payload) {
            EXPECT_EQ(payload->running->remainingSeconds, *c.expected) << c.remaining;
        }
    }
}

TEST_F(WidgetSnapshotCodecTest, ADateThatIsNotFiniteOrLiesPast10000YearsFailsTheFile) {
    const struct {
        const char* pointer;
        const char* number;
        bool decodes;
    } cases[] = {
        {"/exportedAt", "315569520000", true},   // 10,000 years after 2001
        {"/exportedAt", "-315569520000", true},  // and before
        {"/exportedAt", "315569520001", false},
        {"/exportedAt", "-1e300", false},
        {"/exportedAt", "1e400", false},  // reads as infinity
        {"/running/endsAt", "1e300", false},
        {"/nextBlock/end", "1e300", false},
        {"/today/start", "1e300", false},
        {"/week/end", "-1e300", false},
        {"/today/buckets/0/start", "1e300", false},
    };
    for (const auto& c : cases) {
        Value document = test::documentOf(test::sampleFocusPayload());
        document[Value::json_pointer(c.pointer)] = "placeholder";
        QByteArray text = json::encode(document);
        text.replace("\"placeholder\"", c.number);
        EXPECT_EQ(WidgetSnapshotCodec<WidgetFocusPayload>::decode(text).has_value(), c.decodes)
            << c.pointer << " = " << c.number;
    }
    for (const char* pointer : {"/exportedAt", "/events/0/startDate", "/events/0/endDate"}) {
        Value document = test::documentOf(test::sampleEventsPayload());
        document[Value::json_pointer(pointer)] = 1e300;
        EXPECT_FALSE(decodeValue<WidgetPayload>(document)) << pointer;
    }
    for (const char* pointer : {"/tasks/0/day", "/tasks/0/start", "/tasks/0/end"}) {
        Value document = test::documentOf(test::sampleTasksPayload());
        document[Value::json_pointer(pointer)] = -1e300;
        EXPECT_FALSE(decodeValue<WidgetTasksPayload>(document)) << pointer;
    }
}

TEST_F(WidgetSnapshotCodecTest, TextThatIsNotOneObjectFailsTheFile) {
    for (const char* text : {"", "{}", "[]", "null", R"("events")", R"({"events":[],"exportedAt":1} x)",
                             R"({"events":[],"exportedAt":1)", R"({"events":[7],"exportedAt":1})"})
        EXPECT_FALSE(decodeText<WidgetPayload>(text)) << text;
    EXPECT_TRUE(decodeText<WidgetPayload>(R"({"events":[],"exportedAt":1})"));
}

}  // namespace
}  // namespace orvu
