/*
 * Runs the inspector's guest list: the rows of current guests, the entry field with its
 * suggestions, the contacts permission hint, the guest permissions, and the actions for finding or
 * proposing a time. User actions write to the editor model, mostly followed by an immediate
 * commit, and the model's change signals come back to modelChanged, which rebuilds just the parts
 * that depend on the changed field. The highlighted suggestion, the field focus and the contacts
 * permission are kept in the shared form state, whose signals drive the highlight, the list and
 * the hint. m_shown and m_suggestionRows run in parallel, so the cursor indexes both. The form
 * must not be null, whereas the controller may disappear and is tested before use.
 */
#include "orvu_Calendar/Inspector/Sections/People/InspectorGuestsSection.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/DirectoryRoom.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "orvu_Calendar/Contacts/ContactsService.h"
#include "orvu_Calendar/Contacts/Directory/DirectoryRoomCache.h"
#include "orvu_Calendar/Editor/EditorPermissionPrompts.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"
#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"
#include "orvu_Calendar/Inspector/Form/InspectorSection.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorGuestRow.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorSuggestionRow.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Shared/AttendeeAvatar.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

using Field = EventEditorModel::Field;

// takeAt passes the layout item to the caller, but the widget in it still belongs to its parent.
// So the item is deleted here and the widget separately.
void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        // Deleted later: a row may be the sender of the click that rebuilt the list.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            // Detaching at once means that new rows never share the parent with old ones still
            // waiting for deletion; hiding first keeps the detached widget from staying on screen
            // as a window of its own.
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

QLabel* secondaryLabel(const QString& text, double size, const AppTheme& theme, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(theme.typography.font(size, QFont::Normal));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, theme.palette.textSecondary);
    label->setPalette(palette);
    return label;
}

QLabel* primaryLabel(const QString& text, double size, const AppTheme& theme, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(theme.typography.font(size, QFont::Normal));
    return label;
}

// Either label may be null and is then left out. The column ignores the mouse, so a click on the
// text reaches the suggestion row below it and picks the entry.
QWidget* textColumn(QLabel* first, QLabel* second, QWidget* parent) {
    auto* column = new QWidget(parent);
    column->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (first) layout->addWidget(first);
    if (second) layout->addWidget(second);
    return column;
}

}  // namespace

