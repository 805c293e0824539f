#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <optional>

#include "orvu_Calendar/Inspector/Form/EventInspectorFormField.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorVideoChoice.h"
#include "orvu_Calendar/Inspector/Sections/People/PeopleSectionDependencies.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceHelpers.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;

namespace orvu {

class EventInspectorController;
class EventLocationMapPreview;
class InspectorFaceButton;
class InspectorGridRow;
class InspectorSection;
class InspectorValue;

// The inspector's "Location & Video" section: "Join" beside the title while
// the stored event has a meeting link; the "Video" row (a menu of the five
// options, plus the provider of a link the event carries without an option);
// the field for a pasted meeting link with "Enter a valid link" under it when
// the controller refuses one; the location field with the place suggestions
// of the dependencies' place search under it; the place card.
//
// The suggestions list while the location field has the focus and its text
// is not the settled one (the text last submitted, chosen or dismissed):
// Down and Up walk them (Up from the first leaves the list), Return takes
// the highlighted one or else the typed text, Escape settles the text and
// hides them; a click takes one.
//
// Picking Zoom or Teams without a connected account, or "Custom Link…",
// starts link entry and changes nothing until a valid link is applied
// (Return, or leaving the field: the form calls the committer this section
// gives it). The location saves on Return and when the
// field is left with a changed text. Join opens the meeting only through the
// dependencies' meeting opener. Hidden for an event from Gmail, and for one
// that may not be edited and has no location and no video. Main thread only.
//
// Object names: "inspectorLocationVideoSection", "inspectorJoin",
// "inspectorVideoRow", "inspectorVideoMenu", "inspectorVideoValue",
// "inspectorLinkField", "inspectorLinkError", "inspectorLocationField",
// "inspectorLocationText", "inspectorLocationSuggestions",
// "inspectorLocationSuggestion", "inspectorPlaceCard".
class InspectorLocationVideoSection : public QWidget {
    Q_OBJECT
public:
    InspectorLocationVideoSection(EventInspectorController& controller,
                                  PeopleSectionDependencies dependencies, QWidget* parent = nullptr);

    bool isShown() const;
    bool showsVideoRow() const;
    std::optional<QString> existingConferenceLink() const;
    InspectorVideoChoice currentVideoChoice() const;
    // The menu's entries as shown, in order, with their titles.
    QList<std::pair<InspectorVideoChoice, QString>> videoMenuEntries() const;
    bool isAddingLink() const;
    bool linkIsInvalid() const;

    void selectVideoChoice(const InspectorVideoChoice& choice);
    void commitLinkDraft();
    void resetLinkEditing();
    void submitLocation();
    // The suggestions listed now (see the class comment).
    QList<PlaceCompletion> locationSuggestions() const;
    void chooseLocationSuggestion(const PlaceCompletion& completion);
    // Each false when there is no list (the key then passes on).
    bool moveLocationCursorDown();
    bool moveLocationCursorUp();
    bool dismissLocationSuggestions();
    // Opens the event's meeting; false when there is no link to open.
    bool join();

private:
    void applyTheme();
    void modelChanged(int field);
    void refreshAll();
    void refreshVisibility();
    void refreshJoin();
    void refreshVideoRow();
    void refreshLinkEditor();
    void refreshLocation();
    void refreshPlaceCard();
    void refreshLocationSuggestions();
    bool hasSession(EventEditorConferenceOption option) const;
    EventEditorConferenceOption optionInForce() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusMoved(std::optional<EventInspectorFormField> previous);
    void setLinkDraft(const QString& text);

    QPointer<EventInspectorController> m_controller;
    PeopleSectionDependencies m_deps;
    std::optional<QString> m_locationAtFocus;

    InspectorSection* m_section;
    QPushButton* m_join;
    InspectorGridRow* m_videoRow;
    QStackedWidget* m_videoControl;
    InspectorFaceButton* m_videoMenuButton;
    QMenu* m_videoMenu;
    InspectorValue* m_videoValue;
    QWidget* m_linkEditor;
    QLineEdit* m_linkField;
    QLabel* m_linkError;
    QLineEdit* m_locationField;
    QLabel* m_locationText;
    LocationSearchService* m_locationSearch;
    QWidget* m_locationSuggestions;
    QList<PlaceCompletion> m_shownSuggestions;
    EventLocationMapPreview* m_placeCard;
};

}  // namespace orvu
