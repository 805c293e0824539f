#pragma once

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Editor/EditorSectionList.h"
#include "orvu_Calendar/Editor/EditorSectionRows.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"

class QBoxLayout;
class QDateTimeEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QShortcut;
class QVBoxLayout;

namespace orvu {

class EventEditorSmartInputField;
class ContactsService;
class EditorLocationSection;
class EditorPeopleSection;
class LocationAccess;

// Builds the content of one form section over the sheet's model; the sheet
// puts it into the section's box and shows, hides or disables the box.
using EditorSectionFactory = std::function<QWidget*(EventEditorModel& model, QWidget* parent)>;
using EditorSectionFactories = QMap<EditorSectionID, EditorSectionFactory>;

// What the calendar field shows: a read-only row for birthdays and events
// from Gmail; for focus time, out of office and working location a picker of
// the status calendars (tagged by `Calendar.id`, each with its account when
// there are two or more), or the warning when there is none; for any other
// event a picker of the editable calendars, tagged by `Calendar.googleID`.
struct EditorCalendarField {
    enum class Kind { readOnly, picker, missingStatusCalendar };
    struct Row {
        QString id;
        QString name;
        QColor color;
        QString account;
        bool operator==(const Row&) const = default;
    };
    Kind kind = Kind::picker;
    QList<Row> rows;
    QString selectedID;
    QString warning;  // "Focus Time requires an editable primary Google Calendar."
};
EditorCalendarField editorCalendarField(const EventEditorModel& model);
// The options row's title: the chosen status calendar of a status kind, else
// the selected calendar, else "Calendar".
QString editorCalendarTitleText(const EventEditorModel& model);

// The event editor sheet: a window-modal dialog that owns its model and
// shows, top to bottom, the head (title field or the working-location
// heading, and the kind row), the form of sections (editorSectionList) and
// the footer bar ("Cancel" and "Add" or "Save"). Every section widget is
// made once, the first time the list holds it, and afterwards only shown,
// hidden or disabled, so focus and the caret survive a change of the list.
//
// Keys: Escape cancels (not while a series master loads), Ctrl+S saves while
// Save is enabled, Return in the title field applies a pending sentence and
// otherwise saves, Return elsewhere saves. Cancel leaves the model as it is.
// The sheet accepts (closes) once when the model finishes.
//
// Sections the sheet builds itself: the task fields, the three date and time
// forms, calendar, the status events' visibility, the options rows and the
// notification box's header. Any other section takes its content from
// `Options::factories`; a section without content stays hidden. The repeat
// controls go into the date forms through `Options::repeatControls`.
//
// Main thread only.
class EventEditorSheet : public QDialog {
    Q_OBJECT

public:
    struct Options {
        AppTheme theme = AppTheme::fallback();
        EditorSectionFactories factories;
        // Made once per date form that shows the repeat controls.
        EditorSectionFactory repeatControls;
        // Awaited by the model after a task save.
        std::function<QCoro::Task<void>()> performTaskSync;
        // The accesses the permission prompts show (absent: Contacts never
        // asked; location as this desktop has it, restricted).
        std::shared_ptr<ContactsService> contacts;
        std::shared_ptr<LocationAccess> location;
        // "Open Settings" of the permission alerts: orvu's own settings window
        // on the tab of the alert's setting (EditorPermissionTexts).
        std::function<void(const QString& tab)> openSettings;
        // The notice's "Connect Google Calendar": the application's
        // connect-account flow (absent: the button does nothing).
        std::function<void()> connectAccount;
    };

    EventEditorSheet(std::unique_ptr<EventEditorModel> model, Options options, QWidget* parent = nullptr);
    ~EventEditorSheet() override;

    EventEditorModel& model() const { return *m_model; }
    const AppTheme& theme() const { return m_options.theme; }

    bool showEventOptions() const { return m_showEventOptions; }
    void setShowEventOptions(bool show);
    bool showDateTimeDetails() const { return m_showDateTimeDetails; }
    void setShowDateTimeDetails(bool show);
    bool showDescriptionEditor() const { return m_showDescriptionEditor; }

    // The section list as shown now.
    const QList<EditorSectionEntry>& sections() const { return m_sections; }
    // The section's box (object name "editorSection-" + its name); null
    // until the list first held it.
    QFrame* sectionBox(EditorSectionID id) const { return m_boxes.value(id); }
    // The scope question while it is up, else null.
    QMessageBox* scopeDialog() const;
    // "Notify guests?" while it is up, else null: a save of a change guests
    // see asks it first (EventEditorModel::needsGuestNotificationAnswer());
    // "Send updates" and "Don't send" save with that answer, Cancel saves
    // nothing.
    QMessageBox* guestNotificationQuestion() const;
    // Whether the notice "Connect a Google account to add events" shows: a
    // save of a new event while there is no editable calendar keeps the
    // sheet open with it; it goes once a calendar arrives.
    bool showsAccountNotice() const;

