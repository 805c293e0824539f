/*
 * Builds the guest part of the event editor and keeps it in step with the shared EventEditorModel.
 * Widget signals call model setters, and the model's changed signal comes back to redraw the
 * widgets that show the changed field. Typed text takes a longer path, through a cancellable wait
 * into a search that fills the model's suggestion lists. Coroutines and popover callbacks can
 * outlast the section, so they hold QPointers and test them before use. The permission switches
 * follow the same loop, with their signals blocked while model values are being shown.
 */
#include "orvu_Calendar/Editor/EditorPeopleSection.h"

#include <QtCore/QEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Store/DirectoryRoom.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Contacts/ContactsService.h"
#include "orvu_Calendar/Contacts/Directory/DirectoryRoomCache.h"
#include "orvu_Calendar/Editor/EditorPermissionPrompts.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Shared/AttendeeAvatar.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

// Empties a layout before a rebuild. Deleting a layout item leaves its widget alive in the parent,
// so the widget is deleted explicitly, taking its own children and inner layout with it. takeAt(0)
// returns null once the layout is empty, which ends the loop.
void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) delete widget;
        if (QLayout* child = item->layout()) {
            clearLayout(child);
        }
        delete item;
    }
}

QLabel* blockHeader(const QString& text, const AppTheme& theme, QWidget* parent) {
    auto* label = editorSecondaryLabel(text, theme, 9, parent);
    label->setFont(editorFont(theme, 9, QFont::DemiBold));
    return label;
}

}  // namespace

// Creates the widgets once, connects them, and ends by drawing the model's present state, because
// the changed signal reports only later changes. A guest text already in the model is shown but
// starts no search here.
EditorPeopleSection::EditorPeopleSection(EventEditorModel& model, Environment environment, QWidget* parent)
    : QWidget(parent), m_model(&model), m_env(std::move(environment)) {
    setObjectName(QStringLiteral("editor-people-section"));
    const AppTheme& theme = m_env.theme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* inputRow = new QHBoxLayout;
    inputRow->setSpacing(10);
    inputRow->addWidget(editorIconLabel(QStringLiteral("person.2"), theme, this));
    m_guestField = new QLineEdit(this);
    m_guestField->setObjectName(QStringLiteral("guest-field"));
    m_guestField->setPlaceholderText(tr("Add people or a room"));
    m_guestField->setAccessibleName(tr("Participants & Rooms"));
    m_guestField->setFrame(false);
    m_guestField->setFont(editorFont(theme, 12));
    m_guestField->setText(model.attendeeEmail());
    m_guestField->installEventFilter(this);
    inputRow->addWidget(m_guestField, 1);
    m_findTime = new QPushButton(editorSymbolIcon(u"calendar.badge.clock", 11, theme.palette.textPrimary),
                                 tr("Find a time"), this);
    m_findTime->setObjectName(QStringLiteral("find-a-time"));
    m_findTime->setFont(editorFont(theme, 11));
    inputRow->addWidget(m_findTime);
    column->addLayout(inputRow);

    const EditorPermissionTexts& texts = EditorPermissionTexts::shared();
    m_prompt = new EditorPermissionPromptRow(texts.contactsRowTitle, texts.contactsRowDetail,
                                             texts.continueButton, theme, this);
    m_prompt->setObjectName(QStringLiteral("contacts-prompt"));
    column->addWidget(m_prompt);

    m_guestMessage = editorSecondaryLabel(QString(), theme, 10, this);
    m_guestMessage->setObjectName(QStringLiteral("smart-input-guest-message"));
    m_guestMessage->setWordWrap(true);
    column->addWidget(m_guestMessage);

    m_guests = new QWidget(this);
    m_guestsLayout = new QVBoxLayout(m_guests);
    m_guestsLayout->setContentsMargins(0, 0, 0, 0);
    m_guestsLayout->setSpacing(4);
    column->addWidget(m_guests);

    m_suggestions = new QWidget(this);
    m_suggestions->setObjectName(QStringLiteral("guest-suggestions"));
    m_suggestionsLayout = new QVBoxLayout(m_suggestions);
    // The icon column plus the input row's spacing of 10 puts the rows under the text field: a
    // column 20 wide gives a margin of 30.
    m_suggestionsLayout->setContentsMargins(editorIconColumnWidth(theme) + 10, 0, 0, 0);
    m_suggestionsLayout->setSpacing(2);
    column->addWidget(m_suggestions);

    // textEdited fires for user edits only, not for setText, so text the model pushes into the
    // field is not sent back to it.
    connect(m_guestField, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_model) m_model->setAttendeeEmail(text);
    });
    connect(m_guestField, &QLineEdit::returnPressed, this, [this] {
        if (m_model) m_model->addTypedGuest();
    });
    connect(m_findTime, &QPushButton::clicked, this, &EditorPeopleSection::showAvailability);
    // While access is undecided the button asks for it. In any other state it leads to the
    // settings explanation, through the callback if one is set and through the signal in either
    // case.
    connect(m_prompt, &EditorPermissionPromptRow::triggered, this, [this] {
        if (m_contactsState == EventEditorPermissionState::notDetermined) {
            requestContactsAccess();
            return;
        }
        if (m_env.showContactsSettingsExplanation) m_env.showContactsSettingsExplanation();
        Q_EMIT contactsSettingsExplanationRequested();
    });
    connect(&model, &EventEditorModel::changed, this, &EditorPeopleSection::modelChanged);

    if (m_env.contacts) m_contactsState = editorPermissionState(m_env.contacts->authorizationStatus());
    rebuildGuests();
    rebuildSuggestions();
    refreshPrompt();
    refreshFindTime();
    refreshGuestMessage();
}

