#pragma once

#include <QtCore/QPointer>
#include <memory>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"

namespace orvu {

class Clock;
class PopoverRegistry;
class UserDefaults;

// What every schedule section of the event inspector reads: the controller
// it edits (and through it the editor model), the form's shared view state
// (focus, picker flags, the custom alert's amount, the debounced save), the
// theme it starts with, the clock that "now" comes from (the demo clock in
// demo mode), the preferences (routine series, task-list colours) and where
// its popovers register (none: they register nowhere). Built once per form
// from the section environment; main thread only.
struct ScheduleSectionContext {
    QPointer<EventInspectorController> controller;
    QPointer<InspectorFormState> form;
    AppTheme theme = AppTheme::fallback();
    std::shared_ptr<Clock> clock;
    std::shared_ptr<UserDefaults> defaults;
    PopoverRegistry* popovers = nullptr;

    // The pause-then-save of typing, through the form (nothing without one).
    void scheduleSave() const {
        if (form) form->scheduleSave();
    }
    // The field now shown for the status text (decline message, working-location name).
    void registerStatusText(QWidget* widget) const {
        if (form && widget) form->registerField(EventInspectorFormField::statusText, widget);
    }
};

}  // namespace orvu
