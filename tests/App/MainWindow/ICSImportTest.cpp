#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "Support/Coro.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/AppServices/ICSParser.h"
#include "orvu_Calendar/MainWindow/ICSImport.h"
#include "orvu_Calendar/MainWindow/ICSImportDestinationSheet.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using ReadFailure = ICSImport::ReadFailure;

// Stands in for the iCalendar reader: each line "title|start|end" is one
// event, with a fourth field its count of left-out lines; the line "+many"
// marks the file as cut at the event limit. The text "garbled" cannot be
// read, the text "huge" is refused.
std::optional<ICSParseResult> lineParser(const QString& text) {
    if (text == QStringLiteral("garbled")) return std::nullopt;
    ICSParseResult result;
    if (text == QStringLiteral("huge")) {
        result.refusal = ICSParseResult::Refusal::propertyTooLarge;
        return result;
    }
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line == QStringLiteral("+many")) {
            result.tooManyEvents = true;
            continue;
        }
        const QStringList parts = line.split(QLatin1Char('|'));
        ICSParsedEvent event;
        event.title = parts.value(0);
        event.start = *Date::fromIso8601(parts.value(1));
        event.end = *Date::fromIso8601(parts.value(2));
        event.location = QStringLiteral("Hall");
        event.notes = QStringLiteral("Bring slides");
        event.timeZone = QStringLiteral("Europe/Warsaw");
        event.leftOutLines = parts.value(3).toInt();
        result.events.push_back(event);
    }
    return result;
}

class ICSImportTest : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        model =
            std::make_unique<MainWindowModel>(MainWindowModel::Dependencies{m_defaults, clock, false, {}});
        model->setRepository(sharedRepository());
        model->setAllCalendars({work, team, home});
        import = std::make_unique<ICSImport>(*model, m_defaults, center, lineParser);
    }
    void TearDown() override {
        import.reset();
        model.reset();
        MainWindowStoreTest::TearDown();
    }

    QUrl file(const QString& name, const QByteArray& bytes) {
        QFile out(m_dir.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return QUrl::fromLocalFile(out.fileName());
    }
    QUrl lines(const QString& name, const QStringList& events) {
        return file(name, events.join(QLatin1Char('\n')).toUtf8());
    }
    void importFiles(const QList<QUrl>& urls) { test::run(import->importICSFiles(urls)); }
    std::pair<QString, QString> result() const {
        return {model->icsImportResultTitle(), model->icsImportResultMessage()};
    }

    std::unique_ptr<MainWindowModel> model;
    std::unique_ptr<ICSImport> import;
};

TEST_F(ICSImportTest, EventsOfAllFilesArePendingInOrderAndImportedIntoTheChosenCalendar) {
    m_defaults->set(QStringLiteral("defaultCalendarID"), QStringLiteral("team"));
    const QUrl first = lines("a.ics", {"Talk|2027-04-09T10:00:00+02:00|2027-04-09T11:00:00+02:00",
                                       "Lunch|2027-04-09T12:00:00+02:00|2027-04-09T13:00:00+02:00"});
    const QUrl second = lines("b.ics", {"Party|2027-04-10T20:00:00+02:00|2027-04-10T23:00:00+02:00"});
    importFiles({first, second});

    ASSERT_EQ(model->pendingICSEvents().size(), 3u);
    EXPECT_EQ(model->pendingICSEvents()[2].title, QStringLiteral("Party"));
    EXPECT_EQ(model->selectedICSCalendarID(), QStringLiteral("team"))
        << "the default calendar is preselected";
    EXPECT_TRUE(model->showICSCalendarPicker());

    clock->advance(std::chrono::seconds(5));
    import->confirmICSImport();
    EXPECT_TRUE(model->pendingICSEvents().empty());
    EXPECT_FALSE(model->showICSCalendarPicker());
    EXPECT_EQ(result(),
              std::make_pair(QStringLiteral("Imported .ics"), QStringLiteral("Added 3 events to Team.")));
    EXPECT_TRUE(model->showICSImportResult());

    const auto created = eventsOf(QStringLiteral("team"));
    ASSERT_EQ(created.size(), 3u);
    QSet<QString> ids;
    for (const auto& event : created) {
        EXPECT_TRUE(event->id().startsWith(QStringLiteral("orvu-temp-"))) << event->id().toStdString();
        ids.insert(event->id());
        EXPECT_EQ(event->location(), QStringLiteral("Hall"));
        EXPECT_EQ(event->eventDescription(), QStringLiteral("Bring slides"));
        EXPECT_EQ(event->timeZone(), QStringLiteral("Europe/Warsaw"));
        EXPECT_EQ(event->lastModified(), clock->now());
        EXPECT_EQ(event->syncState(), SyncState::pending);
    }
    EXPECT_EQ(ids.size(), 3) << "every event gets an id of its own";
    EXPECT_EQ(created[0]->title(), QStringLiteral("Talk"));

    importFiles({second});  // the same file again creates its event again
    import->confirmICSImport();
    EXPECT_EQ(result().second, QStringLiteral("Added 1 event to Team."));
    EXPECT_EQ(eventsOf(QStringLiteral("team")).size(), 4u);
}

