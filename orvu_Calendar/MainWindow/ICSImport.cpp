/*
 * Takes .ics files from a command or the file picker to stored events. importICSFiles() reads and
 * parses on a worker queue, presentReadOutcome() hands the events to the model and opens the
 * destination sheet, and confirmICSImport() moves them into a Run that writeBatches() writes batch
 * by batch. The picker, the destination sheet and the result box open and close through flags on
 * the model, connected in attach(). The coroutines watch m_lifetime, since the import can be
 * destroyed while they wait.
 */
#include "orvu_Calendar/MainWindow/ICSImport.h"

#include <QCoro/QCoroTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringDecoder>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <utility>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/NewEventValues.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"
#include "orvu_Calendar/AppServices/ICSParser.h"
#include "orvu_Calendar/MainWindow/ICSImportDestinationSheet.h"
#include "orvu_Calendar/MainWindow/ICSImportProgressSheet.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

const QString kDefaultCalendarKey = QStringLiteral("defaultCalendarID");

const QLoggingCategory& mainWindowLog() {
    return log::category("MainWindow");
}

}  // namespace

// What the worker gives back for a list of files.
struct ICSImport::ReadOutcome {
    // With no events here, the flags and counts below decide which message explains the empty
    // import; with events, most of them become notices that wait for the result.
    std::vector<ICSParsedEvent> events;
    bool anyTooLarge = false;
    bool anyUnreadable = false;
    bool anyPropertyTooLarge = false;
    bool tooManyEvents = false;
    bool anyCutShort = false;
    std::vector<ICSParseResult::LeftOutSeries> seriesWithUnknownZone;
    int olderCopies = 0;
    int cancelledEvents = 0;
    int changesWithoutSeries = 0;
    int cancellationsWithoutSeries = 0;
};

namespace {

// At most this many series are named in a result; the rest are counted.
constexpr qsizetype kNamedSeries = 10;

// Organizer and optional are either true or unset, never false: the file's guest is marked only
// where the mark applies.
EventAttendee attendeeOf(const ICSParsedGuest& guest) {
    return EventAttendee(guest.email, std::nullopt, guest.name, guest.responseStatus,
                         guest.isOrganizer ? std::optional<bool>(true) : std::nullopt,
                         guest.isOptional ? std::optional<bool>(true) : std::nullopt, std::nullopt,
                         std::nullopt);
}

QList<QUrl> urlsOf(const QVariantMap& userInfo) {
    // The list may come typed as QList<QUrl> or as a general variant list. From the latter only
    // real QUrl items are taken, so a path given as a string is skipped; any other type gives an
    // empty list.
    const QVariant value = userInfo.value(AppCommandNames::urlsKey);
    if (value.metaType() == QMetaType::fromType<QList<QUrl>>()) return value.value<QList<QUrl>>();
    QList<QUrl> urls;
    if (value.metaType() == QMetaType::fromType<QVariantList>())
        for (const QVariant& item : value.toList())
            if (item.metaType() == QMetaType::fromType<QUrl>()) urls.append(item.toUrl());
    return urls;
}

// The new event of one parsed event, in `calendarID`.
NewEventValues newEventOf(const ICSParsedEvent& parsed, const QString& calendarID, Date now) {
    NewEventValues values;
    Event::Init& init = values.init;
    init.id = Event::makeTemporaryGoogleID();
    init.googleEventID = QString();  // the repository gives it a Google id of its own
    init.calendarID = calendarID;
    init.title = parsed.title;
    init.startDate = parsed.start;
    init.endDate = parsed.end;
    init.isAllDay = parsed.isAllDay;
    init.timeZone = parsed.timeZone;
    init.location = parsed.location;
    init.eventDescription = parsed.notes;
    init.syncState = SyncState::synced;
    // The time of writing, not a time from the file.
    init.lastModified = now;
    values.recurrenceLines = parsed.recurrence;
    values.reminderMinutes = parsed.reminderMinutes;
    for (const ICSParsedGuest& guest : parsed.guests) values.attendees.append(attendeeOf(guest));
    return values;
}

}  // namespace

