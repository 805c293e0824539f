/*
 * Drives the video call and place part of the inspector, between the controller's event model and
 * a shared form state. A typed place goes into the model at once and is committed on Return, on a
 * picked suggestion or when focus leaves the field changed. A typed link stays a draft in the form
 * until commitLinkDraft hands it to the controller. In the other direction, model changes arrive
 * in modelChanged and event or editability changes in refreshAll, and the refresh methods then
 * bring the widgets in line. Code that changes the form's link or cursor state calls the matching
 * refresh itself.
 */
#include "orvu_Calendar/Inspector/Sections/People/InspectorLocationVideoSection.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"
#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Inspector/Form/InspectorSection.h"
#include "orvu_Calendar/Inspector/Form/InspectorValue.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorSuggestionRow.h"
#include "orvu_Calendar/Popovers/EventLocationMapPreview.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

using Field = EventEditorModel::Field;
using Option = EventEditorConferenceOption;

// The two translated labels are cases of their own. The provider cases break out of the switch and
// use the option's raw value, so their names are not translated.
QString menuLabel(Option option) {
    switch (option) {
        case Option::none:
            return QCoreApplication::translate("Inspector", "None");
        case Option::custom:
            return QCoreApplication::translate("Inspector", "Custom Link…");
        case Option::googleMeet:
        case Option::zoom:
        case Option::teams:
            break;
    }
    return EventEditorConferenceOptions::rawValue(option);
}

// Strict parsing alone accepts relative texts, so a scheme and a host are required as well. After
// trimming, "meet/abc" parses but has no scheme, and "mailto:someone" has no host, so both give
// nullopt. Both the Join button's visibility and join() rest on this test.
std::optional<QUrl> parsedLink(const std::optional<QString>& link) {
    if (!link) return std::nullopt;
    const QUrl url(link->trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) return std::nullopt;
    return url;
}

}  // namespace

