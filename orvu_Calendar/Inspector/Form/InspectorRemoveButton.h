#pragma once

#include <QtWidgets/QToolButton>
#include <functional>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// The minus-circle button that removes something from a row ("Remove time",
// "Remove date"): a flat 16-point-wide symbol in the secondary colour whose
// tooltip and accessible name are `title`; a click calls `action`.
class InspectorRemoveButton : public QToolButton {
    Q_OBJECT

public:
    InspectorRemoveButton(const QString& title, std::function<void()> action, QWidget* parent = nullptr);
    void setTheme(const AppTheme& theme);
};

}  // namespace orvu
