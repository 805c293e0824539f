#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <memory>
#include <optional>
#include <variant>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class Event;

// The search field of the right sidebar: its text and the result row the
// keyboard selection rests on. Only the search view writes it; a setter given
// the current value stores nothing and emits nothing. Main thread only.
class InspectorSearchModel : public QObject {
    Q_OBJECT
public:
    InspectorSearchModel() = default;

    QString query() const { return m_query; }
    void setQuery(const QString& query);
    std::optional<QString> selectedID() const { return m_selectedID; }
    void setSelectedID(const std::optional<QString>& selectedID);

Q_SIGNALS:
    void queryChanged();
    void selectedIDChanged();

private:
    QString m_query;
    std::optional<QString> m_selectedID;
};

// A stored event in the inspector. Equal by the event's `id` text and the
// focus token; the view identity is left out, so re-inspecting the same event
// compares equal whatever view shows it.
struct InspectedEvent {
    std::shared_ptr<Event> event;
    std::optional<QUuid> focusTitleToken;
    QUuid viewID;

    QString id() const;
    friend bool operator==(const InspectedEvent& a, const InspectedEvent& b);
};

struct InspectedTask {
    QString taskID;
    std::optional<QUuid> focusTitleToken;
    QUuid viewID;

    QString id() const { return taskID; }
    friend bool operator==(const InspectedTask&, const InspectedTask&) = default;
};

// An event being created that is not saved yet.
struct InspectedDraft {
    Date start;
    std::optional<Date> end;
    bool isAllDay = false;
    std::optional<QUuid> focusTitleToken;
    QUuid viewID;

    friend bool operator==(const InspectedDraft&, const InspectedDraft&) = default;
};

// What the inspector shows. `id()` is the identity of the inspector view:
// "event:<viewID>" for an event or a draft, "task:<viewID>" for a task, the
// UUID in upper-case 8-4-4-4-12 form; a draft and the event or task adopted
// from it keep the view (and its unsaved edits) because they share the viewID.
using InspectedItem = std::variant<InspectedEvent, InspectedTask, InspectedDraft>;
QString inspectedItemID(const InspectedItem& item);
QString uuidText(const QUuid& uuid);

// What the right sidebar shows: the widget stack, the event search, or the
// inspector with one item.
class RightSidebarContent {
public:
    enum class Kind { widgets, search, inspector };

    static RightSidebarContent widgets() { return RightSidebarContent(Kind::widgets); }
    static RightSidebarContent search() { return RightSidebarContent(Kind::search); }
    static RightSidebarContent inspector(InspectedItem item);

    Kind kind() const { return m_kind; }
    // Present exactly for the inspector.
    const std::optional<InspectedItem>& item() const { return m_item; }

    friend bool operator==(const RightSidebarContent&, const RightSidebarContent&) = default;

private:
    explicit RightSidebarContent(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    std::optional<InspectedItem> m_item;
};

// Which of its three views the right sidebar shows, what the inspector edits,
// where the sidebar returns when the inspector closes (`resting`: widgets or
// search, never the inspector) and whether the shortcuts section of the
// widget stack is expanded (only ever while the widgets show). A plain value:
// copies are independent except for the one shared search model, and two
// states are equal only when they share that model. Main thread only.
struct RightSidebarState {
    RightSidebarContent content = RightSidebarContent::widgets();
    bool isShortcutsExpanded = false;
    RightSidebarContent resting = RightSidebarContent::widgets();
    std::shared_ptr<InspectorSearchModel> search;

    // Widgets shown and resting, shortcuts collapsed, a new search model.
    static RightSidebarState initial();

    bool isSearching() const { return content.kind() == RightSidebarContent::Kind::search; }
    bool isInspecting() const { return content.kind() == RightSidebarContent::Kind::inspector; }

    void collapseShortcutsUnlessWidgets();
    void closeSearch();
    void openSearch();
    void toggleSearch();
    void closeInspector();
    // Same event (by id text) already shown: with a focus request the item
    // keeps its event and viewID and takes a new token; without one nothing
    // changes. Any other item: a new InspectedEvent with a new viewID.
    void inspectEvent(const std::shared_ptr<Event>& event, bool focusTitle);
    void inspectTask(const QString& taskID, bool focusTitle);
    void inspectDraft(Date start, std::optional<Date> end, bool isAllDay);
    // Only while a draft is inspected; the new item keeps the draft's viewID.
    void adoptDraftAsEvent(const std::shared_ptr<Event>& event);
    void adoptDraftAsTask(const QString& taskID);
    // Only while a task with another id is inspected; token and viewID stay.
    void retargetInspectedTask(const QString& taskID);

    friend bool operator==(const RightSidebarState& a, const RightSidebarState& b);

private:
    void show(RightSidebarContent next);
    const InspectedDraft* inspectedDraft() const;
};

// Owner of the window's one RightSidebarState: `update` applies an operation
// and emits `stateChanged` only when the result differs from the old state.
class RightSidebarModel : public QObject {
    Q_OBJECT
public:
    RightSidebarModel() = default;

    const RightSidebarState& state() const { return m_state; }
    template <typename Operation>
    void update(Operation&& operation) {
        RightSidebarState next = m_state;
        operation(next);
        setState(std::move(next));
    }
    void setState(RightSidebarState state);

Q_SIGNALS:
    void stateChanged();

private:
    RightSidebarState m_state = RightSidebarState::initial();
};

}  // namespace orvu
