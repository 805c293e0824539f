/*
 * Shows and edits which calendar an item belongs to, along with its availability, routine mark and
 * visibility. Popups write to the controller or its model, and model, controller and preference
 * signals lead back to the refresh methods, which decide which rows are visible and what they
 * show. Most settings exist twice, as a popup for editable items and as plain text for the others,
 * and a refresh shows at most one of the pair. The routine mark takes a separate path: it is kept
 * in the user defaults and never touches the event.
 */
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorCalendarSection.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <map>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/RoutineSeriesSet.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Editor/EditorOptionVocabularies.h"
#include "orvu_Calendar/Editor/EditorStatusSection.h"
#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Inspector/Form/InspectorSwatchTitle.h"
#include "orvu_Calendar/Inspector/Form/InspectorValue.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleRows.h"
#include "orvu_Calendar/Shared/MenuEntry.h"
#include "orvu_Calendar/Shared/SidebarTints.h"

namespace orvu {

namespace {

using Field = EventEditorModel::Field;

// Finds the label that belongs to a stored value; a value outside the list gives an empty string,
// so callers normalise the value first.
QString choiceLabel(const QList<std::pair<QString, QString>>& choices, const QString& value) {
    for (const auto& [label, stored] : choices)
        if (stored == value) return label;
    return {};
}

}  // namespace

// The fallback keeps the dots and the swatch drawable before a calendar is known, as in the
// constructor, which has none to pass yet.
QColor InspectorCalendarSection::calendarColor(const std::shared_ptr<Calendar>& calendar) {
    return calendar ? calendar->color() : QColor(QStringLiteral("#007AFF"));
}

InspectorCalendarSection::InspectorCalendarSection(ScheduleSectionContext context, QWidget* openInEditor,
                                                   QWidget* parent)
    : InspectorSection(tr("Calendar"), parent), m_context(std::move(context)), m_openInEditor(openInEditor) {
    setObjectName(QStringLiteral("inspectorCalendarSection"));

    m_statusWarning = new QLabel(this);
    m_statusWarning->setObjectName(QStringLiteral("statusCalendarWarning"));
    m_statusWarning->setWordWrap(true);
    addContent(m_statusWarning);
    m_status = new InspectorPopup(tr("Calendar"), this);
    m_status->setObjectName(QStringLiteral("statusCalendar"));
    // A status draft's calendar is part of the draft: saved with it.
    connect(m_status, &InspectorPopup::chosen, this, [this](const QVariant& value) {
        if (m_context.controller) m_context.controller->model().setSelectedStatusCalendarID(value.toString());
    });
    m_statusRow = scheduleRow(tr("Calendar"), m_status, this);
    addContent(m_statusRow);

    auto* calendarControl = new QWidget(this);
    auto* calendarLayout = new QHBoxLayout(calendarControl);
    calendarLayout->setContentsMargins(0, 0, 0, 0);
    m_calendar = new InspectorPopup(tr("Calendar"), calendarControl);
    m_calendar->setObjectName(QStringLiteral("calendarPopup"));
    connect(m_calendar, &InspectorPopup::chosen, this,
            [this](const QVariant& value) { chooseCalendar(value.toString()); });
    // Stands in for the popup when the calendar cannot be changed. Both sit in one row, and
    // refreshEventCalendar() shows exactly one of them.
    m_calendarText = new InspectorSwatchTitle(QString(), calendarColor(nullptr), calendarControl);
    m_calendarText->setObjectName(QStringLiteral("calendarText"));
    // The stretch takes the spare width, which pushes whichever control is visible to the trailing
    // edge.
    calendarLayout->addStretch(1);
    calendarLayout->addWidget(m_calendar);
    calendarLayout->addWidget(m_calendarText);
    m_calendarRow = scheduleRow(tr("Calendar"), calendarControl, this);
    addContent(m_calendarRow);

    m_showAs = new InspectorPopup(tr("Show as"), this);
    m_showAs->setObjectName(QStringLiteral("showAsPopup"));
    for (const auto& [label, value] : EditorStatusSection::statusChoices()) m_showAs->addOption(label, value);
    connect(m_showAs, &InspectorPopup::chosen, this, [this](const QVariant& value) {
        if (!m_context.controller) return;
        m_context.controller->model().setTransparency(value.toString());
        m_context.controller->commitNow();
    });
    m_showAsRow = scheduleRow(tr("Show as"), m_showAs, this);
    addContent(m_showAsRow);
    m_showAsValue = new InspectorValue(QString(), this);
    m_showAsValue->setObjectName(QStringLiteral("showAsValue"));
    m_showAsValueRow = scheduleRow(tr("Show as"), m_showAsValue, this);
    addContent(m_showAsValueRow);

    m_routine = new QCheckBox(this);
    m_routine->setObjectName(QStringLiteral("routineToggle"));
    m_routine->setAccessibleName(tr("Routine"));
    // clicked reports the user's action only, whereas toggled would also report a setChecked()
    // made by a refresh, and toggleRoutine() would then flip the stored mark back.
    connect(m_routine, &QCheckBox::clicked, this, &InspectorCalendarSection::toggleRoutine);
    m_routineRow = scheduleRow(tr("Routine"), m_routine, this);
    addContent(m_routineRow);

    m_visibility = new InspectorPopup(tr("Visibility"), this);
    m_visibility->setObjectName(QStringLiteral("visibilityPopup"));
    // Only the stored values are taken from the choices; the labels come from visibilityLabel(),
    // so that the popup's entries and its face read the same.
    for (const auto& [label, value] : EditorStatusSection::visibilityChoices())
        m_visibility->addOption(visibilityLabel(value), value);
    connect(m_visibility, &InspectorPopup::chosen, this, [this](const QVariant& value) {
        if (!m_context.controller) return;
        m_context.controller->model().setVisibility(value.toString());
        m_context.controller->commitNow();
    });
    m_visibilityRow = scheduleRow(tr("Visibility"), m_visibility, this);
    addContent(m_visibilityRow);
    m_visibilityValue = new InspectorValue(QString(), this);
    m_visibilityValue->setObjectName(QStringLiteral("visibilityValue"));
    m_visibilityValueRow = scheduleRow(tr("Visibility"), m_visibilityValue, this);
    addContent(m_visibilityValueRow);

    // The button is created elsewhere and may be null. Reparenting it ties its lifetime to this
    // section, which from here on also decides whether it is visible.
    if (m_openInEditor) {
        m_openInEditor->setParent(this);
        m_openInEditor->setContentsMargins(0, 4, 0, 0);
        addContent(m_openInEditor);
    }

    if (EventInspectorController* controller = m_context.controller) {
        connect(&controller->model(), &EventEditorModel::changed, this, [this](Field field) {
            // A change of calendar or kind can swap whole rows, so it refreshes everything.
            // Availability and visibility affect only the option rows, which spares the calendar
            // popups from being rebuilt.
            switch (field) {
                case Field::selectedCalendarID:
                case Field::selectedStatusCalendarID:
                case Field::calendars:
                case Field::selectedEventType:
                    refresh();
                    break;
                case Field::transparency:
                case Field::visibility:
                    refreshOptions();
                    break;
                default:
                    break;
            }
        });
        connect(controller, &EventInspectorController::canEditChanged, this,
                &InspectorCalendarSection::refresh);
        connect(controller, &EventInspectorController::changed, this,
                [this](EventInspectorController::Property property) {
                    if (property == EventInspectorController::Property::event ||
                        property == EventInspectorController::Property::isDraft)
                        refresh();
                });
    }
    if (m_context.defaults)
        connect(m_context.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
            // Routine marks are shared by all views of these defaults, so a mark set elsewhere has
            // to show here too. Other keys are ignored.
            if (key == QLatin1String(RoutineSeriesSet::storageKey)) refreshOptions();
        });
    // Comes after all rows exist, because setTheme() walks through them and ends with the refresh
    // that first sets their visibility.
    setTheme(m_context.theme);
}

