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

void EditorLocationSection::refreshPrompt() {
    const bool hasPlace = m_model && !m_model->location().trimmed().isEmpty();
    const EditorPermissionTexts& texts = EditorPermissionTexts::shared();
    m_prompt->setButtonTitle(m_locationState == EventEditorPermissionState::notDetermined
                                 ? texts.continueButton
                                 : texts.reviewSettingsButton);
    m_prompt->setVisible(m_promptAvailable && hasPlace &&
                         m_locationState != EventEditorPermissionState::granted);
}

EditorLocationSection::~EditorLocationSection() {
    m_pendingLookup.cancel();
}

void EditorLocationSection::locationEdited(const QString& text) {
    if (!m_model) return;
    m_model->setLocation(text);
    m_pendingLookup.cancel();
    if (!m_env.clock) return;
    m_pendingLookup = CancellationToken::create();
    runDebouncedLookup(QPointer<EditorLocationSection>(this), m_env.clock, m_pendingLookup);
}

QCoro::Task<void> EditorLocationSection::runDebouncedLookup(QPointer<EditorLocationSection> self,
                                                            std::shared_ptr<Clock> clock,
                                                            CancellationToken cancellation) {
    const bool elapsed = co_await editorDebounce(std::move(clock), kLookupDebounce, cancellation);
    if (!elapsed || !self || !self->m_model) co_return;
    self->m_model->updateMapPreview(self->m_model->location());
    self->showPlace(self->m_model->location());
}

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
