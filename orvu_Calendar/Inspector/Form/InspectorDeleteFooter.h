#pragma once

#include <functional>

#include "orvu_Calendar/Inspector/Form/InspectorSection.h"

class QPushButton;

namespace orvu {

// The red destructive button at the foot of an inspector ("Delete Event…"):
// a section without title holding one flat button whose label is `title` in
// red 13-point text; a click calls `action`. The footer asks nothing itself.
//
// Object name of the button: "inspectorDeleteButton".
class InspectorDeleteFooter : public InspectorSection {
    Q_OBJECT

public:
    InspectorDeleteFooter(const QString& title, std::function<void()> action, QWidget* parent = nullptr);
    void setTheme(const AppTheme& theme);
    QPushButton* button() const { return m_button; }

private:
    QPushButton* m_button = nullptr;
};

}  // namespace orvu