void InspectorCalendarSection::setTheme(const AppTheme& theme) {
    m_context.theme = theme;
    InspectorSection::setTheme(theme);
    for (InspectorGridRow* row : {m_statusRow, m_calendarRow, m_showAsRow, m_showAsValueRow, m_routineRow,
                                  m_visibilityRow, m_visibilityValueRow})
        row->setTheme(theme);
    for (InspectorPopup* popup : {m_status, m_calendar, m_showAs, m_visibility}) popup->setTheme(theme);
    m_showAsValue->setTheme(theme);
    m_visibilityValue->setTheme(theme);
    m_calendarText->setTheme(theme);
    m_statusWarning->setFont(theme.typography.font(12, QFont::Normal));
    // The palette is copied, changed in one role and set again, so the label keeps its other
    // colours. The caution colour depends on the light or dark scheme and has to be set anew with
    // each theme.
    QPalette caution = m_statusWarning->palette();
    caution.setColor(QPalette::WindowText, SidebarTints::caution(theme.scheme));
    m_statusWarning->setPalette(caution);
    refresh();
}

// True only for a new item of one of the three status kinds. Once such an item is saved, isDraft()
// is false and its calendar appears in the ordinary calendar row instead.
bool InspectorCalendarSection::isStatusDraft() const {
    EventInspectorController* controller = m_context.controller;
    if (!controller || !controller->isDraft()) return false;
    const EventEditorModel& model = controller->model();
    return model.isFocusTime() || model.isOutOfOffice() || model.isWorkingLocation();
}

