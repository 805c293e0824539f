#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "OrvuFoundation/Async/Lifetime.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/AppServices/ICSParsedEvent.h"
#include "orvu_Calendar/AppServices/Ics/ICSParseResult.h"

class QMessageBox;
class QWidget;

namespace orvu {

class Calendar;
class CalendarWrites;
class Event;
class MainWindowModel;
class SerialQueue;
class UserDefaults;

// Imports the events of iCalendar (.ics) files into one calendar the user
// can edit, in three steps kept in the window's model: the chosen files are
// read and parsed into pending events, the destination sheet asks for the
// calendar (one is preselected), and "Import" writes one new event per
// pending event. An alert reports how many were added or why none could be;
// a new import's sheets and result take the place of an alert still open.
//
// The files of one import are one calendar: copies of one event (one UID,
// or one UID and the occurrence it changes) give one event, the newest
// copy, and an occurrence one file changes or cancels is taken out of its
// series in another, as within one file. An import keeps nothing of its
// files for the next: an import of changes alone adds them as events of
// their own, and says so.
//
// The events are written in batches of kBatchSize, each one transaction of
// the store's writer (CalendarRepository::createEvents), off the main
// thread, under a progress sheet with "Cancel": a cancelled import keeps the
// batches written, and no batch is ever written in part. Their creates wait
// in the pending-change queue, whose replay passes send them to Google a
// share at a time with the rest of the account's sync between two shares,
// paced by its rate limit and Google's answers
// (CalendarRepository::drainPendingMutations). In
// demo mode the events go to the store through the demo writes instead, in
// batches on the main thread, and nothing is queued for Google. Either way
// the batches are written unannounced and the import announces its change
// once, when it ends (CalendarRepository::announceLocalChanges), so the views
// read the store once per import; a change the user makes meanwhile is
// announced at once, as ever.
//
// Starts on "orvu.importICS" (shows the file picker) and "orvu.openICSFiles"
// (user info "urls": the file URLs). Only local regular files of at most
// 10 MB are read, whole and as UTF-8, and parsed on a worker thread, never
// on the main thread; a file that fails contributes no events, and one that
// cannot be read (not UTF-8, say) is named as such. The file's
// values reach the store only as values of new events, at most
// ICSParser::kMaxEvents per import. Imported guests are never mailed: every
// create carries the send-updates mode "none". What could not be kept (repeat
// rules, reminders, guests, events past the limit, refused files) is named in
// the result.
//
// Main thread only, apart from the worker's reading and parsing. The window
// owns one for its life; attach() lets it present the picker, the sheet and
// the alert over the window.
class ICSImport : public QObject {
    Q_OBJECT
public:
    // Reads the files of one import as one calendar: each file's text in
    // URL order, then what they give together. Runs on the worker thread.
    class Reader {
    public:
        virtual ~Reader() = default;
        // Takes one file's text; false when it cannot be read as iCalendar.
        virtual bool add(const QString& text) = 0;
        // The events of every text taken, in order, and what was left out.
        virtual ICSParseResult finish() = 0;
    };
    // Makes the reader of each import.
    using Parser = std::function<std::unique_ptr<Reader>()>;
    using TravelTimeFollowUp = std::function<void(const std::shared_ptr<Event>&)>;

    static constexpr qint64 kMaxFileBytes = 10 * 1024 * 1024;

    static constexpr const char* kFailureTitle =
        QT_TRANSLATE_NOOP("orvu::ICSImport", "Couldn\u2019t import .ics");
    static constexpr const char* kNoEventsMessage =
        QT_TRANSLATE_NOOP("orvu::ICSImport", "This file doesn\u2019t contain any supported calendar events.");
    static constexpr const char* kUnreadableMessage =
        QT_TRANSLATE_NOOP("orvu::ICSImport", "This file could not be read.");
    static constexpr const char* kTooLargeMessage =
        QT_TRANSLATE_NOOP("orvu::ICSImport", "This file is larger than 10 MB, more than Orvu imports.");
    static constexpr const char* kNoEditableCalendarMessage = QT_TRANSLATE_NOOP(
        "orvu::ICSImport", "Connect or enable a calendar that Orvu can edit, then try again.");
    static constexpr const char* kChooseCalendarMessage =
        QT_TRANSLATE_NOOP("orvu::ICSImport", "Choose a calendar that Orvu can edit.");
    static constexpr const char* kImportedTitle = QT_TRANSLATE_NOOP("orvu::ICSImport", "Imported .ics");
    static constexpr const char* kPropertyTooLargeMessage = QT_TRANSLATE_NOOP(
        "orvu::ICSImport", "This file has an entry larger than 1 MB, more than Orvu imports.");
    static constexpr const char* kLeftOutNotice =
        QT_TRANSLATE_NOOP("orvu::ICSImport", "Some repeat rules, reminders or guests could not be imported.");
    static constexpr const char* kTooManyEventsNotice =
        QT_TRANSLATE_NOOP("orvu::ICSImport", "Only the first 10,000 events were imported.");
    static constexpr const char* kRefusedFileNotice =
        QT_TRANSLATE_NOOP("orvu::ICSImport", "A file with an entry larger than 1 MB was not imported.");
    static constexpr const char* kUnreadableFileNotice =
        QT_TRANSLATE_NOOP("orvu::ICSImport", "A file that could not be read was not imported.");
    static constexpr const char* kCutShortNotice = QT_TRANSLATE_NOOP(
        "orvu::ICSImport", "A file ends in the middle of an entry, which was not imported.");
    static constexpr const char* kOlderCopiesNotice = QT_TRANSLATE_NOOP(
        "orvu::ICSImport", "Some events come more than once; only the latest copy of each was imported.");
    static constexpr const char* kCancelledNotice =
        QT_TRANSLATE_NOOP("orvu::ICSImport", "Events marked as cancelled were not imported.");
    static constexpr const char* kOnlyCancelledMessage = QT_TRANSLATE_NOOP(
        "orvu::ICSImport", "This file holds only cancelled events, which are not imported.");
    static constexpr const char* kWriteFailedMessage =
        QT_TRANSLATE_NOOP("orvu::ICSImport", "Orvu could not save the imported events. Please try again.");