TEST_F(ICSImportTest, PreselectsTheDefaultElseThePrimaryElseTheFirstEditableCalendar) {
    auto readOnly = insertCalendar(QStringLiteral("ro"), QStringLiteral("a@x"), QStringLiteral("Read only"));
    readOnly->setAccessRole(QStringLiteral("reader"));
    mainContext->save();
    const QUrl url = lines("a.ics", {"Talk|2027-04-09T10:00:00+02:00|2027-04-09T11:00:00+02:00"});
    struct Case {
        const char* name;
        std::optional<QString> defaultID;
        std::vector<std::shared_ptr<Calendar>> calendars;
        QString chosen;
    };
    const Case cases[] = {
        {"the default calendar", QStringLiteral("home"), {work, team, home}, "home"},
        {"a read-only default gives the primary", QStringLiteral("ro"), {readOnly, team, work}, "work"},
        {"an unknown default gives the primary", QStringLiteral("gone"), {team, work}, "work"},
        {"no primary: the first editable", std::nullopt, {readOnly, team, home}, "team"},
    };
    for (const Case& c : cases) {
        if (c.defaultID)
            m_defaults->set(QStringLiteral("defaultCalendarID"), *c.defaultID);
        else
            m_defaults->remove(QStringLiteral("defaultCalendarID"));
        model->setAllCalendars(c.calendars);
        importFiles({url});
        EXPECT_EQ(model->selectedICSCalendarID(), c.chosen) << c.name;
    }
}

TEST_F(ICSImportTest, FilesThatGiveNoEventsExplainWhyAndKeepThePendingEvents) {
    model->setPendingICSEvents({ICSParsedEvent{QStringLiteral("Kept"), clock->now(), clock->now()}});
    QByteArray tooLarge(ICSImport::kMaxFileBytes + 1, 'x');
    struct Case {
        const char* name;
        QList<QUrl> urls;
        QString message;
    };
    const Case cases[] = {
        {"no files", {}, ICSImport::kNoEventsMessage},
        {"a file without events", {file("empty.ics", "")}, ICSImport::kNoEventsMessage},
        {"a file that is not UTF-8",
         {file("utf16.ics", QByteArray("\xff\xfeT\0a\0", 6))},
         ICSImport::kNoEventsMessage},
        {"a folder", {QUrl::fromLocalFile(m_dir.path())}, ICSImport::kNoEventsMessage},
        {"a missing file", {QUrl::fromLocalFile(m_dir.filePath("missing.ics"))}, ICSImport::kNoEventsMessage},
        {"a file the reader cannot read", {file("garbled.ics", "garbled")}, ICSImport::kUnreadableMessage},
        {"a file over 10 MB", {file("huge.ics", tooLarge)}, ICSImport::kTooLargeMessage},
        {"a file with an entry over 1 MB", {file("entry.ics", "huge")}, ICSImport::kPropertyTooLargeMessage},
    };
    for (const Case& c : cases) {
        model->setShowICSImportResult(false);
        importFiles(c.urls);
        EXPECT_EQ(result(), std::make_pair(QString::fromUtf8(ICSImport::kFailureTitle), c.message)) << c.name;
        EXPECT_TRUE(model->showICSImportResult()) << c.name;
        ASSERT_EQ(model->pendingICSEvents().size(), 1u) << c.name;
    }

    model->setAllCalendars({});  // events, but nowhere to put them
    importFiles({lines("a.ics", {"Talk|2027-04-09T10:00:00+02:00|2027-04-09T11:00:00+02:00"})});
    EXPECT_EQ(result().second, QString::fromUtf8(ICSImport::kNoEditableCalendarMessage));
    EXPECT_EQ(model->pendingICSEvents().front().title, QStringLiteral("Kept"));
    EXPECT_FALSE(model->showICSCalendarPicker());
}