// The popover host is created with window() rather than this section, so it is released here
// explicitly. deleteLater leaves the deletion to the event loop, so a host that is still handling
// an event is not destroyed in the middle of it.
EditorPeopleSection::~EditorPeopleSection() {
    m_pendingSearch.cancel();
    if (m_availabilityHost) m_availabilityHost->deleteLater();
}

void EditorPeopleSection::setContactsPermissionState(EventEditorPermissionState state) {
    m_contactsState = state;
    refreshPrompt();
}

// The answer depends on the all-day flag, the guest list and the selected calendar's account, and
// modelChanged calls refreshFindTime for those fields. A further condition here needs its field
// added there, or the button's visibility goes stale.
bool EditorPeopleSection::canFindTime() const {
    if (!m_model || m_model->isAllDay() || m_model->attendees().isEmpty()) return false;
    return m_env.organizerAccount && !m_env.organizerAccount().isEmpty();
}

// Switches between true and absent: absent or false becomes true, and true becomes absent, not
// false. The edit is made on a copy, and setAttendees then hands the whole list back to the model.
void EditorPeopleSection::toggleAttendeeOptional(int index) {
    if (!m_model || index < 0 || index >= m_model->attendees().size()) return;
    QList<EventAttendee> attendees = m_model->attendees();
    EventAttendee& attendee = attendees[index];
    attendee.optional = attendee.optional.value_or(false) ? std::nullopt : std::optional<bool>(true);
    m_model->setAttendees(std::move(attendees));
}

// The guest's entry in the contact sources goes with the guest. Its key is the lower-cased email,
// which has to be read before removeAt drops the attendee. The sources are set first, so they are
// already up to date when the attendee list changes.
void EditorPeopleSection::removeAttendee(int index) {
    if (!m_model || index < 0 || index >= m_model->attendees().size()) return;
    QList<EventAttendee> attendees = m_model->attendees();
    EventEditorModel::ContactSources sources = m_model->contactSources();
    sources.remove(attendees[index].email().toLower());
    m_model->setContactSources(sources);
    attendees.removeAt(index);
    m_model->setAttendees(std::move(attendees));
}

// For a slot from 10:00 to 10:30 the remembered duration is 1800 seconds. Without the last two
// calls the model would still remember the timed range from before the pick.
void EditorPeopleSection::applyPickedSlot(Date start, Date end) {
    if (!m_model) return;
    m_model->setStartDate(start);
    m_model->setEndDate(end);
    m_model->setPreviousTimedStartDate(start);
    m_model->setPreviousTimedDuration(end.secondsSince(start));
}

// The service's own status decides here, not m_contactsState, which setContactsPermissionState can
// set from outside.
void EditorPeopleSection::requestContactsAccess() {
    if (!m_env.contacts ||
        m_env.contacts->authorizationStatus() != ContactsService::AuthorizationStatus::notDetermined)
        return;
    runContactsRequest(QPointer<EditorPeopleSection>(this), m_env.contacts);
}