// Builds the widgets first, then connects signals, then registers fields and callbacks with the
// form, and fills in content last. The refresh calls at the end touch nearly every member widget,
// so a new widget has to be created above them.
InspectorLocationVideoSection::InspectorLocationVideoSection(EventInspectorController& controller,
                                                             PeopleSectionDependencies dependencies,
                                                             QWidget* parent)
    : QWidget(parent), m_controller(&controller), m_deps(std::move(dependencies)) {
    setObjectName(QStringLiteral("inspectorLocationVideoSection"));
    const AppTheme& theme = m_deps.theme;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_section = new InspectorSection(tr("Location & Video"), this);
    outer->addWidget(m_section);

    auto* accessory = new QWidget(m_section);
    auto* accessoryRow = new QHBoxLayout(accessory);
    accessoryRow->setContentsMargins(0, 0, 0, 0);
    // The spacing keeps a gap of at least 8 pixels, and the stretch takes the remaining width so
    // that Join sits at the trailing edge.
    accessoryRow->addSpacing(8);
    accessoryRow->addStretch(1);
    m_join = new QPushButton(tr("Join"), accessory);
    m_join->setObjectName(QStringLiteral("inspectorJoin"));
    accessoryRow->addWidget(m_join);
    m_section->setAccessory(accessory);

    // Two pages share one grid cell: the menu button for an editable item and a plain value for a
    // read-only one. refreshVideoRow picks the page.
    m_videoControl = new QStackedWidget(m_section);
    m_videoMenuButton = new InspectorFaceButton(m_videoControl);
    m_videoMenuButton->setObjectName(QStringLiteral("inspectorVideoMenu"));
    m_videoMenuButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_videoMenu = new QMenu(m_videoMenuButton);
    m_videoMenuButton->setMenu(m_videoMenu);
    m_videoControl->addWidget(m_videoMenuButton);
    m_videoValue = new InspectorValue(QString(), m_videoControl);
    m_videoValue->setObjectName(QStringLiteral("inspectorVideoValue"));
    m_videoControl->addWidget(m_videoValue);
    m_videoRow = new InspectorGridRow(tr("Video"), m_videoControl, Qt::AlignVCenter, std::nullopt,
                                      InspectorGridRow::kLabelWidth, m_section);
    m_videoRow->setObjectName(QStringLiteral("inspectorVideoRow"));
    m_section->addContent(m_videoRow);

    m_linkEditor = new QWidget(m_section);
    auto* linkColumn = new QVBoxLayout(m_linkEditor);
    linkColumn->setContentsMargins(0, 0, 0, 0);
    linkColumn->setSpacing(2);
    m_linkField = new QLineEdit(m_linkEditor);
    m_linkField->setObjectName(QStringLiteral("inspectorLinkField"));
    // eventFilter needs this to see Return before the line edit does; the same holds for the
    // location field below, whose arrows and Escape are handled there too.
    m_linkField->installEventFilter(this);
    linkColumn->addWidget(m_linkField);
    m_linkError = new QLabel(tr("Enter a valid link"), m_linkEditor);
    m_linkError->setObjectName(QStringLiteral("inspectorLinkError"));
    linkColumn->addWidget(m_linkError);
    m_section->addContent(m_linkEditor);

    m_locationField = new QLineEdit(m_section);
    m_locationField->setObjectName(QStringLiteral("inspectorLocationField"));
    m_locationField->setPlaceholderText(tr("Add location"));
    m_locationField->setAccessibleName(m_locationField->placeholderText());
    m_locationField->installEventFilter(this);
    m_section->addContent(m_locationField);
    m_locationText = new QLabel(m_section);
    m_locationText->setObjectName(QStringLiteral("inspectorLocationText"));
    // The location comes from event data, so plain text is forced; with QLabel's automatic format,
    // a text that looks like markup would be rendered as rich text.
    m_locationText->setTextFormat(Qt::PlainText);
    m_locationText->setWordWrap(true);
    m_locationText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_section->addContent(m_locationText);
    m_locationSearch = new LocationSearchService(m_deps.extras.placeSearch, this);
    m_locationSuggestions = new QWidget(m_section);
    m_locationSuggestions->setObjectName(QStringLiteral("inspectorLocationSuggestions"));
    auto* suggestionRows = new QVBoxLayout(m_locationSuggestions);
    suggestionRows->setContentsMargins(0, 2, 0, 0);
    suggestionRows->setSpacing(0);
    m_locationSuggestions->hide();
    m_section->addContent(m_locationSuggestions);
    // Results can arrive after the text was typed, so the list is rebuilt from this signal as well
    // as from modelChanged. Results for a field without focus are not shown, because
    // locationSuggestions returns an empty list then.
    connect(m_locationSearch, &LocationSearchService::suggestionsChanged, this,
            &InspectorLocationVideoSection::refreshLocationSuggestions);

    m_placeCard = new EventLocationMapPreview(QString(), m_deps.extras.placeSearch, m_deps.extras.mapSettings,
                                              theme, m_section);
    m_placeCard->setObjectName(QStringLiteral("inspectorPlaceCard"));
    m_section->addContent(m_placeCard);

    connect(m_join, &QPushButton::clicked, this, &InspectorLocationVideoSection::join);
    // textEdited fires for typing but not for setText, so refreshLocation can write the model's
    // text back into the field without starting a loop.
    connect(m_locationField, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_controller) m_controller->model().setLocation(text);
    });
    connect(m_linkField, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_deps.form->setLinkDraft(text); });
    // The field travels as an int and is cast back to Field inside modelChanged.
    connect(&controller.model(), &EventEditorModel::changed, this,
            [this](EventEditorModel::Field field) { modelChanged(int(field)); });
    connect(&controller, &EventInspectorController::canEditChanged, this,
            &InspectorLocationVideoSection::refreshAll);
    // The stored event's link shows once a commit has been written back.
    connect(&controller, &EventInspectorController::changed, this,
            [this](EventInspectorController::Property property) {
                using P = EventInspectorController::Property;
                if (property == P::event || property == P::isDraft || property == P::committed) refreshAll();
            });
    InspectorFormState& form = *m_deps.form;
    // Registration ties each line edit to a form field, which lets the form report focus changes
    // by field and lets setFocus name the link field.
    form.registerField(EventInspectorFormField::location, m_locationField);
    form.registerField(EventInspectorFormField::link, m_linkField);
    // The form applies the typed link when the link field loses the focus.
    form.setLinkDraftCommitter([self = QPointer<InspectorLocationVideoSection>(this)] {
        if (self) self->commitLinkDraft();
    });
    // Both callbacks hold a QPointer because the form is a separate object and may call after this
    // section is gone. The rule then answers false and the committer does nothing.
    form.setVideoRowRule(
        [self = QPointer<InspectorLocationVideoSection>(this)] { return self && self->showsVideoRow(); });
    connect(&form, &InspectorFormState::focusChanged, this,
            [this](std::optional<EventInspectorFormField> previous,
                   std::optional<EventInspectorFormField> current) {
                // Remembers the text on entry, so that focusMoved can tell a changed place from a
                // mere visit. This belongs to the field gaining focus, while focusMoved below
                // looks at the field that lost it.
                if (current == EventInspectorFormField::location && m_controller)
                    m_locationAtFocus = m_controller->model().location();
                focusMoved(previous);
                refreshLocationSuggestions();
            });
    connect(&form, &InspectorFormState::changed, this, [this](InspectorFormState::Key key) {
        // The other keys need no reaction here, since the methods that change link or cursor state
        // in this class refresh the affected widgets themselves.
        if (key != InspectorFormState::Key::theme) return;
        m_deps.theme = m_deps.form->theme();
        applyTheme();
    });
    // Fills the field and the form's draft from the model before the first refresh, so both begin
    // with the same text.
    setLinkDraft(controller.model().manualConferenceLink());
    applyTheme();
    refreshAll();
    refreshPlaceCard();
}