// One import being written, shared by its coroutine, its progress sheet and
// cancelWriting().
struct ICSImport::Run {
    std::vector<ICSParsedEvent> events;
    std::shared_ptr<CalendarRepository> repository;
    QString calendarID;
    // Copied when the import is confirmed, so the result names the calendar chosen then.
    QString calendarName;
    QStringList notices;
    qsizetype written = 0;
    // Looked at between batches only.
    bool cancelled = false;
    // The text for the user; when set, the import ended at a batch that was not written.
    std::optional<QString> failure;
    // Guarded, because the sheet deletes itself when it closes, which can happen while batches are
    // still being written.
    QPointer<ICSImportProgressSheet> sheet;
};

ICSImport::ICSImport(MainWindowModel& model, std::shared_ptr<UserDefaults> defaults,
                     NotificationCenter& center, Parser parser, TravelTimeFollowUp travelTimeFollowUp,
                     QObject* parent)
    : QObject(parent),
      m_model(model),
      m_defaults(std::move(defaults)),
      m_center(center),
      m_parser(parser ? std::move(parser) : standardParser()),
      m_travelTimeFollowUp(std::move(travelTimeFollowUp)),
      m_worker(std::make_shared<SerialQueue>(QStringLiteral("ics-import"))) {
    m_importObserver = center.addObserver(AppCommandNames::importICS,
                                          [this](const Notification&) { m_model.setShowICSImporter(true); });
    m_openFilesObserver = center.addObserver(
        AppCommandNames::openICSFiles,
        [this](const Notification& notification) { importICSFiles(urlsOf(notification.userInfo)); });
}

ICSImport::~ICSImport() {
    // The sheets are given the window as their parent, not this object, so they have to be taken
    // down here.
    if (m_sheet) m_sheet->deleteLater();
    if (m_running && m_running->sheet) m_running->sheet->deleteLater();
}

namespace {

// The application's iCalendar reader over the files of one import.
class StandardReader : public ICSImport::Reader {
public:
    // Accepts every text, so a file read by this reader is not counted as unreadable by
    // importICSFiles(); what the text holds shows only in finish().
    bool add(const QString& text) override {
        m_reader.add(text);
        return true;
    }
    ICSParseResult finish() override { return m_reader.finish(); }

private:
    ICSParser::Reader m_reader;
};

}  // namespace

ICSImport::Parser ICSImport::standardParser() {
    // A factory rather than a reader: each import makes its own on the worker, so nothing carries
    // over from one import to the next.
    return [] { return std::make_unique<StandardReader>(); };
}

// Runs on the worker and uses no state of the import. The checks go from the URL to the file's
// kind and size before anything is opened, so a directory or an oversized file is never read. The
// caller tells only tooLarge apart; the other failures all count as unreadable.
ICSImport::ReadResult ICSImport::readFile(const QUrl& url) {
    if (!url.isLocalFile()) return ReadFailure::notLocalFile;
    const QFileInfo info(url.toLocalFile());
    if (!info.exists() || !info.isFile()) return ReadFailure::notRegularFile;
    if (info.size() > kMaxFileBytes) return ReadFailure::tooLarge;
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) return ReadFailure::unreadable;
    // The file may have grown since it was measured: never more than the limit.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    // A failed read just gives a short or empty array, so the error state is what tells it from a
    // small file.
    if (file.error() != QFileDevice::NoError) return ReadFailure::unreadable;
    if (bytes.size() > kMaxFileBytes) return ReadFailure::tooLarge;
    // Stateless: a sequence cut off at the end of the file is an error too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // Without this check, invalid bytes would pass on as replacement characters and end up in
    // titles and notes.
    if (decoder.hasError()) return ReadFailure::notUTF8;
    return text;
}

