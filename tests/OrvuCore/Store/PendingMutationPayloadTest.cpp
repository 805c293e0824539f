/*
 * Checks how the payload of a pending mutation turns into JSON text and back. Writing is pinned to
 * exact strings, with members in a fixed order and unset ones left out. Reading is lenient: text
 * that can't be decoded gives the default payload instead of an error. A table of awkward texts
 * then compares two readings of the same content, and the last test goes through the row that
 * stores the text.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Store/PendingMutationPayload.h"
#include "OrvuCore/Store/PendingSyncMutation.h"

namespace orvu {
namespace {

// The version is written even for a default payload. Texts are compared as whole strings, so
// changing the member order breaks this test although the JSON would mean the same.
TEST(PendingMutationPayload, WritesMembersInOrderAndLeavesAbsentOnesOut) {
    PendingMutationPayload payload;
    payload.sendUpdates = "all";
    payload.remoteEventID = "abc123";
    payload.privateProperties = QMap<QString, QString>{{"orvuKind", "focus"}, {"orvuLinkVersion", "1"}};
    payload.organizerCalendarID = "team@group.calendar.google.com";
    const QString text = payload.jsonText();
    EXPECT_EQ(text, R"({"version":1,"sendUpdates":"all","remoteEventID":"abc123",)"
                    R"("privateProperties":{"orvuKind":"focus","orvuLinkVersion":"1"},)"
                    R"("organizerCalendarID":"team@group.calendar.google.com"})");
    EXPECT_EQ(PendingMutationPayload::fromJsonText(text), payload);
    EXPECT_EQ(PendingMutationPayload().jsonText(), R"({"version":1})");

    PendingMutationPayload split;
    split.splitMasterEventID = "weekly";
    split.splitStart = "2026-03-04T09:00:00Z";
    EXPECT_EQ(split.jsonText(),
              R"({"version":1,"splitMasterEventID":"weekly","splitStart":"2026-03-04T09:00:00Z"})");
    EXPECT_EQ(PendingMutationPayload::fromJsonText(split.jsonText()), split);

    PendingMutationPayload trim;
    trim.trimSeriesEventID = "daily";
    trim.trimFrom = "2026-03-06T08:00:00Z";
    EXPECT_EQ(trim.jsonText(),
              R"({"version":1,"trimSeriesEventID":"daily","trimFrom":"2026-03-06T08:00:00Z"})");
    EXPECT_EQ(PendingMutationPayload::fromJsonText(trim.jsonText()), trim);
}

// One member of the wrong type discards the whole payload: in the sendUpdates case the valid
// version beside it doesn't rescue the text. Empty text and a top-level array end the same way.
TEST(PendingMutationPayload, UndecodableTextReadsAsTheDefaultPayload) {
    const PendingMutationPayload defaults;
    for (const char* text :
         {"{}", "", "not json", "[1]", R"({"version":"1"})", R"({"version":1.5})",
          R"({"version":1,"sendUpdates":5})", R"({"version":1,"privateProperties":{"k":1}})"})
        EXPECT_EQ(PendingMutationPayload::fromJsonText(QString::fromUtf8(text)), defaults) << text;

    // Members may come in any order and unknown ones are skipped, so "extra" does no harm. Version
    // 2 is kept as read.
    PendingMutationPayload rsvp;
    rsvp.version = 2;
    rsvp.responseStatus = "accepted";
    rsvp.responseEmail = "me@example.com";
    EXPECT_EQ(
        PendingMutationPayload::fromJsonText(
            R"({"responseEmail":"me@example.com","version":2,"responseStatus":"accepted","extra":[1]})"),
        rsvp);
}

// The text a payload is stored as reads back exactly, and any text reads as
// the general JSON reading of it says (a trailing space, which JSON allows,
// takes every text that way).
TEST(PendingMutationPayload, EveryTextReadsAsItsGeneralJsonReadingSays) {
    PendingMutationPayload full;
    // Too large for a double to hold exactly: read that way it would come back as
    // 123456789012345680.
    full.version = 123456789012345678;
    full.sendUpdates = "externalOnly";
    full.responseStatus = "accepted";
    full.responseEmail = "me@example.com";
    full.remoteEventID = "abc123";
    full.targetCalendarRowID = "row-7";
    // Given as b then a, but QMap orders its keys, so a comes first when iterated.
    full.privateProperties = QMap<QString, QString>{{"b", "2"}, {"a", "1"}};
    full.organizerCalendarID = "team@group.calendar.google.com";
    full.splitMasterEventID = "weekly";
    full.splitStart = "2026-03-04T09:00:00Z";
    full.trimSeriesEventID = "daily";
    full.trimFrom = "2026-03-06T08:00:00Z";
    // A map that is set but has no entries has to survive the round trip too.
    PendingMutationPayload empty;
    empty.privateProperties = QMap<QString, QString>();
    PendingMutationPayload escaped;
    // Quotes, backslashes and tabs need escaping in JSON, and the accented letter tests text
    // beyond ASCII.
    escaped.remoteEventID = QString::fromUtf8("caf\u00e9 \"quoted\" \\ tab\t");
    for (const PendingMutationPayload& payload : {full, empty, escaped, PendingMutationPayload()})
        EXPECT_EQ(PendingMutationPayload::fromJsonText(payload.encodedJsonText()), payload)
            << payload.jsonText().toStdString();

    // These sit close to the stored form but differ in a detail: a leading zero, a number beyond
    // 64 bits, repeated keys, escapes, a raw tab, a null, extra spaces, trailing garbage or a
    // cut-off end. The loop doesn't state the right result for each; it requires that both
    // readings agree.
    const char* texts[] = {
        R"({"version":1,"remoteEventID":"e1"})",
        R"({"version":0})",
        R"({"version":01})",
        R"({"version":-1})",
        R"({"version":1234567890123456789})",
        R"({"version":99999999999999999999})",
        R"({"version":1.0})",
        R"({"version":1e2})",
        R"({"version":1,"remoteEventID":"e1","remoteEventID":"e2"})",
        R"({"version":1,"sendUpdates":null})",
        R"({"version":1,"sendUpdates":"a\u0062c"})",
        R"({"version":1,"sendUpdates":"a\"b"})",
        R"({"version":1,"sendUpdates":"tab	inside"})",
        R"({"version":1,"unknown":"x"})",
        R"({"version":1,"privateProperties":{}})",
        R"({"version":1,"privateProperties":{"k":"v","k":"w"}})",
        R"({"version":1,"privateProperties":{"k":"v"},"privateProperties":{"j":"u"}})",
        R"({"version":1,"privateProperties":{"k":5}})",
        R"({"version":1,"privateProperties":null})",
        R"({"version":1,"trimFrom":"x"}garbage)",
        R"({"version":1,})",
        R"({"version":1 ,"trimFrom":"x"})",
        R"( {"version":1})",
        R"({"remoteEventID":"e1","version":1})",
        "{\"version\":1,\"remoteEventID\":\"caf\xc3\xa9\"}",
        R"({"version":1,"remoteEventID":"e1")",
        R"({"version":1,"remoteEventID":)",
    };
    for (const char* text : texts) {
        // The added space leaves the meaning of valid JSON unchanged and broken JSON broken, so
        // the two results must be equal.
        const QString stored = QString::fromUtf8(text);
        EXPECT_EQ(PendingMutationPayload::fromJsonText(stored),
                  PendingMutationPayload::fromJsonText(stored + QLatin1Char(' ')))
            << text;
    }
    // Agreement alone would also hold if both readings gave defaults, so one text that must decode
    // and one that must not are pinned here. JSON forbids the leading zero in 01.
    EXPECT_EQ(PendingMutationPayload::fromJsonText(R"({"version":1,"remoteEventID":"e1"})").remoteEventID,
              "e1");
    EXPECT_EQ(PendingMutationPayload::fromJsonText(R"({"version":01})"), PendingMutationPayload());
}

TEST(PendingMutationPayload, RowReadsItsPayload) {
    PendingSyncMutation row("id-1", "cal", "me@example.com", "cal__e1", "delete", "{}", std::nullopt,
                            "inFlight", 0, Date(1), Date(1));
    // The row was built with "{}", which has no version and so reads as the default payload.
    EXPECT_EQ(row.payload(), PendingMutationPayload());
    EXPECT_FALSE(row.baseETag().has_value());
    // Reading again after the change must show the new text, so a payload held over from the
    // earlier call would fail.
    row.setPayloadJSON(R"({"version":1,"sendUpdates":"none","remoteEventID":"e1"})");
    EXPECT_EQ(row.payload().remoteEventID, "e1");
}

}  // namespace
}  // namespace orvu