// Decides between popup and plain text. Birthdays and saved status items stay where they are.
// Otherwise there must be at least two writable calendars and the current one must be among them:
// with a single writable calendar there is nowhere to go, and an event in a calendar missing from
// that list cannot be taken out of it, even if two others are writable.
bool InspectorCalendarSection::canChangeCalendar() const {
    EventInspectorController* controller = m_context.controller;
    if (!controller || !controller->canEdit()) return false;
    const EventEditorModel& model = controller->model();
    const bool statusKind = model.isFocusTime() || model.isOutOfOffice() || model.isWorkingLocation();
    if (model.isBirthday() || (!controller->isDraft() && statusKind)) return false;
    const auto writable = model.editableCalendars();
    return writable.size() >= 2 &&
           std::any_of(writable.begin(), writable.end(), [&](const std::shared_ptr<Calendar>& calendar) {
               return calendar->googleID() == model.selectedCalendarID();
           });
}

// A pending move wins, so the new name appears while the move is still under way. The raw
// identifier is the last resort, and with neither calendar nor event the name is empty.
QString InspectorCalendarSection::calendarDisplayName() const {
    EventInspectorController* controller = m_context.controller;
    if (!controller) return {};
    if (const auto pending = controller->pendingCalendar()) return pending->name();
    if (const auto shown = controller->selectedCalendar()) return shown->name();
    return controller->event() ? controller->event()->calendarID() : QString();
}

// The popup holds identifiers from its last rebuild, so the choice is looked up again in the
// model's present list before anything is moved.
void InspectorCalendarSection::chooseCalendar(const QString& googleID) {
    EventInspectorController* controller = m_context.controller;
    if (!controller) return;
    // A calendar that is no longer writable is not moved to.
    for (const auto& calendar : controller->model().editableCalendars())
        if (calendar->googleID() == googleID) {
            controller->moveToCalendar(calendar);
            break;
        }
    // Runs whether or not a match was found: the popup then shows the calendar the controller
    // really has, and not merely the one that was clicked.
    refreshEventCalendar();
}