InspectorGuestsSection::InspectorGuestsSection(EventInspectorController& controller,
                                               PeopleSectionDependencies dependencies, QWidget* parent)
    : QWidget(parent), m_controller(&controller), m_deps(std::move(dependencies)) {
    setObjectName(QStringLiteral("inspectorGuestsSection"));
    const AppTheme& theme = m_deps.theme;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_section = new InspectorSection(tr("Guests"), this);
    outer->addWidget(m_section);

    auto* accessory = new QWidget(m_section);
    auto* accessoryRow = new QHBoxLayout(accessory);
    accessoryRow->setContentsMargins(0, 0, 0, 0);
    accessoryRow->setSpacing(8);
    m_count = secondaryLabel(QString(), 12, theme, accessory);
    m_count->setObjectName(QStringLiteral("inspectorGuestCount"));
    accessoryRow->addWidget(m_count);
    m_findTime = new QPushButton(tr("Find a Time"), accessory);
    m_findTime->setObjectName(QStringLiteral("inspectorFindATime"));
    accessoryRow->addWidget(m_findTime);
    accessoryRow->addStretch(1);
    m_section->setAccessory(accessory);

    m_guests = new QWidget(m_section);
    m_guestsLayout = new QVBoxLayout(m_guests);
    m_guestsLayout->setContentsMargins(0, 0, 0, 0);
    m_guestsLayout->setSpacing(0);
    m_section->addContent(m_guests);

    m_field = new QLineEdit(m_section);
    m_field->setObjectName(QStringLiteral("inspectorGuestField"));
    m_field->setPlaceholderText(tr("Add people or rooms"));
    m_field->setAccessibleName(m_field->placeholderText());
    // The filter sees the arrow keys, Escape and Return before the line edit does, which is how
    // the suggestion list is steered while the focus stays in the field.
    m_field->installEventFilter(this);
    m_section->addContent(m_field);

    m_suggestions = new QWidget(m_section);
    m_suggestions->setObjectName(QStringLiteral("inspectorGuestSuggestions"));
    m_suggestionsLayout = new QVBoxLayout(m_suggestions);
    m_suggestionsLayout->setContentsMargins(0, 0, 0, 0);
    m_suggestionsLayout->setSpacing(0);
    m_section->addContent(m_suggestions);

    m_hint = new QWidget(m_section);
    m_hint->setObjectName(QStringLiteral("inspectorContactsHint"));
    auto* hintRow = new QHBoxLayout(m_hint);
    hintRow->setContentsMargins(0, 2, 0, 2);
    hintRow->setSpacing(8);
    const EditorPermissionTexts& texts = EditorPermissionTexts::shared();
    m_hintLabel = secondaryLabel(texts.contactsRowTitle, 12, theme, m_hint);
    hintRow->addWidget(m_hintLabel);
    hintRow->addStretch(1);
    m_hintButton = new QPushButton(m_hint);
    m_hintButton->setObjectName(QStringLiteral("inspectorContactsHintButton"));
    m_hintButton->setFlat(true);
    // The hint shows only while the guest field has the focus. If the button took the focus on a
    // click, the hint would hide itself under the pointer.
    m_hintButton->setFocusPolicy(Qt::NoFocus);
    hintRow->addWidget(m_hintButton);
    m_section->addContent(m_hint);

    m_propose = new QPushButton(tr("Propose New Time…"), m_section);
    m_propose->setObjectName(QStringLiteral("inspectorProposeNewTime"));
    m_section->addContent(m_propose);

    auto* toggles = new QWidget(m_section);
    auto* toggleColumn = new QVBoxLayout(toggles);
    toggleColumn->setContentsMargins(0, 4, 0, 4);
    toggleColumn->setSpacing(4);
    const auto makeToggle = [&](const char* name, const QString& label) {
        auto* box = new QCheckBox(label, toggles);
        box->setObjectName(QString::fromLatin1(name));
        toggleColumn->addWidget(box);
        return box;
    };
    m_modify = makeToggle("inspectorGuestsCanModify", tr("Modify event"));
    m_invite = makeToggle("inspectorGuestsCanInviteOthers", tr("Invite others"));
    m_seeGuests = makeToggle("inspectorGuestsCanSeeGuestList", tr("See guest list"));
    auto* permissions = new InspectorGridRow(tr("Guests can"), toggles, Qt::AlignTop, std::nullopt,
                                             InspectorGridRow::kLabelWidth, m_section);
    permissions->setObjectName(QStringLiteral("inspectorGuestsCan"));
    m_permissionsRow = permissions;
    m_section->addContent(permissions);

    connect(m_findTime, &QPushButton::clicked, this, &InspectorGuestsSection::showAvailability);
    connect(m_propose, &QPushButton::clicked, this, &InspectorGuestsSection::proposeNewTime);
    connect(m_hintButton, &QPushButton::clicked, this, &InspectorGuestsSection::requestContactsAccess);
    // textEdited fires for the user's typing alone. Text put back into the field from the model
    // uses setText and so starts no new suggestion query.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!m_controller) return;
        m_controller->model().setAttendeeEmail(text);
        guestQueryDidChange(text);
    });
    // clicked reports the user's action and not setChecked, so refreshing the boxes from the model
    // writes nothing back. The numbers 0, 1 and 2 are the ones setPermission tells the boxes apart
    // by.
    connect(m_modify, &QCheckBox::clicked, this, [this](bool on) { setPermission(0, on); });
    connect(m_invite, &QCheckBox::clicked, this, [this](bool on) { setPermission(1, on); });
    connect(m_seeGuests, &QCheckBox::clicked, this, [this](bool on) { setPermission(2, on); });
    connect(&controller.model(), &EventEditorModel::changed, this,
            [this](EventEditorModel::Field field) { modelChanged(int(field)); });
    connect(&controller, &EventInspectorController::canEditChanged, this,
            &InspectorGuestsSection::refreshAll);
    connect(&controller, &EventInspectorController::changed, this,
            [this](EventInspectorController::Property property) {
                using P = EventInspectorController::Property;
                if (property == P::event || property == P::isDraft || property == P::committed) refreshAll();
            });
    InspectorFormState& form = *m_deps.form;
    form.registerField(EventInspectorFormField::guest, m_field);
    connect(&form, &InspectorFormState::changed, this,
            [this](InspectorFormState::Key key) { formChanged(int(key)); });
    connect(&form, &InspectorFormState::focusChanged, this, [this] {
        const bool focused = m_deps.form->focusedField() == EventInspectorFormField::guest;
        // Focus moving between other fields leaves this value unchanged, and the list and hint are
        // not rebuilt for it.
        if (focused == m_fieldFocused) return;
        m_fieldFocused = focused;
        rebuildSuggestions();
        refreshHint();
    });
    if (m_deps.contacts)
        form.setContactsPermissionState(editorPermissionState(m_deps.contacts->authorizationStatus()));
    applyTheme();
    refreshAll();
}