    // Events written in one transaction of the store's writer.
    static constexpr qsizetype kBatchSize = 500;

    // Why a file gave no text.
    enum class ReadFailure { notLocalFile, notRegularFile, tooLarge, unreadable, notUTF8 };
    using ReadResult = std::variant<QString, ReadFailure>;

    ICSImport(MainWindowModel& model, std::shared_ptr<UserDefaults> defaults, NotificationCenter& center,
              Parser parser, TravelTimeFollowUp travelTimeFollowUp = {}, QObject* parent = nullptr);
    ~ICSImport() override;

    // The application's iCalendar reader (the parser when none is given).
    static Parser standardParser();

    // The whole file as UTF-8 text, when it is a local regular file of at
    // most kMaxFileBytes whose bytes are valid UTF-8. Any thread.
    static ReadResult readFile(const QUrl& url);

    // Reads and parses the files on the worker, then opens the destination
    // sheet with the events of all files (in URL order), or shows why nothing
    // can be imported. Pending events of an earlier import are replaced.
    QCoro::Task<void> importICSFiles(QList<QUrl> urls);
    // The window's calendars are still being read: an import whose files
    // are read waits for calendarsLoaded() before it chooses a calendar (or
    // says there is none to choose).
    void waitForCalendars() { m_awaitingCalendars = true; }
    // The model holds the window's calendars (its first list may be empty):
    // an import held for them goes on.
    void calendarsLoaded();
    // The model's calendars whose role lets the user edit them, in model order.
    std::vector<std::shared_ptr<Calendar>> editableICSCalendars() const;
    void cancelICSImport();
    // Writes the pending events into the selected calendar in batches, with
    // the progress sheet over the window while it runs, then reports the
    // count. Ends when the result is presented (also when cancelled).
    QCoro::Task<void> confirmICSImport();
    // Stops the import being written after the batch in hand; what is
    // written stays.
    void cancelWriting();

    // The import being written: events stored so far and in all.
    struct Progress {
        qsizetype written = 0;
        qsizetype total = 0;
    };
    const std::optional<Progress>& progress() const { return m_progress; }
    void presentICSImportResult(const QString& title, const QString& message);

    // Presents the file picker, the destination sheet and the result alert
    // over `window` while the model asks for them.
    void attach(QWidget* window);

Q_SIGNALS:
    void progressChanged();

private:
    struct Run;
    struct ReadOutcome;
    // Opens the destination sheet for what the files gave, or says why
    // nothing can be imported.
    void presentReadOutcome(ReadOutcome outcome);
    // The result's sentences, with numbers in the locale's form.
    static QString addedText(qsizetype count, const QString& calendarName);
    // Names each series left out for its zone by its title and first day.
    static QString unknownZoneNotice(const std::vector<ICSParseResult::LeftOutSeries>& series);
    // Says what became of the changed and the cancelled occurrences of
    // repeating events the import does not hold.
    static QStringList withoutSeriesNotices(int changes, int cancellations);
    QCoro::Task<void> writeBatches(std::shared_ptr<Run> run);
    // The import's writes, the way the run goes (the store alone in demo mode).
    CalendarWrites writesOf(Run& run);
    void showProgress(const Run& run);
    void presentFilePicker();
    void presentDestinationSheet();
    void presentResult();

    MainWindowModel& m_model;
    std::shared_ptr<UserDefaults> m_defaults;
    NotificationCenter& m_center;
    Parser m_parser;
    TravelTimeFollowUp m_travelTimeFollowUp;
    std::shared_ptr<SerialQueue> m_worker;
    NotificationCenter::Token m_importObserver;
    NotificationCenter::Token m_openFilesObserver;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_sheet;
    QPointer<QMessageBox> m_resultBox;
    // What the pending import could not take, told with its result.
    QStringList m_pendingNotices;
    std::optional<Progress> m_progress;
    std::shared_ptr<Run> m_running;
    bool m_awaitingCalendars = false;
    // The files read while the window's calendars were not yet known.
    std::unique_ptr<ReadOutcome> m_heldOutcome;
    Lifetime m_lifetime;  // what its reads take and check; the last member, so it ends first
};

}  // namespace orvu