TEST_F(ICSImportTest, ReadFileAcceptsOnlyLocalRegularUtf8FilesUpTo10MB) {
    const QUrl exact = file("exact.ics", QByteArray(ICSImport::kMaxFileBytes, 'a'));
    const auto read = ICSImport::readFile(exact);
    ASSERT_TRUE(std::holds_alternative<QString>(read));
    EXPECT_EQ(std::get<QString>(read).size(), ICSImport::kMaxFileBytes);

    QFile::link(m_dir.filePath("exact.ics"), m_dir.filePath("link.ics"));
    struct Case {
        const char* name;
        QUrl url;
        ReadFailure failure;
    };
    const Case cases[] = {
        {"remote", QUrl(QStringLiteral("https://example.com/a.ics")), ReadFailure::notLocalFile},
        {"folder", QUrl::fromLocalFile(m_dir.path()), ReadFailure::notRegularFile},
        {"device", QUrl::fromLocalFile(QStringLiteral("/dev/zero")), ReadFailure::notRegularFile},
        {"too large", file("big.ics", QByteArray(ICSImport::kMaxFileBytes + 1, 'a')), ReadFailure::tooLarge},
        {"latin-1", file("latin.ics", "Caf\xe9"), ReadFailure::notUTF8},
    };
    for (const Case& c : cases) {
        const auto result = ICSImport::readFile(c.url);
        ASSERT_TRUE(std::holds_alternative<ReadFailure>(result)) << c.name;
        EXPECT_EQ(std::get<ReadFailure>(result), c.failure) << c.name;
    }
    EXPECT_TRUE(
        std::holds_alternative<QString>(ICSImport::readFile(QUrl::fromLocalFile(m_dir.filePath("link.ics")))))
        << "a link to a regular file is read";
}

TEST_F(ICSImportTest, ImportIntoACalendarNoLongerEditableIsRefusedAndKeepsThePendingEvents) {
    importFiles({lines("a.ics", {"Talk|2027-04-09T10:00:00+02:00|2027-04-09T11:00:00+02:00"})});
    team->setAccessRole(QStringLiteral("reader"));
    model->setSelectedICSCalendarID(QStringLiteral("team"));
    import->confirmICSImport();
    EXPECT_EQ(result().second, QString::fromUtf8(ICSImport::kChooseCalendarMessage));
    EXPECT_EQ(model->pendingICSEvents().size(), 1u);

    model->setSelectedICSCalendarID(QStringLiteral("work"));
    model->setRepository(nullptr);
    import->confirmICSImport();
    EXPECT_EQ(result().second, QString::fromUtf8(ICSImport::kChooseCalendarMessage));
    EXPECT_EQ(model->pendingICSEvents().size(), 1u);
    EXPECT_TRUE(eventsOf(QStringLiteral("work")).empty());
}

TEST_F(ICSImportTest, TheApplicationsOwnReaderTurnsAnIcsFileIntoPendingEvents) {
    import = std::make_unique<ICSImport>(*model, m_defaults, center, ICSImport::Parser());
    importFiles({file("talk.ics",
                      "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:Talk\r\n"
                      "DTSTART:20270409T080000Z\r\nDTEND:20270409T090000Z\r\n"
                      "LOCATION:Hall\\, east\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")});
    ASSERT_EQ(model->pendingICSEvents().size(), 1u);
    EXPECT_EQ(model->pendingICSEvents()[0].title, "Talk");
    EXPECT_EQ(model->pendingICSEvents()[0].location, "Hall, east");
    EXPECT_EQ(model->pendingICSEvents()[0].start, *Date::fromIso8601(QStringLiteral("2027-04-09T08:00:00Z")));
    EXPECT_TRUE(model->showICSCalendarPicker());
}

