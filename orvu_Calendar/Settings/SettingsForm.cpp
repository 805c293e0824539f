#include "orvu_Calendar/Settings/SettingsForm.h"

#include <QtWidgets/QLayout>
#include <QtWidgets/QVBoxLayout>

#include "OrvuUI/Typography/AppTypography.h"
#include "orvu_Calendar/Settings/SettingsFormScrollConfigurator.h"
#include "orvu_Calendar/Settings/SettingsSection.h"

namespace orvu {

void settingsPaneFormStyle(QScrollArea& form) {
    form.setFrameShape(QFrame::NoFrame);
    form.setWidgetResizable(false);
    form.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    form.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    form.setAutoFillBackground(false);
    form.viewport()->setAutoFillBackground(false);
    form.setFont(AppTypography::standard().font(SettingsForm::kFontSize, QFont::Normal));
    if (QWidget* document = form.widget()) {
        document->setAutoFillBackground(false);
        if (QLayout* layout = document->layout()) layout->setContentsMargins(SettingsForm::kContentMargins);
    }
    if (!form.findChild<SettingsFormScrollConfigurator*>(QString(), Qt::FindDirectChildrenOnly))
        new SettingsFormScrollConfigurator(&form);
}

SettingsForm::SettingsForm(QWidget* parent) : QScrollArea(parent) {
    auto* document = new QWidget;
    document->setObjectName(QStringLiteral("settingsFormDocument"));
    m_column = new QVBoxLayout(document);
    m_column->setSpacing(kSpacing);
    m_column->addStretch(1);
    setWidget(document);
    settingsPaneFormStyle(*this);
    m_configurator = findChild<SettingsFormScrollConfigurator*>(QString(), Qt::FindDirectChildrenOnly);
}

void SettingsForm::addRow(QWidget* row) {
    m_column->insertWidget(m_column->count() - 1, row);
}

SettingsSection* SettingsForm::addSection(const QString& title) {
    auto* section = new SettingsSection(title, widget());
    addRow(section);
    return section;
}

SettingsSection* SettingsForm::addSection(QWidget* header) {
    auto* section = new SettingsSection(header, widget());
    addRow(section);
    return section;
}

void SettingsForm::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    m_configurator->apply();
}

}  // namespace orvu
