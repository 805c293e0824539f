#include "orvu_Calendar/Settings/Accounts/AccountsSettingsTab.h"

#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Settings/SettingsAdvanced.h"
#include "orvu_Calendar/Settings/SettingsScrollableHeader.h"

namespace orvu {

AccountsSettingsTab::AccountsSettingsTab(Environment environment, QWidget* parent) : SettingsForm(parent) {
    addRow(new SettingsScrollableHeader(tr("Accounts"),
                                        tr("The calendar accounts Orvu keeps in step, and their data."),
                                        QStringLiteral("at.circle.fill")));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(SettingsForm::kSpacing);
    if (environment.makeDataAndSyncSections)
        if (QWidget* sections = environment.makeDataAndSyncSections(content)) column->addWidget(sections);
    m_advanced = new SettingsAdvanced(environment.defaults, QString::fromLatin1(kAdvancedPane), content);
    addRow(m_advanced);
}

}  // namespace orvu
