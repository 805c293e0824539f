/*
 * Builds the inspector's scrolling column: a header, then one slot per section in a fixed order.
 * Sections are made by maker functions, at first or when their slot is due to show, and are hidden
 * rather than deleted afterwards. Signals from the controller and its model lead to
 * refreshLayout(), which works out the visible sections, and to refreshHeader(). Edits go the
 * other way, through the hooks of the form state or directly to the controller. The sections share
 * m_environment, which must be filled before the first is made and must outlive them.
 */
#include "orvu_Calendar/Inspector/Form/EventInspectorForm.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Event/Event.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Form/InspectorDeleteFooter.h"
#include "orvu_Calendar/Inspector/Form/InspectorDraftHeader.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"
#include "orvu_Calendar/Inspector/Form/InspectorHeader.h"
#include "orvu_Calendar/Inspector/Form/InspectorTitleSection.h"

namespace orvu {

namespace {
// The column's padding: leading, top, trailing, bottom.
constexpr QMargins kColumnPadding{3, 12, 14, 14};

// The hooks hold the controller by reference, so it must outlive the form state that calls them.
InspectorFormState::Hooks formHooks(EventInspectorController& controller) {
    InspectorFormState::Hooks hooks;
    hooks.canEdit = [&controller] { return controller.canEdit(); };
    hooks.isDraft = [&controller] { return controller.isDraft(); };
    hooks.model = [&controller] { return &controller.model(); };
    hooks.scheduleDebouncedCommit = [&controller] { controller.scheduleSave(); };
    hooks.commitNow = [&controller] { controller.commitNow(); };
    // A chosen conference option counts as a video link before any link exists; otherwise the
    // event's own link decides, if there is an event.
    hooks.hasVideoLink = [&controller] {
        if (controller.model().conferenceOption() != EventEditorConferenceOption::none) return true;
        const std::shared_ptr<Event>& event = controller.event();
        return event && event->conferenceLink().has_value();
    };
    return hooks;
}
}  // namespace

void EventInspectorForm::addShellSections(InspectorSectionMakers& makers) {
    makers.insert(InspectorSectionID::title, &makeInspectorTitleSection);
    makers.insert(InspectorSectionID::draftHeader, &makeInspectorDraftHeader);
    makers.insert(InspectorSectionID::deleteFooter,
                  [](InspectorSectionEnvironment& environment, QWidget* parent) {
                      // The button's action holds its own copy of the callback, so it does not
                      // reach back into the environment. An empty callback makes a press do
                      // nothing.
                      return new InspectorDeleteFooter(
                          QCoreApplication::translate("EventInspectorForm", "Delete Event…"),
                          [onDelete = environment.onDelete] {
                              if (onDelete) onDelete();
                          },
                          parent);
                  });
}

EventInspectorForm::EventInspectorForm(EventInspectorController& controller,
                                       InspectorSectionEnvironment environment,
                                       const InspectorSectionMakers& makers, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_environment(std::move(environment)) {
    setObjectName(QStringLiteral("eventInspectorForm"));
    setFocusPolicy(Qt::ClickFocus);
    m_state = new InspectorFormState(formHooks(controller), this);
    // The makers receive this environment, so the controller and form pointers must be in place
    // before makeSections() runs.
    m_environment.controller = &controller;
    m_environment.form = m_state;
    // Only the form state is styled here. m_hasTheme is not set, so the first setTheme() still
    // reaches the header and the footer, even with an equal theme.
    if (m_environment.theme) m_state->setTheme(*m_environment.theme);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("inspectorScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The column follows the width of the view, which matters because the horizontal bar is off
    // and wider content could not be scrolled to.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(m_scroll);

    // Made without a parent: setWidget() below hands it to the scroll area, which then owns it.
    m_column = new QWidget;
    m_column->setObjectName(QStringLiteral("inspectorColumn"));
    m_column->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(m_column);
    column->setContentsMargins(kColumnPadding);
    column->setSpacing(0);

    m_header = new InspectorHeader(
        QString(), controller.saveStatus(), [this] { static_cast<void>(m_controller.retry()); },
        [this] { closeInspector(); }, m_column);
    column->addWidget(m_header);

    // The slots fix the order on screen once. A section made later goes into its own slot and
    // cannot land in the wrong place.
    for (const InspectorSectionID id : kInspectorSlotOrder) {
        auto* slot = new QWidget(m_column);
        slot->setObjectName(QStringLiteral("slot.") + inspectorSectionName(id));
        auto* slotLayout = new QVBoxLayout(slot);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        slotLayout->setSpacing(0);
        m_slots.insert(id, slot);
        column->addWidget(slot);
        // Hidden until refreshLayout() finds that the slot is due and holds a section.
        slot->hide();
    }
    column->addStretch(1);
    m_scroll->setWidget(m_column);

    // Every slot exists before any section is made, so a section may look up
    // its neighbours' fields while it is built. The sections the item shows
    // now are made before the form connects to the controller, so that they
    // hear its changes first; the rest wait until their slots show.
    m_makers = makers;
    // The location section is made up front even if its slot does not show yet. The makers run
    // before refreshLayout() has filled m_visible, so the list is worked out here.
    makeSections(inspectorVisibleSections(layoutInputs()) << InspectorSectionID::location);
    // Sections made so far joined the focus chain in slot order. From here on makeSection() has to
    // move a new section's fields to their place.
    m_madeSectionsUpFront = true;

    using Property = EventInspectorController::Property;
    connect(&controller, &EventInspectorController::changed, this, [this](Property property) {
        // These properties bear on which sections show and on what the header says; other changes
        // of the controller need no new layout.
        switch (property) {
            case Property::isDraft:
            case Property::event:
            case Property::isLoaded:
                refreshLayout();
                refreshHeader();
                break;
            case Property::committed:
                m_state->endTypingSteps();
                break;
            default:
                break;
        }
    });
    connect(&controller, &EventInspectorController::canEditChanged, this, [this] {
        refreshLayout();
        refreshHeader();
    });
    connect(&controller, &EventInspectorController::saveStatusChanged, m_header, &InspectorHeader::setStatus);
    connect(&controller.model(), &EventEditorModel::changed, this, [this](EventEditorModel::Field field) {
        using Field = EventEditorModel::Field;
        // These fields feed layoutInputs(). A new input taken from the model needs its field
        // listed here, or the layout stays stale until another change.
        switch (field) {
            case Field::selectedEventType:
            case Field::attendees:
            case Field::location:
            case Field::notes:
            case Field::conferenceOption:
                refreshLayout();
                refreshHeader();
                break;
            case Field::isResolvingRecurringMaster:
                // Disabling the scroll area disables everything inside it, the header's buttons
                // too, while the recurring master is looked up.
                m_scroll->setEnabled(!m_controller.model().isResolvingRecurringMaster());
                m_state->setIsDisabled(m_controller.model().isResolvingRecurringMaster());
                break;
            case Field::title:
                // A new event reads its title as a sentence on every change.
                if (m_controller.isDraft())
                    m_controller.model().refreshSmartInputCanApply(m_controller.model().title());
                break;
            case Field::selectedStartTimeZoneID:
            case Field::selectedEndTimeZoneID:
                // Start and end in one zone again: the two zone rows fold into one.
                if (m_controller.model().selectedStartTimeZoneID() ==
                    m_controller.model().selectedEndTimeZoneID())
                    m_state->setSplitsTimeZones(false);
                break;
            default:
                break;
        }
    });
    // Only a form built on a draft listens to quick add. The check is made once, so a later change
    // of isDraft adds no connection.
    if (controller.isDraft()) {
        QuickAddService& service = controller.model().smartInputService();
        connect(&service, &QuickAddService::partialChanged, this, [this] {
            m_controller.model().applyRefinedTitle(m_controller.model().smartInputService().partial());
        });
    }
    connect(m_state, &InspectorFormState::focusChanged, this, &EventInspectorForm::focusMoved);

    // The signal tells only of later changes, so a lookup already under way is picked up here.
    m_scroll->setEnabled(!controller.model().isResolvingRecurringMaster());
    // All slots were hidden when they were made; this pass shows the ones that are due.
    refreshLayout();
    refreshHeader();
}

// Left to the base class, the child widgets would be deleted after the form's members,
// m_environment among them, had already gone.
EventInspectorForm::~EventInspectorForm() {
    // The sections go first: they hold references into the environment.
    delete m_scroll;
    m_scroll = nullptr;
}

// Answers from the layout rules alone: a section can count as shown here while its slot stays
// hidden because no section was made for it.
bool EventInspectorForm::showsSection(InspectorSectionID id) const {
    return m_visible.contains(id);
}

InspectorLayoutInputs EventInspectorForm::layoutInputs() const {
    const EventEditorModel& model = m_controller.model();
    const std::shared_ptr<Event>& event = m_controller.event();
    InspectorLayoutInputs inputs;
    inputs.isFromGmail = event && event->isFromGmail();
    inputs.isDraft = m_controller.isDraft();
    // A task draft has no event in the model yet; the selected type alone is not enough.
    inputs.isTaskDraft =
        inputs.isDraft && !model.event() && model.selectedEventType() == EventEditorEventType::task;
    inputs.isBirthday = model.isBirthday();
    inputs.isFocusTime = model.isFocusTime();
    inputs.isOutOfOffice = model.isOutOfOffice();
    inputs.isWorkingLocation = model.isWorkingLocation();
    inputs.canEdit = m_controller.canEdit();
    inputs.hasAttendees = !model.attendees().isEmpty();
    inputs.hasLocation = !model.location().isEmpty();
    inputs.showsVideoRow = m_state->showsVideoRow();
    inputs.hasNotes = !model.notes().isEmpty();
    return inputs;
}

void EventInspectorForm::makeSection(InspectorSectionID id) {
    // take() removes the maker, so each section is made at most once. Later calls for the same id
    // find an empty maker and return.
    const InspectorSectionMaker maker = m_makers.take(id);
    if (!maker) return;
    QWidget* slot = m_slots.value(id);
    QWidget* section = maker(m_environment, slot);
    // A maker may decline. Its slot then stays hidden, and there is no second try because the
    // maker has been taken.
    if (!section) return;
    section->setObjectName(section->objectName().isEmpty()
                               ? QStringLiteral("section.") + inspectorSectionName(id)
                               : section->objectName());
    slot->layout()->addWidget(section);
    m_sections.insert(id, section);
    // A footer made after setTheme() has missed that call, so it gets the present theme now.
    if (auto* footer = qobject_cast<InspectorDeleteFooter*>(section); footer && m_hasTheme)
        footer->setTheme(m_state->theme());
    if (m_madeSectionsUpFront) placeInFocusChain(id, section);
}

void EventInspectorForm::placeInFocusChain(InspectorSectionID id, QWidget* section) {
    // A widget joins the end of its window's focus chain when it is made: the
    // fields of a section made late go back after those of the slots above it.
    const qsizetype slotIndex = kInspectorSlotOrder.indexOf(id);
    // Climbs to the direct child of the column and gives its slot's place. The header's -1 sorts
    // above every slot; -2 marks a widget outside the column, which must not serve as an anchor.
    auto indexInColumn = [this](QWidget* widget) -> qsizetype {
        while (widget && widget->parentWidget() != m_column) widget = widget->parentWidget();
        if (!widget) return -2;
        for (auto it = m_slots.cbegin(); it != m_slots.cend(); ++it)
            if (it.value() == widget) return kInspectorSlotOrder.indexOf(it.key());
        return -1;  // the header
    };
    QWidget* previous = nullptr;
    QList<QWidget*> own;
    QWidget* const start = window();
    QWidget* widget = start;
    // The focus chain is a ring, so the walk ends when it is back at the window. It gathers the
    // section's own fields in their order and leaves `previous` at the last focusable widget from
    // a higher slot.
    do {
        if (widget->focusPolicy() != Qt::NoFocus) {
            if (section->isAncestorOf(widget))
                own.append(widget);
            else if (const qsizetype index = indexInColumn(widget); index != -2 && index < slotIndex)
                previous = widget;
        }
        widget = widget->nextInFocusChain();
    } while (widget && widget != start);
    // With focusable widgets in slots 1, 3 and 9 and new fields a and b in slot 5, the chain 1, 3,
    // 9, a, b becomes 1, 3, a, b, 9. With nothing above, the first field stays put and the others
    // follow it.
    for (QWidget* next : std::as_const(own)) {
        if (previous) QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

void EventInspectorForm::makeSections(const QList<InspectorSectionID>& ids) {
    // Top to bottom, as the slots are.
    for (const InspectorSectionID id : kInspectorSlotOrder)
        if (ids.contains(id)) makeSection(id);
}

void EventInspectorForm::refreshLayout() {
    const InspectorLayoutInputs inputs = layoutInputs();
    // Most typing ends here: a second character in the notes leaves hasNotes true, so the inputs
    // are equal and no slot is touched.
    if (m_lastInputs == inputs) return;
    m_lastInputs = inputs;
    m_visible = inspectorVisibleSections(inputs);
    // Must come before the loop, which shows only slots that already hold a section. Ids made
    // earlier are skipped.
    makeSections(m_visible);
    for (auto it = m_slots.cbegin(); it != m_slots.cend(); ++it) {
        // A slot without a section stays hidden: it takes no room.
        const bool shows = m_visible.contains(it.key()) && m_sections.contains(it.key());
        // Asks whether the slot would show if the column did. isVisible() would say false for each
        // slot while the form itself is hidden.
        if (it.value()->isVisibleTo(m_column) != shows) it.value()->setVisible(shows);
    }
    // The kind blocks of status events follow whether the item can change.
    for (const InspectorSectionID id : {InspectorSectionID::autoDecline, InspectorSectionID::workingLocation})
        m_slots.value(id)->setEnabled(inputs.canEdit);
}

void EventInspectorForm::refreshHeader() {
    const EventEditorModel& model = m_controller.model();
    InspectorKindInputs kind;
    kind.isDraft = m_controller.isDraft();
    kind.isFocusTime = model.isFocusTime();
    kind.isOutOfOffice = model.isOutOfOffice();
    kind.isWorkingLocation = model.isWorkingLocation();
    kind.isBirthday = model.isBirthday();
    // Without an attendee entry for the user the flag keeps its default, and an entry that leaves
    // the organizer open counts as not the organizer.
    if (const std::optional<EventAttendee> self = m_controller.selfAttendee())
        kind.selfIsOrganizer = self->isOrganizer.value_or(false);
    m_header->setCaption(inspectorItemKindLabel(kind));
    m_header->setStatus(m_controller.saveStatus());
}

// Finishes the edit of the field that lost the focus; where the focus went does not matter. With
// no earlier field there is nothing to finish.
void EventInspectorForm::focusMoved(std::optional<Field> previous, std::optional<Field>) {
    if (!previous) return;
    switch (*previous) {
        case Field::title:
            // Leaving the title saves a draft at once. For an existing event this does nothing
            // here.
            if (m_controller.isDraft()) m_controller.commitNow();
            break;
        case Field::notes:
            m_state->setEditsRawNotes(false);
            break;
        case Field::link:
            // The typed link is held as a draft in the form state, and leaving the field is what
            // commits it.
            m_state->commitLinkDraft();
            break;
        case Field::statusText:
            m_controller.commitNow();
            break;
        case Field::location:
        case Field::guest:
            break;
    }
}

void EventInspectorForm::setFocusTitleToken(const std::optional<QUuid>& token) {
    // A new token is a request to focus the title; the same one handed over again is not. A null
    // token asks for nothing but clears the memory, so an earlier token would work again.
    if (token == m_focusTitleToken) return;
    m_focusTitleToken = token;
    if (token) m_state->focusTitleAfterYield();
}

void EventInspectorForm::closeInspector() {
    // The draft is discarded first, so it is already given up when the shell hears that the
    // inspector closes.
    if (m_controller.isDraft()) m_controller.discardDraft();
    if (m_environment.onClose) m_environment.onClose();
}

void EventInspectorForm::setTheme(const AppTheme& theme) {
    // The sidebar hands its record on every render; only a new theme restyles.
    if (m_hasTheme && theme == m_state->theme()) return;
    // Recorded for footers made later, which makeSection() styles only once a theme has been set.
    m_hasTheme = true;
    m_state->setTheme(theme);
    m_header->setTheme(theme);
    for (QWidget* section : std::as_const(m_sections))
        if (auto* footer = qobject_cast<InspectorDeleteFooter*>(section)) footer->setTheme(theme);
}

void EventInspectorForm::keyPressEvent(QKeyEvent* event) {
    // Only a plain Escape that the focused field did not use arrives here. Accepting it keeps the
    // parent widgets from acting on it as well; other keys take the usual path.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        closeInspector();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orvu