// Runs once from the constructor and again for each theme change of the form. m_deps.theme has to
// be replaced before the call, since the colors and fonts are read from it.
void InspectorLocationVideoSection::applyTheme() {
    const AppTheme& theme = m_deps.theme;
    m_section->setTheme(theme);
    m_join->setIcon(symbolIcon(u"video.fill", 11, theme.palette.textPrimary));
    m_join->setFont(theme.typography.font(11, QFont::Normal));
    m_videoMenuButton->setFont(theme.typography.font(13, QFont::Normal));
    m_videoValue->setTheme(theme);
    m_videoRow->setTheme(theme);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_linkField, m_linkError, m_locationField})
        widget->setFont(theme.typography.font(12, QFont::Normal));
    QPalette errorPalette = m_linkError->palette();
    errorPalette.setColor(QPalette::WindowText, theme.palette.danger);
    m_linkError->setPalette(errorPalette);
    m_locationText->setFont(theme.typography.font(13, QFont::Normal));
    m_placeCard->setTheme(theme);
}

bool InspectorLocationVideoSection::isAddingLink() const {
    return m_deps.form->isAddingLink();
}

bool InspectorLocationVideoSection::linkIsInvalid() const {
    return m_deps.form->linkIsInvalid();
}

// Sets field and form together. setText does not emit textEdited, so the form has to be told
// directly. The comparison leaves an equal text alone, because setText would move the text cursor
// to the end and clear the undo history.
void InspectorLocationVideoSection::setLinkDraft(const QString& text) {
    if (m_linkField->text() != text) m_linkField->setText(text);
    m_deps.form->setLinkDraft(text);
}

// Compares the text on entry with the model's current one. If "Room A" was there on entry and
// "Room B" is there now, the place is submitted; if both are "Room A", nothing is saved. After a
// submit by Return the remembered text equals the model's, so leaving the field does not save a
// second time.
void InspectorLocationVideoSection::focusMoved(std::optional<EventInspectorFormField> previous) {
    // A changed place is a finished edit once the field is left.
    if (previous == EventInspectorFormField::location && m_controller && m_locationAtFocus &&
        *m_locationAtFocus != m_controller->model().location()) {
        m_locationAtFocus.reset();
        submitLocation();
    }
}

// An event from Gmail hides the section whatever else it holds. Otherwise a read-only item still
// shows it when there is a conference or a non-empty location.
bool InspectorLocationVideoSection::isShown() const {
    if (!m_controller) return false;
    const auto& event = m_controller->event();
    if (event && event->isFromGmail()) return false;
    return showsVideoRow() || m_controller->canEdit() || !m_controller->model().location().isEmpty();
}

// Reads the stored event, not the model being edited. A link just applied to the model therefore
// appears here once the controller's event carries it.
std::optional<QString> InspectorLocationVideoSection::existingConferenceLink() const {
    return m_controller ? InspectorVideoChoice::existingConferenceLink(m_controller->event().get())
                        : std::nullopt;
}

// A read-only item has the row if the model names an option or the stored event has a link. An
// editable item has it in any case, so that a call can be added.
bool InspectorLocationVideoSection::showsVideoRow() const {
    if (!m_controller) return false;
    if (m_controller->model().conferenceOption() != Option::none || existingConferenceLink()) return true;
    return m_controller->canEdit();
}

// Passes both the pending pick (adding state and the form's link option) and the saved state
// (model option and stored link), because a provider that still waits for its link has not reached
// the model yet.
InspectorVideoChoice InspectorLocationVideoSection::currentVideoChoice() const {
    if (!m_controller) return InspectorVideoChoice::provider(Option::none);
    return InspectorVideoChoice::current(isAddingLink(), m_deps.form->linkOption(),
                                         m_controller->model().conferenceOption(), existingConferenceLink());
}

QList<std::pair<InspectorVideoChoice, QString>> InspectorLocationVideoSection::videoMenuEntries() const {
    QList<std::pair<InspectorVideoChoice, QString>> entries;
    for (const Option option : EventEditorConferenceOptions::allCases)
        entries.append({InspectorVideoChoice::provider(option), menuLabel(option)});
    // The extra entry describes a conference that none of the regular options stands for. It
    // appears just while it is the current choice, and selecting it changes nothing, as
    // selectVideoChoice returns at once for that kind.
    if (m_controller && currentVideoChoice() == InspectorVideoChoice::other())
        entries.append({InspectorVideoChoice::other(),
                        InspectorVideoChoice::title(m_controller->model().conferenceOption(),
                                                    existingConferenceLink(), m_controller->event().get())});
    return entries;
}

// Looks up the account through the selected calendar, since a session belongs to a provider and an
// account together. The answer can thus change with the calendar, which is why modelChanged
// refreshes the video widgets for selectedCalendarID too. Without the callback or a matching
// calendar the result is false.
bool InspectorLocationVideoSection::hasSession(Option option) const {
    if (!m_controller || !m_deps.extras.hasMeetingSession) return false;
    const EventEditorModel& model = m_controller->model();
    for (const auto& calendar : model.calendars())
        if (calendar->googleID() == model.selectedCalendarID())
            return m_deps.extras.hasMeetingSession(option, calendar->accountEmail());
    return false;
}

// Takes one of two paths. Custom, and Zoom or Teams without a session, need a typed link: the link
// editor opens and the model keeps its old option until commitLinkDraft succeeds. None, Google
// Meet and a provider with a session go to the controller directly. Picking Zoom without a session
// on an event with no call, for instance, leaves the model at none while the menu button already
// follows the pending pick.
void InspectorLocationVideoSection::selectVideoChoice(const InspectorVideoChoice& choice) {
    if (!m_controller || choice.kind == InspectorVideoChoice::Kind::other) return;
    const Option option = choice.option;
    const Option previous = m_controller->model().conferenceOption();
    const bool connectedProvider = (option == Option::zoom || option == Option::teams) && hasSession(option);
    if (option == Option::custom ||
        ((option == Option::zoom || option == Option::teams) && !connectedProvider)) {
        // A link typed for another provider must not carry over. Picking the option already in the
        // model keeps the draft, so the existing link can be edited.
        if (option != previous) setLinkDraft(QString());
        m_deps.form->setLinkOption(option);
        m_deps.form->setIsAddingLink(true);
        m_deps.form->setLinkIsInvalid(false);
        refreshVideoRow();
        refreshLinkEditor();
        // Focus is requested last, after refreshLinkEditor has made the field visible.
        m_deps.form->setFocus(EventInspectorFormField::link);
        return;
    }
    // Adding is ended before the controller is called, so refreshes triggered by the model change
    // already see the new state and not the abandoned link entry.
    m_deps.form->setIsAddingLink(false);
    m_deps.form->setLinkIsInvalid(false);
    setLinkDraft(QString());
    m_controller->setConferenceOption(option);
    refreshVideoRow();
    refreshLinkEditor();
}

