#include "orvu_Calendar/MainWindow/SelectedEventMenuState.h"

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>
#include <algorithm>

#include "OrvuCore/Store/Calendar.h"

namespace orvu {

std::optional<SelectedEventMenuState> selectedEventMenuState(
    const std::optional<QString>& selectedEventID, const std::vector<SelectableEvent>& events,
    const std::vector<std::shared_ptr<Calendar>>& calendars) {
    if (!selectedEventID || events.empty()) return std::nullopt;
    const auto event = std::find_if(events.begin(), events.end(),
                                    [&](const SelectableEvent& e) { return e.id == *selectedEventID; });
    if (event == events.end()) return std::nullopt;
    SelectedEventMenuState state{true, event->canCopy, event->canCut};
    for (const auto& calendar : calendars) {
        if (calendar && calendar->googleID() == event->calendarID) {
            state.canDelete = calendar->canEdit();
            break;
        }
    }
    return state;
}

CalendarSelectionMenuState& CalendarSelectionMenuState::shared() {
    static CalendarSelectionMenuState* instance = new CalendarSelectionMenuState();
    return *instance;
}

std::optional<SelectedEventMenuState> CalendarSelectionMenuState::state(const QString& source) const {
    for (const auto& [name, state] : m_entries)
        if (name == source) return state;
    return std::nullopt;
}

std::optional<SelectedEventMenuState> CalendarSelectionMenuState::frontState() const {
    if (m_entries.empty()) return std::nullopt;
    return m_entries.back().second;
}

void CalendarSelectionMenuState::setState(const QString& source,
                                          const std::optional<SelectedEventMenuState>& state,
                                          Activation activation) {
    if (!state) {
        removeState(source);
        return;
    }
    auto existing = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const auto& entry) { return entry.first == source; });
    if (existing == m_entries.end()) {
        m_entries.emplace_back(source, *state);
    } else if (activation == Activation::selectionChanged) {
        m_entries.erase(existing);
        m_entries.emplace_back(source, *state);
    } else {
        if (existing->second == *state) return;
        existing->second = *state;
    }
    Q_EMIT statesChanged();
}

void CalendarSelectionMenuState::removeState(const QString& source) {
    const auto removed = std::remove_if(m_entries.begin(), m_entries.end(),
                                        [&](const auto& entry) { return entry.first == source; });
    if (removed == m_entries.end()) return;
    m_entries.erase(removed, m_entries.end());
    Q_EMIT statesChanged();
}

SelectedEventMenuPublisher::SelectedEventMenuPublisher(QString source, QWidget* host,
                                                       CalendarSelectionMenuState& registry)
    : QObject(host), m_source(std::move(source)), m_host(host), m_registry(registry) {
    if (host) host->installEventFilter(this);
    if (host && host->isVisible()) publish(CalendarSelectionMenuState::Activation::selectionChanged);
}

SelectedEventMenuPublisher::~SelectedEventMenuPublisher() {
    clear();
}

void SelectedEventMenuPublisher::setSelectedEventID(const std::optional<QString>& selectedEventID) {
    if (m_selectedEventID == selectedEventID) return;
    m_selectedEventID = selectedEventID;
    if (m_host && m_host->isVisible()) publish(CalendarSelectionMenuState::Activation::selectionChanged);
}

void SelectedEventMenuPublisher::setContent(quint64 revision, std::vector<SelectableEvent> events,
                                            std::vector<std::shared_ptr<Calendar>> calendars) {
    m_events = std::move(events);
    m_calendars = std::move(calendars);
    if (revision == m_revision) return;
    m_revision = revision;
    if (m_host && m_host->isVisible()) publish(CalendarSelectionMenuState::Activation::recomputed);
}

void SelectedEventMenuPublisher::publish(CalendarSelectionMenuState::Activation activation) {
    m_registry.setState(m_source, selectedEventMenuState(m_selectedEventID, m_events, m_calendars),
                        activation);
}

void SelectedEventMenuPublisher::clear() {
    m_registry.removeState(m_source);
}

bool SelectedEventMenuPublisher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_host) {
        if (event->type() == QEvent::Show) {
            publish(CalendarSelectionMenuState::Activation::selectionChanged);
        } else if (event->type() == QEvent::Hide) {
            clear();
        }
    }
    return false;
}

}  // namespace orvu
