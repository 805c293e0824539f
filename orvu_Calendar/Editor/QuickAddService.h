#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "OrvuCore/Event/PartialDraft.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

class Calendar;
class DateDetector;
struct EventEditorSmartInputPatch;
struct SentenceParseContext;

// The background reading of a typed sentence that the editor and quick add
// observe. This build has no on-device language model, so a refinement is
// the sentence parser's draft alone: `fmAvailable` is false and `isRefining`
// never turns true. The parse is injected; the default is
// SentenceParser::parse over the process's shared pattern table and an ICU
// date detector. Main thread only.
class QuickAddService : public QObject {
    Q_OBJECT
public:
    // Reads one sentence; throws (any std::exception) when it cannot.
    using Parser = std::function<PartialDraft(const QString& text, const SentenceParseContext& context)>;

    static const QString&
    parseFailedMessage();  // "Parse failed — press Ctrl+Shift+Return for the full editor"

    explicit QuickAddService(Parser parser = {}, QObject* parent = nullptr);
    ~QuickAddService() override;

    const PartialDraft& partial() const { return m_partial; }
    const std::optional<QString>& lastError() const { return m_lastError; }
    bool fmAvailable() const { return false; }
    bool isRefining() const { return m_isRefining; }

    // Cancels any running refinement, clears the error, and publishes the
    // parse of `text` (the empty partial draft for a blank text). A parse
    // that throws leaves the empty partial draft and sets `lastError` to
    // parseFailedMessage(). `defaultCalendarID` is kept for the title
    // refinement, which this build does not run. `parsed` is the parse of
    // `text` when the caller has just made it (the editor applying a
    // sentence): it is published as the parse, and the text is not read again.
    void refine(const QString& text, Date now, const TimeZone& zone,
                const std::vector<std::shared_ptr<Calendar>>& calendars,
                const std::optional<QString>& defaultCalendarID,
                std::optional<PartialDraft> parsed = std::nullopt);
    // Stops a running refinement; `isRefining` becomes false.
    void cancel();

Q_SIGNALS:
    void partialChanged();
    void lastErrorChanged();
    void isRefiningChanged();

private:
    void setPartial(PartialDraft partial);
    void setLastError(std::optional<QString> error);

    Parser m_parser;
    std::unique_ptr<DateDetector> m_detector;  // the default parser's
    PartialDraft m_partial = PartialDraft::empty();
    std::optional<QString> m_lastError;
    bool m_isRefining = false;
};

// A place found for a location text.
struct QuickAddPlace {
    QString name;
    QString address;
    double latitude = 0;
    double longitude = 0;
    bool operator==(const QuickAddPlace&) const = default;
};

// One chip under the quick-add field and how to take its effect back.
struct QuickAddChip {
    enum class Symbol { place, calendar, guest, conflict };
    struct LocationUndo {
        QString previous;
        QString applied;
        bool operator==(const LocationUndo&) const = default;
    };
    struct CalendarUndo {
        QString previous;
        QString applied;
        bool operator==(const CalendarUndo&) const = default;
    };
    struct GuestUndo {
        QString email;
        bool operator==(const GuestUndo&) const = default;
    };
    using Undo = std::variant<LocationUndo, CalendarUndo, GuestUndo>;

    QString id;
    Symbol symbol = Symbol::conflict;
    QString text;
    bool isAI = false;
    std::optional<Undo> undo;
    bool operator==(const QuickAddChip&) const = default;
};

// What the editor and the facts engine exchange: the location text, the
// selected Google calendar identifier and the attendees' e-mails in order.
struct QuickAddFacts {
    QString location;
    QString calendarID;
    QStringList attendeeEmails;
    bool operator==(const QuickAddFacts&) const = default;
};

// The editor as the facts engine sees it. Main thread only.
class QuickAddFactsHost {
public:
    virtual ~QuickAddFactsHost() = default;
    virtual QuickAddFacts currentQuickAddFacts() const = 0;
    virtual QStringList editableCalendarIDs() const = 0;
    virtual std::optional<QString> calendarName(const QString& calendarID) const = 0;
    // `displayNames` maps an e-mail to the name to show for it.
    virtual void applyQuickAddFacts(const QuickAddFacts& facts, const std::optional<QuickAddPlace>& place,
                                    const QHash<QString, QString>& displayNames) = 0;
};

// Derives the chips of an applied sentence and takes them back one by one.
// This build looks up no places and no overlaps (no place search, no
// language model): `begin` makes the calendar chip and one chip per guest
// e-mail of the patch, at once. The host is held weakly: it must outlive
// the engine or call setHost(nullptr) first (the editor model owns its
// engine, so it does). Main thread only.
class QuickAddFactsEngine : public QObject {
    Q_OBJECT
public:
    explicit QuickAddFactsEngine(QObject* parent = nullptr);

    void setHost(QuickAddFactsHost* host) { m_host = host; }
    QuickAddFactsHost* host() const { return m_host; }

    const QList<QuickAddChip>& chips() const { return m_chips; }
    bool isWorking() const { return m_isWorking; }
    const std::optional<QString>& input() const { return m_input; }

    // Empties the chips, records `text` and derives the chips of `patch`:
    // "calendar" ("Calendar: " and the calendar's name) when the patch names
    // another editable calendar than the host's current one, and "guest:" +
    // e-mail for each of its e-mails. Without a host it only records the text.
    void begin(const EventDraft& draft, const EventEditorSmartInputPatch& patch, const QString& text);
    // Reverts the chip's effect on the host's current facts, writes them
    // back (no place, no names) and removes the chip. An unknown chip or no
    // host changes nothing.
    void undo(const QString& chipID);
    // Adds (or replaces) a conflict chip without undo and writes the host's
    // facts back unchanged. Nothing without a host.
    void setConflictChip(const QString& id, const QString& text);
    // No chips, no input, not working.
    void reset();

Q_SIGNALS:
    void chipsChanged();
    void isWorkingChanged();

private:
    void setChips(QList<QuickAddChip> chips);
    void setWorking(bool working);

    QuickAddFactsHost* m_host = nullptr;
    QList<QuickAddChip> m_chips;
    bool m_isWorking = false;
    std::optional<QString> m_input;
};

}  // namespace orvu