QCoro::Task<void> ICSImport::importICSFiles(QList<QUrl> urls) {
    // The worker and the parser are copied to locals because the job runs on another thread and
    // may outlast the import; the job captures only copies. Callers here drop the returned task,
    // as a QCoro coroutine starts when called and runs on without it.
    const Lifetime::Watch alive = m_lifetime.watch();
    const std::shared_ptr<SerialQueue> worker = m_worker;
    const Parser parser = m_parser;
    auto reading = worker->run(
        [urls, parser] {
            ReadOutcome outcome;
            // The files together, as one calendar.
            const std::unique_ptr<Reader> reader = parser();
            for (const QUrl& url : urls) {
                const ReadResult read = readFile(url);
                // A file that cannot be read is flagged and skipped, so the remaining files are
                // still imported.
                if (const auto* failure = std::get_if<ReadFailure>(&read)) {
                    if (*failure == ReadFailure::tooLarge)
                        outcome.anyTooLarge = true;
                    else
                        outcome.anyUnreadable = true;
                    continue;
                }
                if (!reader->add(std::get<QString>(read))) outcome.anyUnreadable = true;
            }
            ICSParseResult parsed = reader->finish();
            outcome.anyPropertyTooLarge = parsed.refusal == ICSParseResult::Refusal::propertyTooLarge;
            outcome.tooManyEvents = parsed.tooManyEvents;
            outcome.anyCutShort = parsed.cutShort;
            outcome.seriesWithUnknownZone = std::move(parsed.seriesWithUnknownZone);
            outcome.olderCopies = parsed.olderCopies;
            outcome.cancelledEvents = parsed.cancelledEvents;
            outcome.changesWithoutSeries = parsed.changesWithoutSeries;
            outcome.cancellationsWithoutSeries = parsed.cancellationsWithoutSeries;
            outcome.events = std::move(parsed.events);
            // The parser can be replaced by the constructor's caller, so the limit is enforced
            // here as well; the events beyond it are dropped from the end and reported as a
            // notice.
            if (qsizetype(outcome.events.size()) > ICSParser::kMaxEvents) {
                outcome.events.resize(size_t(ICSParser::kMaxEvents));
                outcome.tooManyEvents = true;
            }
            return outcome;
        },
        alive.token());
    // The read's wait ends when the import goes (the window closed, a quit).
    ReadOutcome outcome;
    try {
        outcome = co_await std::move(reading);
    } catch (const CancelledError&) {
        co_return;
    }
    // No member may be touched before this check, since the import may have been destroyed during
    // the wait.
    if (!alive) co_return;
    // Only an outcome with events needs the calendars; an empty one is reported right away. There
    // is one slot, so a later read that is also held takes the place of this one.
    if (!outcome.events.empty() && m_awaitingCalendars) {
        // Held until the window knows its calendars: none yet is not "none to edit".
        m_heldOutcome = std::make_unique<ReadOutcome>(std::move(outcome));
        co_return;
    }
    presentReadOutcome(std::move(outcome));
}

void ICSImport::calendarsLoaded() {
    m_awaitingCalendars = false;
    // The slot is emptied before presenting, so a second call finds nothing to show again.
    if (std::unique_ptr<ReadOutcome> held = std::exchange(m_heldOutcome, nullptr))
        presentReadOutcome(std::move(*held));
}