// Reads the stored set, flips this series in it and writes the whole set back. It reads afresh on
// each click instead of keeping a copy, because marks for other series may have changed since. An
// event without a series identifier has nothing to mark.
void InspectorCalendarSection::toggleRoutine() {
    EventInspectorController* controller = m_context.controller;
    if (!controller || !controller->event() || !m_context.defaults) return;
    const std::optional<QString> series = controller->event()->routineSeriesID();
    if (!series) return;
    RoutineSeriesSet set = RoutineSeriesSet::fromStored(
        m_context.defaults->string(QString::fromLatin1(RoutineSeriesSet::storageKey)).value_or(QString()));
    set.toggle(*series);
    m_context.defaults->set(QString::fromLatin1(RoutineSeriesSet::storageKey), set.stored());
    // Marking or unmarking can also change whether the set has room, so the box's enabled state is
    // worked out again along with its tick.
    refreshOptions();
}

void InspectorCalendarSection::refresh() {
    refreshStatusCalendar();
    refreshEventCalendar();
    refreshOptions();
}

// For a status draft exactly one of the two is shown: the warning when no calendar qualifies, the
// popup row otherwise. For everything else both are hidden and refreshEventCalendar() has the say.
void InspectorCalendarSection::refreshStatusCalendar() {
    EventInspectorController* controller = m_context.controller;
    const bool statusDraft = isStatusDraft();
    if (!controller || !statusDraft) {
        m_statusWarning->hide();
        m_statusRow->hide();
        return;
    }
    const EventEditorModel& model = controller->model();
    const auto calendars = model.statusCalendars();
    m_statusWarning->setVisible(calendars.isEmpty());
    m_statusRow->setVisible(!calendars.isEmpty());
    m_statusWarning->setText(
        QStringLiteral("\u26A0 ") +
        tr("%1 requires an editable primary Google Calendar.").arg(model.defaultStatusTitle()));
    // The list is rebuilt from scratch, as options added to the old ones would appear twice after
    // the next refresh.
    m_status->clearOptions();
    QString face;
    QColor faceColor = calendarColor(nullptr);
    for (const auto& calendar : calendars) {
        // Two accounts may have calendars of the same name, so the account address is added as
        // soon as there is a choice: one calendar reads "Work", two read "Work · " followed by
        // their addresses.
        const QString title = calendars.size() >= 2
                                  ? calendar->name() + QStringLiteral(" \u00B7 ") + calendar->accountEmail()
                                  : calendar->name();
        // Status calendars are keyed by id(), while the event calendar popup uses googleID(). The
        // selection below must use the same kind of identifier as the options.
        m_status->addOption(title, calendar->id(), true, inspectorColorDotIcon(calendar->color()));
        if (calendar->id() == model.selectedStatusCalendarID()) {
            face = title;
            faceColor = calendar->color();
        }
    }
    // If the selected identifier matches no calendar in the list, the face stays empty with the
    // fallback colour.
    m_status->setSelection(model.selectedStatusCalendarID());
    m_status->setFace(face, inspectorColorDotIcon(faceColor));
}

// Counterpart of refreshStatusCalendar(): this row hides for status drafts, so the two calendar
// rows are never visible together.
void InspectorCalendarSection::refreshEventCalendar() {
    EventInspectorController* controller = m_context.controller;
    if (!controller || isStatusDraft()) {
        m_calendarRow->hide();
        return;
    }
    m_calendarRow->show();
    const EventEditorModel& model = controller->model();
    const QString name = calendarDisplayName();
    const QColor color = calendarColor(controller->pendingCalendar());
    const bool changeable = canChangeCalendar();
    m_calendar->setVisible(changeable);
    m_calendarText->setVisible(!changeable);
    m_calendarText->setTitle(name);
    m_calendarText->setColor(color);
    m_calendarText->setAccessibleName(name);
    // The text is complete at this point. The options of the hidden popup may be out of date,
    // which does no harm since they are rebuilt before the popup is shown again.
    if (!changeable) return;

    // By account, accounts in order of their address, each one's calendars in the model's order.
    std::map<QString, QList<std::shared_ptr<Calendar>>> byAccount;
    for (const auto& calendar : model.editableCalendars())
        byAccount[calendar->accountEmail()].append(calendar);
    m_calendar->clearOptions();
    for (const auto& [account, calendars] : byAccount) {
        // Account headings appear only when there is something to tell apart; with a single
        // account the calendars are listed without one.
        if (byAccount.size() >= 2)
            m_calendar->optionsMenu()->addSection(menuTitle(controller->accountDisplayName(account)));
        for (const auto& calendar : calendars)
            m_calendar->addOption(calendar->name(), calendar->googleID(), true,
                                  inspectorColorDotIcon(calendar->color()));
    }
    m_calendar->setSelection(model.selectedCalendarID());
    m_calendar->setFace(name, inspectorColorDotIcon(color));
}

