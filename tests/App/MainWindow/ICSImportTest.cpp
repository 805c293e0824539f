/*
 * Takes calendar files through ICSImport from reading to Google: files written to the fixture's
 * directory become pending events in the MainWindowModel, a confirmation stores them in the chosen
 * calendar, and the queued writes reach a fake Google server. The tests compare the result text,
 * the stored events, the queued mutations and the requests received. Tests of the import's own
 * steps use a simple line reader, while those about calendar content build the import anew with
 * the application's parser. The order is the same throughout: read, confirm, then settle the
 * writes before looking at the server.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QScopeGuard>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuGoogleAPI/RetryPolicy.h"
#include "OrvuSync/SyncManager.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogleRecurrence.h"
#include "Support/SyncDriver.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/AppServices/ICSParser.h"
#include "orvu_Calendar/MainWindow/ICSImport.h"
#include "orvu_Calendar/MainWindow/ICSImportDestinationSheet.h"
#include "orvu_Calendar/MainWindow/ICSImportProgressSheet.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/CalendarEventReader.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using ReadFailure = ICSImport::ReadFailure;

// Stands in for the iCalendar reader: each line "title|start|end" is one
// event, with a fourth field its count of left-out lines; the line "+many"
// marks the file as cut at the event limit. The text "garbled" cannot be
// read, the text "huge" is refused.
class LineReader : public ICSImport::Reader {
public:
    bool add(const QString& text) override {
        // Returning false means the text cannot be read, while a refusal returns true and travels
        // in the result; the import has a different message for each.
        if (text == QStringLiteral("garbled")) return false;
        if (text == QStringLiteral("huge")) {
            m_result.refusal = ICSParseResult::Refusal::propertyTooLarge;
            return true;
        }
        // Empty parts are skipped, so an empty file is read successfully and gives no events,
        // which is not the same as a failed read.
        for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line == QStringLiteral("+many")) {
                // Only raises the flag; the events on the other lines are still added, so a test
                // needs no file of ten thousand events to see the notice.
                m_result.tooManyEvents = true;
                continue;
            }
            // value() gives an empty string for a missing field, so a line of three fields counts
            // 0 left-out lines. The dates are dereferenced without a check, so fields two and
            // three must hold valid ISO 8601 instants.
            const QStringList parts = line.split(QLatin1Char('|'));
            ICSParsedEvent event;
            event.title = parts.value(0);
            event.start = *Date::fromIso8601(parts.value(1));
            event.end = *Date::fromIso8601(parts.value(2));
            // Fixed values that appear in no test's lines, so that a test can check that these
            // fields reach the stored event too.
            event.location = QStringLiteral("Hall");
            event.notes = QStringLiteral("Bring slides");
            event.timeZone = QStringLiteral("Europe/Warsaw");
            event.leftOutLines = parts.value(3).toInt();
            m_result.events.push_back(event);
        }
        return true;
    }
    // Moves the result out, so a reader can be finished once; lineParser makes a new one at each
    // call.
    ICSParseResult finish() override { return std::move(m_result); }

private:
    ICSParseResult m_result;
};

std::unique_ptr<ICSImport::Reader> lineParser() {
    return std::make_unique<LineReader>();
}

// A calendar file of these VEVENT blocks, each given as its lines.
QByteArray calendarFile(const std::vector<QStringList>& events) {
    QStringList lines{"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Other program//EN"};
    // Blocks keep the order they are given in, on which the cases that compare inserts in order
    // depend. No line is folded or escaped here, so a case has to write its lines as they should
    // stand in the file.
    for (const QStringList& event : events) lines << "BEGIN:VEVENT" << event << "END:VEVENT";
    lines << "END:VCALENDAR";
    return lines.join(QStringLiteral("\r\n")).toUtf8();
}

// An occurrence as a line, its day and time where the user is (Warsaw):
// "title 2027-05-03 09:00", or "title 2027-06-07" for an all-day one.
std::string occurrenceLine(const QString& title, Date start, bool allDay) {
    // Fixed to Warsaw so that the lines do not depend on the zone of the machine. An instant of
    // 07:00 UTC on 3 May 2027 reads 09:00, while the same hour in January would read 08:00.
    const GregorianCalendar warsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")));
    const DateComponents c =
        warsaw.components(CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day |
                              CalendarComponent::Hour | CalendarComponent::Minute,
                          start);
    // The arguments are filled into the literal before the title is put in front, so a title that
    // holds a percent sign and a digit is left as it is.
    QString line = title + QStringLiteral(" %1-%2-%3")
                               .arg(*c.year, 4, 10, QLatin1Char('0'))
                               .arg(*c.month, 2, 10, QLatin1Char('0'))
                               .arg(*c.day, 2, 10, QLatin1Char('0'));
    if (!allDay)
        line += QStringLiteral(" %1:%2")
                    .arg(*c.hour, 2, 10, QLatin1Char('0'))
                    .arg(*c.minute, 2, 10, QLatin1Char('0'));
    return line.toStdString();
}

// The lines of these occurrences in start order.
std::vector<std::string> inStartOrder(std::vector<std::pair<Date, std::string>> shown) {
    // Compares the instants alone; occurrences that start together stay in the order they were
    // found, which the stable sort guarantees.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> lines;
    for (const auto& [begins, line] : shown) lines.push_back(line);
    return lines;
}

// Holds a model with three calendars and an import working on it. The import is declared after the
// model it refers to, so it would also be destroyed first if a test ended without TearDown.
class ICSImportTest : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        // The third dependency switches demo mode, which is off here and on in the test of demo
        // writes.
        model =
            std::make_unique<MainWindowModel>(MainWindowModel::Dependencies{m_defaults, clock, false, {}});
        model->setRepository(sharedRepository());
        model->setAllCalendars({work, team, home});
        import = std::make_unique<ICSImport>(*model, m_defaults, center, lineParser);
    }
    // The import was built with a reference to the model, so it goes first; both go before the
    // base class takes down what they were built from.
    void TearDown() override {
        import.reset();
        model.reset();
        MainWindowStoreTest::TearDown();
    }

    // The file is closed, and so written out, when `out` leaves scope, before the caller has the
    // URL. Opening for writing empties an existing file, so cases can use one name again and
    // again.
    QUrl file(const QString& name, const QByteArray& bytes) {
        QFile out(m_dir.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return QUrl::fromLocalFile(out.fileName());
    }
    QUrl lines(const QString& name, const QStringList& events) {
        return file(name, events.join(QLatin1Char('\n')).toUtf8());
    }
    // Returns once the read is over, so a test can look at the pending events, the picker or the
    // result on its next line.
    void importFiles(const QList<QUrl>& urls) { test::run(import->importICSFiles(urls)); }
    std::pair<QString, QString> result() const {
        return {model->icsImportResultTitle(), model->icsImportResultMessage()};
    }

    // The inserts Google received since its requests were last cleared:
    // "summary [recurrence lines]", in order.
    std::vector<std::string> insertsSent() {
        // Looks at the "work" calendar alone. An event that does not repeat gives empty brackets,
        // as in "Lone []", so a recurrence sent by mistake would show.
        std::vector<std::string> inserts;
        for (const auto& insert : google.server().requests("POST", "/calendar/v3/calendars/work/events")) {
            const auto body = nlohmann::json::parse(insert.body);
            QStringList recurrence;
            for (const auto& line : body.value("recurrence", nlohmann::json::array()))
                recurrence << QString::fromStdString(line.get<std::string>());
            inserts.push_back(body.value("summary", "") + " [" +
                              recurrence.join(QLatin1Char(' ')).toStdString() + "]");
        }
        return inserts;
    }

    // The occurrences Google shows for [from, to): each series expanded as
    // Google expands it, each other event as it is.
    std::vector<std::string> occurrencesAtGoogle(const char* from, const char* to) {
        std::vector<std::pair<Date, std::string>> shown;
        for (const auto& stored : calendars.liveEvents("work")) {
            const QString title = QString::fromStdString(stored.value("summary", ""));
            // Google gives the start of an all-day event as "date" and that of a timed one as
            // "dateTime", so the key tells the two apart.
            const bool allDay = stored["start"].contains("date");
            if (stored.contains("recurrence")) {
                for (const auto& instance :
                     test::FakeGoogleRecurrence::expand(stored, "Europe/Warsaw", at(from), at(to), 100))
                    shown.emplace_back(instance.startInstant,
                                       occurrenceLine(title, instance.startInstant, allDay));
                continue;
            }
            // A single event is kept by its start: one beginning exactly at `from` is in, one
            // beginning at `to` is out, and one whose start gives no instant is left out.
            const auto begins = test::FakeGoogleRecurrence::instantOf(stored["start"], "Europe/Warsaw");
            if (begins && at(from) <= *begins && *begins < at(to))
                shown.emplace_back(*begins, occurrenceLine(title, *begins, allDay));
        }
        return inStartOrder(shown);
    }

    // The occurrences the store gives the grid for [from, to), through the
    // grid's own read, after the months around it are fetched as when the
    // user goes to that date.
    std::vector<std::string> occurrencesInStore(const char* from, const char* to) {
        // The fetch has to be over before the read below, which takes what the store holds at that
        // moment.
        test::SyncDriver(clock, transport, repository->syncActor())
            .run(repository->syncDateRange(at(from), QStringLiteral("a@x"), QStringLiteral("work")));
        CalendarEventReader::Request request;
        request.window = {at(from), at(to)};
        request.defaultCalendarID = QStringLiteral("work");
        request.calendar = GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")));
        const auto readerContext = m_container->makeContext();
        const auto read = CalendarEventReader::read(*readerContext, request, 500, {});
        std::vector<std::pair<Date, std::string>> shown;
        // An event can stand in the lists of more than one day, so each ID is taken once. The
        // occurrences of a series have IDs of their own and are all kept.
        QSet<QString> placed;
        for (const auto& [day, events] : read.data.days)
            for (const auto* list : {&events.allDay, &events.timed})
                for (const CalendarRenderEvent& event : *list)
                    if (!placed.contains(event.id)) {
                        placed.insert(event.id);
                        shown.emplace_back(event.startDate,
                                           occurrenceLine(event.title, event.startDate, event.isAllDay));
                    }
        return inStartOrder(shown);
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

    // The events of both files are in one list, in the order of the files and of the lines in
    // them: Talk, Lunch, Party.
    ASSERT_EQ(model->pendingICSEvents().size(), 3u);
    EXPECT_EQ(model->pendingICSEvents()[2].title, QStringLiteral("Party"));
    EXPECT_EQ(model->selectedICSCalendarID(), QStringLiteral("team"))
        << "the default calendar is preselected";
    EXPECT_TRUE(model->showICSCalendarPicker());

    // Moves the clock between reading and confirming, so the check of lastModified below tells the
    // time of the confirmation from that of the read.
    clock->advance(std::chrono::seconds(5));
    test::run(import->confirmICSImport());
    EXPECT_TRUE(model->pendingICSEvents().empty());
    EXPECT_FALSE(model->showICSCalendarPicker());
    EXPECT_EQ(result(),
              std::make_pair(QStringLiteral("Imported .ics"), QStringLiteral("Added 3 events to Team.")));
    EXPECT_TRUE(model->showICSImportResult());

    const auto created = eventsOf(QStringLiteral("team"));
    ASSERT_EQ(created.size(), 3u);
    QSet<QString> ids;
    for (const auto& event : created) {
        // The writes are not settled in this test, so the events still carry the temporary IDs
        // they were stored with and are pending.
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

    // The picker and the pending list were cleared by the first confirmation, so this import holds
    // Party alone: 3 stored events become 4.
    importFiles({second});  // the same file again creates its event again
    test::run(import->confirmICSImport());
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
    // In the second case the default is read-only and the primary calendar comes last, so neither
    // the default nor the first editable one, "team", may win. The last case leaves out "work",
    // and the first editable calendar is taken, passing over the read-only one before it.
    const Case cases[] = {
        {"the default calendar", QStringLiteral("home"), {work, team, home}, "home"},
        {"a read-only default gives the primary", QStringLiteral("ro"), {readOnly, team, work}, "work"},
        {"an unknown default gives the primary", QStringLiteral("gone"), {team, work}, "work"},
        {"no primary: the first editable", std::nullopt, {readOnly, team, home}, "team"},
    };
    for (const Case& c : cases) {
        // The cases share one set of defaults, so a case without a default has to remove what the
        // case before it set.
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
    // One event is pending from the start; a failed import has to leave it there, neither clearing
    // the list nor adding to it.
    model->setPendingICSEvents({ICSParsedEvent{QStringLiteral("Kept"), clock->now(), clock->now()}});
    QByteArray tooLarge(ICSImport::kMaxFileBytes + 1, 'x');
    struct Case {
        const char* name;
        QList<QUrl> urls;
        QString message;
    };
    // A byte ff cannot occur in UTF-8, and e9 starts a sequence of three bytes, which the line
    // break after it cuts short. The explicit length of 6 keeps the zero bytes of the UTF-16 text,
    // at which a plain C string would end.
    const Case cases[] = {
        {"no files", {}, ICSImport::kNoEventsMessage},
        {"a file without events", {file("empty.ics", "")}, ICSImport::kNoEventsMessage},
        {"a file that is not UTF-8",
         {file("utf16.ics", QByteArray("\xff\xfeT\0a\0", 6))},
         ICSImport::kUnreadableMessage},
        {"a Latin-1 file",
         {file("latin.ics", "BEGIN:VEVENT\nSUMMARY:Caf\xe9\nDTSTART:20270409T080000Z\nEND:VEVENT")},
         ICSImport::kUnreadableMessage},
        {"a folder", {QUrl::fromLocalFile(m_dir.path())}, ICSImport::kUnreadableMessage},
        {"a missing file",
         {QUrl::fromLocalFile(m_dir.filePath("missing.ics"))},
         ICSImport::kUnreadableMessage},
        {"a file the reader cannot read", {file("garbled.ics", "garbled")}, ICSImport::kUnreadableMessage},
        {"a file over 10 MB", {file("huge.ics", tooLarge)}, ICSImport::kTooLargeMessage},
        {"a file with an entry over 1 MB", {file("entry.ics", "huge")}, ICSImport::kPropertyTooLargeMessage},
    };
    for (const Case& c : cases) {
        // Lowered before each case, so that the flag found raised below was raised by this case
        // and not by an earlier one.
        model->setShowICSImportResult(false);
        importFiles(c.urls);
        EXPECT_EQ(result(), std::make_pair(QString::fromUtf8(ICSImport::kFailureTitle), c.message)) << c.name;
        EXPECT_TRUE(model->showICSImportResult()) << c.name;
        ASSERT_EQ(model->pendingICSEvents().size(), 1u) << c.name;
    }

    // The file is readable and has an event, so the message must be about the calendars, and the
    // event read must not take the place of the kept one.
    model->setAllCalendars({});  // events, but nowhere to put them
    importFiles({lines("a.ics", {"Talk|2027-04-09T10:00:00+02:00|2027-04-09T11:00:00+02:00"})});
    EXPECT_EQ(result().second, QString::fromUtf8(ICSImport::kNoEditableCalendarMessage));
    EXPECT_EQ(model->pendingICSEvents().front().title, QStringLiteral("Kept"));
    EXPECT_FALSE(model->showICSCalendarPicker());
}

// A file handed over with a new window is read while the window still reads
// its calendars: the import waits for them rather than saying there is no
// calendar to import into, and one held import goes on once they are known.
TEST_F(ICSImportTest, AFileReadBeforeTheWindowsCalendarsWaitsForThem) {
    model->setAllCalendars({});
    import->waitForCalendars();
    importFiles({lines("a.ics", {"Talk|2027-04-09T10:00:00+02:00|2027-04-09T11:00:00+02:00"})});
    EXPECT_FALSE(model->showICSImportResult()) << result().second.toStdString();
    EXPECT_FALSE(model->showICSCalendarPicker());

    // The list is put in the model first, as the held import goes on when told that the calendars
    // are loaded and chooses from that list. No file is handed over again; the pending event comes
    // from the read that was held.
    model->setAllCalendars({work, team, home});
    import->calendarsLoaded();
    EXPECT_FALSE(model->showICSImportResult()) << result().second.toStdString();
    EXPECT_TRUE(model->showICSCalendarPicker());
    ASSERT_EQ(model->pendingICSEvents().size(), 1u);
    EXPECT_EQ(model->pendingICSEvents().front().title, QStringLiteral("Talk"));

    // Once known, an empty list is an answer: nowhere to import into.
    model->setShowICSCalendarPicker(false);
    model->setAllCalendars({});
    importFiles({lines("b.ics", {"Party|2027-04-10T20:00:00+02:00|2027-04-10T23:00:00+02:00"})});
    EXPECT_EQ(result().second, QString::fromUtf8(ICSImport::kNoEditableCalendarMessage));
}

TEST_F(ICSImportTest, ReadFileAcceptsOnlyLocalRegularUtf8FilesUpTo10MB) {
    // A file of exactly the limit is accepted, and the case below with one byte more is refused,
    // which fixes the limit on both sides.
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
    // /dev/zero never comes to an end, so the kind of file has to be checked before its content is
    // read. A folder is refused for the same reason code.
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
    // The link is followed and its target judged, so a link to the file of exactly the limit gives
    // its text.
    EXPECT_TRUE(
        std::holds_alternative<QString>(ICSImport::readFile(QUrl::fromLocalFile(m_dir.filePath("link.ics")))))
        << "a link to a regular file is read";
}

TEST_F(ICSImportTest, ImportIntoACalendarNoLongerEditableIsRefusedAndKeepsThePendingEvents) {
    importFiles({lines("a.ics", {"Talk|2027-04-09T10:00:00+02:00|2027-04-09T11:00:00+02:00"})});
    // The calendar turns read-only after the file was read, so the check has to be made again at
    // the confirmation and not only when the picker is filled.
    team->setAccessRole(QStringLiteral("reader"));
    model->setSelectedICSCalendarID(QStringLiteral("team"));
    test::run(import->confirmICSImport());
    EXPECT_EQ(result().second, QString::fromUtf8(ICSImport::kChooseCalendarMessage));
    EXPECT_EQ(model->pendingICSEvents().size(), 1u);

    model->setSelectedICSCalendarID(QStringLiteral("work"));
    // Without a repository there is nowhere to store the events, even in an editable calendar; the
    // same message is shown and the event stays pending for another try.
    model->setRepository(nullptr);
    test::run(import->confirmICSImport());
    EXPECT_EQ(result().second, QString::fromUtf8(ICSImport::kChooseCalendarMessage));
    EXPECT_EQ(model->pendingICSEvents().size(), 1u);
    EXPECT_TRUE(eventsOf(QStringLiteral("work")).empty());
}

TEST_F(ICSImportTest, TheApplicationsOwnReaderTurnsAnIcsFileIntoPendingEvents) {
    import = std::make_unique<ICSImport>(*model, m_defaults, center, ICSImport::Parser());
    // The file holds "Hall\, east": a comma in an iCalendar text value is escaped with a
    // backslash, which the parser has to take away again.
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
    // Two files fail and the event of the first is still pending. Its 2 left-out lines give one
    // sentence, not two, and the notices follow in a fixed order: left-out lines, event limit,
    // entry too large, file not readable.
    importFiles({lines("a.ics", {"Talk|2027-04-09T10:00:00+02:00|2027-04-09T11:00:00+02:00|2", "+many"}),
                 file("b.ics", "huge"), file("latin.ics", "Caf\xe9")});
    ASSERT_EQ(model->pendingICSEvents().size(), 1u);
    test::run(import->confirmICSImport());
    EXPECT_EQ(
        result().second,
        QStringLiteral("Added 1 event to Work. Some repeat rules, reminders or guests could not be imported. "
                       "Only the first 10,000 events were imported. "
                       "A file with an entry larger than 1 MB was not imported. "
                       "A file that could not be read was not imported."));

    // A later import without any trouble must report its count alone, so the notices gathered
    // before may not be carried over.
    importFiles({lines("c.ics", {"Lunch|2027-04-09T12:00:00+02:00|2027-04-09T13:00:00+02:00"})});
    test::run(import->confirmICSImport());
    EXPECT_EQ(result().second, QStringLiteral("Added 1 event to Work.")) << "notices belong to their import";
}

TEST_F(ICSImportTest, AFileOfMoreThanTenThousandEventsImportsTheFirstTenThousandWithANotice) {
    import = std::make_unique<ICSImport>(*model, m_defaults, center, ICSImport::Parser());
    QByteArray text = "BEGIN:VCALENDAR\r\n";
    // Runs up to and including the limit, which makes 10,001 events numbered from 0. The last one
    // kept is therefore E9999, and E10000 is cut.
    for (int i = 0; i <= ICSParser::kMaxEvents; ++i)
        text += "BEGIN:VEVENT\r\nSUMMARY:E" + QByteArray::number(i) +
                "\r\nDTSTART:20270409T080000Z\r\nEND:VEVENT\r\n";
    importFiles({file("many.ics", text + "END:VCALENDAR\r\n")});
    ASSERT_EQ(qsizetype(model->pendingICSEvents().size()), ICSParser::kMaxEvents);
    EXPECT_EQ(model->pendingICSEvents().back().title, QStringLiteral("E9999"));
    // Two of them are enough to show the result; storing all would only be slow.
    auto pending = model->pendingICSEvents();
    // Replacing the pending list changes the count in the result to 2, while the notice about the
    // limit, noted during the read, still stands.
    pending.resize(2);
    model->setPendingICSEvents(pending);
    test::run(import->confirmICSImport());
    EXPECT_EQ(result().second,
              QStringLiteral("Added 2 events to Work. Only the first 10,000 events were imported."));
}

TEST_F(ICSImportTest, RepeatRulesRemindersAndGuestsReachGoogleAndNoGuestIsMailed) {
    import = std::make_unique<ICSImport>(*model, m_defaults, center, ICSImport::Parser());
    // One series with four weekly occurrences and a moved occurrence under the same UID. Two of
    // its lines have no place in a stored event: the guest with a phone number for an address and
    // the reminder 5 minutes after the end; they bring the notice in the result.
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
    test::run(import->confirmICSImport());
    EXPECT_EQ(result().second,
              QStringLiteral("Added 2 events to Work. Some repeat rules, reminders or guests "
                             "could not be imported."));

    const auto created = eventsOf(QStringLiteral("work"));
    ASSERT_EQ(created.size(), 2u);
    const auto& series = created[0];
    // The moved occurrence is excluded from the series at its original start, 10:00 in Warsaw on
    // 12 April, which is 08:00 UTC in summer time. The rule is written anew, with COUNT ahead of
    // BYDAY, so it is not the file's text.
    EXPECT_EQ(series->recurrenceLines(),
              (QStringList{"RRULE:FREQ=WEEKLY;COUNT=4;BYDAY=MO", "EXDATE:20270412T080000Z"}));
    // The first reminder is 15 minutes before the start. The second names an instant, 07:00 UTC,
    // and the event starts at 10:00 in Warsaw, or 08:00 UTC, which makes 60 minutes. The third has
    // no entry.
    EXPECT_EQ(series->reminderMinutes(), (QList<int>{15, 60}));
    const auto guests = series->attendees();
    // Three attendees are in the file; the one without a mail address is not taken.
    ASSERT_EQ(guests.size(), 2);
    EXPECT_EQ(guests[0].email(), "ann@example.com");
    EXPECT_EQ(guests[0].displayName, "Ann Smith");
    EXPECT_EQ(guests[0].responseStatus, "accepted");
    EXPECT_EQ(guests[1].displayName, "Bob");
    EXPECT_EQ(guests[1].responseStatus, "declined");
    EXPECT_EQ(guests[1].optional, true);
    EXPECT_EQ(created[1]->title(), "Review (moved)");
    // The moved occurrence is an event of its own and must not repeat, or it would add a second
    // series beside the first.
    EXPECT_FALSE(created[1]->recurrenceLines());

    // The choice not to mail is on the durable rows, so a restart keeps it.
    const auto rows = mainContext->fetch<PendingSyncMutation>();
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) EXPECT_EQ(row->payload().sendUpdates, "none");

    settleWrites();
    const auto inserts = google.server().requests("POST", "/calendar/v3/calendars/work/events");
    ASSERT_EQ(inserts.size(), 2u);
    for (const auto& insert : inserts) EXPECT_EQ(insert.queryItem("sendUpdates"), "none");
    // Looked up after the writes have settled, so that the series is on the server under its
    // Google ID. Both the exclusion and the two guests must have arrived there.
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
    // The task runs to its end after its ICSImport is gone, so what follows the read may not use
    // the object. The model is still alive and would show it if the read had delivered anything.
    test::run(std::move(reading));
    EXPECT_TRUE(model->pendingICSEvents().empty());
    EXPECT_FALSE(model->showICSCalendarPicker());
    EXPECT_FALSE(model->showICSImportResult());
}

TEST_F(ICSImportTest, CommandsShowThePickerOrImportTheNamedFiles) {
    center.post(AppCommandNames::importICS);
    EXPECT_TRUE(model->showICSImporter());

    // The spy is set up before the command is posted, so a result that comes at once is counted;
    // wait() alone would miss a signal sent before it was called.
    QSignalSpy shown(model.get(), &MainWindowModel::showICSImportResultChanged);
    // The value under the key is a string and not a list of URLs. It is treated like an import of
    // no files, so the user gets a message rather than silence.
    center.post(AppCommandNames::openICSFiles, {{AppCommandNames::urlsKey, QStringLiteral("not a list")}});
    // The read runs on the worker; its answer arrives through the event loop.
    ASSERT_TRUE(shown.count() > 0 || shown.wait(test::scaledMs(10000)));
    EXPECT_EQ(result().second, QString::fromUtf8(ICSImport::kNoEventsMessage));
}

TEST_F(ICSImportTest, DestinationSheetOffersEditableCalendarsAndImportsOnlyAKnownChoice) {
    importFiles({lines("a.ics", {"Talk|2027-04-09T10:00:00+02:00|2027-04-09T11:00:00+02:00"})});
    QWidget window;
    import->attach(&window);
    // The read raised this flag before the window was attached. Lowering and raising it gives a
    // fresh change, on which the sheet is shown.
    model->setShowICSCalendarPicker(false);
    model->setShowICSCalendarPicker(true);
    auto* sheet = window.findChild<ICSImportDestinationSheet*>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->calendarChoice()->count(), 3);
    EXPECT_EQ(sheet->calendarChoice()->currentData().toString(), QStringLiteral("work"));
    EXPECT_TRUE(sheet->importButton()->isEnabled());
    // A selected ID that is in none of the offered calendars leaves nothing to import into, so the
    // button is disabled until a known one is chosen.
    model->setSelectedICSCalendarID(QStringLiteral("gone"));
    EXPECT_FALSE(sheet->importButton()->isEnabled());
    model->setSelectedICSCalendarID(QStringLiteral("home"));
    ASSERT_TRUE(sheet->importButton()->isEnabled());

    QTest::mouseClick(sheet->importButton(), Qt::LeftButton);
    // The click only starts the import; the event loop has to run until the result is there, and
    // the stored events are counted after that.
    ASSERT_TRUE(test::spinUntil([&] { return model->showICSImportResult(); }));
    EXPECT_EQ(eventsOf(QStringLiteral("home")).size(), 1u);
    EXPECT_FALSE(model->showICSCalendarPicker());
    EXPECT_EQ(result().second, QStringLiteral("Added 1 event to Home."));
}

// A calendar file of `count` events titled "<prefix> <n>", an hour each on
// consecutive days from 5 April 2027 at 08:00 UTC.
QByteArray manyEvents(const QString& prefix, int count) {
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    const Date first = *Date::fromIso8601(QStringLiteral("2027-04-05T08:00:00Z"));
    const GregorianCalendar utc(TimeZone::utc());
    for (int i = 0; i < count; ++i) {
        // Days begin again after 300 events, so a long list stays within ten months. Of 1,200
        // events, numbers 0, 300, 600 and 900 all fall on 5 April. They are still separate events,
        // as each has its own number in UID and title.
        const DateComponents day =
            utc.components(CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day,
                           *utc.adding(CalendarComponent::Day, i % 300, first));
        const QByteArray date = QStringLiteral("%1%2%3")
                                    .arg(*day.year, 4, 10, QLatin1Char('0'))
                                    .arg(*day.month, 2, 10, QLatin1Char('0'))
                                    .arg(*day.day, 2, 10, QLatin1Char('0'))
                                    .toLatin1();
        text += "BEGIN:VEVENT\r\nUID:" + prefix.toUtf8() + QByteArray::number(i) +
                "\r\nSUMMARY:" + prefix.toUtf8() + ' ' + QByteArray::number(i) + "\r\nDTSTART:" + date +
                "T080000Z\r\nDTEND:" + date + "T090000Z\r\nEND:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

TEST_F(ICSImportTest, ImportedEventsReachGoogleOnceEachWithinThePerUserQuota) {
    import = std::make_unique<ICSImport>(*model, m_defaults, center, ICSImport::Parser());
    struct Case {
        const char* name;
        test::FakeGoogle::RateLimit answer;
        const char* calendar;
    };
    // Each case imports into a calendar of its own, so the count of live events below is not
    // raised by the case before. The calendar's ID is also the prefix of the titles, as in "team
    // 0".
    const Case cases[] = {{"429 rateLimitExceeded", test::FakeGoogle::RateLimit::TooManyRequests, "team"},
                          {"403 rateLimitExceeded", test::FakeGoogle::RateLimit::RateLimitExceeded, "work"}};
    // Three times as many events as the quota lets through in a minute, so some inserts are bound
    // to be refused.
    constexpr int kEvents = 30;
    constexpr int kPerMinute = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        google.perUserQuota(test::FakeGoogle::kDefaultToken, kPerMinute, c.answer);
        // The counter runs on over the cases, so the refusals of this one are the difference from
        // here.
        const int refusedBefore = google.rateLimitedRequests(test::FakeGoogle::kDefaultToken);
        importFiles({file("many.ics", manyEvents(QString::fromLatin1(c.calendar), kEvents))});
        model->setSelectedICSCalendarID(QString::fromLatin1(c.calendar));
        test::run(import->confirmICSImport());
        EXPECT_EQ(result().second, QStringLiteral("Added %1 events to %2.")
                                       .arg(kEvents)
                                       .arg(c.calendar == std::string("team") ? "Team" : "Work"));
        settleWrites();

        // Each event once on Google, in file order, nothing left to send.
        std::vector<std::string> titles;
        for (const auto& insert : google.server().requests(
                 "POST", "/calendar/v3/calendars/" + std::string(c.calendar) + "/events"))
            titles.push_back(nlohmann::json::parse(insert.body).value("summary", ""));
        std::vector<std::string> expected;
        for (int i = 0; i < kEvents; ++i)
            expected.push_back(std::string(c.calendar) + " " + std::to_string(i));
        // A refused insert is recorded and sent again, so its title appears several times in a
        // row. std::unique drops neighbours only: "team 10" repeated directly is folded into one,
        // but one sent again after "team 11" would stay and fail the comparison.
        titles.erase(std::unique(titles.begin(), titles.end()), titles.end());
        EXPECT_EQ(titles, expected) << "a refused insert is sent again, one after another in file order";
        EXPECT_EQ(calendars.liveEvents(c.calendar).size(), size_t(kEvents));
        EXPECT_TRUE(mainContext->fetch<PendingSyncMutation>().empty());
        for (const auto& event : eventsOf(QString::fromLatin1(c.calendar)))
            EXPECT_EQ(event->syncState(), SyncState::synced) << event->title().toStdString();
        // Past the quota, a refused insert's retries are the only requests
        // until its turn comes again: one refused insert per minute of quota.
        const int refused = google.rateLimitedRequests(test::FakeGoogle::kDefaultToken) - refusedBefore;
        EXPECT_GT(refused, 0);
        // With 30 events at 10 a minute the factor is 3: at most that many inserts may be refused,
        // each with its first try and all its retries. Other inserts sent while the quota is used
        // up would exceed the bound.
        EXPECT_LE(refused, (RetryPolicy::rateLimit().maxRetries + 1) * (kEvents / kPerMinute));
        google.server().clearRequests();
    }
}

TEST_F(ICSImportTest, CancelKeepsTheBatchesWrittenAndNoneInPart) {
    // The sheet and the result count alike, in the numbers of the user's locale.
    const QLocale before;
    // German digits are grouped with a dot, so 1200 reads "1.200". The texts expected below show
    // that the sheet and the result both use the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The default locale belongs to the whole process. The guard puts the old one back also when
    // an ASSERT returns early, so later tests are not affected.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    import = std::make_unique<ICSImport>(*model, m_defaults, center, ICSImport::Parser());
    QWidget window;
    import->attach(&window);
    // Two full batches and a part of one. With batches of 500 this makes 1,200, so a cancel after
    // the first batch leaves plenty undone.
    const qsizetype total = 2 * ICSImport::kBatchSize + 200;
    importFiles({file("many.ics", manyEvents(QStringLiteral("Batch"), int(total)))});
    ASSERT_EQ(qsizetype(model->pendingICSEvents().size()), total);

    // Cancel from the sheet once its bar shows the first batch.
    std::optional<std::pair<int, int>> barAtCancel;
    QString sheetAtCancel;
    QObject::connect(import.get(), &ICSImport::progressChanged, import.get(), [&] {
        auto* sheet = window.findChild<ICSImportProgressSheet*>();
        // Progress is also announced before anything is written and may be announced again after
        // the cancel. The handler acts once, at the first report with a count above 0 and a sheet
        // to click on.
        if (barAtCancel || !sheet || !import->progress() || import->progress()->written == 0) return;
        // The bar and the text are read before the click, so they show the sheet as the user saw
        // it when cancelling.
        barAtCancel = {sheet->progressBar()->value(), sheet->progressBar()->maximum()};
        sheetAtCancel = sheet->statusLabel()->text();
        QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    });
    test::run(import->confirmICSImport());
    // Without this stop, a handler that never ran would leave the optional empty, and the line
    // below would read from it.
    ASSERT_TRUE(barAtCancel);
    EXPECT_EQ(*barAtCancel, std::make_pair(int(ICSImport::kBatchSize), int(total)));
    EXPECT_EQ(sheetAtCancel, QStringLiteral("Added 500 of 1.200 events"));
    EXPECT_EQ(result().second,
              QStringLiteral("Added 500 of 1.200 events to Work; the import was cancelled."));
    EXPECT_FALSE(import->progress());
    // Either outcome counts: the sheet may be deleted already or only hidden, so the test waits
    // for the one or the other.
    EXPECT_TRUE(test::spinUntil([&] {
        auto* sheet = window.findChild<ICSImportProgressSheet*>();
        return !sheet || !sheet->isVisible();
    })) << "the sheet goes with the import";

    // The first batch whole, each event with its queued create; nothing of the second.
    const auto stored = eventsOf(QStringLiteral("work"));
    // The cancel comes after the first batch was written, so exactly one batch is stored. A
    // smaller or larger number would mean that a batch was undone or written in part.
    EXPECT_EQ(qsizetype(stored.size()), ICSImport::kBatchSize);
    const auto rows = mainContext->fetch<PendingSyncMutation>();
    // An upper bound, as a row goes away once its event has been sent; what matters is that there
    // is none for an event of the second batch.
    EXPECT_LE(qsizetype(rows.size()), ICSImport::kBatchSize);
    settleWrites();
    EXPECT_EQ(qsizetype(calendars.liveEvents("work").size()), ICSImport::kBatchSize)
        << "what was imported reaches Google";
    EXPECT_TRUE(mainContext->fetch<PendingSyncMutation>().empty());
}

TEST_F(ICSImportTest, InDemoModeImportedEventsStayInTheStoreThroughTheDemoWrites) {
    import.reset();
    // The third dependency is true here, which turns on demo mode. The import of the fixture was
    // dropped first, as it refers to the model being replaced, and a new one is built on the new
    // model.
    model = std::make_unique<MainWindowModel>(MainWindowModel::Dependencies{m_defaults, clock, true, {}});
    model->setRepository(sharedRepository());
    model->setAllCalendars({work, team, home});
    import = std::make_unique<ICSImport>(*model, m_defaults, center, lineParser);
    int announced = 0;
    // Counts the repository's change notices, by which the test sees that the demo writes are
    // announced too.
    const auto observer = center.addObserver(QString::fromLatin1(CalendarRepository::kCalendarDidMutate),
                                             [&](const Notification&) { ++announced; });
    importFiles({lines("a.ics", {"Talk|2027-04-09T10:00:00+02:00|2027-04-09T11:00:00+02:00",
                                 "Lunch|2027-04-09T12:00:00+02:00|2027-04-09T13:00:00+02:00"})});
    clock->advance(std::chrono::minutes(3));
    test::run(import->confirmICSImport());
    EXPECT_EQ(result().second, QStringLiteral("Added 2 events to Work."));

    const auto stored = eventsOf(QStringLiteral("work"));
    ASSERT_EQ(stored.size(), 2u);
    for (const auto& event : stored) {
        // The events count as synced at once, since no upload will follow that could change their
        // state.
        EXPECT_EQ(event->syncState(), SyncState::synced);
        EXPECT_EQ(event->lastModified(), clock->now()) << "stamped with the demo clock";
    }
    EXPECT_GT(announced, 0);
    EXPECT_TRUE(mainContext->fetch<PendingSyncMutation>().empty()) << "nothing is queued for Google";
    // Gives any queued write the chance to go out, so that the empty list of requests below means
    // that nothing was to be sent.
    settleWrites();
    EXPECT_TRUE(google.server().requests("POST", "/calendar/v3/calendars/work/events").empty());
}

TEST_F(ICSImportTest, EventsInZonesGoogleDoesNotKnowReachItInAFormItTakes) {
    import = std::make_unique<ICSImport>(*model, m_defaults, center, ICSImport::Parser());
    // A zone definition with the European change dates, the last Sundays of March and October, and
    // offsets to choose. The block's name and its rules can thus disagree with the known zones
    // independently.
    const auto zone = [](const QString& name, const QString& standard, const QString& daylight) {
        return QStringList{"BEGIN:VTIMEZONE",
                           "TZID:" + name,
                           "BEGIN:STANDARD",
                           "DTSTART:19701025T030000",
                           "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU",
                           "TZOFFSETFROM:" + daylight,
                           "TZOFFSETTO:" + standard,
                           "END:STANDARD",
                           "BEGIN:DAYLIGHT",
                           "DTSTART:19700329T020000",
                           "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU",
                           "TZOFFSETFROM:" + standard,
                           "TZOFFSETTO:" + daylight,
                           "END:DAYLIGHT",
                           "END:VTIMEZONE"};
    };
    // An hour from 09:00 local time in the named zone. The weekly form has four occurrences;
    // starting on 22 March they cross the clock change of 28 March 2027, so an instant or a fixed
    // offset alone could not describe them.
    const auto event = [](const QString& title, const QString& zoneName, const QString& day, bool weekly) {
        QStringList lines{"BEGIN:VEVENT", "UID:" + title, "SUMMARY:" + title,
                          "DTSTART;TZID=" + zoneName + ":" + day + "T090000",
                          "DTEND;TZID=" + zoneName + ":" + day + "T100000"};
        if (weekly) lines << "RRULE:FREQ=WEEKLY;COUNT=4";
        return lines << "END:VEVENT";
    };
    const QStringList text =
        QStringList{"BEGIN:VCALENDAR", "VERSION:2.0"} + zone("My Odd Zone", "+0100", "+0200") +
        zone("W. Europe Standard Time", "+0100", "+0200") + zone("Orvu Test Time", "+0300", "+0400") +
        event("Odd single", "My Odd Zone", "20270407", false) +
        event("Odd weekly", "My Odd Zone", "20270322", true) +
        event("Windows single", "W. Europe Standard Time", "20270408", false) +
        event("Unmatched weekly", "Orvu Test Time", "20270322", true) + QStringList{"END:VCALENDAR"};
    importFiles({file("zones.ics", text.join(QStringLiteral("\r\n")).toUtf8())});
    test::run(import->confirmICSImport());
    // Four events are in the file and three are added. "Orvu Test Time" is 3 hours ahead of UTC in
    // winter and changes its clocks on the European dates, which matches no known zone, so its
    // series is left out.
    EXPECT_EQ(
        result().second,
        QStringLiteral("Added 3 events to Work. This repeating event was not imported, as its time zone "
                       "matches none that Google Calendar knows: \u201cUnmatched weekly\u201d from "
                       "Mar 22, 2027."))
        << "the series left out is named by its title and first day";
    settleWrites();

    EXPECT_TRUE(mainContext->fetch<PendingSyncMutation>().empty()) << "Google took every one";
    std::map<std::string, nlohmann::ordered_json> onGoogle;
    // Keyed by title for the checks below. Two events with the same title would fall together,
    // which the count of 3 would reveal.
    for (const auto& stored : calendars.liveEvents("work")) onGoogle[stored.value("summary", "")] = stored;
    ASSERT_EQ(onGoogle.size(), 3u);
    // A single event needs no zone: 09:00 on 7 April at two hours ahead of UTC is 07:00 UTC, and
    // this instant says it all.
    EXPECT_FALSE(onGoogle["Odd single"]["start"].contains("timeZone")) << "the instant alone";
    EXPECT_EQ(*test::FakeGoogle::parseRfc3339(onGoogle["Odd single"]["start"]["dateTime"]),
              at("2027-04-07T07:00:00Z"));
    // A series needs a zone that Google knows to place its later occurrences. The unknown name is
    // matched by its rules, and the Windows name is turned into the zone it stands for.
    EXPECT_EQ(onGoogle["Odd weekly"]["start"]["timeZone"], "Europe/Warsaw");
    EXPECT_EQ(onGoogle["Windows single"]["start"]["timeZone"], "Europe/Berlin");
    for (const auto& stored : eventsOf(QStringLiteral("work")))
        EXPECT_EQ(stored->syncState(), SyncState::synced) << stored->title().toStdString();
}

// What a file means reaches Google as the occurrences it describes: the
// real reader, what the fake Google receives, the occurrences it expands
// from that for a window, and the occurrences the store gives the grid for
// that window once its months are fetched.
TEST_F(ICSImportTest, EachEventOnceWithItsChangedCancelledAndExcludedOccurrencesInItsSeries) {
    import = std::make_unique<ICSImport>(*model, m_defaults, center, ICSImport::Parser());
    // Five Mondays, 3 to 31 May, with the 24th excluded. The case below also moves the 10th and
    // cancels the 17th, which leaves the 3rd and the 31st in the series. COUNT includes the
    // excluded ones; otherwise the series would run on into June.
    const QStringList weekly{"UID:standup",
                             "SUMMARY:Standup",
                             "DTSTART;TZID=Europe/Warsaw:20270503T090000",
                             "DTEND;TZID=Europe/Warsaw:20270503T091500",
                             "RRULE:FREQ=WEEKLY;COUNT=5",
                             "EXDATE;TZID=Europe/Warsaw:20270524T090000"};
    // A series of days whose changes a program naming Windows zones wrote.
    const QStringList holiday{"UID:holiday", "SUMMARY:Holiday", "DTSTART;VALUE=DATE:20270607",
                              "DTEND;VALUE=DATE:20270608", "RRULE:FREQ=DAILY;COUNT=5"};
    struct Case {
        const char* name;
        std::vector<QStringList> events;
        // What Google is sent: "summary [recurrence lines]", in order.
        std::vector<std::string> inserts;
        // The window of occurrences to compare, its end not included. Nothing is cleared from the
        // store or from Google between cases, so the windows must not overlap, or a case would see
        // the events of another.
        const char* from;
        const char* to;
        std::vector<std::string> occurrences;
        // Whether the result must say that older copies were left out, which applies where a file
        // holds the same event or series more than once.
        bool olderCopies = false;
    };
    // In the first case the copy with SEQUENCE 3 wins, although it is neither the last in the file
    // nor the one with the latest DTSTAMP. In the series of days the changes name a midnight in a
    // zone, and the exclusions still have to come out as plain dates like the series itself.
    const Case cases[] = {
        {"one UID twice with different SEQUENCE",
         {{"UID:review", "SUMMARY:Review", "SEQUENCE:1", "DTSTART:20270412T080000Z",
           "DTEND:20270412T090000Z"},
          {"UID:review", "SUMMARY:Review (moved)", "SEQUENCE:3", "DTSTART:20270413T080000Z",
           "DTEND:20270413T090000Z"},
          {"UID:review", "SUMMARY:Review (older)", "SEQUENCE:2", "DTSTAMP:20270420T000000Z",
           "DTSTART:20270414T080000Z", "DTEND:20270414T090000Z"}},
         {"Review (moved) []"},
         "2027-04-10T00:00:00Z",
         "2027-04-20T00:00:00Z",
         {"Review (moved) 2027-04-13 10:00"},
         true},
        {"a series with a changed, a cancelled and an excluded occurrence, then a later copy of the series",
         {weekly,
          {"UID:standup", "SUMMARY:Standup (moved)", "RECURRENCE-ID;TZID=Europe/Warsaw:20270510T090000",
           "DTSTART;TZID=Europe/Warsaw:20270510T110000", "DTEND;TZID=Europe/Warsaw:20270510T111500"},
          {"UID:standup", "SUMMARY:Standup", "RECURRENCE-ID;TZID=Europe/Warsaw:20270517T090000",
           "STATUS:CANCELLED", "DTSTART;TZID=Europe/Warsaw:20270517T090000",
           "DTEND;TZID=Europe/Warsaw:20270517T091500"},
          weekly + QStringList{"SEQUENCE:1"}},
         {"Standup (moved) []",
          "Standup [RRULE:FREQ=WEEKLY;COUNT=5 EXDATE:20270524T070000Z EXDATE:20270510T070000Z "
          "EXDATE:20270517T070000Z]"},
         "2027-05-01T00:00:00Z",
         "2027-06-05T00:00:00Z",
         {"Standup 2027-05-03 09:00", "Standup (moved) 2027-05-10 11:00", "Standup 2027-05-31 09:00"},
         true},
        {"the same in a series of days, its changes named in a zone",
         {holiday,
          {"UID:holiday", "SUMMARY:Holiday (half day)",
           "RECURRENCE-ID;TZID=GMT Standard Time:20270609T000000", "DTSTART;VALUE=DATE:20270609",
           "DTEND;VALUE=DATE:20270610"},
          {"UID:holiday", "SUMMARY:Holiday", "RECURRENCE-ID;TZID=GMT Standard Time:20270610T000000",
           "STATUS:CANCELLED", "DTSTART;VALUE=DATE:20270610", "DTEND;VALUE=DATE:20270611"}},
         {"Holiday [RRULE:FREQ=DAILY;COUNT=5 EXDATE;VALUE=DATE:20270609 EXDATE;VALUE=DATE:20270610]",
          "Holiday (half day) []"},
         "2027-06-06T00:00:00Z",
         "2027-06-15T00:00:00Z",
         {"Holiday 2027-06-07", "Holiday 2027-06-08", "Holiday (half day) 2027-06-09", "Holiday 2027-06-11"}},
        {"a changed occurrence on the day the clocks go forward",
         {{"UID:sync", "SUMMARY:Sync", "DTSTART;TZID=Europe/Warsaw:20270321T090000",
           "DTEND;TZID=Europe/Warsaw:20270321T100000", "RRULE:FREQ=WEEKLY;COUNT=3"},
          {"UID:sync", "SUMMARY:Sync (late)", "RECURRENCE-ID;TZID=Europe/Warsaw:20270328T090000",
           "DTSTART;TZID=Europe/Warsaw:20270328T120000", "DTEND;TZID=Europe/Warsaw:20270328T130000"}},
         {"Sync [RRULE:FREQ=WEEKLY;COUNT=3 EXDATE:20270328T070000Z]", "Sync (late) []"},
         "2027-03-20T00:00:00Z",
         "2027-04-05T00:00:00Z",
         {"Sync 2027-03-21 09:00", "Sync (late) 2027-03-28 12:00", "Sync 2027-04-04 09:00"}},
        {"a changed occurrence whose series is not in the file",
         {{"UID:lone", "SUMMARY:Lone", "RECURRENCE-ID:20270705T080000Z", "DTSTART:20270705T090000Z",
           "DTEND:20270705T100000Z"}},
         {"Lone []"},
         "2027-07-01T00:00:00Z",
         "2027-07-10T00:00:00Z",
         {"Lone 2027-07-05 11:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the recorded requests are cleared, so that the inserts read below are those of this
        // case.
        google.server().clearRequests();
        importFiles({file("other.ics", calendarFile(c.events))});
        test::run(import->confirmICSImport());
        // Checked in both directions: the notice has to be there when a copy was passed over and
        // must be missing when none was.
        EXPECT_EQ(result().second.contains(QString::fromUtf8(ICSImport::kOlderCopiesNotice)), c.olderCopies)
            << result().second.toStdString();
        settleWrites();
        // The exclusions are sent in UTC. For the series across the clock change, the occurrence
        // at 09:00 on 28 March is 07:00 UTC, though the series starts at 09:00 a week before,
        // which is 08:00 UTC. An exclusion worked out with the first offset would miss its
        // occurrence.
        EXPECT_EQ(insertsSent(), c.inserts);
        EXPECT_EQ(occurrencesAtGoogle(c.from, c.to), c.occurrences) << "at Google";
        // Google and the store have to agree. A missing exclusion would show as an extra line
        // here, such as the old 09:00 beside the moved 11:00.
        EXPECT_EQ(occurrencesInStore(c.from, c.to), c.occurrences) << "in the store";
    }
}

// The files of one import are one calendar: an occurrence one file cancels
// or moves is taken out of the series another holds. A later import of
// such a file alone keeps nothing of the earlier one, adds what it can and
// says what became of the changes. A rule's UNTIL reaches Google in the
// form its start calls for, with the same last occurrence on either side of
// a clock change.
TEST_F(ICSImportTest, TheFilesOfOneImportAreOneCalendarAndARulesLastOccurrenceStays) {
    import = std::make_unique<ICSImport>(*model, m_defaults, center, ICSImport::Parser());
    const auto series = [](const QString& uid, const QString& firstDay) {
        // Four weekly occurrences from the given day at 10:00 in Warsaw. The SEQUENCE of 0 is
        // lower than that of the changes made below.
        return QStringList{"UID:" + uid,
                           "SUMMARY:Team sync",
                           "SEQUENCE:0",
                           "DTSTART;TZID=Europe/Warsaw:" + firstDay + "T100000",
                           "DTEND;TZID=Europe/Warsaw:" + firstDay + "T110000",
                           "RRULE:FREQ=WEEKLY;COUNT=4"};
    };
    // A cancelled occurrence, then a moved one, as a mailed update brings them.
    const auto changes = [](const QString& uid, const QString& cancelled, const QString& moved,
                            const QString& movedTo) {
        // The cancellation comes first and the move second, so that a case can take element 0 to
        // have the cancellation alone. Both name the occurrence by its original start at 10:00;
        // the moved one begins at 15:00 on another day.
        return std::vector<QStringList>{{"UID:" + uid, "SUMMARY:Team sync", "SEQUENCE:1", "STATUS:CANCELLED",
                                         "RECURRENCE-ID;TZID=Europe/Warsaw:" + cancelled + "T100000",
                                         "DTSTART;TZID=Europe/Warsaw:" + cancelled + "T100000",
                                         "DTEND;TZID=Europe/Warsaw:" + cancelled + "T110000"},
                                        {"UID:" + uid, "SUMMARY:Team sync (moved)", "SEQUENCE:1",
                                         "RECURRENCE-ID;TZID=Europe/Warsaw:" + moved + "T100000",
                                         "DTSTART;TZID=Europe/Warsaw:" + movedTo + "T150000",
                                         "DTEND;TZID=Europe/Warsaw:" + movedTo + "T160000"}};
    };
    const auto weekly = [](const QString& title, const QString& start, const QString& end,
                           const QString& rule) {
        // Start and end are whole lines, so a case decides between a zone and plain dates. The
        // rule carries its own frequency, and despite the name of this helper one case passes
        // DAILY.
        return std::vector<QStringList>{
            {"UID:" + title, "SUMMARY:" + title, start, end, "RRULE:FREQ=" + rule}};
    };
    using File = std::vector<QStringList>;
    struct Case {
        const char* name;
        // Each import's files, each file its VEVENT blocks.
        std::vector<std::vector<File>> imports;
        // Each import's result.
        std::vector<std::string> results;
        // The inserts of all imports of the case together, as they are read once after the last
        // import.
        std::vector<std::string> inserts;
        // These windows must not overlap either, as the events of earlier cases remain.
        const char* from;
        const char* to;
        std::vector<std::string> occurrences;
    };
    const std::string added1 = "Added 1 event to Work.";
    // The UNTIL cases worked out: the end of 29 March in Warsaw, at summer time, is 21:59:59 UTC.
    // 09:00 in New York on 8 November, a day after its clocks went back, is 14:00 UTC. 23:00 UTC
    // on 25 March 2028 is midnight in Warsaw, so the last day is the 26th. With the offset of the
    // series' start, the first two would be an hour off.
    const Case cases[] = {
        {"a series in one file, a cancelled and a moved occurrence of it in another, imported together",
         {{{series("sync-a", "20270906")}, changes("sync-a", "20270913", "20270920", "20270921")}},
         {"Added 2 events to Work."},
         {"Team sync [RRULE:FREQ=WEEKLY;COUNT=4 EXDATE:20270913T080000Z EXDATE:20270920T080000Z]",
          "Team sync (moved) []"},
         "2027-09-05T00:00:00Z",
         "2027-10-02T00:00:00Z",
         {"Team sync 2027-09-06 10:00", "Team sync (moved) 2027-09-21 15:00", "Team sync 2027-09-27 10:00"}},
        {"the same files imported one after the other: the changes alone add the moved occurrence",
         {{{series("sync-b", "20280103")}}, {changes("sync-b", "20280110", "20280117", "20280118")}},
         {added1, added1 + " One entry changes an occurrence of a repeating event that this import does not "
                           "hold; it was added as an event of its own. One entry cancels an occurrence of a "
                           "repeating event that this import does not hold; nothing was added for it."},
         {"Team sync [RRULE:FREQ=WEEKLY;COUNT=4]", "Team sync (moved) []"},
         "2028-01-02T00:00:00Z",
         "2028-01-29T00:00:00Z",
         {"Team sync 2028-01-03 10:00", "Team sync 2028-01-10 10:00", "Team sync 2028-01-17 10:00",
          "Team sync (moved) 2028-01-18 15:00", "Team sync 2028-01-24 10:00"}},
        {"two copies of one event in two files: the newer one",
         {{{{"UID:review", "SUMMARY:Review", "SEQUENCE:0", "DTSTART:20280207T090000Z",
             "DTEND:20280207T100000Z"}},
           {{"UID:review", "SUMMARY:Review (moved)", "SEQUENCE:2", "DTSTART:20280208T090000Z",
             "DTEND:20280208T100000Z"}}}},
         {added1 + ' ' + ICSImport::kOlderCopiesNotice},
         {"Review (moved) []"},
         "2028-02-06T00:00:00Z",
         "2028-02-12T00:00:00Z",
         {"Review (moved) 2028-02-08 10:00"}},
        {"a file that only cancels an occurrence of a series it does not hold adds nothing, and says why",
         {{{changes("sync-c", "20280410", "20280417", "20280418")[0]}}},
         {"One entry cancels an occurrence of a repeating event that this import does not hold; nothing was "
          "added for it."},
         {},
         "2028-04-09T00:00:00Z",
         "2028-04-16T00:00:00Z",
         {}},
        {"a date UNTIL of a series in a zone bounds its day, past the spring change",
         {{weekly("Lessons", "DTSTART;TZID=Europe/Warsaw:20270308T090000",
                  "DTEND;TZID=Europe/Warsaw:20270308T093000", "WEEKLY;UNTIL=20270329")}},
         {added1},
         {"Lessons [RRULE:FREQ=WEEKLY;UNTIL=20270329T215959Z]"},
         "2027-03-07T00:00:00Z",
         "2027-04-10T00:00:00Z",
         {"Lessons 2027-03-08 09:00", "Lessons 2027-03-15 09:00", "Lessons 2027-03-22 09:00",
          "Lessons 2027-03-29 09:00"}},
        {"a floating UNTIL of a series in a zone is its local time, past the autumn change",
         {{weekly("Call", "DTSTART;TZID=America/New_York:20271018T090000",
                  "DTEND;TZID=America/New_York:20271018T100000", "WEEKLY;UNTIL=20271108T090000")}},
         {added1},
         {"Call [RRULE:FREQ=WEEKLY;UNTIL=20271108T140000Z]"},
         "2027-10-17T00:00:00Z",
         "2027-11-20T00:00:00Z",
         {"Call 2027-10-18 15:00", "Call 2027-10-25 15:00", "Call 2027-11-01 14:00",
          "Call 2027-11-08 15:00"}},
        {"a UTC UNTIL of a series of days is the day it names here, the day the clocks go forward",
         {{weekly("Camp", "DTSTART;VALUE=DATE:20280323", "DTEND;VALUE=DATE:20280324",
                  "DAILY;UNTIL=20280325T230000Z")}},
         {added1},
         {"Camp [RRULE:FREQ=DAILY;UNTIL=20280326]"},
         "2028-03-22T00:00:00Z",
         "2028-03-31T00:00:00Z",
         {"Camp 2028-03-23", "Camp 2028-03-24", "Camp 2028-03-25", "Camp 2028-03-26"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        google.server().clearRequests();
        std::vector<std::string> results;
        for (size_t i = 0; i < c.imports.size(); ++i) {
            QList<QUrl> urls;
            // The names carry both indexes, so the files of one import do not overwrite each other
            // before they are read.
            for (size_t f = 0; f < c.imports[i].size(); ++f)
                urls << file(QStringLiteral("import-%1-file-%2.ics").arg(i).arg(f),
                             calendarFile(c.imports[i][f]));
            importFiles(urls);
            // An import that leaves nothing to add does not open the picker. Its result is already
            // there after the read, so there is nothing to confirm and the text is taken as it is.
            if (model->showICSCalendarPicker()) test::run(import->confirmICSImport());
            results.push_back(result().second.toStdString());
        }
        // One text for each import, in order. In the case of two imports, the second has to report
        // the changes it could not apply, while the series stored by the first keeps its
        // occurrences on 10 and 17 January.
        EXPECT_EQ(results, c.results);
        settleWrites();
        EXPECT_EQ(insertsSent(), c.inserts);
        EXPECT_EQ(occurrencesAtGoogle(c.from, c.to), c.occurrences) << "at Google";
        EXPECT_EQ(occurrencesInStore(c.from, c.to), c.occurrences) << "in the store";
    }
}

// The uploads of a large import go a replay share at a time, and each share
// is a cycle of the sync loop: its fetch comes before the next share.
TEST_F(ICSImportTest, AnImportsUploadsGoAShareAtATimeWithTheAccountsSyncBetween) {
    import = std::make_unique<ICSImport>(*model, m_defaults, center, ICSImport::Parser());
    // The manager works on the fixture's clock and defaults and is told that it is always online,
    // so only the pacing of its cycles divides the uploads.
    SyncManager::Environment environment;
    environment.clock = clock;
    environment.defaults = m_defaults;
    environment.connectivity = [] { return true; };
    auto manager = std::make_unique<SyncManager>(environment);
    manager->attach(sharedRepository());

    // Two full shares and 30 more, so the last share is a partial one and the end of the list is
    // covered too.
    constexpr int kEvents = 2 * int(SyncManager::kReplaySendsPerCycle) + 30;
    importFiles({file("many.ics", manyEvents(QStringLiteral("Paced"), kEvents))});
    test::run(import->confirmICSImport());
    settleWrites();

    // The inserts in runs, a run ending where the calendar's events are read.
    std::vector<size_t> runs{0};
    std::vector<std::string> titles;
    // The requests are walked through in the order they arrived. A read of the events closes a run
    // only if it holds inserts, so several reads in a row add no empty runs: read, share, read,
    // read, share, read, 30 gives the three runs expected.
    for (const auto& request : google.server().requests()) {
        if (request.method == "POST" && request.path == "/calendar/v3/calendars/work/events") {
            ++runs.back();
            titles.push_back(nlohmann::json::parse(request.body).value("summary", ""));
        } else if (request.method == "GET" && request.path == "/calendar/v3/calendars/work/events" &&
                   runs.back() > 0) {
            runs.push_back(0);
        }
    }
    // A read after the last insert has opened a run that stayed empty; it is dropped before the
    // comparison.
    if (runs.back() == 0) runs.pop_back();
    EXPECT_EQ(runs, (std::vector<size_t>{SyncManager::kReplaySendsPerCycle, SyncManager::kReplaySendsPerCycle,
                                         30}));
    std::vector<std::string> expected;
    for (int i = 0; i < kEvents; ++i) expected.push_back("Paced " + std::to_string(i));
    EXPECT_EQ(titles, expected) << "each event once, in file order";
    EXPECT_TRUE(mainContext->fetch<PendingSyncMutation>().empty());
    // The manager is attached to the shared repository, so it goes before the fixture is taken
    // down.
    manager.reset();
}

// An import that starts while the result of an earlier one is open (files
// opened with the application) shows its sheet in the box's place, then
// its own result.
TEST_F(ICSImportTest, AnImportStartedWhileAResultIsOpenShowsItsSheetAndItsResult) {
    QWidget window;
    window.resize(800, 600);
    window.show();
    import->attach(&window);
    // Counts visible boxes only, as a closed one can remain a child of the window until it is
    // deleted.
    const auto shownBoxes = [&] {
        std::vector<QMessageBox*> boxes;
        for (QMessageBox* box : window.findChildren<QMessageBox*>())
            if (box->isVisible()) boxes.push_back(box);
        return boxes;
    };
    // Gives null while no sheet is visible, which the waits below use; a test has to check this
    // before it clicks on the sheet's button.
    const auto shownSheet = [&]() -> ICSImportDestinationSheet* {
        for (auto* sheet : window.findChildren<ICSImportDestinationSheet*>())
            if (sheet->isVisible()) return sheet;
        return nullptr;
    };

    importFiles({lines("a.ics", {"Talk|2027-04-09T10:00:00+02:00|2027-04-09T11:00:00+02:00"})});
    ASSERT_NE(shownSheet(), nullptr);
    QTest::mouseClick(shownSheet()->importButton(), Qt::LeftButton);
    // Waits for the box itself and not just for the model's flag, since the next import has to
    // start while the box is on screen.
    ASSERT_TRUE(test::spinUntil([&] { return shownBoxes().size() == 1; }));
    EXPECT_EQ(shownBoxes().front()->text(), QStringLiteral("Added 1 event to Work."));

    // The box is still open when the next files come.
    importFiles({lines("b.ics", {"Lunch|2027-04-09T12:00:00+02:00|2027-04-09T13:00:00+02:00",
                                 "Party|2027-04-10T20:00:00+02:00|2027-04-10T23:00:00+02:00"})});
    // The two waits follow the order on screen: the earlier box closes first and the sheet appears
    // after it, so the user never has to close an old result to reach the new import.
    ASSERT_TRUE(test::spinUntil([&] { return shownBoxes().empty(); })) << "the earlier result gives way";
    ASSERT_TRUE(test::spinUntil([&] { return shownSheet() != nullptr; })) << "to the next import's sheet";
    QTest::mouseClick(shownSheet()->importButton(), Qt::LeftButton);
    ASSERT_TRUE(test::spinUntil([&] { return shownBoxes().size() == 1; }));
    EXPECT_EQ(shownBoxes().front()->text(), QStringLiteral("Added 2 events to Work."));
    // One event of the first import and two of the second: the import that took the box's place
    // has not replaced what was stored.
    EXPECT_EQ(eventsOf(QStringLiteral("work")).size(), 3u);

    // Closed by the user, the box leaves nothing open behind it.
    shownBoxes().front()->accept();
    // Closing the box has to lower the flag in the model as well, or the model would still report
    // a result as open with nothing on screen.
    EXPECT_TRUE(test::spinUntil([&] { return shownBoxes().empty(); }));
    EXPECT_FALSE(model->showICSImportResult());
}

}  // namespace
}  // namespace orvu
