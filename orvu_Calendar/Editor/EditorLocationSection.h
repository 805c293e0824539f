#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <chrono>
#include <functional>
#include <memory>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Editor/EditorSectionRows.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Popovers/EventLocationMapPreview.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceHelpers.h"

class QLineEdit;
class QVBoxLayout;

namespace orvu {

class Clock;

// The location field. A typed place is looked up (through the model's
// geocoder, which reaches a place service only when the user configured
// one) once typing has paused; the newest lookup wins in the model. Under
// the field the event card's place card follows the same text, made by
// `makeMapPreview` (none: no card, as without a configured geocoder). Under
// the field, while a place is written out and location access is not
// granted, a prompt offers leave-time alerts; it shows only where the
// desktop has a location service to ask (setLocationPromptAvailable).
// Typing more than one character lists the place suggestions of
// `placeSearch` (none: no suggestions) under the prompt; a clicked one
// becomes the location, is looked up at once, and closes the list.
class EditorLocationSection : public QWidget {
    Q_OBJECT
public:
    struct Environment {
        AppTheme theme = AppTheme::fallback();
        std::shared_ptr<Clock> clock;  // times the lookup debounce
        // The place card for a text, or null when no place lookup is configured.
        std::function<EventLocationMapPreview*(const QString& location, QWidget* parent)> makeMapPreview;
        // The place suggestions' completer (none: no suggestions).
        std::shared_ptr<PlaceSearch> placeSearch;
    };

    static constexpr std::chrono::milliseconds kLookupDebounce{250};

    EditorLocationSection(EventEditorModel& model, Environment environment, QWidget* parent = nullptr);
    ~EditorLocationSection() override;

    void setLocationPromptAvailable(bool available);
    void setLocationPermissionState(EventEditorPermissionState state);
    EventEditorPermissionState locationPermissionState() const { return m_locationState; }
    // The place card under the field; null until a text was looked up with a lookup configured.
    EventLocationMapPreview* mapPreview() const { return m_preview; }
    // Whether the suggestion list is open (it shows while it has rows).
    bool showsLocationSuggestions() const { return m_showSuggestions; }
    // Takes a suggestion as the location, as clicking its row does.
    void applyLocationSuggestion(const PlaceCompletion& completion);

Q_SIGNALS:
    // "Continue": ask for location access.
    void locationAccessRequested();
    // "Review Settings": explain where location access is turned on.
    void locationSettingsExplanationRequested();

private:
    void refreshPrompt();
    void locationEdited(const QString& text);
    // The place card follows `location` (made on the first non-blank text).
    void showPlace(const QString& location);
    void refreshSuggestions();
    static QCoro::Task<void> runDebouncedLookup(QPointer<EditorLocationSection> self,
                                                std::shared_ptr<Clock> clock, CancellationToken cancellation);

    QPointer<EventEditorModel> m_model;
    Environment m_env;
    CancellationToken m_pendingLookup;
    QLineEdit* m_field;
    QVBoxLayout* m_column = nullptr;
    QPointer<EventLocationMapPreview> m_preview;
    EditorPermissionPromptRow* m_prompt;
    LocationSearchService* m_search;
    QWidget* m_suggestions;
    bool m_showSuggestions = false;
    bool m_promptAvailable = false;
    EventEditorPermissionState m_locationState = EventEditorPermissionState::notDetermined;
};

}  // namespace orvu