// Fonts and colours of the rows made once; the guest and suggestion rows are
// made afresh in the section's theme.
void InspectorGuestsSection::applyTheme() {
    const AppTheme& theme = m_deps.theme;
    m_section->setTheme(theme);
    for (QLabel* label : {m_count, m_hintLabel}) {
        label->setFont(theme.typography.font(12, QFont::Normal));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, theme.palette.textSecondary);
        label->setPalette(palette);
    }
    m_findTime->setIcon(symbolIcon(u"apple.intelligence", 11, theme.palette.textPrimary));
    m_findTime->setFont(theme.typography.font(11, QFont::Normal));
    // The list's type is spelled out because the widgets have different pointer types, from which
    // the loop could not deduce a common one.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_field, m_hintButton, m_propose, m_modify, m_invite, m_seeGuests})
        widget->setFont(theme.typography.font(12, QFont::Normal));
    m_hintButton->setStyleSheet(QStringLiteral("color: %1;").arg(theme.palette.accent.name()));
    m_permissionsRow->setTheme(theme);
}

InspectorGuestsSection::~InspectorGuestsSection() {
    // A popover that is still open is not left to outlive the section. The QPointer is already
    // null if the host has deleted itself on closing.
    if (m_availabilityHost) m_availabilityHost->deleteLater();
}

PopoverHost* InspectorGuestsSection::availabilityHost() const {
    return m_availabilityHost.data();
}

bool InspectorGuestsSection::isShown() const {
    if (!m_controller) return false;
    const auto& event = m_controller->event();
    if (event && event->isFromGmail()) return false;
    // An editable event shows the section even without guests, since the field to add the first
    // one is part of it. A read-only event needs at least one attendee.
    return m_controller->canEdit() || !m_controller->model().attendees().isEmpty();
}

QString InspectorGuestsSection::accountEmail() const {
    // A provided function has the last word, even if it returns nothing; the selected calendar's
    // account is asked only when no function was given.
    if (m_deps.accountEmail) return m_deps.accountEmail();
    if (m_controller)
        if (const auto calendar = m_controller->selectedCalendar()) return calendar->accountEmail();
    return QString();
}

std::optional<int> InspectorGuestsSection::guestCursor() const {
    return m_deps.form->guestCursor();
}

void InspectorGuestsSection::setCursor(std::optional<int> cursor) {
    m_deps.form->setGuestCursor(cursor);
}

void InspectorGuestsSection::formChanged(int key) {
    using K = InspectorFormState::Key;
    switch (K(key)) {
        case K::guestCursor:
            refreshHighlight();
            break;
        case K::contactsPermissionState:
            refreshHint();
            break;
        case K::theme:
            m_deps.theme = m_deps.form->theme();
            applyTheme();
            rebuildGuests();
            rebuildSuggestions();
            break;
        default:
            break;
    }
}

