#include <gtest/gtest.h>

#include "OrvuCore/Store/PendingMutationPayload.h"
#include "OrvuCore/Store/PendingSyncMutation.h"

namespace orvu {
namespace {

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

TEST(PendingMutationPayload, UndecodableTextReadsAsTheDefaultPayload) {
    const PendingMutationPayload defaults;
    for (const char* text :
         {"{}", "", "not json", "[1]", R"({"version":"1"})", R"({"version":1.5})",
          R"({"version":1,"sendUpdates":5})", R"({"version":1,"privateProperties":{"k":1}})"})
        EXPECT_EQ(PendingMutationPayload::fromJsonText(QString::fromUtf8(text)), defaults) << text;

    PendingMutationPayload rsvp;
    rsvp.version = 2;
    rsvp.responseStatus = "accepted";
    rsvp.responseEmail = "me@example.com";
    EXPECT_EQ(
        PendingMutationPayload::fromJsonText(
            R"({"responseEmail":"me@example.com","version":2,"responseStatus":"accepted","extra":[1]})"),
        rsvp);
}

TEST(PendingMutationPayload, RowReadsItsPayload) {
    PendingSyncMutation row("id-1", "cal", "me@example.com", "cal__e1", "delete", "{}", std::nullopt,
                            "inFlight", 0, Date(1), Date(1));
    EXPECT_EQ(row.payload(), PendingMutationPayload());
    EXPECT_FALSE(row.baseETag().has_value());
    row.setPayloadJSON(R"({"version":1,"sendUpdates":"none","remoteEventID":"e1"})");
    EXPECT_EQ(row.payload().remoteEventID, "e1");
}

}  // namespace
}  // namespace orvu
