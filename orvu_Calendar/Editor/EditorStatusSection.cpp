#include "orvu_Calendar/Editor/EditorStatusSection.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>

#include "orvu_Calendar/Editor/EditorSectionRows.h"

namespace orvu {

QList<std::pair<QString, QString>> EditorStatusSection::statusChoices() {
    return {{tr("Busy"), QStringLiteral("opaque")}, {tr("Free"), QStringLiteral("transparent")}};
}

QList<std::pair<QString, QString>> EditorStatusSection::visibilityChoices() {
    return {{tr("Default visibility"), QStringLiteral("default")},
            {tr("Public"), QStringLiteral("public")},
            {tr("Private"), QStringLiteral("private")}};
}

void EditorStatusSection::fillPicker(QComboBox& picker, const QList<std::pair<QString, QString>>& choices) {
    for (const auto& [label, value] : choices) picker.addItem(label, value);
}

EditorStatusSection::EditorStatusSection(EventEditorModel& model, AppTheme theme, QWidget* parent)
    : QWidget(parent), m_model(&model), m_status(new QComboBox(this)), m_visibility(new QComboBox(this)) {
    setObjectName(QStringLiteral("editor-status-section"));
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    const auto add = [&](QComboBox* picker, const char* name, const QString& title,
                         const QList<std::pair<QString, QString>>& choices,
                         void (EventEditorModel::*setter)(const QString&)) {
        picker->setObjectName(QString::fromLatin1(name));
        picker->setAccessibleName(title);
        fillPicker(*picker, choices);
        auto* label = new QLabel(title, this);
        label->setFont(editorFont(theme, 12));
        form->addRow(label, picker);
        connect(picker, &QComboBox::activated, this, [this, picker, setter](int index) {
            if (m_model) (m_model->*setter)(picker->itemData(index).toString());
        });
    };
    add(m_status, "status-picker", tr("Status"), statusChoices(), &EventEditorModel::setTransparency);
    add(m_visibility, "visibility-picker", tr("Visibility"), visibilityChoices(),
        &EventEditorModel::setVisibility);
    connect(&model, &EventEditorModel::changed, this, [this](EventEditorModel::Field field) {
        if (field == EventEditorModel::Field::transparency || field == EventEditorModel::Field::visibility)
            refresh();
    });
    refresh();
}

void EditorStatusSection::refresh() {
    if (!m_model) return;
    // A stored value outside the choices shows no selection rather than a wrong one.
    m_status->setCurrentIndex(m_status->findData(m_model->transparency()));
    m_visibility->setCurrentIndex(m_visibility->findData(m_model->visibility()));
}

}  // namespace orvu