TEST_F(ICSImportTest, WhatAnImportCouldNotTakeIsNamedInItsResult) {
    importFiles({lines("a.ics", {"Talk|2027-04-09T10:00:00+02:00|2027-04-09T11:00:00+02:00|2", "+many"}),
                 file("b.ics", "huge")});
    ASSERT_EQ(model->pendingICSEvents().size(), 1u);
    import->confirmICSImport();
    EXPECT_EQ(
        result().second,
        QStringLiteral("Added 1 event to Work. Some repeat rules, reminders or guests could not be imported. "
                       "Only the first 10,000 events were imported. "
                       "A file with an entry larger than 1 MB was not imported."));

    importFiles({lines("c.ics", {"Lunch|2027-04-09T12:00:00+02:00|2027-04-09T13:00:00+02:00"})});
    import->confirmICSImport();
    EXPECT_EQ(result().second, QStringLiteral("Added 1 event to Work.")) << "notices belong to their import";
}

TEST_F(ICSImportTest, AFileOfMoreThanTenThousandEventsImportsTheFirstTenThousandWithANotice) {
    import = std::make_unique<ICSImport>(*model, m_defaults, center, ICSImport::Parser());
    QByteArray text = "BEGIN:VCALENDAR\r\n";
    for (int i = 0; i <= ICSParser::kMaxEvents; ++i)
        text += "BEGIN:VEVENT\r\nSUMMARY:E" + QByteArray::number(i) +
                "\r\nDTSTART:20270409T080000Z\r\nEND:VEVENT\r\n";
    importFiles({file("many.ics", text + "END:VCALENDAR\r\n")});
    ASSERT_EQ(qsizetype(model->pendingICSEvents().size()), ICSParser::kMaxEvents);
    EXPECT_EQ(model->pendingICSEvents().back().title, QStringLiteral("E9999"));
    // Two of them are enough to show the result; storing all would only be slow.
    auto pending = model->pendingICSEvents();
    pending.resize(2);
    model->setPendingICSEvents(pending);
    import->confirmICSImport();
    EXPECT_EQ(result().second,
              QStringLiteral("Added 2 events to Work. Only the first 10,000 events were imported."));
}

TEST_F(ICSImportTest, RepeatRulesRemindersAndGuestsReachGoogleAndNoGuestIsMailed) {
    import = std::make_unique<ICSImport>(*model, m_defaults, center, ICSImport::Parser());
    const QStringList lines{
        "BEGIN:VCALENDAR",
        "BEGIN:VEVENT",
        "UID:weekly",
        "SUMMARY:Review",
        "DTSTART;TZID=Europe/Warsaw:20270405T100000",
        "DTEND;TZID=Europe/Warsaw:20270405T110000",
        "RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=4",
        "ATTENDEE;CN=Ann Smith;PARTSTAT=ACCEPTED:mailto:ann@example.com",
        "ATTENDEE;CN=Bob;PARTSTAT=DECLINED;ROLE=OPT-PARTICIPANT:mailto:bob@example.com",
        "ATTENDEE;CN=Desk phone:tel:+48123456789",
        "BEGIN:VALARM",
        "ACTION:DISPLAY",
        "TRIGGER:-PT15M",
        "END:VALARM",
        "BEGIN:VALARM",
        "ACTION:DISPLAY",
        "TRIGGER;VALUE=DATE-TIME:20270405T070000Z",
        "END:VALARM",
        "BEGIN:VALARM",
        "ACTION:DISPLAY",
        "TRIGGER;RELATED=END:PT5M",
        "END:VALARM",
        "END:VEVENT",
        "BEGIN:VEVENT",
        "UID:weekly",
        "SUMMARY:Review (moved)",
        "RECURRENCE-ID;TZID=Europe/Warsaw:20270412T100000",
        "DTSTART;TZID=Europe/Warsaw:20270413T100000",
        "DTEND;TZID=Europe/Warsaw:20270413T110000",
        "END:VEVENT",
        "END:VCALENDAR",
    };
    importFiles({file("review.ics", lines.join(QStringLiteral("\r\n")).toUtf8())});
    import->confirmICSImport();
    EXPECT_EQ(result().second,
              QStringLiteral("Added 2 events to Work. Some repeat rules, reminders or guests "
                             "could not be imported."));

    const auto created = eventsOf(QStringLiteral("work"));
    ASSERT_EQ(created.size(), 2u);
    const auto& series = created[0];
    EXPECT_EQ(series->recurrenceLines(),
              (QStringList{"RRULE:FREQ=WEEKLY;COUNT=4;BYDAY=MO", "EXDATE:20270412T080000Z"}));
    EXPECT_EQ(series->reminderMinutes(), (QList<int>{15, 60}));
    const auto guests = series->attendees();
    ASSERT_EQ(guests.size(), 2);
    EXPECT_EQ(guests[0].email(), "ann@example.com");
    EXPECT_EQ(guests[0].displayName, "Ann Smith");
    EXPECT_EQ(guests[0].responseStatus, "accepted");
    EXPECT_EQ(guests[1].displayName, "Bob");
    EXPECT_EQ(guests[1].responseStatus, "declined");
    EXPECT_EQ(guests[1].optional, true);
    EXPECT_EQ(created[1]->title(), "Review (moved)");
    EXPECT_FALSE(created[1]->recurrenceLines());

    // The choice not to mail is on the durable rows, so a restart keeps it.
    const auto rows = mainContext->fetch<PendingSyncMutation>();
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) EXPECT_EQ(row->payload().sendUpdates, "none");

    settleWrites();
    const auto inserts = google.server().requests("POST", "/calendar/v3/calendars/work/events");
    ASSERT_EQ(inserts.size(), 2u);
    for (const auto& insert : inserts) EXPECT_EQ(insert.queryItem("sendUpdates"), "none");
    const auto onGoogle = calendars.event("work", series->googleEventID().toStdString());
    ASSERT_TRUE(onGoogle);
    EXPECT_EQ((*onGoogle)["recurrence"],
              (nlohmann::ordered_json{"RRULE:FREQ=WEEKLY;COUNT=4;BYDAY=MO", "EXDATE:20270412T080000Z"}));
    EXPECT_EQ((*onGoogle)["attendees"].size(), 2u);
}