// Static, because the section may be destroyed while the request is open; the shared_ptr parameter
// keeps the service alive meanwhile. The outcome is read from authorizationStatus afterwards, and
// a new search then brings the suggestions in line with it.
QCoro::Task<void> EditorPeopleSection::runContactsRequest(QPointer<EditorPeopleSection> self,
                                                          std::shared_ptr<ContactsService> contacts) {
    co_await contacts->requestAccess();
    if (!self) co_return;
    self->setContactsPermissionState(editorPermissionState(contacts->authorizationStatus()));
    Q_EMIT self->contactsPermissionStateChanged(self->m_contactsState);
    // A slot connected to the signal may have destroyed the section, so self is tested again.
    if (!self) co_return;
    self->search();
}

void EditorPeopleSection::showAvailability() {
    if (!m_model || !canFindTime()) return;
    // An earlier popover that is still open is closed before its pointer is replaced below.
    if (m_availabilityHost) m_availabilityHost->closeAs(PopoverCloseReason::program);
    AvailabilityPopover::Inputs inputs;
    inputs.attendees = m_model->attendees();
    // canFindTime has already confirmed that this callback is set and gives a non-empty account.
    inputs.organizerAccount = m_env.organizerAccount();
    inputs.eventStart = m_model->startDate();
    inputs.eventEnd = m_model->endDate();
    // An identifier that names no known zone falls back to the current one.
    inputs.timeZone = TimeZone::named(m_model->selectedTimeZoneID()).value_or(TimeZone::current());
    inputs.loader = m_env.availabilityLoader;
    auto* host = new PopoverHost(nullptr, window());
    host->setTheme(m_env.theme);
    host->setDeleteOnClose(true);
    // The popover can stay open after the section is gone, and the host is deleted on close, so
    // both are held as QPointers. The slot is applied before the close, which may take down the
    // popover that holds this callback.
    inputs.onPick = [self = QPointer<EditorPeopleSection>(this), host = QPointer<PopoverHost>(host)](
                        Date start, Date end) {
        if (self) self->applyPickedSlot(start, end);
        if (host) host->closeAs(PopoverCloseReason::program);
    };
    auto* popover = new AvailabilityPopover(std::move(inputs), host);
    popover->setTheme(m_env.theme);
    host->setContent(popover);
    m_availabilityHost = host;
    const QRect anchor(m_findTime->mapToGlobal(QPoint(0, 0)), m_findTime->size());
    host->showFor(anchor, PopoverEdge::trailing, screen());
}

// Only notes the focus change; the event itself is passed on, so the field still handles it as
// usual.
bool EditorPeopleSection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_guestField && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        m_guestFieldFocused = event->type() == QEvent::FocusIn;
        refreshPrompt();
    }
    return QWidget::eventFilter(watched, event);
}

// Maps a changed field to the widgets that depend on it. m_model is used without a test because
// the signal comes from the model itself.
void EditorPeopleSection::modelChanged(EventEditorModel::Field field) {
    using F = EventEditorModel::Field;
    switch (field) {
        case F::attendeeEmail:
            // setText moves the cursor to the end and drops the undo history, so it is skipped
            // when the text already matches, as it does after the user's own typing.
            if (m_guestField->text() != m_model->attendeeEmail())
                m_guestField->setText(m_model->attendeeEmail());
            guestTextChanged();
            break;
        case F::attendees:
            rebuildGuests();
            refreshFindTime();
            break;
        case F::contactSuggestions:
        case F::roomSuggestions:
            rebuildSuggestions();
            break;
        case F::isAllDay:
        case F::selectedCalendarID:
            refreshFindTime();
            break;
        case F::smartInputGuestMessage:
            refreshGuestMessage();
            break;
        default:
            break;
    }
}

// Restarts the wait on each change of text: keys pressed 100 ms apart each cancel the wait before
// them, and one search runs 150 ms after the last. Without a clock there is nothing to time the
// wait, so the search runs at once.
void EditorPeopleSection::guestTextChanged() {
    m_pendingSearch.cancel();
    // Too short to search: the suggestions go at once.
    if (m_model->attendeeEmail().size() < ContactsService::kMinimumQueryLength || !m_env.clock) {
        search();
        return;
    }
    // The old token is already cancelled, so the new wait needs one of its own.
    m_pendingSearch = CancellationToken::create();
    runDebouncedSearch(QPointer<EditorPeopleSection>(this), m_env.clock, m_pendingSearch);
}

