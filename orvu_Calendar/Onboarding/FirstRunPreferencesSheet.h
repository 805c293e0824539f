#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "orvu_Calendar/Onboarding/OnboardingPagePieces.h"
#include "orvu_Calendar/Onboarding/OnboardingPermissionSettings.h"
#include "orvu_Calendar/Onboarding/OnboardingRoles.h"
#include "orvu_Calendar/Onboarding/OnboardingServiceRows.h"

class QLabel;
class QPushButton;
class QVariantAnimation;

namespace orvu {

class ConsentWriters;
class OrvuPrimaryButton;

// The one-time burst over the first-run page: 40 small pieces (circles,
// triangles, squares, slim bars and crosses in seven colours) thrown out in
// a full circle from a point, drifting down 280 and fading over about a
// second and a half. Draws nothing until burst(). Ignores the mouse.
class FirstRunConfetti : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPieces = 40;
    static constexpr double kRadius = 160;
    static constexpr double kFall = 280;
    static constexpr double kPieceSize = 7;
    static constexpr int kDurationMs = 1600;

    FirstRunConfetti(QPointF emitter, QWidget* parent = nullptr);

    void burst();
    void setEmitter(QPointF emitter);
    bool hasBurst() const { return m_burstCount > 0; }
    int burstCount() const { return m_burstCount; }
    // Where the burst stands, 0 to 1 (for pictures of it in flight).
    void setProgress(double progress);
    double progress() const { return m_progress; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Piece {
        double angle;
        double reach;  // share of the radius
        double spin;
        int shape;
        QColor color;
    };
    QPointF m_emitter;
    std::vector<Piece> m_pieces;
    double m_progress = 0;
    int m_burstCount = 0;
    QVariantAnimation* m_animation = nullptr;
};

// "Your calendar is ready": the last onboarding page (without a connected
// calendar, after "Skip for now", it says that no calendar is connected and
// where to connect one). Four choices, each
// applied the moment it changes: meeting reminders (notification
// permission), faster calendar updates (push consent), crash reports and
// anonymous usage counts (the last two only where a client exists: hidden
// in this desktop build). Done, Return and Escape call onDone (once).
//
// The notification button reads "Enable" until a notification server
// answers, then "Enabled". The desktop has no notification settings page
// to open, so "Enabled" is inert and a refused status offers "Enable"
// again, which looks once more (on a platform with a settings address,
// "Open Settings" opens it for any decided status). The status is read
// when the page shows and whenever the application becomes active again.
//
// 0.35 s after the page shows (on the environment's clock) the confetti
// bursts once; not under reduce motion, not when the page left first, and
// never without a connected calendar (nothing is celebrated then: a calendar
// symbol stands where the party popper would).
// `notifications` and `consents` may be null and must outlive the page.
class FirstRunPreferencesSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kCelebrationDelay{350};

    FirstRunPreferencesSheet(OnboardingNotificationAuthorizing* notifications,
                             const OnboardingPermissionSettings& permissionSettings, ConsentWriters* consents,
                             std::function<void()> onDone, const OnboardingPageEnvironment& environment,
                             QWidget* parent = nullptr, OnboardingConsentAvailability availability = {},
                             bool calendarConnected = true);
    ~FirstRunPreferencesSheet() override;

    // The title for a status, as the button shows it with `hasSettingsURL`.
    static QString notificationButtonTitle(NotificationAuthorizationStatus status, bool hasSettingsURL);

    NotificationAuthorizationStatus notificationStatus() const { return m_notificationStatus; }
    bool isRequestingNotifications() const { return m_requestingNotifications; }
    bool hasCelebrated() const { return m_hasCelebrated; }
    FirstRunConfetti* confetti() const { return m_confetti; }

    QPushButton* notificationButton() const { return m_notificationButton; }
    OnboardingSwitch* liveUpdatesSwitch() const { return m_liveUpdates; }
    OnboardingSwitch* diagnosticsSwitch() const { return m_diagnostics; }
    OnboardingSwitch* usageCountsSwitch() const { return m_usageCounts; }
    OrvuPrimaryButton* doneButton() const { return m_done; }

    // The reduce-motion setting changed: the celebration wait starts over.
    void setReduceMotion(bool reduceMotion);
    void refreshNotificationStatus();
    void finish();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static QCoro::Task<void> readStatus(QPointer<FirstRunPreferencesSheet> self, bool request);
    void handleNotificationButton();
    void celebrate();
    void cancelCelebration();
    void refreshSwitches();
    void refreshNotificationButton();

    OnboardingNotificationAuthorizing* m_notifications;
    OnboardingPermissionSettings m_permissionSettings;
    ConsentWriters* m_consents;
    std::function<void()> m_onDone;
    OnboardingPageEnvironment m_env;
    std::shared_ptr<Clock> m_clock;
    NotificationAuthorizationStatus m_notificationStatus = NotificationAuthorizationStatus::notDetermined;
    bool m_requestingNotifications = false;
    bool m_hasCelebrated = false;
    bool m_finished = false;
    std::optional<Clock::TimerId> m_celebrationTimer;
    QPushButton* m_notificationButton = nullptr;
    OnboardingSwitch* m_liveUpdates = nullptr;
    OnboardingSwitch* m_diagnostics = nullptr;
    OnboardingSwitch* m_usageCounts = nullptr;
    OrvuPrimaryButton* m_done = nullptr;
    FirstRunConfetti* m_confetti = nullptr;
    bool m_calendarConnected = true;
};

}  // namespace orvu