// While a link is being added, the pending option counts; otherwise the model's does. The
// condition groups as (isAddingLink() || !m_controller), so the form's option is also the fallback
// without a controller.
EventEditorConferenceOption InspectorLocationVideoSection::optionInForce() const {
    return isAddingLink() || !m_controller ? m_deps.form->linkOption()
                                           : m_controller->model().conferenceOption();
}

// Called for Return in the link field and by the form when that field loses focus. An empty draft
// or one that matches the model cancels the edit without saving. Otherwise the controller decides:
// on success the draft takes the model's version of the link, and on refusal the typed text and
// the adding state stay as they are and the error label appears.
void InspectorLocationVideoSection::commitLinkDraft() {
    if (!m_controller) return;
    const QString trimmed = m_linkField->text().trimmed();
    if (trimmed.isEmpty()) {
        resetLinkEditing();
        return;
    }
    const Option option = optionInForce();
    const EventEditorModel& model = m_controller->model();
    // The option is compared too: the same link under a different provider is still a change. This
    // test also keeps a mere loss of focus from applying the link again.
    if (trimmed == model.manualConferenceLink() && option == model.conferenceOption()) {
        resetLinkEditing();
        return;
    }
    if (m_controller->applyManualConferenceLink(trimmed, option)) {
        m_deps.form->setIsAddingLink(false);
        m_deps.form->setLinkIsInvalid(false);
        setLinkDraft(m_controller->model().manualConferenceLink());
    } else {
        m_deps.form->setLinkIsInvalid(true);
    }
    refreshVideoRow();
    refreshLinkEditor();
}

// Drops the pending edit and returns to what the model holds. The saved link comes back for an
// option that needs a manual one; for other options the draft is emptied.
void InspectorLocationVideoSection::resetLinkEditing() {
    m_deps.form->setIsAddingLink(false);
    m_deps.form->setLinkIsInvalid(false);
    if (m_controller) {
        const Option option = m_controller->model().conferenceOption();
        setLinkDraft(EventEditorConferenceOptions::needsManualLink(option)
                         ? m_controller->model().manualConferenceLink()
                         : QString());
    }
    refreshVideoRow();
    refreshLinkEditor();
}

// Return takes the highlighted suggestion if there is one, else the typed text. With three
// suggestions, a cursor of 1 takes the second, while an empty cursor or a 5 left over from a
// longer list falls through to the typed text.
void InspectorLocationVideoSection::submitLocation() {
    if (!m_controller || !m_controller->canEdit()) return;
    // A local copy, which stays valid while chooseLocationSuggestion triggers a rebuild of the
    // shown list.
    const QList<PlaceCompletion> suggestions = locationSuggestions();
    if (const std::optional<int> cursor = m_deps.form->locationCursor();
        cursor && *cursor >= 0 && *cursor < suggestions.size()) {
        chooseLocationSuggestion(suggestions[*cursor]);
        return;
    }
    const QString location = m_controller->model().location();
    // Marking the text as settled closes the list: locationSuggestions returns nothing until the
    // location differs from it again.
    m_deps.form->setSettledLocation(location);
    m_locationAtFocus = location;
    m_controller->locationDidChange(location);
    m_controller->commitNow();
    refreshLocationSuggestions();
    refreshPlaceCard();
}

// The single gate for the list: field focused and text not settled. Cursor moves, Escape,
// submitting and drawing all go through it, so the keys can't act on entries that are not meant to
// be on screen.
QList<PlaceCompletion> InspectorLocationVideoSection::locationSuggestions() const {
    if (!m_controller || m_deps.form->focusedField() != EventInspectorFormField::location) return {};
    if (m_deps.form->settledLocation() == m_controller->model().location()) return {};
    return m_locationSearch->suggestions();
}