// Built afresh on each call from the model and the selected calendar. Event and calendar may both
// be missing, for which the organizer or calendar name is passed as absent.
QList<InspectorGuest> InspectorGuestsSection::guestList() const {
    if (!m_controller) return {};
    const auto& event = m_controller->event();
    const auto calendar = m_controller->selectedCalendar();
    return InspectorGuest::makeList(m_controller->model().attendees(),
                                    event ? event->organizerEmail() : std::nullopt,
                                    event ? event->organizerDisplayName() : std::nullopt,
                                    calendar ? std::optional<QString>(calendar->name()) : std::nullopt,
                                    m_controller->selfEmails(), m_controller->selfName());
}

// Needs the edit right, a timed event, at least one attendee in the model and an account to ask
// with. showAvailability checks this again, so a click that arrives after a change does nothing.
bool InspectorGuestsSection::canFindTime() const {
    if (!m_controller || !m_controller->canEdit()) return false;
    const EventEditorModel& model = m_controller->model();
    return !model.isAllDay() && !model.attendees().isEmpty() && !accountEmail().isEmpty();
}

void InspectorGuestsSection::modelChanged(int field) {
    switch (Field(field)) {
        // The attendees decide more than the rows: the count, the time finder, a read-only
        // section's visibility and the permissions row all depend on whether there are any.
        case Field::attendees:
            rebuildGuests();
            refreshAccessory();
            refreshVisibility();
            refreshPropose();
            refreshPermissions();
            break;
        case Field::attendeeEmail:
            // While the user types, the model echoes the same text. Setting it again would throw
            // the cursor to the end, so only a real difference is written, such as the field being
            // cleared after a guest was added.
            if (m_field->text() != m_controller->model().attendeeEmail())
                m_field->setText(m_controller->model().attendeeEmail());
            break;
        case Field::contactSuggestions:
        case Field::roomSuggestions:
            rebuildSuggestions();
            break;
        case Field::isAllDay:
            refreshAccessory();
            break;
        // The calendar supplies the name shown for calendar addresses and the account used for
        // finding and proposing times, so all three parts follow it.
        case Field::selectedCalendarID:
            rebuildGuests();
            refreshAccessory();
            refreshPropose();
            break;
        case Field::guestsCanModify:
        case Field::guestsCanInviteOthers:
        case Field::guestsCanSeeOtherGuests:
            refreshPermissions();
            break;
        default:
            break;
    }
}

void InspectorGuestsSection::refreshAll() {
    rebuildGuests();
    refreshAccessory();
    // The entry field's visibility is settled before the suggestions are rebuilt, because
    // rebuildSuggestions offers nothing for a field that is not visible.
    refreshEntry();
    rebuildSuggestions();
    refreshPropose();
    refreshPermissions();
    refreshVisibility();
}

void InspectorGuestsSection::refreshVisibility() {
    m_section->setVisible(isShown());
}

void InspectorGuestsSection::rebuildGuests() {
    if (!m_controller) return;
    clearLayout(m_guestsLayout);
    const bool canEdit = m_controller->canEdit();
    for (const InspectorGuest& guest : guestList()) {
        std::function<void()> remove;
        // The organizer's row gets no callback, and neither does any row of a read-only event;
        // InspectorGuestRow then makes no remove button.
        if (canEdit && !guest.attendee.isOrganizer.value_or(false))
            remove = [self = QPointer<InspectorGuestsSection>(this), email = guest.attendee.email()] {
                // The address is captured by value, since the row that holds the callback may be
                // replaced by the very removal it starts. The guarded pointer covers the section
                // itself going away.
                if (self && self->m_controller) self->m_controller->removeGuest(email);
            };
        m_guestsLayout->addWidget(
            new InspectorGuestRow(guest, std::move(remove), m_deps.theme, m_deps.photos, m_guests));
    }
}

