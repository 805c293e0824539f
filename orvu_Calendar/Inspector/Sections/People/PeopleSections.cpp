/*
 * Connects the people and place sections to the form's generic environment. Each registered maker
 * checks that a controller and a form exist, gathers the section's dependencies from the
 * environment, and builds the widget under the given parent. The dependencies are gathered anew on
 * each call, so a section gets what the environment holds at that moment.
 */
#include "orvu_Calendar/Inspector/Sections/People/PeopleSections.h"

#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorDescriptionSection.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorGuestsSection.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorLocationVideoSection.h"
#include "orvu_Calendar/Inspector/Sections/People/PeopleSectionDependencies.h"

namespace orvu {

PeopleSectionDependencies PeopleSectionDependencies::from(InspectorSectionEnvironment& environment) {
    PeopleSectionDependencies dependencies;
    dependencies.form = environment.form;
    // Without a form the member's default, the fallback theme, stays.
    if (environment.form) dependencies.theme = environment.form->theme();
    dependencies.contacts = environment.contacts;
    dependencies.rooms = environment.rooms;
    dependencies.context = environment.modelContext;
    dependencies.photos = environment.photos;
    dependencies.clock = environment.clock;
    dependencies.accountEmail = environment.accountEmail;
    // An empty function is replaced by the default opener, so sections get an opener even if the
    // environment sets none.
    dependencies.openLink = environment.openExternalLink ? environment.openExternalLink : defaultLinkOpener();
    // The extras are optional. The pointer form of any_cast gives null instead of throwing when
    // the entry holds another type, so a missing or mistyped entry leaves the defaults of
    // PeopleSectionExtras in place.
    const auto extras = environment.extensions.constFind(QString::fromLatin1(PeopleSectionExtras::kKey));
    if (extras != environment.extensions.cend())
        if (const auto* given = std::any_cast<PeopleSectionExtras>(&extras.value()))
            dependencies.extras = *given;
    return dependencies;
}

void addPeopleAndPlaceSections(InspectorSectionMakers& makers) {
    makers.insert(InspectorSectionID::guests, [](InspectorSectionEnvironment& environment, QWidget* parent) {
        // The maker gives null when either is missing, since the section takes the controller by
        // reference. Both returns are cast to QWidget* because a lambda without a stated return
        // type needs the same type from each return.
        if (!environment.controller || !environment.form) return static_cast<QWidget*>(nullptr);
        return static_cast<QWidget*>(new InspectorGuestsSection(
            *environment.controller, PeopleSectionDependencies::from(environment), parent));
    });
    makers.insert(InspectorSectionID::location,
                  [](InspectorSectionEnvironment& environment, QWidget* parent) {
                      if (!environment.controller || !environment.form) return static_cast<QWidget*>(nullptr);
                      return static_cast<QWidget*>(new InspectorLocationVideoSection(
                          *environment.controller, PeopleSectionDependencies::from(environment), parent));
                  });
    makers.insert(InspectorSectionID::description,
                  [](InspectorSectionEnvironment& environment, QWidget* parent) {
                      if (!environment.controller || !environment.form) return static_cast<QWidget*>(nullptr);
                      return static_cast<QWidget*>(new InspectorDescriptionSection(
                          *environment.controller, PeopleSectionDependencies::from(environment), parent));
                  });
}

}  // namespace orvu
