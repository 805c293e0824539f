/*
 * Edits the event's location and offers place suggestions, a map preview and a prompt for location
 * access. Typing updates the model and the search query at once, while the map lookup waits until
 * the typing pauses. A picked suggestion or a change from elsewhere shows its place without that
 * pause. The pending lookup is held by a cancellation token, replaced on each keystroke, so that
 * at most the latest one goes through.
 */
#include "orvu_Calendar/Editor/EditorLocationSection.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "OrvuFoundation/Async/Clock.h"
#include "orvu_Calendar/Editor/EditorPermissionPrompts.h"
#include "orvu_Calendar/Editor/EditorSectionRows.h"
#include "orvu_Calendar/Popovers/EventLocationMapPreview.h"

namespace orvu {

// Builds the field, prompt and suggestion list, then shows the model's present location before
// listening for changes. The map preview is appended to the column later, by showPlace, when there
// is a place to show.
EditorLocationSection::EditorLocationSection(EventEditorModel& model, Environment environment,
                                             QWidget* parent)
    : QWidget(parent), m_model(&model), m_env(std::move(environment)), m_field(new QLineEdit(this)) {
    setObjectName(QStringLiteral("editor-location-section"));
    const AppTheme& theme = m_env.theme;
    auto* column = new QVBoxLayout(this);
    m_column = column;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* icon = editorIconLabel(QStringLiteral("mappin.and.ellipse"), theme, this);
    row->addWidget(icon);
    m_field->setObjectName(QStringLiteral("location-field"));
    m_field->setPlaceholderText(tr("Add location"));
    m_field->setAccessibleName(tr("Location"));
    m_field->setFrame(false);
    m_field->setFont(editorFont(theme, 12));
    m_field->setText(model.location());
    row->addWidget(m_field, 1);
    const EditorPermissionTexts& texts = EditorPermissionTexts::shared();
    m_prompt = new EditorPermissionPromptRow(texts.locationRowTitle, texts.locationRowDetail,
                                             texts.continueButton, theme, this);
    m_prompt->setObjectName(QStringLiteral("location-prompt"));
    column->addWidget(m_prompt);
    m_search = new LocationSearchService(m_env.placeSearch, this);
    m_suggestions = new QWidget(this);
    m_suggestions->setObjectName(QStringLiteral("location-suggestions"));
    auto* suggestionRows = new QVBoxLayout(m_suggestions);
    suggestionRows->setContentsMargins(0, 0, 0, 0);
    suggestionRows->setSpacing(0);
    m_suggestions->hide();
    column->addWidget(m_suggestions);
    connect(m_search, &LocationSearchService::suggestionsChanged, this,
            &EditorLocationSection::refreshSuggestions);
    // Access that was not decided yet can be requested directly; in the other states the signal
    // asks for an explanation of the settings instead.
    connect(m_prompt, &EditorPermissionPromptRow::triggered, this, [this] {
        if (m_locationState == EventEditorPermissionState::notDetermined)
            Q_EMIT locationAccessRequested();
        else
            Q_EMIT locationSettingsExplanationRequested();
    });
    connect(m_field, &QLineEdit::textEdited, this, &EditorLocationSection::locationEdited);
    showPlace(model.location());
    connect(&model, &EventEditorModel::changed, this, [this](EventEditorModel::Field field) {
        if (field != EventEditorModel::Field::location) return;
        // While the user types, locationEdited has copied the field's text to the model, so the
        // two agree and the map is left to the delayed lookup.
        if (m_field->text() != m_model->location()) {
            // Written by something else than typing (a sentence, a room): no pause to wait for.
            m_field->setText(m_model->location());
            showPlace(m_model->location());
        }
        refreshPrompt();
    });
    refreshPrompt();
}

void EditorLocationSection::setLocationPromptAvailable(bool available) {
    m_promptAvailable = available;
    refreshPrompt();
}

void EditorLocationSection::setLocationPermissionState(EventEditorPermissionState state) {
    m_locationState = state;
    refreshPrompt();
}

// Shows the prompt only when it is available, a location is entered and access isn't granted. A
// location of blanks counts as none. The button title follows the same state that the click
// handler tests.
void EditorLocationSection::refreshPrompt() {
    const bool hasPlace = m_model && !m_model->location().trimmed().isEmpty();
    const EditorPermissionTexts& texts = EditorPermissionTexts::shared();
    m_prompt->setButtonTitle(m_locationState == EventEditorPermissionState::notDetermined
                                 ? texts.continueButton
                                 : texts.reviewSettingsButton);
    m_prompt->setVisible(m_promptAvailable && hasPlace &&
                         m_locationState != EventEditorPermissionState::granted);
}

// Ends a wait still in progress; the coroutine's QPointer covers the case that it resumes after
// the section is gone.
EditorLocationSection::~EditorLocationSection() {
    m_pendingLookup.cancel();
}

// Runs on user input, as textEdited ignores setText. It updates the model, the query and the
// suggestion list, and then restarts the pause before the map lookup.
void EditorLocationSection::locationEdited(const QString& text) {
    if (!m_model) return;
    m_model->setLocation(text);
    m_search->setSearchQuery(text);
    // One character is too little to show suggestions: "P" keeps the list hidden, "Pa" allows it.
    // The list is refreshed by hand because this flag can change without new results arriving.
    m_showSuggestions = text.size() > 1;
    refreshSuggestions();
    // Cancelled before the clock is checked, so an older lookup stops in any case. If "Par"
    // follows "Pa" within the pause, the wait for "Pa" ends without a lookup and a new one begins.
    // Without a clock no delayed lookup is started.
    m_pendingLookup.cancel();
    if (!m_env.clock) return;
    m_pendingLookup = CancellationToken::create();
    runDebouncedLookup(QPointer<EditorLocationSection>(this), m_env.clock, m_pendingLookup);
}

// Takes everything by value, as the coroutine outlives the call that started it, and a QPointer
// instead of `this`, as the section may be destroyed during the wait.
QCoro::Task<void> EditorLocationSection::runDebouncedLookup(QPointer<EditorLocationSection> self,
                                                            std::shared_ptr<Clock> clock,
                                                            CancellationToken cancellation) {
    const bool elapsed = co_await editorDebounce(std::move(clock), kLookupDebounce, cancellation);
    // Everything is tested again after the wait. The location is then read from the model, not
    // remembered from the keystroke, so the lookup uses the current text.
    if (!elapsed || !self || !self->m_model) co_return;
    self->m_model->updateMapPreview(self->m_model->location());
    self->showPlace(self->m_model->location());
}

void EditorLocationSection::refreshSuggestions() {
    auto* rows = static_cast<QVBoxLayout*>(m_suggestions->layout());
    while (QLayoutItem* item = rows->takeAt(0)) {
        // Deleted later: a row may be the sender of the click that rebuilt the list.
        if (QWidget* row = item->widget()) {
            // Hidden right away, since the row would otherwise remain visible until the event loop
            // deletes it.
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    const QList<PlaceCompletion>& suggestions = m_search->suggestions();
    const AppTheme& theme = m_env.theme;
    for (const PlaceCompletion& completion : suggestions) {
        auto* row = new EditorRowButton(m_suggestions);
        row->setObjectName(QStringLiteral("location-suggestion"));
        row->setAccessibleName(placeHelpers::locationText(completion));
        auto* lines = new QVBoxLayout(row);
        lines->setContentsMargins(2, 2, 2, 2);
        lines->setSpacing(1);
        auto* title = new QLabel(completion.title, row);
        // Search results are outside text; plain format stops QLabel from interpreting anything in
        // them as rich text.
        title->setTextFormat(Qt::PlainText);
        title->setFont(editorFont(theme, 12, QFont::Medium));
        colourRowButtonLabel(title, theme.palette.textPrimary);
        lines->addWidget(title);
        if (!completion.subtitle.isEmpty()) {
            QLabel* subtitle = editorSecondaryLabel(completion.subtitle, theme, 10, row);
            subtitle->setTextFormat(Qt::PlainText);
            colourRowButtonLabel(subtitle, theme.palette.textSecondary);
            lines->addWidget(subtitle);
        }
        // The completion is captured by copy, because the service's list may have changed by the
        // time of the click.
        connect(row, &QPushButton::clicked, this,
                [this, completion] { applyLocationSuggestion(completion); });
        rows->addWidget(row);
    }
    // Results that arrive after a suggestion was picked still rebuild the rows, but the cleared
    // flag keeps the list hidden.
    m_suggestions->setVisible(m_showSuggestions && !suggestions.isEmpty());
}

// Takes over a picked suggestion. The pending lookup is cancelled and the flag cleared before the
// location is written, so neither an old wait nor a refresh of the list can interfere. The map is
// then updated directly, as a pick needs no pause.
void EditorLocationSection::applyLocationSuggestion(const PlaceCompletion& completion) {
    if (!m_model) return;
    m_pendingLookup.cancel();
    m_showSuggestions = false;
    m_model->setLocation(placeHelpers::locationText(completion));
    m_suggestions->hide();
    m_model->updateMapPreview(m_model->location());
    showPlace(m_model->location());
}

// Reuses the preview once it exists and passes on even an empty location. Until then, blank text
// creates nothing, so an event without a place gets no map widget. The factory may return null;
// the next call then tries again.
void EditorLocationSection::showPlace(const QString& location) {
    if (m_preview) {
        m_preview->setLocation(location);
        return;
    }
    if (!m_env.makeMapPreview || location.trimmed().isEmpty()) return;
    m_preview = m_env.makeMapPreview(location, this);
    if (m_preview) m_column->addWidget(m_preview);
}

}  // namespace orvu
