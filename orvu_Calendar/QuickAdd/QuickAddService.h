#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Event/PartialDraft.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

class Calendar;
class DateDetector;
class LanguageModel;
class LocalContactsProvider;
class SerialQueue;
struct SentenceParseContext;

// The reading of the sentence typed into an event's title that the editor,
// the inspector and quick add observe. Each parse publishes the sentence
// parser's draft at once and then, where the on-device model is usable, the
// same draft with the title cleaner's title, marked final. A newer parse or
// cancel() ends the older one: nothing it computes afterwards is published.
//
// A parse is a task on the main thread with two waits, the owner's first
// name (the address book's own card is read off the main thread) and the
// title cleaner (the model answers off it); the parser runs between them
// without waiting, so with no own card to read the draft is published
// before parse() returns. Observers hear of a property only when its value
// changes. Failures are never thrown or logged: a sentence the parser
// cannot read sets `lastError`, a refinement that gives nothing keeps the
// parser's draft. Main thread only.
class QuickAddService : public QObject {
    Q_OBJECT
public:
    // Reads one sentence; throws (any std::exception) when it cannot.
    using Parser = std::function<PartialDraft(const QString& text, const SentenceParseContext& context)>;
    // The user's first name for a parse; never fails, never empty.
    using FirstNameLookup = std::function<QCoro::Task<QString>(std::vector<std::shared_ptr<Calendar>> calendars,
                                                               std::optional<QString> calendarID)>;

    struct Dependencies {
        Parser parser;  // none: SentenceParser::parse with an ICU date detector
        // none: resolveOwnerFirstName over `contacts` (without contacts the
        // name comes from the calendars' account address)
        FirstNameLookup firstName;
        std::shared_ptr<LocalContactsProvider> contacts;
        std::shared_ptr<LanguageModel> languageModel;  // none: this build's, never available
    };

    static const QString& parseFailedMessage();  // "Parse failed — press Ctrl+Shift+Return for the full editor"

    explicit QuickAddService(Parser parser = {}, QObject* parent = nullptr);
    explicit QuickAddService(Dependencies dependencies, QObject* parent = nullptr);
    ~QuickAddService() override;

    const PartialDraft& partial() const { return m_partial; }
    const std::optional<QString>& lastError() const { return m_lastError; }
    // Whether the model was usable when the service was made; never changes.
    bool fmAvailable() const { return m_fmAvailable; }
    bool isRefining() const { return m_isRefining; }
    // The latest parse's task (a number per task), kept after it ends or is
    // cancelled; none before the first parse of a non-blank text.
    std::optional<quint64> currentTask() const { return m_currentTask; }

    // Cancels the current task, drops `isRefining` and the error, and reads
    // `text` (the empty draft for a blank one, with no task). The parser
    // gets the untrimmed text, the first name of `calendarID`'s account (see
    // resolveOwnerFirstName) and the calendars' names; a parser that throws
    // sets `lastError` and leaves `partial` as it was.
    void parse(const QString& text, Date now, const TimeZone& zone,
               const std::vector<std::shared_ptr<Calendar>>& calendars, const std::optional<QString>& calendarID);
    // What the editor does before each reading: cancel, the empty draft and
    // no error, then parse(). `parsed` is the parse of `text` when the caller
    // has just made it (the editor applying a sentence): it is published at
    // once as the parse, the text is not read again, and only the title
    // refinement follows.
    void refine(const QString& text, Date now, const TimeZone& zone,
                const std::vector<std::shared_ptr<Calendar>>& calendars,
                const std::optional<QString>& defaultCalendarID,
                std::optional<PartialDraft> parsed = std::nullopt);
    // Cancels the current task (it stays current) and drops `isRefining`.
    void cancel();

Q_SIGNALS:
    void partialChanged();
    void lastErrorChanged();
    void isRefiningChanged();
    void currentTaskChanged();

private:
    struct Request {
        QString text;
        Date now;
        TimeZone zone;
        std::vector<std::shared_ptr<Calendar>> calendars;
        std::optional<QString> calendarID;
        std::optional<PartialDraft> parsed;
    };
    void start(Request request);
    static QCoro::Task<void> run(QPointer<QuickAddService> self, CancellationToken token, Request request);
    std::optional<PartialDraft> read(const Request& request, const QString& firstName);
    void setPartial(PartialDraft partial);
    void setLastError(std::optional<QString> error);
    void setRefining(bool refining);

    Dependencies m_deps;
    std::shared_ptr<SerialQueue> m_reader;     // reads the own card; with contacts only
    std::unique_ptr<DateDetector> m_detector;  // the default parser's, made on first use
    bool m_fmAvailable = false;
    PartialDraft m_partial = PartialDraft::empty();
    std::optional<QString> m_lastError;
    bool m_isRefining = false;
    std::optional<quint64> m_currentTask;
    quint64 m_nextTask = 1;
    CancellationToken m_token;
};

}  // namespace orvu
