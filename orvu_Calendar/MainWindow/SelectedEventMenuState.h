#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orvu {

class Calendar;

// What the main menu needs to know of the selected event of one source.
struct SelectedEventMenuState {
    bool canDelete = false;
    // The event clipboard takes the event (Copy, and Cut, which also deletes it).
    bool canCopy = true;
    bool canCut = true;

    friend bool operator==(const SelectedEventMenuState&, const SelectedEventMenuState&) = default;
};

// An event as a publishing view knows it: its identifier, the Google
// identifier of its calendar and whether the clipboard takes it.
struct SelectableEvent {
    QString id;
    QString calendarID;
    bool canCopy = true;
    bool canCut = true;
};

// The state of the event `selectedEventID` among `events`: none without a
// selection or when the identifier is not among the events; otherwise
// canDelete is the `canEdit` of the first calendar whose Google identifier is
// the event's calendar, and true when no calendar matches; canCopy and
// canCut are the event's (a cut also needs canDelete). Pure.
std::optional<SelectedEventMenuState> selectedEventMenuState(
    const std::optional<QString>& selectedEventID, const std::vector<SelectableEvent>& events,
    const std::vector<std::shared_ptr<Calendar>>& calendars);

// The process-wide registry of selected-event states, one entry per source
// (the name a publishing view chose), read by the main menu's "Open Selected
// Event" and "Delete Selected Event". A source has an entry exactly while it
// shows a selected event that it can resolve.
//
// When several sources hold an entry, frontState() answers with the one
// activated last: the source whose entry was created, or whose selection
// changed, most recently. A recomputation of an unchanged selection keeps
// the source's place. Main thread only.
class CalendarSelectionMenuState : public QObject {
    Q_OBJECT
public:
    enum class Activation {
        selectionChanged,  // the source becomes the front one
        recomputed,        // the source keeps its place
    };

    static CalendarSelectionMenuState& shared();

    std::optional<SelectedEventMenuState> state(const QString& source) const;
    // The state of the source activated last, or none when the registry is empty.
    std::optional<SelectedEventMenuState> frontState() const;
    bool isEmpty() const { return m_entries.empty(); }

    // Stores `state` under `source`, or removes the entry when it is none.
    void setState(const QString& source, const std::optional<SelectedEventMenuState>& state,
                  Activation activation);
    void removeState(const QString& source);

Q_SIGNALS:
    void statesChanged();

private:
    // In activation order: the front source last.
    std::vector<std::pair<QString, SelectedEventMenuState>> m_entries;
};

// Keeps the registry entry of one view's selection: publishes when the
// selection changes and whenever the host is shown, recomputes on a revision
// change, and removes the entry when the host hides or is destroyed. While
// the host is hidden nothing is published. The host is any widget that shows selectable events; the
// publisher watches its show and hide events without consuming them.
//
//   SelectedEventMenuPublisher publisher("week", weekPage);
//   publisher.setContent(revision, events, calendars);
//   publisher.setSelectedEventID(id);
class SelectedEventMenuPublisher : public QObject {
    Q_OBJECT
public:
    SelectedEventMenuPublisher(QString source, QWidget* host,
                               CalendarSelectionMenuState& registry = CalendarSelectionMenuState::shared());
    ~SelectedEventMenuPublisher() override;

    const QString& source() const { return m_source; }
    void setSelectedEventID(const std::optional<QString>& selectedEventID);
    // Replaces the events and calendars; recomputes the entry when `revision`
    // differs from the last one (never merely because content was passed).
    void setContent(quint64 revision, std::vector<SelectableEvent> events,
                    std::vector<std::shared_ptr<Calendar>> calendars);

    void publish(CalendarSelectionMenuState::Activation activation);
    void clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_source;
    QPointer<QWidget> m_host;
    CalendarSelectionMenuState& m_registry;
    std::optional<QString> m_selectedEventID;
    quint64 m_revision = 0;
    std::vector<SelectableEvent> m_events;
    std::vector<std::shared_ptr<Calendar>> m_calendars;
};

}  // namespace orvu