void InspectorLocationVideoSection::chooseLocationSuggestion(const PlaceCompletion& completion) {
    if (!m_controller || !m_controller->canEdit()) return;
    const QString text = placeHelpers::locationText(completion);
    m_deps.form->setLocationCursor(std::nullopt);
    // Settled before setLocation on purpose. The model change leads to refreshLocationSuggestions,
    // which would otherwise treat the picked text as a fresh query and show the list again.
    m_deps.form->setSettledLocation(text);
    m_controller->model().setLocation(text);
    // Counts the pick as the new starting text, so leaving the field afterwards does not submit it
    // again.
    m_locationAtFocus = m_controller->model().location();
    m_controller->locationDidChange(m_controller->model().location());
    m_controller->commitNow();
    refreshLocationSuggestions();
    refreshPlaceCard();
}

// Starts at the first row and stops at the last without wrapping: with three rows the cursor goes
// from none to 0, 1, 2 and stays at 2. False means there is no list and the key remains for the
// line edit.
bool InspectorLocationVideoSection::moveLocationCursorDown() {
    const int count = int(locationSuggestions().size());
    if (count == 0) return false;
    const std::optional<int> cursor = m_deps.form->locationCursor();
    m_deps.form->setLocationCursor(cursor ? std::min(*cursor + 1, count - 1) : 0);
    refreshLocationSuggestions();
    return true;
}

// From no cursor it jumps to the last row, and from the first row it returns to none, which means
// the typed text. With three rows that gives none, 2, 1, 0, none. The min brings a cursor from a
// longer list back into range: 5 becomes 2.
bool InspectorLocationVideoSection::moveLocationCursorUp() {
    const int count = int(locationSuggestions().size());
    if (count == 0) return false;
    const std::optional<int> cursor = m_deps.form->locationCursor();
    if (!cursor)
        m_deps.form->setLocationCursor(count - 1);
    else if (*cursor == 0)
        m_deps.form->setLocationCursor(std::nullopt);
    else
        m_deps.form->setLocationCursor(std::min(*cursor - 1, count - 1));
    refreshLocationSuggestions();
    return true;
}

// Closes the list by settling the current text, which itself stays as typed. Returns false when no
// list is shown, so that Escape can go on.
bool InspectorLocationVideoSection::dismissLocationSuggestions() {
    if (locationSuggestions().isEmpty() || !m_controller) return false;
    m_deps.form->setLocationCursor(std::nullopt);
    m_deps.form->setSettledLocation(m_controller->model().location());
    refreshLocationSuggestions();
    return true;
}

// Rebuilds the rows when the list differs from the one last shown; a mere cursor move just updates
// the highlight and keeps the row widgets.
void InspectorLocationVideoSection::refreshLocationSuggestions() {
    const QList<PlaceCompletion> suggestions = locationSuggestions();
    auto* rows = m_locationSuggestions->layout();
    if (suggestions != m_shownSuggestions) {
        m_shownSuggestions = suggestions;
        while (QLayoutItem* item = rows->takeAt(0)) {
            // Deleted later: a row may be the sender of the click that rebuilt the list.
            if (QWidget* widget = item->widget()) {
                widget->hide();
                widget->setParent(nullptr);
                widget->deleteLater();
            }
            // takeAt hands the layout item to the caller, and deleting the item does not delete
            // its widget, so the two are released separately.
            delete item;
        }
        const AppTheme& theme = m_deps.theme;
        for (const PlaceCompletion& completion : suggestions) {
            auto* row = new InspectorSuggestionRow(theme, m_locationSuggestions);
            row->setObjectName(QStringLiteral("inspectorLocationSuggestion"));
            row->setAccessibleName(placeHelpers::locationText(completion));
            auto* pin = new QLabel(row);
            pin->setFixedWidth(20);
            pin->setAlignment(Qt::AlignCenter);
            pin->setPixmap(symbolIcon(u"mappin.and.ellipse", 12, theme.palette.textSecondary).pixmap(14, 14));
            row->contentLayout()->addWidget(pin);
            auto* texts = new QWidget(row);
            // The labels fill most of the row; without this they would receive the mouse events in
            // place of the row that reports the click.
            texts->setAttribute(Qt::WA_TransparentForMouseEvents);
            auto* lines = new QVBoxLayout(texts);
            lines->setContentsMargins(0, 0, 0, 0);
            lines->setSpacing(0);
            auto* title = new QLabel(completion.title, texts);
            title->setTextFormat(Qt::PlainText);
            title->setFont(theme.typography.font(13, QFont::Normal));
            lines->addWidget(title);
            if (!completion.subtitle.isEmpty()) {
                auto* subtitle = new QLabel(completion.subtitle, texts);
                subtitle->setTextFormat(Qt::PlainText);
                subtitle->setFont(theme.typography.font(12, QFont::Normal));
                QPalette palette = subtitle->palette();
                palette.setColor(QPalette::WindowText, theme.palette.textSecondary);
                subtitle->setPalette(palette);
                lines->addWidget(subtitle);
            }
            row->contentLayout()->addWidget(texts, 1);
            // The completion is captured by value because choosing it replaces the list this loop
            // reads from.
            connect(row, &InspectorSuggestionRow::clicked, this,
                    [this, completion] { chooseLocationSuggestion(completion); });
            rows->addWidget(row);
        }
    }
    const std::optional<int> cursor = m_deps.form->locationCursor();
    // An empty cursor compares unequal to every index, so all rows lose their highlight.
    for (int i = 0; i < rows->count(); ++i)
        if (auto* row = qobject_cast<InspectorSuggestionRow*>(rows->itemAt(i)->widget()))
            row->setHighlighted(cursor == i);
    m_locationSuggestions->setVisible(!suggestions.isEmpty());
}