void ICSImport::presentReadOutcome(ReadOutcome outcome) {
    if (outcome.events.empty()) {
        // The first reason that applies wins, so the user gets a single explanation: with one file
        // too large and another unreadable, only the size is mentioned.
        const QString message = outcome.anyTooLarge           ? tr(kTooLargeMessage)
                                : outcome.anyPropertyTooLarge ? tr(kPropertyTooLargeMessage)
                                : outcome.anyUnreadable       ? tr(kUnreadableMessage)
                                : !outcome.seriesWithUnknownZone.empty()
                                    ? unknownZoneNotice(outcome.seriesWithUnknownZone)
                                : outcome.cancelledEvents > 0 ? tr(kOnlyCancelledMessage)
                                : outcome.cancellationsWithoutSeries > 0
                                    ? withoutSeriesNotices(0, outcome.cancellationsWithoutSeries).join(u' ')
                                    : tr(kNoEventsMessage);
        presentICSImportResult(tr(kFailureTitle), message);
        return;
    }
    const auto editable = editableICSCalendars();
    if (editable.empty()) {
        presentICSImportResult(tr(kFailureTitle), tr(kNoEditableCalendarMessage));
        return;
    }
    // Notices of an earlier import that was never confirmed would otherwise be shown with this
    // one's result.
    m_pendingNotices.clear();
    if (outcome.tooManyEvents) m_pendingNotices.append(tr(kTooManyEventsNotice));
    if (outcome.anyPropertyTooLarge) m_pendingNotices.append(tr(kRefusedFileNotice));
    if (outcome.anyUnreadable) m_pendingNotices.append(tr(kUnreadableFileNotice));
    if (outcome.anyCutShort) m_pendingNotices.append(tr(kCutShortNotice));
    if (outcome.olderCopies > 0) m_pendingNotices.append(tr(kOlderCopiesNotice));
    if (outcome.cancelledEvents > 0) m_pendingNotices.append(tr(kCancelledNotice));
    m_pendingNotices +=
        withoutSeriesNotices(outcome.changesWithoutSeries, outcome.cancellationsWithoutSeries);
    if (!outcome.seriesWithUnknownZone.empty())
        m_pendingNotices.append(unknownZoneNotice(outcome.seriesWithUnknownZone));
    m_model.setPendingICSEvents(std::move(outcome.events));
    // The sheet comes in the place of an earlier import's result still open.
    m_model.setShowICSImportResult(false);

    // The preferred calendar wins if it is editable, then the first primary one, then the first in
    // the list. A preferred calendar that is read-only is not in the list, so the choice falls
    // through to the primary. The test of chosen in each loop keeps the first match.
    std::shared_ptr<Calendar> chosen;
    if (const auto preferred = m_defaults ? m_defaults->string(kDefaultCalendarKey) : std::nullopt)
        for (const auto& calendar : editable)
            if (!chosen && calendar->googleID() == *preferred) chosen = calendar;
    for (const auto& calendar : editable)
        if (!chosen && calendar->isPrimary()) chosen = calendar;
    // The list is known to have an entry, as an empty one returned above.
    if (!chosen) chosen = editable.front();
    // Set before the picker flag, because presentDestinationSheet() reads the selection as soon as
    // the flag changes.
    m_model.setSelectedICSCalendarID(chosen->googleID());
    m_model.setShowICSCalendarPicker(true);
}

// Built anew on each call and in the model's order, so confirmICSImport() does not accept a
// calendar that stopped being editable while the sheet was open.
std::vector<std::shared_ptr<Calendar>> ICSImport::editableICSCalendars() const {
    std::vector<std::shared_ptr<Calendar>> editable;
    for (const auto& calendar : m_model.allCalendars())
        if (calendar && calendar->canEdit()) editable.push_back(calendar);
    return editable;
}

void ICSImport::cancelICSImport() {
    m_model.setPendingICSEvents({});
    m_pendingNotices.clear();
    // Clearing the flag also closes the sheet, through presentDestinationSheet().
    m_model.setShowICSCalendarPicker(false);
}

