#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <chrono>
#include <memory>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"

class QLineEdit;

namespace orvu {

class Clock;

// The location field. A typed place is looked up (through the model's
// geocoder, which reaches a place service only when the user configured
// one) once typing has paused; the newest lookup wins in the model.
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

private:
    void locationEdited(const QString& text);
    static QCoro::Task<void> runDebouncedLookup(QPointer<EditorLocationSection> self,
                                                std::shared_ptr<Clock> clock, CancellationToken cancellation);

    QPointer<EventEditorModel> m_model;
    Environment m_env;
    CancellationToken m_pendingLookup;
    QLineEdit* m_field;
};

}  // namespace orvu
