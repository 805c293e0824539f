#include "orvu_Calendar/Settings/Sidebar/SidebarSettingsModel.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetStackView.h"

namespace orvu {

SidebarSettingsModel::SidebarSettingsModel(std::shared_ptr<UserDefaults> defaults, QObject* parent)
    : QObject(parent), m_defaults(std::move(defaults)) {
    connect(m_defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == QLatin1String(RightSidebarLayout::storageKey)) Q_EMIT layoutChanged();
    });
}

RightSidebarLayout SidebarSettingsModel::layout() const {
    return RightSidebarWidgetStackView::readLayout(*m_defaults);
}

bool SidebarSettingsModel::canReset() const {
    return layout().rawValue() != RightSidebarLayout::defaultLayout().rawValue();
}

void SidebarSettingsModel::setVisible(RightSidebarWidget widget, bool visible) {
    RightSidebarLayout edited = layout();
    if (edited.setVisible(visible, widget)) store(edited);
}

void SidebarSettingsModel::moveUp(RightSidebarWidget widget) {
    RightSidebarLayout edited = layout();
    if (edited.moveUp(widget)) store(edited);
}

void SidebarSettingsModel::moveDown(RightSidebarWidget widget) {
    RightSidebarLayout edited = layout();
    if (edited.moveDown(widget)) store(edited);
}

void SidebarSettingsModel::reset() {
    store(RightSidebarLayout::defaultLayout());
}

void SidebarSettingsModel::store(const RightSidebarLayout& layout) {
    RightSidebarWidgetStackView::storeLayout(m_defaults, layout, nullptr, QString());
}

}  // namespace orvu
