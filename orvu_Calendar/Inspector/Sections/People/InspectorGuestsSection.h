#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <optional>

#include "orvu_Calendar/Editor/EditorSectionRows.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorGuest.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorGuestSuggestion.h"
#include "orvu_Calendar/Inspector/Sections/People/PeopleSectionDependencies.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace orvu {

class EventInspectorController;
class InspectorFormState;
class InspectorGridRow;
class InspectorSection;
class InspectorSuggestionRow;
class PopoverHost;

// The inspector's "Guests" section: the count and "Find a Time" beside the
// title, the guest rows (organizer first), the field that adds people and
// rooms with its suggestion list (at most three rooms, six entries) and the
// Contacts hint ("Review Settings" asks the form for its explanation of
// Contacts access), "Propose New Time…" for an invited guest, and the three
// "Guests can" checkboxes. Shown while the item may be edited or has
// guests, never for an event from Gmail.
//
// Every finished edit (a pick, a typed guest, a removal, a checkbox, a
// picked time) saves at once through the controller. The guest field's
// keys: Up and Down walk the suggestions, Return takes the highlighted one
// (else the typed address), Escape closes a shown list and otherwise goes
// on to the inspector. Main thread only.
//
// Object names: "inspectorGuestsSection", "inspectorGuestCount",
// "inspectorFindATime", "inspectorGuestField", "inspectorGuestSuggestion",
// "inspectorContactsHint", "inspectorProposeNewTime",
// "inspectorGuestsCan", "inspectorGuestsCanModify", "...InviteOthers",
// "...SeeGuestList".
class InspectorGuestsSection : public QWidget {
    Q_OBJECT
public:
    static constexpr qsizetype kSuggestionLimit = 6;
    static constexpr qsizetype kRoomLimit = 3;

    InspectorGuestsSection(EventInspectorController& controller, PeopleSectionDependencies dependencies,
                           QWidget* parent = nullptr);
    ~InspectorGuestsSection() override;

    // Whether the section has anything to show for the item.
    bool isShown() const;
    QList<InspectorGuest> guestList() const;
    // The suggestions on screen: none unless the guest field has the focus.
    const QList<InspectorGuestSuggestion>& shownSuggestions() const { return m_shown; }
    std::optional<int> guestCursor() const;
    bool canFindTime() const;
    // The account of the calendar shown, else the first signed-in one, else empty.
    QString accountEmail() const;

    // The actions of the field and its list.
    void guestQueryDidChange(const QString& text);
    bool moveGuestCursorDown();
    bool moveGuestCursorUp();
    bool dismissGuestSuggestions();
    void submitGuestField();
    void pickGuestSuggestion(const InspectorGuestSuggestion& suggestion);
    void applyPickedSlot(Date start, Date end);
    void proposeNewTime();
    void showAvailability();
    void requestContactsAccess();
    PopoverHost* availabilityHost() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void modelChanged(int field);
    void refreshAll();
    void refreshVisibility();
    void rebuildGuests();
    void refreshAccessory();
    void refreshEntry();
    void rebuildSuggestions();
    void refreshHighlight();
    void refreshHint();
    void refreshPropose();
    void refreshPermissions();
    void setPermission(int which, bool on);
    void formChanged(int key);
    void applyTheme();
    void setCursor(std::optional<int> cursor);
    static QCoro::Task<void> runContactsRequest(QPointer<InspectorGuestsSection> self,
                                                std::shared_ptr<ContactsService> contacts);

    QPointer<EventInspectorController> m_controller;
    PeopleSectionDependencies m_deps;
    bool m_fieldFocused = false;
    QList<InspectorGuestSuggestion> m_shown;
    QList<InspectorSuggestionRow*> m_suggestionRows;

    InspectorSection* m_section;
    QLabel* m_count;
    QPushButton* m_findTime;
    QWidget* m_guests;
    QVBoxLayout* m_guestsLayout;
    QLineEdit* m_field;
    QWidget* m_suggestions;
    QVBoxLayout* m_suggestionsLayout;
    QWidget* m_hint;
    QLabel* m_hintLabel = nullptr;
    QPushButton* m_hintButton;
    QPushButton* m_propose;
    InspectorGridRow* m_permissionsRow;
    QCheckBox* m_modify;
    QCheckBox* m_invite;
    QCheckBox* m_seeGuests;
    QPointer<PopoverHost> m_availabilityHost;
};

}  // namespace orvu