// Takes no text along: search reads the model's text when the wait ends. A wait that did not run
// its full time searches nothing, and neither does one whose section is gone.
QCoro::Task<void> EditorPeopleSection::runDebouncedSearch(QPointer<EditorPeopleSection> self,
                                                          std::shared_ptr<Clock> clock,
                                                          CancellationToken cancellation) {
    const bool elapsed = co_await editorDebounce(std::move(clock), kSearchDebounce, cancellation);
    if (!elapsed || !self) co_return;
    self->search();
}

// Results come back through the model: its suggestion lists change, and modelChanged rebuilds the
// rows. A missing account callback counts as an empty account. Without a store both lists are
// emptied, so rows for an earlier text do not linger.
void EditorPeopleSection::search() {
    if (!m_model) return;
    const QString account = m_env.organizerAccount ? m_env.organizerAccount() : QString();
    if (m_env.context) {
        m_model->updateGuestSuggestions(m_model->attendeeEmail(), account, *m_env.context);
    } else {
        m_model->setContactSuggestions({});
        m_model->setRoomSuggestions({});
    }
}

// Draws the guest rows from scratch. The buttons capture the guest's index by value, which fits
// the model only until the list changes; a change of attendees therefore has to come through here
// and replace the rows, or a click would reach the wrong guest.
void EditorPeopleSection::rebuildGuests() {
    clearLayout(m_guestsLayout);
    const AppTheme& theme = m_env.theme;
    const QList<EventAttendee>& attendees = m_model->attendees();
    for (int index = 0; index < attendees.size(); ++index) {
        const EventAttendee& attendee = attendees[index];
        auto* row = new QWidget(m_guests);
        row->setObjectName(QStringLiteral("guest-row"));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        layout->addWidget(editorIconLabel(QString(), theme, row));
        layout->addWidget(new AttendeeAvatarView(attendee, 24, attendee.responseStatus.has_value(), false,
                                                 m_env.photos, row));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        // With a display name the email gets its own line below; without one the email stands in
        // as the name and is not repeated.
        auto* name = new QLabel(attendee.displayName.value_or(attendee.email()), row);
        name->setObjectName(QStringLiteral("guest-name"));
        name->setFont(editorFont(theme, 12));
        texts->addWidget(name);
        if (attendee.displayName) {
            auto* email = editorSecondaryLabel(attendee.email(), theme, 10, row);
            email->setObjectName(QStringLiteral("guest-email"));
            texts->addWidget(email);
        }
        layout->addLayout(texts, 1);

        const bool isOptional = attendee.optional.value_or(false);
        auto* optional = new QPushButton(row);
        optional->setObjectName(QStringLiteral("guest-optional"));
        optional->setFlat(true);
        QColor faint = theme.palette.textSecondary;
        // Scales the colour's own alpha instead of replacing it: 1.0 becomes 0.6, and 0.5 becomes
        // 0.3.
        faint.setAlphaF(faint.alphaF() * 0.6);
        optional->setIcon(isOptional ? editorSymbolIcon(u"questionmark.circle.fill", 11, theme.palette.accent)
                                     : editorSymbolIcon(u"questionmark.circle", 11, faint));
        optional->setToolTip(isOptional ? tr("Optional attendee") : tr("Mark as optional"));
        optional->setProperty("isOptional", isOptional);
        connect(optional, &QPushButton::clicked, this, [this, index] { toggleAttendeeOptional(index); });
        layout->addWidget(optional);

        auto* remove = new QPushButton(row);
        remove->setObjectName(QStringLiteral("guest-remove"));
        remove->setFlat(true);
        remove->setIcon(editorSymbolIcon(u"xmark", 8, theme.palette.textSecondary));
        remove->setAccessibleName(tr("Remove"));
        connect(remove, &QPushButton::clicked, this, [this, index] { removeAttendee(index); });
        layout->addWidget(remove);
        m_guestsLayout->addWidget(row);
    }
    m_guests->setVisible(!attendees.isEmpty());
}