// Moves the pending events into a Run, waits for writeBatches(), then announces and reports what
// was written. After the wait the import may be gone, so everything up to the lifetime check uses
// only the shared run.
QCoro::Task<void> ICSImport::confirmICSImport() {
    const auto repository = m_model.repository();
    std::shared_ptr<Calendar> destination;
    for (const auto& calendar : editableICSCalendars())
        if (!destination && calendar->googleID() == m_model.selectedICSCalendarID()) destination = calendar;
    if (!repository || !destination) {
        // The pending events and their notices are left in place in this case.
        presentICSImportResult(tr(kFailureTitle), tr(kChooseCalendarMessage));
        co_return;
    }
    auto run = std::make_shared<Run>();
    // Taken before the model's list is cleared below.
    run->events = m_model.pendingICSEvents();
    run->repository = repository;
    run->calendarID = destination->googleID();
    run->calendarName = destination->name();
    // The notices travel with the run, so another import read while this one is writing cannot add
    // to them or clear them.
    run->notices = std::exchange(m_pendingNotices, {});
    m_model.setPendingICSEvents({});
    m_model.setShowICSCalendarPicker(false);
    m_model.setShowICSImportResult(false);

    int leftOut = 0;
    for (const ICSParsedEvent& parsed : run->events) leftOut += parsed.leftOutLines;
    // Put in front, so it follows directly after the count in the result.
    if (leftOut > 0) run->notices.prepend(tr(kLeftOutNotice));

    const Lifetime::Watch alive = m_lifetime.watch();
    // Set before showProgress(), which stores its sheet in m_running.
    m_running = run;
    m_progress = Progress{0, qsizetype(run->events.size())};
    Q_EMIT progressChanged();
    showProgress(*run);
    auto write = writeBatches(run);
    co_await std::move(write);
    // The batches were written unannounced: the views read the store once
    // for the whole import, also one cancelled, cut short or left by its
    // window (the repository outlives the window).
    if (run->written > 0) run->repository->announceLocalChanges();
    if (run->sheet) run->sheet->done();
    // A window that closed meanwhile keeps what was written and shows nothing.
    if (!alive) co_return;
    // Another import confirmed during the wait has replaced m_running; its progress must then stay
    // as it is.
    if (m_running == run) {
        m_running.reset();
        m_progress.reset();
        Q_EMIT progressChanged();
    }
    // The queued creates go to Google in the replay's passes, with the rest
    // of the account's sync between two of them.
    if (run->written > 0) writesOf(*run).deliverQueued();

    const auto total = qsizetype(run->events.size());
    qCInfo(mainWindowLog()) << "Imported" << run->written << "of" << total << "events from .ics;" << leftOut
                            << "repeat rules, reminders or guests left out";
    if (run->failure) {
        QString message = *run->failure;
        // The notices are not shown for a failed import. With 40 of 100 events written, the
        // message says so first and then gives the failure; with none written it is the failure
        // alone. The plural form follows the total of 100, not the 40.
        if (run->written > 0)
            message = tr("Added %L1 of %Ln events to %2 before the import stopped.", nullptr, int(total))
                          .arg(run->written)
                          .arg(run->calendarName) +
                      QLatin1Char(' ') + message;
        presentICSImportResult(tr(kFailureTitle), message);
        co_return;
    }
    QStringList message;
    if (run->cancelled)
        message << tr("Added %L1 of %Ln events to %2; the import was cancelled.", nullptr, int(total))
                       .arg(run->written)
                       .arg(run->calendarName);
    else
        message << addedText(run->written, run->calendarName);
    message += run->notices;
    presentICSImportResult(tr(kImportedTitle), message.join(QLatin1Char(' ')));
}

QString ICSImport::addedText(qsizetype count, const QString& calendarName) {
    // tr() fills in the count, leaving only the calendar's name for arg().
    return tr("Added %Ln events to %1.", nullptr, int(count)).arg(calendarName);
}

QString ICSImport::unknownZoneNotice(const std::vector<ICSParseResult::LeftOutSeries>& series) {
    // Shown as a day without a time, in the current time zone, because the series' own zone is the
    // one that could not be matched.
    const DateFormat day = DateFormat::fromStyles(DateFormat::Style::Medium, DateFormat::Style::None,
                                                  QString(), TimeZone::current());
    QStringList named;
    for (const auto& left : series) {
        if (named.size() == kNamedSeries) break;
        // Both values go in with one arg() call, so a title that itself contains "%2" is not
        // filled in with the date.
        named << tr("\u201c%1\u201d from %2").arg(left.title, day.format(left.firstStart));
    }
    QString list = named.join(QStringLiteral("; "));
    // With 12 series the text names 10 and ends with "and 2 more"; with exactly 10 nothing is
    // added.
    if (qsizetype(series.size()) > kNamedSeries)
        list = tr("%1 and %Ln more", nullptr, int(qsizetype(series.size()) - kNamedSeries)).arg(list);
    return (series.size() == 1
                ? tr("This repeating event was not imported, as its time zone matches none that Google "
                     "Calendar knows: %1.")
                : tr("These repeating events were not imported, as their time zone matches none that Google "
                     "Calendar knows: %1."))
        .arg(list);
}

// Gives one sentence for each count above zero, so the list has up to two entries and is empty for
// 0 and 0. The message for an empty import passes 0 changes, because a change without its series
// is added as an event and so cannot occur there.
QStringList ICSImport::withoutSeriesNotices(int changes, int cancellations) {
    QStringList notices;
    if (changes == 1)
        notices << tr(
            "One entry changes an occurrence of a repeating event that this import does not hold; "
            "it was added as an event of its own.");
    else if (changes > 1)
        notices << tr(
            "%Ln entries change occurrences of repeating events that this import does not hold; "
            "they were added as events of their own.",
            nullptr, int(changes));
    if (cancellations == 1)
        notices << tr(
            "One entry cancels an occurrence of a repeating event that this import does not hold; "
            "nothing was added for it.");
    else if (cancellations > 1)
        notices << tr(
            "%Ln entries cancel occurrences of repeating events that this import does not hold; "
            "nothing was added for them.",
            nullptr, int(cancellations));
    return notices;
}

