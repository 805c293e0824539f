#include "orvu_Calendar/MainWindow/EditorSheetSections.h"

#include <QtCore/QPointer>

#include "OrvuCore/Store/Calendar.h"
#include "orvu_Calendar/Editor/EditorAlertsSection.h"
#include "orvu_Calendar/Editor/EditorAutoDeclineSection.h"
#include "orvu_Calendar/Editor/EditorCustomAlert.h"
#include "orvu_Calendar/Editor/EditorDescriptionSection.h"
#include "orvu_Calendar/Editor/EditorLocationSection.h"
#include "orvu_Calendar/Editor/EditorPeopleSection.h"
#include "orvu_Calendar/Editor/EditorStatusSection.h"
#include "orvu_Calendar/Editor/EditorWorkingLocationSection.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu {

namespace {

QString organizerAccount(const EventEditorModel& model) {
    const auto& calendars = model.calendars();
    for (const auto& calendar : calendars)
        if (calendar && calendar->id() == model.selectedCalendarID()) return calendar->accountEmail();
    return calendars.isEmpty() || !calendars.first() ? QString() : calendars.first()->accountEmail();
}

EditorSectionFactory autoDecline(std::function<AppTheme()> theme, EditorAutoDeclineSection::Kind kind) {
    return [theme = std::move(theme), kind](EventEditorModel& model, QWidget* parent) -> QWidget* {
        return new EditorAutoDeclineSection(model, kind, theme(), parent);
    };
}

}  // namespace

EditorSectionFactories editorSectionFactories(EditorSheetSectionServices services) {
    if (!services.theme) services.theme = [] { return AppTheme::fallback(); };
    const auto shared = std::make_shared<const EditorSheetSectionServices>(std::move(services));
    const std::function<AppTheme()> theme = shared->theme;
    EditorSectionFactories factories;

    factories.insert(EditorSectionID::people, [shared](EventEditorModel& model, QWidget* parent) -> QWidget* {
        EditorPeopleSection::Environment environment;
        environment.theme = shared->theme();
        environment.clock = shared->clock;
        environment.context = shared->context;
        environment.organizerAccount = [model = QPointer<EventEditorModel>(&model)] {
            return model ? organizerAccount(*model) : QString();
        };
        environment.contacts = shared->contacts;
        environment.rooms = shared->rooms;
        environment.photos = shared->photos;
        environment.availabilityLoader = shared->availabilityLoader;
        return new EditorPeopleSection(model, std::move(environment), parent);
    });
    factories.insert(EditorSectionID::guestPermissions, [theme](EventEditorModel& model, QWidget* parent) {
        return static_cast<QWidget*>(new EditorGuestPermissionsSection(model, theme(), parent));
    });
    factories.insert(EditorSectionID::videoConferencing,
                     [shared](EventEditorModel& model, QWidget* parent) -> QWidget* {
                         EditorVideoSection::Environment environment;
                         environment.theme = shared->theme();
                         environment.accountMaps = shared->meetingAccounts;
                         environment.connectZoom = shared->connectZoom;
                         environment.connectMicrosoft = shared->connectMicrosoft;
                         environment.displayName = shared->accountDisplayName;
                         return new EditorVideoSection(model, std::move(environment), parent);
                     });
    factories.insert(EditorSectionID::location,
                     [shared](EventEditorModel& model, QWidget* parent) -> QWidget* {
                         return new EditorLocationSection(
                             model,
                             EditorLocationSection::Environment{shared->theme(), shared->clock,
                                                                shared->makeMapPreview, shared->placeSearch},
                             parent);
                     });
    factories.insert(EditorSectionID::description, [theme](EventEditorModel& model, QWidget* parent) {
        return static_cast<QWidget*>(new EditorDescriptionSection(model, theme(), parent));
    });
    factories.insert(EditorSectionID::statusAndVisibility, [theme](EventEditorModel& model, QWidget* parent) {
        return static_cast<QWidget*>(new EditorStatusSection(model, theme(), parent));
    });
    factories.insert(
        EditorSectionID::notification, [shared](EventEditorModel& model, QWidget* parent) -> QWidget* {
            // The sheet makes each section once, so this dialog is the sheet's only one.
            auto dialog = std::make_shared<QPointer<EditorCustomAlert>>();
            auto section = std::make_shared<QPointer<QWidget>>();
            EditorAlertsSection::Environment environment;
            environment.theme = shared->theme();
            environment.defaults = shared->defaults;
            environment.showCustomReminder = [dialog, section, model = QPointer<EventEditorModel>(&model)] {
                if (!model || !*section) return;
                if (!*dialog) *dialog = new EditorCustomAlert(*model, (*section)->window());
                (*dialog)->open();
            };
            auto* alerts = new EditorAlertsSection(model, std::move(environment), parent);
            *section = alerts;
            return alerts;
        });
    factories.insert(
        EditorSectionID::workingLocationPlace, [theme](EventEditorModel& model, QWidget* parent) {
            return static_cast<QWidget*>(new EditorWorkingLocationSection(model, theme(), parent));
        });
    factories.insert(EditorSectionID::focusTimeAutoDecline,
                     autoDecline(theme, EditorAutoDeclineSection::Kind::focusTime));
    factories.insert(EditorSectionID::outOfOfficeAutoDecline,
                     autoDecline(theme, EditorAutoDeclineSection::Kind::outOfOffice));
    return factories;
}

}  // namespace orvu