    // The accesses as last seen: read when the sheet shows and whenever the
    // application becomes active again; the people and location sections
    // follow.
    EventEditorPermissionState contactsPermissionState() const { return m_contactsPermissionState; }
    EventEditorPermissionState locationPermissionState() const { return m_locationPermissionState; }
    void refreshPermissionStates();
    // The alerts that say where an access is turned on ("Not Now" closes;
    // "Open Settings" opens orvu's settings and closes); null while not up.
    void setShowContactsSettingsExplanation(bool show);
    void setShowLocationSettingsExplanation(bool show);
    QMessageBox* contactsSettingsAlert() const;
    QMessageBox* locationSettingsAlert() const;
    QMessageBox* seriesErrorAlert() const;
    // The form's content height, whole points up; an existing event's form
    // is no higher.
    int formContentHeight() const { return m_formContentHeight; }

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        QPointer<QWidget> widget;
        QList<EventEditorModel::Field> fields;
        std::function<void()> refresh;
    };

    // A push button that is never the dialog's default.
    static QPushButton* plainButton(const QString& text, const QString& objectName, QWidget* parent);
    // The name of a type on its chip.
    static QString typeName(EventEditorEventType type);
    void appear();
    void buildHead(QVBoxLayout* layout);
    void buildFooter(QVBoxLayout* layout);
    void rebuildSections();
    QFrame* makeSection(EditorSectionID id);
    QWidget* makeOwnContent(EditorSectionID id, QWidget* parent);
    // The collapsed date row ("Edit date and time"); it expands the form.
    QPushButton* makeDateSummaryRow(QWidget* parent);
    QWidget* makeRegularDateTime(QWidget* parent);
    void connectDevicePickers(QDateTimeEdit* start, QDateTimeEdit* end);
    QWidget* makeStatusDateTime(QWidget* parent);
    QWidget* makeWorkingLocationDateTime(QWidget* parent);
    QWidget* makeTaskDue(QWidget* parent);
    QWidget* makeTaskDetails(QWidget* parent);
    QWidget* makeTaskList(QWidget* parent);
    QWidget* makeCalendarPicker(QWidget* parent);
    QWidget* makeVisibilityPicker(QWidget* parent);
    QWidget* makeOptionsRow(EditorSectionID id, QWidget* parent);
    // Which of the event's dates a zone field shows its offset at.
    enum class ZoneFieldDate { start, end };
    QWidget* makeZoneField(const QString& objectName, std::function<QString()> read,
                           std::function<void(const QString&)> write, ZoneFieldDate date, QWidget* parent);
    void bind(QWidget* widget, QList<EventEditorModel::Field> fields, std::function<void()> refresh);
    void modelChanged(EventEditorModel::Field field);
    void react(EventEditorModel::Field field);
    bool isShown(EditorSectionID id) const;
    void refreshFooter();
    void refreshHead();
    void refreshSmartInput();
    void save();
    void showScopeDialog();
    void showGuestNotificationQuestion();
    bool needsAccount() const;
    void showSeriesError();
    void showSettingsAlert(QPointer<QMessageBox>& slot, bool show, const QString& title,
                           const QString& message, const QString& objectName, const QString& settingsTab);
    void adoptSectionContent(QWidget* content);
    void requestLocationAccess();
    static QCoro::Task<void> runLocationRequest(QPointer<EventEditorSheet> self,
                                                std::shared_ptr<LocationAccess> access);
    void measureForm();
    void dismiss();

    std::unique_ptr<EventEditorModel> m_model;
    Options m_options;
    bool m_showEventOptions = false;
    bool m_showDateTimeDetails = false;
    bool m_showDescriptionEditor = false;
    bool m_showTimeZoneOptions = false;
    bool m_reacting = false;
    bool m_dismissed = false;

    QList<EditorSectionEntry> m_sections;
    QMap<EditorSectionID, QFrame*> m_boxes;
    std::vector<Binding> m_bindings;
    QVBoxLayout* m_formLayout = nullptr;
    QWidget* m_form = nullptr;
    EventEditorSmartInputField* m_smartInput = nullptr;
    QLineEdit* m_title = nullptr;  // the smart-input field's text field
    QLabel* m_workingLocationHeading = nullptr;
    QWidget* m_typeChips = nullptr;  // a new item's kind chips (a scroll strip)
    QLabel* m_typeValue = nullptr;   // an existing event's kind
    QLabel* m_typeSymbol = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_primary = nullptr;
    QShortcut* m_saveShortcut = nullptr;
    QPointer<QMessageBox> m_scopeDialog;
    QPointer<QMessageBox> m_guestQuestion;
    QFrame* m_accountNotice = nullptr;
    QPointer<QMessageBox> m_seriesAlert;
    QPointer<QMessageBox> m_contactsAlert;
    QPointer<QMessageBox> m_locationAlert;
    QPointer<EditorPeopleSection> m_people;
    QPointer<EditorLocationSection> m_locationSection;
    QWidget* m_formScroll = nullptr;
    int m_formContentHeight = 0;
    EventEditorPermissionState m_contactsPermissionState = EventEditorPermissionState::notDetermined;
    EventEditorPermissionState m_locationPermissionState = EventEditorPermissionState::notDetermined;

    // The values the change reactions last saw (old value of a change).
    EventEditorEventType m_seenEventType;
    bool m_seenAllDay = false;
    QString m_seenStartZone;
    QString m_seenEndZone;
    QString m_seenZone;
};

}  // namespace orvu