void ICSImport::cancelWriting() {
    // Only sets the flag: the batch under way is still completed, the next one is not started, and
    // events already written stay.
    if (m_running) m_running->cancelled = true;
}

// Writes the events in order until they are all stored, the run is cancelled, a batch fails or the
// import is destroyed. The clock and the follow-up are copied to locals, and the results go into
// the shared run, which confirmICSImport() reads afterwards.
QCoro::Task<void> ICSImport::writeBatches(std::shared_ptr<Run> run) {
    const Lifetime::Watch alive = m_lifetime.watch();
    const std::shared_ptr<Clock> clock = m_model.clock();
    const TravelTimeFollowUp followUp = m_travelTimeFollowUp;
    const auto total = qsizetype(run->events.size());
    for (qsizetype first = 0; first < total && !run->cancelled; first += kBatchSize) {
        std::vector<NewEventValues> batch;
        // The last batch may be shorter: if the batch size were 100, 250 events would go out as
        // 100, 100 and 50.
        const qsizetype end = std::min(total, first + kBatchSize);
        batch.reserve(size_t(end - first));
        for (qsizetype i = first; i < end; ++i)
            batch.push_back(newEventOf(run->events[size_t(i)], run->calendarID, clock->now()));
        QStringList ids;
        try {
            CalendarWrites writes = writesOf(*run);
            // The file's guests did not ask to hear from this calendar.
            auto write =
                writes.createEvents(std::move(batch), QStringLiteral("none"), ChangeAnnouncement::byCaller);
            ids = co_await std::move(write);
        } catch (const AppError& error) {
            // An AppError carries a text that is shown to the user; the text of other exceptions
            // goes to the log, and the user gets a general message.
            run->failure = error.message();
        } catch (const std::exception& error) {
            qCWarning(mainWindowLog()) << "Imported events could not be saved:" << error.what();
            run->failure = tr(kWriteFailedMessage);
        }
        // A failed batch ends the import without adding to the count, which covers completed
        // batches only.
        if (run->failure) co_return;
        // Counted before the lifetime check, because confirmICSImport() announces the written
        // events even when the import is gone.
        run->written += ids.size();
        if (!alive) co_return;
        if (run->sheet) run->sheet->setWritten(run->written);
        m_progress = Progress{run->written, total};
        Q_EMIT progressChanged();
        if (followUp) {
            QList<Value> keys;
            // createEvents() gives back ids, so the stored events are fetched by them for the
            // follow-up.
            for (const QString& id : ids) keys.append(Value(id));
            for (const auto& event : run->repository->modelContext().fetch<Event>(
                     FetchDescriptor{Predicate::field("id").in(keys)}))
                followUp(event);
        }
    }
}

// Reads the model and the notification center, so it may be called only while the import lives. In
// writeBatches() each further pass follows a lifetime check, and confirmICSImport() calls it after
// its own.
CalendarWrites ICSImport::writesOf(Run& run) {
    return CalendarWrites({WriteRoute(m_model.isDemoMode()),
                           run.repository,
                           &run.repository->modelContext(),
                           {m_model.clock(), &m_center, {}, {}}});
}

void ICSImport::showProgress(const Run& run) {
    // Without a window the import is written all the same, just with no sheet.
    if (!m_window) return;
    // The sheet's cancel callback holds a guarded pointer, since the sheet may still be there for
    // a moment after the import is destroyed.
    auto* sheet = new ICSImportProgressSheet(
        qsizetype(run.events.size()),
        [self = QPointer<ICSImport>(this)] {
            if (self) self->cancelWriting();
        },
        m_window);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_running->sheet = sheet;
    sheet->open();
}

void ICSImport::presentICSImportResult(const QString& title, const QString& message) {
    // A result still open gives way to this one.
    m_model.setShowICSImportResult(false);
    // Title and message are set while the flag is false, because presentResult() reads both when
    // it turns true.
    m_model.setICSImportResultTitle(title);
    m_model.setICSImportResultMessage(message);
    m_model.setShowICSImportResult(true);
}

