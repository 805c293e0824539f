/*
 * Shows the choice of working location and keeps it in step with the event model. Clicks and
 * typing go out through the model's setters, and the model's changed signal for the three fields
 * concerned leads back to one refresh that redraws the buttons and name fields from the model. The
 * widgets hold no choice of their own, so the model alone decides what is shown. The constructor
 * runs that refresh last, because it needs both name fields to exist.
 */
#include "orvu_Calendar/Editor/EditorWorkingLocationSection.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Editor/EditorSectionRows.h"

namespace orvu {

using Types = EventEditorWorkingLocationTypes;

QString EditorWorkingLocationSection::buttonName(EventEditorWorkingLocationType type) {
    return QStringLiteral("working-location-") + Types::rawValue(type);
}

EditorWorkingLocationSection::EditorWorkingLocationSection(EventEditorModel& model, AppTheme theme,
                                                           QWidget* parent)
    : QWidget(parent), m_model(&model), m_theme(std::move(theme)) {
    setObjectName(QStringLiteral("editor-working-location-section"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* caption = editorSecondaryLabel(tr("Choose a location"), m_theme, 10, this);
    caption->setObjectName(QStringLiteral("working-location-caption"));
    column->addWidget(caption);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // refresh() finds a button's kind by its index alone, so the buttons have to be made and
    // stored in the order of allCases.
    for (const EventEditorWorkingLocationType type : Types::allCases) {
        QPushButton* button = makeButton(type);
        m_buttons.append(button);
        row->addWidget(button, 1, Qt::AlignVCenter);
    }
    column->addLayout(row);

    // The setter is passed as a member pointer, so both name fields share one wiring and differ
    // only in where their text goes.
    m_officeName = makeNameField("working-location-office-name", tr("Office name (optional)"),
                                 &EventEditorModel::setWorkingLocationOfficeLabel);
    column->addWidget(m_officeName);
    m_customName = makeNameField("working-location-custom-name", tr("Location name"),
                                 &EventEditorModel::setWorkingLocationCustomLabel);
    column->addWidget(m_customName);

    // Changes to other fields are skipped, so typing a title does not restyle these buttons. With
    // this section as the context object, the connection ends when the section is destroyed.
    connect(&model, &EventEditorModel::changed, this, [this](EventEditorModel::Field field) {
        using F = EventEditorModel::Field;
        if (field == F::workingLocationType || field == F::workingLocationOfficeLabel ||
            field == F::workingLocationCustomLabel)
            refresh();
    });
    refresh();
}

QPushButton* EditorWorkingLocationSection::makeButton(EventEditorWorkingLocationType type) {
    auto* button = new QPushButton(Types::title(type), this);
    button->setObjectName(buttonName(type));
    button->setAccessibleName(Types::title(type));
    button->setFont(editorFont(m_theme, 11, QFont::Medium));
    button->setCursor(Qt::PointingHandCursor);
    button->setCheckable(true);
    // In a dialog a push button is auto-default unless told otherwise, and Enter could then press
    // a location button.
    button->setAutoDefault(false);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const int iconSize = static_cast<int>(m_theme.typography.scaledBaseSize(11));
    button->setIconSize(QSize(iconSize, iconSize));
    // The model's setter writes nothing when the kind is already chosen; a
    // click on the chosen button only has to put its checked look back.
    connect(button, &QPushButton::clicked, this, [this, type] {
        // A checkable button has already flipped its own state by the time clicked arrives, so
        // refresh() runs whether or not the setter changed anything.
        if (m_model) m_model->setWorkingLocationType(type);
        refresh();
    });
    return button;
}

QLineEdit* EditorWorkingLocationSection::makeNameField(const char* objectName, const QString& placeholder,
                                                       void (EventEditorModel::*setter)(const QString&)) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(objectName));
    field->setPlaceholderText(placeholder);
    field->setAccessibleName(placeholder);
    field->setFont(editorFont(m_theme, 12));
    // Stored as typed; the model trims a name where it uses it.
    connect(field, &QLineEdit::textEdited, this, [this, setter](const QString& text) {
        // textEdited is emitted for the user's typing but not for setText(), so a text that
        // refresh() puts back does not return to the setter.
        if (m_model) (m_model->*setter)(text);
    });
    return field;
}

void EditorWorkingLocationSection::refresh() {
    // The guarded pointer turns null once the model is destroyed; the widgets then keep their last
    // look.
    if (!m_model) return;
    const auto& palette = m_theme.palette;
    const double iconPoints = m_theme.typography.scaledBaseSize(11);
    for (qsizetype index = 0; index < m_buttons.size(); ++index) {
        const EventEditorWorkingLocationType type = Types::allCases[static_cast<std::size_t>(index)];
        QPushButton* button = m_buttons[index];
        const bool selected = m_model->workingLocationType() == type;
        // setChecked() emits toggled when the state changes; the blocker holds back this button's
        // signals until the end of this pass of the loop.
        const QSignalBlocker blocker(button);
        button->setChecked(selected);
        button->setAccessibleDescription(selected ? tr("Selected") : QString());
        QColor fill = selected ? palette.accent : palette.textSecondary;
        if (!selected) fill.setAlphaF(0.12);
        const QColor ink = selected ? QColor(Qt::white) : palette.textPrimary;
        button->setIcon(editorSymbolIcon(Types::icon(type), iconPoints, ink));
        // The colours are written with their alpha. The plain form of the name would drop it, and
        // the 12 percent tint of an unselected button would become a solid fill.
        button->setStyleSheet(QStringLiteral("QPushButton { padding: 7px 6px; border-radius: 8px; border: none;"
                                             " background: %1; color: %2; }")
                                  .arg(fill.name(QColor::HexArgb), ink.name(QColor::HexArgb)));
    }
    const EventEditorWorkingLocationType type = m_model->workingLocationType();
    // Home shows neither name field. A hidden field still gets its text below, so it is up to date
    // when its kind is chosen.
    m_officeName->setVisible(type == EventEditorWorkingLocationType::officeLocation);
    m_customName->setVisible(type == EventEditorWorkingLocationType::customLocation);
    // Only a text that differs is put back, so the caret stays while typing.
    if (m_officeName->text() != m_model->workingLocationOfficeLabel())
        m_officeName->setText(m_model->workingLocationOfficeLabel());
    if (m_customName->text() != m_model->workingLocationCustomLabel())
        m_customName->setText(m_model->workingLocationCustomLabel());
}

}  // namespace orvu
