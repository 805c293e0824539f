#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <chrono>
#include <memory>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Editor/EditorSectionRows.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"

class QLineEdit;

namespace orvu {

class Clock;

// The location field. A typed place is looked up (through the model's
// geocoder, which reaches a place service only when the user configured
// one) once typing has paused; the newest lookup wins in the model. Under
// the field, while a place is written out and location access is not
// granted, a prompt offers leave-time alerts; it shows only where the
// desktop has a location service to ask (setLocationPromptAvailable).
class EditorLocationSection : public QWidget {
    Q_OBJECT
public:
    struct Environment {
        AppTheme theme = AppTheme::fallback();
        std::shared_ptr<Clock> clock;  // times the lookup debounce
    };

    static constexpr std::chrono::milliseconds kLookupDebounce{250};

    EditorLocationSection(EventEditorModel& model, Environment environment, QWidget* parent = nullptr);
    ~EditorLocationSection() override;

    void setLocationPromptAvailable(bool available);
    void setLocationPermissionState(EventEditorPermissionState state);
    EventEditorPermissionState locationPermissionState() const { return m_locationState; }

Q_SIGNALS:
    // "Continue": ask for location access.
    void locationAccessRequested();
    // "Review Settings": explain where location access is turned on.
    void locationSettingsExplanationRequested();

private:
    void refreshPrompt();
    void locationEdited(const QString& text);
    static QCoro::Task<void> runDebouncedLookup(QPointer<EditorLocationSection> self,
                                                std::shared_ptr<Clock> clock, CancellationToken cancellation);

    QPointer<EventEditorModel> m_model;
    Environment m_env;
    CancellationToken m_pendingLookup;
    QLineEdit* m_field;
    EditorPermissionPromptRow* m_prompt;
    bool m_promptAvailable = false;
    EventEditorPermissionState m_locationState = EventEditorPermissionState::notDetermined;
};

}  // namespace orvu
