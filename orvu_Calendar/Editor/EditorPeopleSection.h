#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <chrono>
#include <functional>
#include <memory>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Editor/EditorSectionRows.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Popovers/AvailabilityPopover.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace orvu {

struct AttendeePhotoSources;
class Clock;
class ContactsService;
class DirectoryRoomCache;
class ModelContext;
class PopoverHost;

// The people section of a regular event: the guest field with its contact
// and room suggestions, the guest rows and "Find a time".
class EditorPeopleSection : public QWidget {
    Q_OBJECT
public:
    struct Environment {
        AppTheme theme = AppTheme::fallback();
        std::shared_ptr<Clock> clock;               // times the search debounce
        ModelContext* context = nullptr;            // the store the room search reads; none: no search
        std::function<QString()> organizerAccount;  // the selected calendar's account, else the first
        std::shared_ptr<ContactsService> contacts;  // Contacts authorization and access
        std::shared_ptr<DirectoryRoomCache> rooms;  // building addresses of room suggestions
        std::shared_ptr<AttendeePhotoSources> photos;
        AvailabilityPopover::Loader availabilityLoader;
        // "Review Settings" (besides contactsSettingsExplanationRequested).
        std::function<void()> showContactsSettingsExplanation;
    };

    // Typing waits this long before the contacts and rooms are searched.
    static constexpr std::chrono::milliseconds kSearchDebounce{150};

    EditorPeopleSection(EventEditorModel& model, Environment environment, QWidget* parent = nullptr);
    ~EditorPeopleSection() override;

    void setContactsPermissionState(EventEditorPermissionState state);
    EventEditorPermissionState contactsPermissionState() const { return m_contactsState; }

    // Not all-day, an organizer account and at least one guest.
    bool canFindTime() const;
    // Out-of-range indices are ignored.
    void toggleAttendeeOptional(int index);
    void removeAttendee(int index);
    // The slot picked in the availability popover, remembered as the last
    // timed range too.
    void applyPickedSlot(Date start, Date end);
    // Asks for Contacts access when it was never asked; the answer is kept
    // and the suggestions searched again, unless the section is gone.
    void requestContactsAccess();
    void showAvailability();
    PopoverHost* availabilityHost() const { return m_availabilityHost; }

Q_SIGNALS:
    // "Review Settings": the sheet explains where Contacts access is turned on.
    void contactsSettingsExplanationRequested();
    // The answer of the section's own access request.
    void contactsPermissionStateChanged(EventEditorPermissionState state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void modelChanged(EventEditorModel::Field field);
    void guestTextChanged();
    void search();
    void rebuildGuests();
    void rebuildSuggestions();
    void refreshPrompt();
    void refreshFindTime();
    void refreshGuestMessage();
    static QCoro::Task<void> runDebouncedSearch(QPointer<EditorPeopleSection> self,
                                                std::shared_ptr<Clock> clock, CancellationToken cancellation);
    static QCoro::Task<void> runContactsRequest(QPointer<EditorPeopleSection> self,
                                                std::shared_ptr<ContactsService> contacts);

    QPointer<EventEditorModel> m_model;
    Environment m_env;
    EventEditorPermissionState m_contactsState = EventEditorPermissionState::notDetermined;
    CancellationToken m_pendingSearch;  // the debounce running, cancelled by newer text
    bool m_guestFieldFocused = false;
    QLineEdit* m_guestField;
    QPushButton* m_findTime;
    EditorPermissionPromptRow* m_prompt;
    QLabel* m_guestMessage;
    QWidget* m_guests;
    QVBoxLayout* m_guestsLayout;
    QWidget* m_suggestions;
    QVBoxLayout* m_suggestionsLayout;
    QPointer<PopoverHost> m_availabilityHost;
};

// The guest permissions: a collapsed row until opened, then the three
// switches.
class EditorGuestPermissionsSection : public QWidget {
    Q_OBJECT
public:
    EditorGuestPermissionsSection(EventEditorModel& model, AppTheme theme, QWidget* parent = nullptr);

private:
    void refresh();

    QPointer<EventEditorModel> m_model;
    EditorDisclosureRow* m_collapsed;
    QWidget* m_expanded;
    QCheckBox* m_modify;
    QCheckBox* m_invite;
    QCheckBox* m_seeGuests;
};

}  // namespace orvu