// Prefers the joinMeeting callback, which also receives the selected calendar's account, or an
// empty string without a calendar. Otherwise the link goes to openLink and its result is returned.
// False also covers a missing or unusable link.
bool InspectorLocationVideoSection::join() {
    const auto url = parsedLink(existingConferenceLink());
    if (!url || !m_controller) return false;
    QString account;
    if (const auto calendar = m_controller->selectedCalendar()) account = calendar->accountEmail();
    if (m_deps.extras.joinMeeting) {
        m_deps.extras.joinMeeting(*url, account);
        return true;
    }
    return m_deps.openLink && m_deps.openLink(*url);
}

void InspectorLocationVideoSection::modelChanged(int field) {
    switch (Field(field)) {
        case Field::conferenceOption:
        case Field::selectedCalendarID:
            refreshVideoRow();
            refreshLinkEditor();
            refreshVisibility();
            break;
        case Field::manualConferenceLink:
            // Text the user may be working on is not overwritten: the model's link replaces the
            // draft only when no link is being added and the field has no focus.
            if (!isAddingLink() && !m_linkField->hasFocus())
                setLinkDraft(m_controller->model().manualConferenceLink());
            break;
        case Field::location:
            // A new text: no row is highlighted, and the suggestions follow it.
            m_deps.form->setLocationCursor(std::nullopt);
            m_locationSearch->setSearchQuery(m_controller->model().location());
            refreshLocation();
            refreshVisibility();
            refreshLocationSuggestions();
            break;
        default:
            break;
    }
}

void InspectorLocationVideoSection::refreshAll() {
    refreshJoin();
    refreshVideoRow();
    refreshLinkEditor();
    refreshLocation();
    refreshVisibility();
}

void InspectorLocationVideoSection::refreshVisibility() {
    // Hides the inner section and not this widget, so the widget itself stays in its parent's
    // layout.
    m_section->setVisible(isShown());
}

// Depends on the stored event alone, so it is called from refreshAll and not for single model
// fields.
void InspectorLocationVideoSection::refreshJoin() {
    m_join->setVisible(parsedLink(existingConferenceLink()).has_value());
}

