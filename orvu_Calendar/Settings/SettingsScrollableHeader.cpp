#include "orvu_Calendar/Settings/SettingsScrollableHeader.h"

#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Settings/SettingsSectionHeader.h"

namespace orvu {

SettingsScrollableHeader::SettingsScrollableHeader(const QString& title, const QString& description,
                                                   const QString& systemImage, QWidget* parent)
    : QWidget(parent), m_header(new SettingsSectionHeader(title, description, systemImage, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kInsets);
    layout->addWidget(m_header);
}

}  // namespace orvu