// Sets the option rows from one reading of model, event and edit rights. Popups and text values
// are both filled even when hidden, so a later change of rights only has to switch visibility.
void InspectorCalendarSection::refreshOptions() {
    EventInspectorController* controller = m_context.controller;
    if (!controller) return;
    const EventEditorModel& model = controller->model();
    const std::shared_ptr<Event>& event = controller->event();
    const bool canEdit = controller->canEdit();
    const bool birthday = model.isBirthday();
    const bool workingLocation = model.isWorkingLocation();
    // Unlike the test in canChangeCalendar(), this one counts birthdays in, as "Show as" applies
    // to none of these kinds.
    const bool statusKind = birthday || model.isFocusTime() || model.isOutOfOffice() || workingLocation;

    // Anything other than "transparent", an empty value included, counts as "opaque". That way the
    // selection and the label always use one of two known values.
    const QString transparency = model.transparency() == QLatin1String("transparent")
                                     ? QStringLiteral("transparent")
                                     : QStringLiteral("opaque");
    const QString showAsText = choiceLabel(EditorStatusSection::statusChoices(), transparency);
    m_showAsRow->setVisible(!statusKind && canEdit);
    m_showAsValueRow->setVisible(!statusKind && !canEdit);
    m_showAs->setSelection(transparency);
    m_showAs->setFace(showAsText);
    m_showAsValue->setText(showAsText);

    // A draft gets no routine row, even if its event already carries a series identifier, since
    // there is no saved series to mark yet.
    const std::optional<QString> series =
        event && !controller->isDraft() ? event->routineSeriesID() : std::nullopt;
    m_routineRow->setVisible(series.has_value() && !workingLocation);
    if (series) {
        const RoutineSeriesSet set = RoutineSeriesSet::fromStored(
            m_context.defaults ? m_context.defaults->string(QString::fromLatin1(RoutineSeriesSet::storageKey))
                                     .value_or(QString())
                               : QString());
        const bool isRoutine = set.contains(series);
        const QSignalBlocker blocker(m_routine);
        m_routine->setChecked(isRoutine);
        // A full set takes no new series; a marked one can always be unmarked.
        m_routine->setEnabled(isRoutine || set.canAdd());
    }

    const QString& stored = model.visibility();
    // The popup can only show one of its known values, so another one such as "confidential"
    // selects "default" there. The stored value itself is left alone, and the read-only text below
    // is given the original.
    const bool known = stored == QLatin1String("default") || stored == QLatin1String("public") ||
                       stored == QLatin1String("private");
    const QString visibility = known ? stored : QStringLiteral("default");
    m_visibilityRow->setVisible(!birthday && !workingLocation && canEdit);
    m_visibilityValueRow->setVisible(!birthday && !workingLocation && !canEdit);
    m_visibility->setSelection(visibility);
    m_visibility->setFace(visibilityLabel(visibility));
    m_visibilityValue->setText(visibilityLabel(stored));

    const bool fromGmail = event && event->isFromGmail();
    if (m_openInEditor) {
        m_openInEditor->setVisible(fromGmail);
        // Visibility and enabled state are separate: the button stays in view for a Gmail event
        // whose details may not be edited, but cannot be pressed.
        m_openInEditor->setEnabled(controller->canEditDetails());
    }
}

}  // namespace orvu