void InspectorGuestsSection::refreshAccessory() {
    // Counts the rows as listed, not the model's attendees: two attendees plus an organizer who is
    // not among them give 3, and a calendar address without a name is not counted.
    const qsizetype count = guestList().size();
    m_count->setText(QString::number(count));
    m_count->setVisible(count > 0);
    m_findTime->setVisible(canFindTime());
}

void InspectorGuestsSection::refreshEntry() {
    const bool canEdit = m_controller && m_controller->canEdit();
    m_field->setVisible(canEdit);
    if (m_controller && m_field->text() != m_controller->model().attendeeEmail())
        m_field->setText(m_controller->model().attendeeEmail());
    refreshHint();
}

void InspectorGuestsSection::rebuildSuggestions() {
    if (!m_controller) return;
    const EventEditorModel& model = m_controller->model();
    // Stays empty unless the field is focused and visible, so losing the focus clears the list by
    // the same path that fills it.
    QList<InspectorGuestSuggestion> shown;
    if (m_fieldFocused && m_field->isVisible())
        shown = InspectorGuestSuggestion::merged(model.roomSuggestions(), model.contactSuggestions(),
                                                 kSuggestionLimit, kRoomLimit);
    // Compares identities in order, not contents. Results often arrive in several steps, and equal
    // lists keep their rows, so a row under a pressed mouse button is not replaced in the middle
    // of the click.
    const auto sameIDs = [&] {
        if (shown.size() != m_shown.size()) return false;
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (shown[i].id() != m_shown[i].id()) return false;
        return true;
    };
    if (sameIDs()) {
        m_shown = std::move(shown);
        refreshHighlight();
        return;
    }
    m_shown = std::move(shown);
    clearLayout(m_suggestionsLayout);
    // The old rows are on their way to deletion, so the parallel list of pointers is emptied
    // before anything can set a highlight on them.
    m_suggestionRows.clear();
    const AppTheme& theme = m_deps.theme;
    for (qsizetype index = 0; index < m_shown.size(); ++index) {
        const InspectorGuestSuggestion& suggestion = m_shown[index];
        auto* row = new InspectorSuggestionRow(theme, m_suggestions);
        row->setObjectName(QStringLiteral("inspectorGuestSuggestion"));
        row->setProperty("suggestionID", suggestion.id());
        if (suggestion.isRoom()) {
            const auto& room = suggestion.room();
            auto* door = new QLabel(row);
            door->setFixedWidth(20);
            door->setAlignment(Qt::AlignCenter);
            door->setPixmap(
                symbolIcon(u"door.left.hand.open", 12, theme.palette.textSecondary).pixmap(14, 14));
            row->contentLayout()->addWidget(door);
            std::optional<QString> detail;
            // With a room cache the location text is worked out from it, otherwise the room's own
            // summary serves if it has one. No detail leaves a single line with the room's name.
            if (m_deps.rooms)
                detail = EventEditorModel::roomLocationText(*room, *m_deps.rooms);
            else if (!room->locationSummary().isEmpty())
                detail = room->locationSummary();
            row->contentLayout()->addWidget(
                textColumn(primaryLabel(room->name(), 13, theme, row),
                           detail ? secondaryLabel(*detail, 12, theme, row) : nullptr, row),
                1);
            row->setAccessibleName(room->name());
        } else {
            const auto& contact = suggestion.contact();
            // A stand-alone attendee made only to feed the avatar view. It carries no answer and
            // no organizer flag and is never added to the event.
            EventAttendee person(contact.email, std::nullopt,
                                 contact.name.isEmpty() ? std::nullopt : std::optional<QString>(contact.name),
                                 std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
            row->contentLayout()->addWidget(
                new AttendeeAvatarView(person, 20, false, false, m_deps.photos, row));
            row->contentLayout()->addWidget(
                textColumn(contact.name.isEmpty() ? nullptr : primaryLabel(contact.name, 13, theme, row),
                           secondaryLabel(contact.email, 12, theme, row), row),
                1);
            row->setAccessibleName(contact.email);
        }
        connect(row, &InspectorSuggestionRow::clicked, this,
                [this, suggestion] { pickGuestSuggestion(suggestion); });
        m_suggestionsLayout->addWidget(row);
        m_suggestionRows.append(row);
    }
    m_suggestions->setVisible(!m_shown.isEmpty());
    refreshHighlight();
}

void InspectorGuestsSection::refreshHighlight() {
    for (qsizetype i = 0; i < m_suggestionRows.size(); ++i)
        m_suggestionRows[i]->setHighlighted(guestCursor() == int(i));
}

void InspectorGuestsSection::refreshHint() {
    const EditorPermissionTexts& texts = EditorPermissionTexts::shared();
    const EventEditorPermissionState state = m_deps.form->contactsPermissionState();
    // While the user has not been asked yet the button leads to the system's request; in every
    // other state it leads to the settings, matching the two branches of requestContactsAccess.
    m_hintButton->setText(state == EventEditorPermissionState::notDetermined ? texts.continueButton
                                                                             : texts.reviewSettingsButton);
    m_hint->setVisible(m_fieldFocused && m_field->isVisible() &&
                       state != EventEditorPermissionState::granted);
}

void InspectorGuestsSection::refreshPropose() {
    bool offers = false;
    if (m_controller)
        if (const auto& event = m_controller->event()) {
            const auto calendar = m_controller->selectedCalendar();
            // Without a selected calendar the account is passed as absent, and canPropose decides
            // on the event alone.
            offers = ProposeNewTimeURLBuilder::canPropose(
                *event, calendar ? std::optional<QString>(calendar->accountEmail()) : std::nullopt);
        }
    m_propose->setVisible(offers);
}

void InspectorGuestsSection::refreshPermissions() {
    if (!m_controller) return;
    const EventEditorModel& model = m_controller->model();
    m_permissionsRow->setVisible(m_controller->canEdit() && !model.attendees().isEmpty());
    const auto show = [](QCheckBox* box, const std::optional<bool>& value, bool whenAbsent) {
        // The signals are blocked so that showing the model's values is not reported as a change
        // to listeners of the box.
        const QSignalBlocker blocker(box);
        box->setChecked(value.value_or(whenAbsent));
    };
    // A permission the event does not state is shown by its default: guests may not modify, but
    // may invite others and see the list.
    show(m_modify, model.guestsCanModify(), false);
    show(m_invite, model.guestsCanInviteOthers(), true);
    show(m_seeGuests, model.guestsCanSeeOtherGuests(), true);
}

void InspectorGuestsSection::setPermission(int which, bool on) {
    if (!m_controller || !m_controller->canEdit()) {
        // The click has already flipped the box, so a refused change must be undone by showing the
        // model's value again.
        refreshPermissions();
        return;
    }
    EventEditorModel& model = m_controller->model();
    if (which == 0) model.setGuestsCanModify(on);
    if (which == 1) model.setGuestsCanInviteOthers(on);
    if (which == 2) model.setGuestsCanSeeOtherGuests(on);
    // A ticked box is a finished decision, so it is committed at once and does not wait for a
    // delayed save as typed text does.
    m_controller->commitNow();
}

void InspectorGuestsSection::guestQueryDidChange(const QString& text) {
    // The cursor points into the old results. Cleared, Return submits the typed text and not a
    // suggestion that happens to land at the same index.
    setCursor(std::nullopt);
    if (!m_controller) return;
    // Without a context no lookup can run. Both lists are emptied so that results for earlier text
    // do not stay on offer.
    if (!m_deps.context) {
        m_controller->model().setContactSuggestions({});
        m_controller->model().setRoomSuggestions({});
        return;
    }
    m_controller->model().updateGuestSuggestions(text, accountEmail(), *m_deps.context);
}

// Stops at the last entry without wrapping: with three suggestions the cursor goes none, 0, 1, 2,
// 2. The return value tells the event filter whether the key was used; false hands it on to the
// line edit.
bool InspectorGuestsSection::moveGuestCursorDown() {
    const int count = int(m_shown.size());
    if (count == 0) return false;
    const std::optional<int> cursor = guestCursor();
    setCursor(cursor ? std::min(*cursor + 1, count - 1) : 0);
    return true;
}

bool InspectorGuestsSection::moveGuestCursorUp() {
    const int count = int(m_shown.size());
    if (count == 0) return false;
    const std::optional<int> cursor = guestCursor();
    // Going up from no selection starts at the last entry, and going up from the first returns to
    // the typed text. The final min pulls back a cursor left over from a longer list: 7 with three
    // entries becomes 2.
    if (!cursor)
        setCursor(count - 1);
    else if (*cursor == 0)
        setCursor(std::nullopt);
    else
        setCursor(std::min(*cursor - 1, count - 1));
    return true;
}

bool InspectorGuestsSection::dismissGuestSuggestions() {
    // With no list shown the result is false, so Escape passes on. The first press thus closes the
    // suggestions and the next one is free for the inspector.
    if (m_shown.isEmpty() || !m_controller) return false;
    setCursor(std::nullopt);
    m_controller->model().setContactSuggestions({});
    m_controller->model().setRoomSuggestions({});
    return true;
}

void InspectorGuestsSection::submitGuestField() {
    if (!m_controller) return;
    // The cursor lives in the form state and can outlast the list it was set for, so its range is
    // checked before it is used as an index. Otherwise the typed text is submitted.
    if (const std::optional<int> cursor = guestCursor(); cursor && *cursor >= 0 && *cursor < m_shown.size()) {
        pickGuestSuggestion(m_shown[*cursor]);
        return;
    }
    m_controller->addTypedGuest();
}

// The argument may be an element of m_shown itself, as when Return picks it, and changing the
// model can rebuild that list. That is why the model is given a copy and not the reference.
void InspectorGuestsSection::pickGuestSuggestion(const InspectorGuestSuggestion& suggestion) {
    if (!m_controller) return;
    setCursor(std::nullopt);
    // The pick rebuilds the list (and deletes the row that was clicked) later.
    const InspectorGuestSuggestion picked = suggestion;
    if (picked.isRoom())
        m_controller->model().addRoom(picked.room());
    else
        m_controller->model().addGuest(picked.contact());
    m_controller->commitNow();
}

void InspectorGuestsSection::applyPickedSlot(Date start, Date end) {
    // Flag and popover are dealt with before the edit check, so a pick closes the popover even if
    // the event has become read-only meanwhile.
    m_deps.form->setShowsAvailability(false);
    if (m_availabilityHost) m_availabilityHost->closeAs(PopoverCloseReason::program);
    if (!m_controller || !m_controller->canEdit()) return;
    EventEditorModel& model = m_controller->model();
    model.setStartDate(start);
    model.setEndDate(end);
    // The remembered start and duration move along with the new slot, or they would still describe
    // the old time. A pick from 14:00 to 14:45 stores a duration of 2700 seconds.
    model.setPreviousTimedStartDate(start);
    model.setPreviousTimedDuration(end.secondsSince(start));
    model.setPreviousStartDate(start);
    model.recurrenceState().updateStartDate(start);
    // A single commit after all the setters, so the start, end and recurrence are saved together
    // and not as half-moved states.
    m_controller->commitNow();
}

void InspectorGuestsSection::proposeNewTime() {
    if (!m_controller || !m_controller->event()) return;
    const auto calendar = m_controller->selectedCalendar();
    const auto url = ProposeNewTimeURLBuilder::url(
        *m_controller->event(), calendar ? std::optional<QString>(calendar->accountEmail()) : std::nullopt,
        m_deps.extras.proposeWebHost);
    // Either the builder gives no address or no opener was supplied: in both cases the click has
    // no effect.
    if (url && m_deps.openLink) m_deps.openLink(*url);
}

void InspectorGuestsSection::showAvailability() {
    if (!m_controller || !canFindTime()) return;
    // At most one popover is tracked. The old one is closed before m_availabilityHost is pointed
    // at its successor, after which it could no longer be reached from here.
    if (m_availabilityHost) m_availabilityHost->closeAs(PopoverCloseReason::program);
    const EventEditorModel& model = m_controller->model();
    AvailabilityPopover::Inputs inputs;
    inputs.attendees = model.attendees();
    inputs.organizerAccount = accountEmail();
    inputs.eventStart = model.startDate();
    inputs.eventEnd = model.endDate();
    // An identifier that names no known zone falls back to the current one, so the popover always
    // has a zone to work in.
    inputs.timeZone = TimeZone::named(model.selectedTimeZoneID()).value_or(TimeZone::current());
    inputs.loader = m_deps.extras.availabilityLoader;
    inputs.timeMode = m_deps.extras.timeMode;
    // The popover's host is not tied to the section's lifetime, so the callback checks that the
    // section still exists before applying the slot.
    inputs.onPick = [self = QPointer<InspectorGuestsSection>(this)](Date start, Date end) {
        if (self) self->applyPickedSlot(start, end);
    };
    auto* host = new PopoverHost(nullptr, window());
    host->setTheme(m_deps.theme);
    host->setDeleteOnClose(true);
    auto* popover = new AvailabilityPopover(std::move(inputs), host);
    popover->setTheme(m_deps.theme);
    host->setContent(popover);
    m_availabilityHost = host;
    // Resets the flag however the popover was closed, not only after a pick. Having this section
    // as context drops the connection once the section is destroyed.
    connect(host, &PopoverHost::closed, this, [this] { m_deps.form->setShowsAvailability(false); });
    m_deps.form->setShowsAvailability(true);
    // The anchor is given in global coordinates, as the host is placed on the screen and not
    // inside this widget.
    const QRect anchor(m_findTime->mapToGlobal(QPoint(0, 0)), m_findTime->size());
    host->showFor(anchor, PopoverEdge::leading, screen());
}

void InspectorGuestsSection::requestContactsAccess() {
    // Once the user has decided, the system would not ask again, so the explanation of the
    // settings is shown instead of a request.
    if (m_deps.form->contactsPermissionState() != EventEditorPermissionState::notDetermined) {
        m_deps.form->setShowsContactsSettingsExplanation(true);
        return;
    }
    if (!m_deps.contacts ||
        m_deps.contacts->authorizationStatus() != ContactsService::AuthorizationStatus::notDetermined)
        return;
    runContactsRequest(QPointer<InspectorGuestsSection>(this), m_deps.contacts);
}

// Works through its parameters alone, which the coroutine keeps as copies: the service stays alive
// across the wait, and self turns null if the section is destroyed before the user answers.
QCoro::Task<void> InspectorGuestsSection::runContactsRequest(QPointer<InspectorGuestsSection> self,
                                                             std::shared_ptr<ContactsService> contacts) {
    co_await contacts->requestAccess();
    if (!self || !self->m_controller) co_return;
    self->m_deps.form->setContactsPermissionState(editorPermissionState(contacts->authorizationStatus()));
    // Repeats the query for the text already in the field, so a newly granted access shows in the
    // suggestions without another keystroke.
    self->guestQueryDidChange(self->m_controller->model().attendeeEmail());
}

bool InspectorGuestsSection::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_field) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // Escape belongs to a shown list before any shortcut of the inspector.
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && !m_shown.isEmpty()) {
                // Accepting the override makes Qt deliver Escape as an ordinary key press, which
                // the KeyPress case below then uses to dismiss the list.
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
                case Qt::Key_Down:
                    return moveGuestCursorDown();
                case Qt::Key_Up:
                    return moveGuestCursorUp();
                case Qt::Key_Escape:
                    return dismissGuestSuggestions();
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    submitGuestField();
                    // Return is consumed even when nothing could be added, so it never goes on to
                    // trigger a default action of the surrounding window.
                    return true;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvu
