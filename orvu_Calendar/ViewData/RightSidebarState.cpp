/*
 * Holds the transitions of the right sidebar between widgets, search and inspector. Each operation
 * replaces the content through `show`, while `resting` remembers the view that `closeInspector`
 * returns to. `RightSidebarModel` runs an operation on a copy of the state and announces the
 * result only if it compares unequal, so the equality operators here decide what observers hear
 * about.
 */
#include "orvu_Calendar/ViewData/RightSidebarState.h"

#include "OrvuCore/Event/Event.h"

namespace orvu {

namespace {

// A fresh token makes each focus request unequal to the one before, so asking again for the same
// item still counts as a state change.
std::optional<QUuid> tokenIf(bool focusTitle) {
    return focusTitle ? std::optional<QUuid>(QUuid::createUuid()) : std::nullopt;
}

}  // namespace

void InspectorSearchModel::setQuery(const QString& query) {
    if (m_query == query) return;
    m_query = query;
    Q_EMIT queryChanged();
}

void InspectorSearchModel::setSelectedID(const std::optional<QString>& selectedID) {
    if (m_selectedID == selectedID) return;
    m_selectedID = selectedID;
    Q_EMIT selectedIDChanged();
}

QString InspectedEvent::id() const {
    // A missing event reads as an empty id, so two items without an event are equal when their
    // tokens match.
    return event ? event->id() : QString();
}

bool operator==(const InspectedEvent& a, const InspectedEvent& b) {
    return a.id() == b.id() && a.focusTitleToken == b.focusTitleToken;
}

QString uuidText(const QUuid& uuid) {
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

QString inspectedItemID(const InspectedItem& item) {
    if (const auto* task = std::get_if<InspectedTask>(&item))
        return QStringLiteral("task:") + uuidText(task->viewID);
    if (const auto* event = std::get_if<InspectedEvent>(&item))
        return QStringLiteral("event:") + uuidText(event->viewID);
    // Drafts use the event prefix, so an event adopted from a draft has the same full id as the
    // draft had.
    return QStringLiteral("event:") + uuidText(std::get<InspectedDraft>(item).viewID);
}

RightSidebarContent RightSidebarContent::inspector(InspectedItem item) {
    RightSidebarContent content(Kind::inspector);
    content.m_item = std::move(item);
    return content;
}

RightSidebarState RightSidebarState::initial() {
    RightSidebarState state;
    state.search = std::make_shared<InspectorSearchModel>();
    return state;
}

// The search models are compared by pointer: a changed query or selection inside a shared model
// leaves two states equal and is announced by the model's own signals.
bool operator==(const RightSidebarState& a, const RightSidebarState& b) {
    return a.content == b.content && a.isShortcutsExpanded == b.isShortcutsExpanded &&
           a.resting == b.resting && a.search == b.search;
}

// The collapse runs after the assignment because it looks at the new content. Replacing `content`
// elsewhere without it could leave the shortcuts expanded behind another view.
void RightSidebarState::show(RightSidebarContent next) {
    content = std::move(next);
    collapseShortcutsUnlessWidgets();
}

// The pointer leads into `content`, so it must not be used after `show` has replaced it.
const InspectedDraft* RightSidebarState::inspectedDraft() const {
    return content.item() ? std::get_if<InspectedDraft>(&*content.item()) : nullptr;
}

void RightSidebarState::collapseShortcutsUnlessWidgets() {
    if (content.kind() != RightSidebarContent::Kind::widgets) isShortcutsExpanded = false;
}

void RightSidebarState::closeSearch() {
    if (!isSearching()) return;
    resting = RightSidebarContent::widgets();
    show(RightSidebarContent::widgets());
}

// An open inspector is left alone here, whereas `toggleSearch` leaves it for the search.
void RightSidebarState::openSearch() {
    if (isInspecting()) return;
    resting = RightSidebarContent::search();
    show(RightSidebarContent::search());
}

// From the inspector this goes to the search whatever `resting` was; otherwise it swaps search and
// widgets and makes the new view the resting one.
void RightSidebarState::toggleSearch() {
    if (isInspecting()) {
        resting = RightSidebarContent::search();
        show(RightSidebarContent::search());
        return;
    }
    resting = isSearching() ? RightSidebarContent::widgets() : RightSidebarContent::search();
    show(resting);
}

// The inspect methods leave `resting` untouched, so an event opened from the search returns to the
// search.
void RightSidebarState::closeInspector() {
    show(resting);
}

void RightSidebarState::inspectEvent(const std::shared_ptr<Event>& event, bool focusTitle) {
    const auto token = tokenIf(focusTitle);
    const QString eventID = event ? event->id() : QString();
    if (content.item()) {
        if (const auto* shown = std::get_if<InspectedEvent>(&*content.item());
            shown && shown->id() == eventID) {
            if (!focusTitle) return;
            // The item is copied because `shown` points into the content that `show` replaces.
            // Keeping its `viewID` keeps the inspector's identity, and the new token alone makes
            // the state differ.
            InspectedEvent refocused = *shown;
            refocused.focusTitleToken = token;
            show(RightSidebarContent::inspector(std::move(refocused)));
            return;
        }
    }
    show(RightSidebarContent::inspector(InspectedEvent{event, token, QUuid::createUuid()}));
}

// Follows the same rules as `inspectEvent`, matched by task id: a repeat without a focus request
// does nothing, and one with it swaps the token but keeps the `viewID`.
void RightSidebarState::inspectTask(const QString& taskID, bool focusTitle) {
    const auto token = tokenIf(focusTitle);
    if (content.item()) {
        if (const auto* shown = std::get_if<InspectedTask>(&*content.item());
            shown && shown->taskID == taskID) {
            if (!focusTitle) return;
            InspectedTask refocused = *shown;
            refocused.focusTitleToken = token;
            show(RightSidebarContent::inspector(std::move(refocused)));
            return;
        }
    }
    show(RightSidebarContent::inspector(InspectedTask{taskID, token, QUuid::createUuid()}));
}

void RightSidebarState::inspectDraft(Date start, std::optional<Date> end, bool isAllDay) {
    // The first UUID is the focus token and the second the `viewID`. A draft therefore always
    // carries a focus request, and two drafts with the same times are still unequal.
    show(RightSidebarContent::inspector(
        InspectedDraft{start, end, isAllDay, QUuid::createUuid(), QUuid::createUuid()}));
}

void RightSidebarState::adoptDraftAsEvent(const std::shared_ptr<Event>& event) {
    const auto* draft = inspectedDraft();
    if (!draft) return;
    // The `viewID` is read while the draft is still in place. The adopted item gets no focus
    // token, so saving makes no new request for the title.
    const QUuid viewID = draft->viewID;
    show(RightSidebarContent::inspector(InspectedEvent{event, std::nullopt, viewID}));
}

void RightSidebarState::adoptDraftAsTask(const QString& taskID) {
    const auto* draft = inspectedDraft();
    if (!draft) return;
    const QUuid viewID = draft->viewID;
    show(RightSidebarContent::inspector(InspectedTask{taskID, std::nullopt, viewID}));
}

void RightSidebarState::retargetInspectedTask(const QString& taskID) {
    if (!content.item()) return;
    const auto* shown = std::get_if<InspectedTask>(&*content.item());
    // If the shown task already has this id, nothing changes; otherwise a copy takes the new id,
    // so the view carries on under the same `viewID`.
    if (!shown || shown->taskID == taskID) return;
    InspectedTask retargeted = *shown;
    retargeted.taskID = taskID;
    show(RightSidebarContent::inspector(std::move(retargeted)));
}

void RightSidebarModel::setState(RightSidebarState state) {
    // Event items compare without their `viewID`, so a state that differs in nothing else is
    // dropped and the old one stays. The new state is stored before the signal, so a slot that
    // calls `state()` sees it.
    if (state == m_state) return;
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

}  // namespace orvu
