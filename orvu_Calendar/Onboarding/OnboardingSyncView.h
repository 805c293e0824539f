#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

#include "OrvuSync/CalendarSyncProgress.h"
#include "orvu_Calendar/Onboarding/OnboardingPagePieces.h"

class QLabel;

namespace orvu {

class OnboardingDownloadProgress;
class OrvuPrimaryButton;

// The onboarding step shown while the first download runs: the title
// "Downloading your calendars" (setup phase 2), a tagline, our calendar
// drawing and the download progress; after a failure the error text and
// "Try again" in place of the progress.
//
// `run` starts when the page first comes on screen and again on every
// "Try again", which hides the message at once. Each run is one attempt;
// only the latest attempt's outcome counts, and none counts once the page
// is gone: a run that fails after the page left shows nothing, and
// onComplete is called once, for the first run that returns. There is no
// automatic retry. Main thread.
class OnboardingSyncView : public QWidget {
    Q_OBJECT
public:
    OnboardingSyncView(std::function<QCoro::Task<void>()> run, std::function<void()> onComplete,
                       const OnboardingPageEnvironment& environment, QWidget* parent = nullptr);
    ~OnboardingSyncView() override;

    void setProgress(std::optional<CalendarSyncProgress> progress);

    // Adds one to the attempt and runs again ("Try again").
    void retry();
    quint64 attempt() const { return m_attempt; }
    bool isRunning() const { return m_running; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }

    OnboardingDownloadProgress* downloadProgress() const { return m_progress; }
    QLabel* errorLabel() const { return m_error; }
    OrvuPrimaryButton* retryButton() const { return m_retry; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static QCoro::Task<void> runAttempt(QPointer<OnboardingSyncView> self, quint64 attempt,
                                        std::function<QCoro::Task<void>()> run);
    void start();
    void refresh();

    std::function<QCoro::Task<void>()> m_run;
    std::function<void()> m_onComplete;
    OnboardingPageEnvironment m_env;
    quint64 m_attempt = 0;
    // Every start of a run takes the next serial; only the run holding
    // m_liveAttempt counts, and none once the page went away (0).
    quint64 m_runSerial = 0;
    quint64 m_liveAttempt = 0;
    bool m_started = false;
    bool m_running = false;
    bool m_completed = false;
    std::optional<QString> m_errorMessage;
    OnboardingDownloadProgress* m_progress = nullptr;
    QWidget* m_errorBlock = nullptr;
    QLabel* m_error = nullptr;
    OrvuPrimaryButton* m_retry = nullptr;
};

}  // namespace orvu