void ICSImport::attach(QWidget* window) {
    // To be called once: a second call would connect the signals again, and each change would then
    // be handled twice. Until it is called, setting the model's flags shows nothing.
    m_window = window;
    connect(&m_model, &MainWindowModel::showICSImporterChanged, this, &ICSImport::presentFilePicker);
    connect(&m_model, &MainWindowModel::showICSCalendarPickerChanged, this,
            &ICSImport::presentDestinationSheet);
    connect(&m_model, &MainWindowModel::showICSImportResultChanged, this, &ICSImport::presentResult);
    connect(&m_model, &MainWindowModel::selectedICSCalendarIDChanged, this, [this] {
        // Keeps an open sheet in step when the selection changes elsewhere; with no sheet the cast
        // gives null.
        if (auto* sheet = qobject_cast<ICSImportDestinationSheet*>(m_sheet.data()))
            sheet->setSelectedCalendarID(m_model.selectedICSCalendarID());
    });
}

void ICSImport::presentFilePicker() {
    // Called for both changes of the flag; only the change to true opens a picker.
    if (!m_model.showICSImporter() || !m_window) return;
    m_model.setShowICSImportResult(false);
    auto* picker = new QFileDialog(m_window, tr("Import .ics File"));
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->setWindowModality(Qt::WindowModal);
    picker->setFileMode(QFileDialog::ExistingFile);
    picker->setAcceptMode(QFileDialog::AcceptOpen);
    picker->setNameFilters({tr("Calendar files (*.ics)"), tr("All files (*)")});
    // Qt's own dialog (the one without a desktop portal) announces its choice
    // only as file names, a desktop's dialog as URLs: the selection is read
    // from the dialog when it is accepted, whichever showed.
    connect(picker, &QDialog::accepted, this, [this, picker] { importICSFiles(picker->selectedUrls()); });
    // Cleared however the dialog ends, so the next request is a change of the flag again and opens
    // a new picker.
    connect(picker, &QDialog::finished, this, [this] { m_model.setShowICSImporter(false); });
    picker->open();
}

void ICSImport::presentDestinationSheet() {
    if (!m_model.showICSCalendarPicker()) {
        // Reached when the model ends the choice, on cancelling or confirming.
        if (m_sheet) m_sheet->close();
        return;
    }
    // A sheet that closed and waits to be deleted is no open sheet.
    if ((m_sheet && m_sheet->isVisible()) || !m_window) return;
    auto* sheet = new ICSImportDestinationSheet(
        editableICSCalendars(), m_model.selectedICSCalendarID(),
        [this](const QString& id) { m_model.setSelectedICSCalendarID(id); }, [this] { cancelICSImport(); },
        [this] { confirmICSImport(); }, m_window);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Covers a sheet closed by other means than its callbacks, which would otherwise leave the
    // flag set.
    connect(sheet, &QDialog::finished, this, [this] { m_model.setShowICSCalendarPicker(false); });
    m_sheet = sheet;
    sheet->open();
}

void ICSImport::presentResult() {
    if (!m_model.showICSImportResult()) {
        // Hidden rather than closed: a message box refuses a close it
        // cannot map to one of its buttons.
        if (QPointer<QMessageBox> open = std::exchange(m_resultBox, nullptr)) {
            open->hide();
            open->deleteLater();
        }
        return;
    }
    if (!m_window) return;
    auto* alert = new QMessageBox(QMessageBox::NoIcon, m_model.icsImportResultTitle(),
                                  m_model.icsImportResultMessage(), QMessageBox::Ok, m_window);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::WindowModal);
    // The message can carry event titles from the file; as plain text, angle brackets in a title
    // are shown as written and not read as rich text.
    alert->setTextFormat(Qt::PlainText);
    connect(alert, &QDialog::finished, this, [this, alert] {
        // Only the current box may clear the flag: one already replaced, finishing late, would
        // take down the newer result.
        if (m_resultBox == alert) m_model.setShowICSImportResult(false);
    });
    m_resultBox = alert;
    alert->open();
}

}  // namespace orvu