TEST_F(ICSImportTest, ImportDroppedDuringItsReadChangesNothing) {
    auto reading = import->importICSFiles(
        {lines("a.ics", {"Talk|2027-04-09T10:00:00+02:00|2027-04-09T11:00:00+02:00"})});
    import.reset();  // the window closed while the worker reads
    test::run(std::move(reading));
    EXPECT_TRUE(model->pendingICSEvents().empty());
    EXPECT_FALSE(model->showICSCalendarPicker());
    EXPECT_FALSE(model->showICSImportResult());
}

TEST_F(ICSImportTest, CommandsShowThePickerOrImportTheNamedFiles) {
    center.post(AppCommandNames::importICS);
    EXPECT_TRUE(model->showICSImporter());

    QSignalSpy shown(model.get(), &MainWindowModel::showICSImportResultChanged);
    center.post(AppCommandNames::openICSFiles, {{AppCommandNames::urlsKey, QStringLiteral("not a list")}});
    // The read runs on the worker; its answer arrives through the event loop.
    ASSERT_TRUE(shown.count() > 0 || shown.wait(test::scaledMs(10000)));
    EXPECT_EQ(result().second, QString::fromUtf8(ICSImport::kNoEventsMessage));
}

TEST_F(ICSImportTest, DestinationSheetOffersEditableCalendarsAndImportsOnlyAKnownChoice) {
    importFiles({lines("a.ics", {"Talk|2027-04-09T10:00:00+02:00|2027-04-09T11:00:00+02:00"})});
    QWidget window;
    import->attach(&window);
    model->setShowICSCalendarPicker(false);
    model->setShowICSCalendarPicker(true);
    auto* sheet = window.findChild<ICSImportDestinationSheet*>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->calendarChoice()->count(), 3);
    EXPECT_EQ(sheet->calendarChoice()->currentData().toString(), QStringLiteral("work"));
    EXPECT_TRUE(sheet->importButton()->isEnabled());
    model->setSelectedICSCalendarID(QStringLiteral("gone"));
    EXPECT_FALSE(sheet->importButton()->isEnabled());
    model->setSelectedICSCalendarID(QStringLiteral("home"));
    ASSERT_TRUE(sheet->importButton()->isEnabled());

    QTest::mouseClick(sheet->importButton(), Qt::LeftButton);
    EXPECT_EQ(eventsOf(QStringLiteral("home")).size(), 1u);
    EXPECT_FALSE(model->showICSCalendarPicker());
    EXPECT_EQ(result().second, QStringLiteral("Added 1 event to Home."));
}

}  // namespace
}  // namespace orvu
