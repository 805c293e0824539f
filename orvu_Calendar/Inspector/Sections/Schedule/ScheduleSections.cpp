#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleSections.h"

#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorAlertsSection.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorAttendanceRow.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorAutoDeclineSection.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorCalendarSection.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorDateTimeSection.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorTaskSections.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorWorkingLocationSection.h"

namespace orvu {

namespace {

ScheduleSectionContext contextOf(const InspectorSectionEnvironment& environment) {
    ScheduleSectionContext context;
    context.controller = environment.controller;
    context.form = environment.form;
    if (environment.form) context.theme = environment.form->theme();
    context.clock = environment.clock;
    context.defaults = environment.defaults;
    return context;
}

// A section made with the environment's context, repainted when the form's theme changes.
template <typename Section, typename... Extra>
InspectorSectionMaker maker(Extra... extra) {
    return [=](InspectorSectionEnvironment& environment, QWidget* parent) -> QWidget* {
        if (!environment.controller) return nullptr;
        Section* section = nullptr;
        if constexpr (sizeof...(Extra) == 0)
            section = new Section(contextOf(environment), parent);
        else
            section = new Section(contextOf(environment), extra(environment, parent)..., parent);
        if (InspectorFormState* form = environment.form)
            QObject::connect(form, &InspectorFormState::changed, section,
                             [section, form](InspectorFormState::Key key) {
                                 if (key == InspectorFormState::Key::theme) section->setTheme(form->theme());
                             });
        return section;
    };
}

}  // namespace

void addScheduleSections(InspectorSectionMakers& makers) {
    makers.insert(InspectorSectionID::taskFields, maker<InspectorTaskSections>());
    makers.insert(InspectorSectionID::attendance, maker<InspectorAttendanceRow>());
    makers.insert(InspectorSectionID::dateTime, maker<InspectorDateTimeSection>());
    makers.insert(InspectorSectionID::calendar, maker<InspectorCalendarSection>(&makeOpenInEditorButton));
    makers.insert(InspectorSectionID::alerts, maker<InspectorAlertsSection>());
    makers.insert(InspectorSectionID::autoDecline, maker<InspectorAutoDeclineSection>());
    makers.insert(InspectorSectionID::workingLocation, maker<InspectorWorkingLocationSection>());
}

}  // namespace orvu