// Rooms come first, then people. The Rooms header appears whenever there are rooms, but the People
// header only when both lists have rows, so contacts alone stand without a header.
void EditorPeopleSection::rebuildSuggestions() {
    clearLayout(m_suggestionsLayout);
    const AppTheme& theme = m_env.theme;
    const auto& rooms = m_model->roomSuggestions();
    const auto& contacts = m_model->contactSuggestions();
    if (!rooms.isEmpty()) {
        auto* header = blockHeader(tr("Rooms"), theme, m_suggestions);
        header->setObjectName(QStringLiteral("room-suggestions-header"));
        m_suggestionsLayout->addWidget(header);
    }
    for (const auto& room : rooms) {
        auto* button = new EditorRowButton(m_suggestions);
        button->setObjectName(QStringLiteral("room-suggestion"));
        button->setAccessibleName(room->name());
        auto* layout = new QHBoxLayout(button);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->setSpacing(6);
        auto* door = new QLabel(button);
        door->setPixmap(
            editorSymbolIcon(u"door.left.hand.open", 13, theme.palette.textSecondary).pixmap(16, 16));
        layout->addWidget(door);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* name = new QLabel(room->name(), button);
        name->setFont(editorFont(theme, 11, QFont::Medium));
        colourRowButtonLabel(name, theme.palette.textPrimary);
        texts->addWidget(name);
        if (m_env.rooms)
            if (const auto subtitle = EventEditorModel::roomLocationText(*room, *m_env.rooms)) {
                auto* detail = editorSecondaryLabel(*subtitle, theme, 10, button);
                detail->setObjectName(QStringLiteral("room-subtitle"));
                colourRowButtonLabel(detail, theme.palette.textSecondary);
                texts->addWidget(detail);
            }
        layout->addLayout(texts, 1);
        // The room is captured by value, so the click does not depend on the model's list, which a
        // later search may have replaced.
        connect(button, &QPushButton::clicked, this, [this, room] {
            if (m_model) m_model->addRoom(room);
        });
        m_suggestionsLayout->addWidget(button);
    }
    if (!contacts.isEmpty() && !rooms.isEmpty()) {
        auto* header = blockHeader(tr("People"), theme, m_suggestions);
        header->setObjectName(QStringLiteral("people-suggestions-header"));
        m_suggestionsLayout->addWidget(header);
    }
    for (const auto& suggestion : contacts) {
        auto* button = new EditorRowButton(m_suggestions);
        button->setObjectName(QStringLiteral("contact-suggestion"));
        button->setAccessibleName(suggestion.email);
        auto* layout = new QHBoxLayout(button);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->setSpacing(6);
        // The avatar view takes an EventAttendee, so a temporary one is filled from the
        // suggestion; an empty name is passed as absent, not as an empty display name.
        EventAttendee person(
            suggestion.email, std::nullopt,
            suggestion.name.isEmpty() ? std::nullopt : std::optional<QString>(suggestion.name), std::nullopt,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        layout->addWidget(new AttendeeAvatarView(person, 22, false, false, m_env.photos, button));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        if (!suggestion.name.isEmpty()) {
            auto* name = new QLabel(suggestion.name, button);
            name->setFont(editorFont(theme, 11, QFont::Medium));
            colourRowButtonLabel(name, theme.palette.textPrimary);
            texts->addWidget(name);
        }
        QString line = suggestion.email;
        if (suggestion.organization) line += QStringLiteral(" · ") + *suggestion.organization;
        QLabel* address = editorSecondaryLabel(line, theme, 10, button);
        colourRowButtonLabel(address, theme.palette.textSecondary);
        texts->addWidget(address);
        layout->addLayout(texts, 1);
        // Any source other than local gets the google badge, so a further contact source would
        // need its own case here.
        layout->addWidget(new ContactSourceBadge(suggestion.source == ContactsService::ContactSource::local
                                                     ? ContactSourceBadge::Source::local
                                                     : ContactSourceBadge::Source::google,
                                                 13, button));
        connect(button, &QPushButton::clicked, this, [this, suggestion] {
            if (m_model) m_model->addGuest(suggestion);
        });
        m_suggestionsLayout->addWidget(button);
    }
    m_suggestions->setVisible(!rooms.isEmpty() || !contacts.isEmpty());
}

// Shown only while the field has focus and access is not granted, so it runs on both focus and
// permission changes. The button title is set even when the prompt is hidden, so it already fits
// the state when next shown.
void EditorPeopleSection::refreshPrompt() {
    const bool shows = m_guestFieldFocused && m_contactsState != EventEditorPermissionState::granted;
    const EditorPermissionTexts& texts = EditorPermissionTexts::shared();
    m_prompt->setButtonTitle(m_contactsState == EventEditorPermissionState::notDetermined
                                 ? texts.continueButton
                                 : texts.reviewSettingsButton);
    m_prompt->setVisible(shows);
}

void EditorPeopleSection::refreshFindTime() {
    m_findTime->setVisible(canFindTime());
}

void EditorPeopleSection::refreshGuestMessage() {
    const auto& message = m_model->smartInputGuestMessage();
    m_guestMessage->setText(message.value_or(QString()));
    m_guestMessage->setVisible(message.has_value());
}

// Builds the collapsed row and the switches together and lets refresh choose which is visible.
// Opening goes through the model: the row sets showPermissions, and the changed signal leads back
// to refresh. Nothing in this section sets the flag to false; it collapses when the model's flag
// does.
EditorGuestPermissionsSection::EditorGuestPermissionsSection(EventEditorModel& model, AppTheme theme,
                                                             QWidget* parent)
    : QWidget(parent), m_model(&model) {
    setObjectName(QStringLiteral("editor-guest-permissions-section"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const QString icon = QStringLiteral("person.2.badge.gearshape");
    m_collapsed = new EditorDisclosureRow(icon, tr("Guest permissions"), tr("Invite others · See guest list"),
                                          tr("Edit guest permissions"), theme, this);
    m_collapsed->setObjectName(QStringLiteral("guest-permissions-collapsed"));
    column->addWidget(m_collapsed);
    m_expanded = new QWidget(this);
    m_expanded->setObjectName(QStringLiteral("guest-permissions-expanded"));
    auto* expanded = new QVBoxLayout(m_expanded);
    expanded->setContentsMargins(0, 0, 0, 0);
    expanded->addWidget(new EditorExpandedSectionHeader(icon, tr("Guest permissions"), theme, m_expanded));
    // Ties one switch to the model setter passed as a member pointer. A toggle stores an explicit
    // true or false, so switching a permission on and off again does not bring back an absent
    // value.
    const auto addSwitch = [&](const char* name, const QString& label,
                               void (EventEditorModel::*setter)(const std::optional<bool>&)) {
        auto* box = new QCheckBox(label, m_expanded);
        box->setObjectName(QString::fromLatin1(name));
        box->setFont(editorFont(theme, 12));
        auto* row = new QHBoxLayout;
        row->setContentsMargins(editorIconColumnWidth(theme) + 10, 0, 0, 0);
        row->addWidget(box);
        expanded->addLayout(row);
        connect(box, &QCheckBox::toggled, this, [this, setter](bool on) {
            if (m_model) (m_model->*setter)(on);
        });
        return box;
    };
    m_modify = addSwitch("guests-can-modify", tr("Modify event"), &EventEditorModel::setGuestsCanModify);
    m_invite =
        addSwitch("guests-can-invite", tr("Invite others"), &EventEditorModel::setGuestsCanInviteOthers);
    m_seeGuests = addSwitch("guests-can-see-guests", tr("See guest list"),
                            &EventEditorModel::setGuestsCanSeeOtherGuests);
    column->addWidget(m_expanded);
    connect(m_collapsed, &EditorDisclosureRow::activated, this, [this] {
        if (m_model) m_model->setShowPermissions(true);
    });
    connect(&model, &EventEditorModel::changed, this, [this](EventEditorModel::Field field) {
        using F = EventEditorModel::Field;
        if (field == F::showPermissions || field == F::guestsCanModify || field == F::guestsCanInviteOthers ||
            field == F::guestsCanSeeOtherGuests)
            refresh();
    });
    refresh();
}

void EditorGuestPermissionsSection::refresh() {
    if (!m_model) return;
    const bool expanded = m_model->showPermissions();
    m_collapsed->setVisible(!expanded);
    m_expanded->setVisible(expanded);
    const auto show = [](QCheckBox* box, const std::optional<bool>& value, bool whenAbsent) {
        // Changing a box emits toggled, which would write to the model. When an absent invite
        // permission is shown as its default true, the blocker keeps that default from being
        // stored as an explicit choice.
        const QSignalBlocker blocker(box);
        box->setChecked(value.value_or(whenAbsent));
    };
    // The last argument is what an absent permission looks like: modify off, invite and see guest
    // list on.
    show(m_modify, m_model->guestsCanModify(), false);
    show(m_invite, m_model->guestsCanInviteOthers(), true);
    show(m_seeGuests, m_model->guestsCanSeeOtherGuests(), true);
}

}  // namespace orvu
