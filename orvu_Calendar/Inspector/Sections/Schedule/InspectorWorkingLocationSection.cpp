#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorWorkingLocationSection.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "OrvuUI/Editor/EventEditorWorkingLocationType.h"
#include "orvu_Calendar/Editor/EditorSectionRows.h"

namespace orvu {

namespace {

using Field = EventEditorModel::Field;
using Types = EventEditorWorkingLocationTypes;

}  // namespace

InspectorWorkingLocationSection::InspectorWorkingLocationSection(ScheduleSectionContext context, QWidget* parent)
    : InspectorSection(std::nullopt, parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("inspectorWorkingLocationSection"));
    auto* chips = new QWidget(this);
    auto* row = new QHBoxLayout(chips);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (const EventEditorWorkingLocationType type : Types::allCases) {
        auto* chip = new QPushButton(Types::title(type), chips);
        chip->setObjectName(QStringLiteral("workingLocation-") + Types::rawValue(type));
        chip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        chip->setCheckable(true);
        chip->setAutoDefault(false);
        chip->setCursor(Qt::PointingHandCursor);
        connect(chip, &QPushButton::clicked, this, [this, type] {
            if (m_context.controller) m_context.controller->chooseWorkingLocationType(type);
            refresh();  // the chosen chip keeps its look, also when nothing changed
        });
        row->addWidget(chip, 1);
        m_chips.append(chip);
    }
    addContent(chips);
    m_officeName = makeNameField("officeName", tr("Office name (optional)"),
                                 &EventEditorModel::setWorkingLocationOfficeLabel);
    m_locationName =
        makeNameField("locationName", tr("Location name"), &EventEditorModel::setWorkingLocationCustomLabel);

    if (EventInspectorController* controller = m_context.controller) {
        connect(&controller->model(), &EventEditorModel::changed, this, [this](Field field) {
            if (field == Field::workingLocationType || field == Field::workingLocationOfficeLabel ||
                field == Field::workingLocationCustomLabel)
                refresh();
        });
        connect(controller, &EventInspectorController::canEditChanged, this,
                &InspectorWorkingLocationSection::refresh);
    }
    setTheme(m_context.theme);
}

QLineEdit* InspectorWorkingLocationSection::makeNameField(const char* objectName, const QString& placeholder,
                                                          void (EventEditorModel::*setter)(const QString&)) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(objectName));
    field->setPlaceholderText(placeholder);
    field->setAccessibleName(placeholder);
    connect(field, &QLineEdit::textEdited, this, [this, setter](const QString& text) {
        EventInspectorController* controller = m_context.controller;
        if (!controller) return;
        (controller->model().*setter)(text);
        m_context.scheduleSave();
    });
    connect(field, &QLineEdit::editingFinished, this, [this] {
        if (m_context.controller) m_context.controller->commitNow();
    });
    addContent(field);
    return field;
}

void InspectorWorkingLocationSection::setTheme(const AppTheme& theme) {
    m_context.theme = theme;
    InspectorSection::setTheme(theme);
    const int iconSize = static_cast<int>(theme.typography.scaledBaseSize(11));
    for (int index = 0; index < m_chips.size(); ++index) {
        QPushButton* chip = m_chips[index];
        chip->setFont(theme.typography.font(12, QFont::Medium));
        chip->setIcon(editorSymbolIcon(Types::icon(Types::allCases[static_cast<size_t>(index)]), 11,
                                       theme.palette.textPrimary));
        chip->setIconSize(QSize(iconSize, iconSize));
    }
    m_officeName->setFont(theme.typography.font(12, QFont::Normal));
    m_locationName->setFont(theme.typography.font(12, QFont::Normal));
    refresh();
}

void InspectorWorkingLocationSection::refresh() {
    EventInspectorController* controller = m_context.controller;
    if (!controller) return;
    const EventEditorModel& model = controller->model();
    const EventEditorWorkingLocationType chosen = model.workingLocationType();
    for (int index = 0; index < m_chips.size(); ++index) {
        const bool selected = Types::allCases[static_cast<size_t>(index)] == chosen;
        QPushButton* chip = m_chips[index];
        chip->setChecked(selected);
        chip->setAccessibleDescription(selected ? tr("Selected") : QString());
    }
    m_officeName->setVisible(chosen == EventEditorWorkingLocationType::officeLocation);
    m_locationName->setVisible(chosen == EventEditorWorkingLocationType::customLocation);
    if (chosen == EventEditorWorkingLocationType::officeLocation) m_context.registerStatusText(m_officeName);
    if (chosen == EventEditorWorkingLocationType::customLocation) m_context.registerStatusText(m_locationName);
    if (m_officeName->text() != model.workingLocationOfficeLabel())
        m_officeName->setText(model.workingLocationOfficeLabel());
    if (m_locationName->text() != model.workingLocationCustomLabel())
        m_locationName->setText(model.workingLocationCustomLabel());
    setEnabled(controller->canEdit());
}

}  // namespace orvu
