#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuCore/Event/EventDraft.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddCalendarFacts.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddFacts.h"

namespace orvu {

class Clock;

// A person the contacts resolved a typed name to.
struct QuickAddPerson {
    QString name;
    QString email;
    bool operator==(const QuickAddPerson&) const = default;
};

// What the on-device model read in a sentence: a place and a person, each
// raw (the engine trims them and drops "none"-like answers).
struct QuickAddCandidates {
    std::optional<QString> place;
    std::optional<QString> person;
    bool operator==(const QuickAddCandidates&) const = default;
};

// Works out, after a sentence was applied in the editor, what the parser
// cannot know: the real place of a typed location, the calendar similar
// past events were filed in, the events the new time overlaps and (with
// the on-device model) a place or person the sentence names. Each fact is
// written into the host and shown as a chip that can take it back.
//
// A run (`update`) starts from an empty chip list and runs its four
// derivations as concurrent coroutines on the main thread; each applies its
// fact only while the run is current: not cancelled, `input` still its
// sentence and the host still set. `reset` and the next `update` cancel it.
//
//   engine.setHost(model);
//   engine.update(draft, patch, typedText);   // chips come as facts are found
//   engine.undoChip(QStringLiteral("calendar"));
//
// The host is held weakly: it must outlive the engine or call
// setHost(nullptr) first (the editor model owns its engine, so it does).
// Main thread only.
class QuickAddFactsEngine : public QObject {
    Q_OBJECT
public:
    // The best place for a location text, or none (never throws but
    // CancelledError).
    using FindPlace = std::function<QCoro::Task<std::optional<QuickAddPlace>>(QString text, CancellationToken)>;
    // The one contact a name stands for, or none.
    using ResolvePerson = std::function<QCoro::Task<std::optional<QuickAddPerson>>(QString name, CancellationToken)>;
    // The model's reading of the typed text for the wished kinds.
    using Candidates = std::function<QCoro::Task<std::optional<QuickAddCandidates>>(
        QString text, bool wantPlace, bool wantPerson, CancellationToken)>;

    // What the derivations ask. An absent function skips its derivation
    // (no place search, no person resolution, no model candidates).
    struct Services {
        std::shared_ptr<Clock> clock;  // none: the system clock
        FindPlace findPlace;
        ResolvePerson resolvePerson;
        Candidates candidates;
        // The fixed instant of the demo mode while it runs; none: the clock's now.
        std::function<std::optional<Date>()> demoNow;
        // The recent events of the host's context, kept between runs; one
        // shared by the engines of one context spares each new engine its
        // first read. None: the engine keeps its own, for its host.
        std::shared_ptr<quickAddCalendarFacts::HistoryCache> history;
    };

    explicit QuickAddFactsEngine(Services services = {}, QObject* parent = nullptr);
    ~QuickAddFactsEngine() override;

    void setHost(QuickAddFactsHost* host);
    QuickAddFactsHost* host() const { return m_host; }

    const QList<QuickAddChip>& chips() const { return m_chips; }
    bool isWorking() const { return m_isWorking; }
    // The typed text of the run in progress.
    const std::optional<QString>& input() const { return m_input; }

    // Cancels the previous run, empties the chips, records `text` and
    // starts deriving the facts of the applied sentence. Returns at once.
    void update(const EventDraft& draft, const QuickAddPatch& patch, const QString& text);
    // Cancels the run: no chips, no input, not working.
    void reset();
    // Takes the chip's fact back (a field only while it still holds the
    // value the fact applied) and removes the chip. Unknown id or no host:
    // nothing.
    void undoChip(const QString& chipID);
    // Shows a notice chip (no undo), replacing one of the same id. No host:
    // nothing.
    void addNotice(const QString& chipID, const QString& text);

Q_SIGNALS:
    void chipsChanged();
    void isWorkingChanged();

private:
    struct Run;
    static QCoro::Task<void> runAll(QPointer<QuickAddFactsEngine> engine, std::shared_ptr<Run> run);
    static QCoro::Task<void> derivePlace(QPointer<QuickAddFactsEngine> engine, std::shared_ptr<Run> run);
    static QCoro::Task<void> deriveCalendar(QPointer<QuickAddFactsEngine> engine, std::shared_ptr<Run> run);
    static QCoro::Task<void> deriveConflicts(QPointer<QuickAddFactsEngine> engine, std::shared_ptr<Run> run);
    static QCoro::Task<void> deriveFromModel(QPointer<QuickAddFactsEngine> engine, std::shared_ptr<Run> run);
    bool isCurrent(const Run& run) const;

    void applyPlace(const QuickAddPlace& place, bool isAI);
    void applyCalendar(const QString& calendarID, const QString& name);
    void applyGuest(const QString& email, const QString& name, bool isAI);
    static void insertChip(QList<QuickAddChip>& chips, QuickAddChip chip);
    void setChips(QList<QuickAddChip> chips);
    void setWorking(bool working);

    Services m_services;
    QuickAddFactsHost* m_host = nullptr;
    QList<QuickAddChip> m_chips;
    bool m_isWorking = false;
    std::optional<QString> m_input;
    std::shared_ptr<Run> m_run;
    // The host context's recent events, read again after any event change.
    std::shared_ptr<quickAddCalendarFacts::HistoryCache> m_history;
};

}  // namespace orvu
