/*
 * Builds the page as a JSON tree, one event per index, and returns it as indented text. Which
 * optional parts an event carries follows from remainders of its index, while hours, names, titles
 * and the like are drawn from a generator with a fixed seed. Each call starts its own generator,
 * so equal counts give equal bytes, and a longer page begins with the same events as a shorter
 * one. Keys appear in the text in the order they are assigned, because the JSON type keeps
 * insertion order.
 */
#pragma once

// The Google Calendar events page the benchmarks decode, shared so that every
// program measures the same text.

#include <QtCore/QByteArray>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace orvu::bench {

using Json = nlohmann::ordered_json;

// A Google events page as the Calendar API sends it: pretty-printed, with the
// keys Google sends (many of which the records ignore), a realistic mix of
// timed, all-day, recurring and special events, guests, conferences and
// reminders. Deterministic for a given count.
inline QByteArray makeEventsPage(int eventCount) {
    // The C++ standard fixes the output of mt19937 for a given seed, and the plain remainder in
    // pick keeps that property; the results of the standard distributions may differ between
    // libraries. The bound must be above zero.
    std::mt19937 random(20260201);
    const auto pick = [&](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    const char* titles[] = {"Standup",      "Design review",
                            "1:1 with Sam", "Quarterly planning",
                            "Lunch",        "Customer call – Acme GmbH",
                            "Dentist",      "Focus",
                            "Sprint retro", "Board meeting"};
    const char* zones[] = {"Europe/Berlin", "America/New_York", "Asia/Tokyo", "UTC"};
    const char* people[] = {"ann", "bob", "carla", "dmitri", "eve", "farid", "grace", "hiro", "ines", "jon"};
    const std::string longDescription =
        "<p>Agenda:</p><ul><li>Status of the migration</li><li>Open questions from last week</li>"
        "<li>Next steps &amp; owners</li></ul><p>Join: https://meet.google.com/abc-defg-hij</p>"
        "<p>Notes doc: https://docs.google.com/document/d/1AbCdEfGhIjKlMnOpQrStUvWxYz/edit</p>";

    // An explicit array, so that a count of 0 writes an empty list; a default Json value would be
    // written as null.
    Json items = Json::array();
    for (int i = 0; i < eventCount; ++i) {
        const std::string id = "evt" + std::to_string(100000 + i) + "q7c2k9m3";
        // Stays within 1 to 28, so each date exists in February 2026. Hours run from 7 to 17 and
        // an event ends in the hour it starts, so none crosses midnight.
        const int day = 1 + i % 28;
        const int hour = 7 + pick(11);
        char start[40];
        char end[40];
        std::snprintf(start, sizeof start, "2026-02-%02dT%02d:00:00+01:00", day, hour);
        std::snprintf(end, sizeof end, "2026-02-%02dT%02d:30:00+01:00", day, hour);
        // Only the zone's name varies. The offset in the times stays +01:00, so the instant does
        // not depend on this draw.
        const std::string zone = zones[pick(4)];
        const std::string organizer = std::string(people[pick(10)]) + "@example.com";

        Json event;
        event["kind"] = "calendar#event";
        event["etag"] = "\"33" + std::to_string(90000000 + i) + "000\"";
        event["id"] = id;
        event["status"] = (i % 40 == 39) ? "cancelled" : "confirmed";
        event["htmlLink"] = "https://www.google.com/calendar/event?eid=" + id + "ZXhhbXBsZUBleGFtcGxlLmNvbQ";
        event["created"] = "2025-11-03T09:12:44.000Z";
        // The single digits keep the stamp well formed: the day runs from 20 to 28 and the second
        // from 30 to 39. Event 13 gets 2026-01-24T10:15:33.512Z.
        event["updated"] =
            "2026-01-2" + std::to_string(i % 9) + "T10:15:3" + std::to_string(i % 10) + ".512Z";
        event["summary"] = titles[pick(10)];
        if (i % 3 == 0) event["description"] = i % 6 == 0 ? longDescription : "Quick sync, bring updates.";
        // A draw inside a condition moves the generator only for events that meet it, so changing
        // the condition also changes the random values of later events.
        if (i % 4 == 0) event["location"] = "Room " + std::to_string(1 + pick(40)) + ", HQ Berlin";
        if (i % 7 == 0) event["colorId"] = std::to_string(1 + pick(11));
        event["creator"] = {{"email", organizer}, {"self", i % 2 == 0}};
        event["organizer"] = {{"email", organizer}, {"displayName", "Organizer Name"}, {"self", i % 2 == 0}};

        // Splits each run of 20 events into shapes: 0 is all-day, 1 and 2 are instances of a
        // series, 3 is a series with a rule, and 5 to 7 are special types. The rest are ordinary
        // timed events.
        const int kind = i % 20;
        if (kind == 0) {
            // An all-day end date is exclusive, so this is a one-day event. The start falls on 10
            // to 27 and the end a day later, so both have two digits without padding: event 20 has
            // day 21 and runs from the 13th to the 14th.
            event["start"] = {{"date", "2026-02-" + std::to_string(10 + day % 18)}};
            event["end"] = {{"date", "2026-02-" + std::to_string(11 + day % 18)}};
            event["transparency"] = "transparent";
        } else {
            event["start"] = {{"dateTime", start}, {"timeZone", zone}};
            event["end"] = {{"dateTime", end}, {"timeZone", zone}};
        }
        if (kind == 1 || kind == 2) {
            // Series names come round again after 100 events: 1 and 101 are both instances of
            // series1.
            event["recurringEventId"] = "series" + std::to_string(i % 50);
            event["originalStartTime"] = {{"dateTime", start}, {"timeZone", zone}};
        }
        // Two plain strings in braces become a JSON array. Braces become an object only when each
        // element is itself a pair that starts with a string.
        if (kind == 3)
            event["recurrence"] = {"RRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR;UNTIL=20261231T235959Z",
                                   "EXDATE;TZID=" + zone + ":20260216T090000"};
        event["iCalUID"] = id + "@google.com";
        event["sequence"] = i % 5;

        if (i % 2 == 0) {
            Json attendees = Json::array();
            const int guestCount = 2 + pick(7);
            // At most 8 guests are taken in sequence from 10 names, so no address repeats within
            // an event. The first has accepted, guests 3 and 6 are tentative and the others have
            // yet to answer.
            for (int g = 0; g < guestCount; ++g) {
                Json guest = {
                    {"email", std::string(people[(i + g) % 10]) + "@example.com"},
                    {"responseStatus", g == 0 ? "accepted" : (g % 3 == 0 ? "tentative" : "needsAction")}};
                if (g == 0) guest["organizer"] = true;
                if (g % 2 == 1) guest["displayName"] = std::string("Guest ") + people[(i + g) % 10];
                if (g == 1 && i % 4 == 0) guest["self"] = true;
                attendees.push_back(std::move(guest));
            }
            event["attendees"] = std::move(attendees);
            event["guestsCanInviteOthers"] = false;
        }
        if (i % 5 < 2) {
            const std::string meet =
                "https://meet.google.com/abc-" + std::to_string(1000 + i % 9000) + "-xyz";
            event["hangoutLink"] = meet;
            // The extra brace level around the entry points makes them an array of two objects,
            // and the same holds for the reminder overrides below.
            event["conferenceData"] = {
                {"entryPoints",
                 {{{"entryPointType", "video"}, {"uri", meet}, {"label", meet.substr(8)}},
                  {{"entryPointType", "more"},
                   {"uri", "https://tel.meet/abc-defg-hij?pin=123"},
                   {"pin", "123"}}}},
                {"conferenceSolution",
                 {{"key", {{"type", "hangoutsMeet"}}},
                  {"name", "Google Meet"},
                  {"iconUri",
                   "https://fonts.gstatic.com/s/i/productlogos/meet_2020q4/v6/web-512dp/logo.png"}}},
                {"conferenceId", "abc-defg-hij"}};
        }
        if (i % 3 == 1)
            event["reminders"] = {
                {"useDefault", false},
                {"overrides",
                 {{{"method", "popup"}, {"minutes", 10}}, {{"method", "email"}, {"minutes", 1440}}}}};
        else
            event["reminders"] = {{"useDefault", true}};

        if (kind == 5) {
            event["eventType"] = "focusTime";
            event["focusTimeProperties"] = {{"autoDeclineMode", "declineOnlyNewConflictingInvitations"},
                                            {"chatStatus", "doNotDisturb"},
                                            {"declineMessage", "Declined because I am in focus time."}};
            event["extendedProperties"] = {{"private", {{"orvuKind", "focus"}, {"orvuSession", id}}}};
        } else if (kind == 6) {
            event["eventType"] = "workingLocation";
            event["workingLocationProperties"] = {
                {"type", "officeLocation"}, {"officeLocation", {{"buildingId", "b1"}, {"label", "HQ"}}}};
            event["visibility"] = "public";
        } else if (kind == 7) {
            event["eventType"] = "outOfOffice";
            event["outOfOfficeProperties"] = {{"autoDeclineMode", "declineAllConflictingInvitations"},
                                              {"declineMessage", "Out of office"}};
        } else {
            event["eventType"] = "default";
        }
        items.push_back(std::move(event));
    }

    Json page;
    page["kind"] = "calendar#events";
    page["etag"] = "\"p33c9f1q2k6u8o0g\"";
    page["summary"] = "ann@example.com";
    page["description"] = "";
    // Later than the stamp of each event, the last of which falls on the 28th.
    page["updated"] = "2026-01-29T10:15:32.512Z";
    page["timeZone"] = "Europe/Berlin";
    page["accessRole"] = "owner";
    page["defaultReminders"] = {{{"method", "popup"}, {"minutes", 30}}};
    // A sync token with no next page token marks the last page of a listing in the Calendar API.
    page["nextSyncToken"] = "CPDAlvWDx70CEPDAlvWDx70CGAU=";
    page["items"] = std::move(items);
    // The argument sets the indent to one space per level; without it dump writes compact text,
    // and the decoders would be timed on fewer bytes. The dash in one title stays as raw UTF-8,
    // since dump escapes non-ASCII text only on request.
    return QByteArray::fromStdString(page.dump(1));
}

}  // namespace orvu::bench
