#include "orvu_Calendar/Editor/EditorLocationSection.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "OrvuFoundation/Async/Clock.h"
#include "orvu_Calendar/Editor/EditorSectionRows.h"

namespace orvu {

EditorLocationSection::EditorLocationSection(EventEditorModel& model, Environment environment,
                                             QWidget* parent)
    : QWidget(parent), m_model(&model), m_env(std::move(environment)), m_field(new QLineEdit(this)) {
    setObjectName(QStringLiteral("editor-location-section"));
    const AppTheme& theme = m_env.theme;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* icon = editorIconLabel(QStringLiteral("mappin.and.ellipse"), theme, this);
    row->addWidget(icon);
    m_field->setObjectName(QStringLiteral("location-field"));
    m_field->setPlaceholderText(QStringLiteral("Add location"));
    m_field->setAccessibleName(QStringLiteral("Location"));
    m_field->setFrame(false);
    m_field->setFont(editorFont(theme, 12));
    m_field->setText(model.location());
    row->addWidget(m_field, 1);
    connect(m_field, &QLineEdit::textEdited, this, &EditorLocationSection::locationEdited);
    connect(&model, &EventEditorModel::changed, this, [this](EventEditorModel::Field field) {
        if (field == EventEditorModel::Field::location && m_field->text() != m_model->location())
            m_field->setText(m_model->location());
    });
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
}

}  // namespace orvu