void InspectorLocationVideoSection::refreshVideoRow() {
    if (!m_controller) return;
    m_videoRow->setVisible(showsVideoRow());
    const EventEditorModel& model = m_controller->model();
    const auto link = existingConferenceLink();
    const Event* event = m_controller->event().get();
    // A read-only item gets the value page and returns early; the menu and its actions are not
    // rebuilt for it.
    if (!m_controller->canEdit()) {
        m_videoValue->setText(InspectorVideoChoice::title(model.conferenceOption(), link, event));
        m_videoControl->setCurrentWidget(m_videoValue);
        return;
    }
    m_videoControl->setCurrentWidget(m_videoMenuButton);
    const InspectorVideoChoice current = currentVideoChoice();
    // The stored link is passed along only if the choice shown is the model's own option. While
    // Custom is pending on an event that has a Google Meet link, that link must not shape the
    // title of the pending choice.
    const QString title =
        current.kind == InspectorVideoChoice::Kind::other
            ? InspectorVideoChoice::title(model.conferenceOption(), link, event)
            : InspectorVideoChoice::title(
                  current.option, current.option == model.conferenceOption() ? link : std::nullopt, event);
    m_videoMenuButton->setFace(title);
    // The entries are rebuilt on each refresh because both the check mark and the optional extra
    // entry depend on the current choice. The actions belong to the menu, so clear() deletes the
    // old ones.
    m_videoMenu->clear();
    for (const auto& [choice, label] : videoMenuEntries()) {
        QAction* action = m_videoMenu->addAction(label);
        action->setCheckable(true);
        action->setChecked(choice == current);
        connect(action, &QAction::triggered, this, [this, choice] { selectVideoChoice(choice); });
    }
}

// Shows the field to editors while a link is being added, for a custom link, and for Zoom or Teams
// without a session. With a session, or for Google Meet, it stays hidden unless a link is being
// added.
void InspectorLocationVideoSection::refreshLinkEditor() {
    if (!m_controller) return;
    const Option option = m_controller->model().conferenceOption();
    const bool providerWithoutSession =
        (option == Option::zoom || option == Option::teams) && !hasSession(option);
    const bool shows =
        m_controller->canEdit() && (isAddingLink() || option == Option::custom || providerWithoutSession);
    // Loads the saved link at the moment the editor goes from hidden to shown, so later refreshes
    // leave typed text alone. isVisibleTo is used since isVisible would also be false while the
    // whole window is hidden. A link being added is left out, as selectVideoChoice has prepared
    // that draft.
    if (shows && !m_linkEditor->isVisibleTo(m_section) && !isAddingLink())
        setLinkDraft(m_controller->model().manualConferenceLink());
    m_linkEditor->setVisible(shows);
    m_linkField->setPlaceholderText(EventEditorConferenceOptions::linkPrompt(optionInForce()));
    m_linkField->setAccessibleName(m_linkField->placeholderText());
    m_linkError->setVisible(linkIsInvalid());
}

void InspectorLocationVideoSection::refreshLocation() {
    if (!m_controller) return;
    const QString& location = m_controller->model().location();
    const bool canEdit = m_controller->canEdit();
    m_locationField->setVisible(canEdit);
    // Writing an equal text back would move the text cursor to the end on each keystroke, since
    // typing reaches this method through the model.
    if (m_locationField->text() != location) m_locationField->setText(location);
    m_locationText->setText(location);
    m_locationText->setVisible(!canEdit && !location.isEmpty());
    // While the field has focus the card is left alone, so it does not follow every keystroke;
    // submitting or choosing a place updates it explicitly.
    if (!m_locationField->hasFocus()) refreshPlaceCard();
}

void InspectorLocationVideoSection::refreshPlaceCard() {
    if (!m_controller) return;
    const QString location = m_controller->model().location();
    // A location that names one of the rooms is shown by the room, not a map.
    const bool namesRoom = !EventAttendee::rooms(location, m_controller->model().attendees()).isEmpty();
    m_placeCard->setLocation(namesRoom ? QString() : location.trimmed());
}

// Returning true consumes the key, and false lets the line edit handle it. The arrow and Escape
// cases return the result of their method, so without a list these keys behave as usual.
bool InspectorLocationVideoSection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_linkField) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                commitLinkDraft();
                return true;
            }
        }
    } else if (watched == m_locationField) {
        // Escape belongs to a shown list before any shortcut of the inspector.
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !locationSuggestions().isEmpty()) {
            // Accepting the override makes Qt deliver Escape as an ordinary key press instead of
            // triggering a shortcut. That key press then reaches the Escape case below, which
            // closes the list.
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    submitLocation();
                    return true;
                case Qt::Key_Down:
                    return moveLocationCursorDown();
                case Qt::Key_Up:
                    return moveLocationCursorUp();
                case Qt::Key_Escape:
                    return dismissLocationSuggestions();
                default:
                    break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvu
