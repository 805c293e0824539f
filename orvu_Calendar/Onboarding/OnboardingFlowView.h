#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/Lifetime.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Diagnostics/ProductAnalytics.h"
#include "orvu_Calendar/Onboarding/OnboardingFlowModel.h"

class QScrollArea;

namespace orvu {

class OnboardingFlowSheet;

// What the main window shows instead of the calendar while onboarding is
// presented: the page of the model's current step, with each page's actions
// wired to moves of the model, and the per-step usage counts.
//
// `welcome` and `connect` show in the card scene; `syncing` and `ready` show
// over the calendar: the canvas colour until the view's width has been
// still for 0.25 s (on the injected clock) at 900 points or more, or, on a
// screen with no room for that, at least at the width the calendar window
// takes there; then `showCalendar` (the host puts the calendar behind) and
// a window-modal sheet that cannot be closed, 660 x 460 with the page
// 540 x 460 in its middle (on a smaller screen the sheet is as large as the
// screen lets it be, and the page scrolls in it). The sheet ignores Escape
// unless the page takes it. Once shown the calendar stays. The first
// download starts as the flow reaches `syncing` (or the view opens on it),
// whatever the view shows meanwhile. The retired steps `accountAdded` and
// `stayInTouch` show a busy indicator and move on to `ready` at once.
//
// Each step change counts, unless the move went backward, the step left
// (with the outcome a page asked for, else `completed`), and always the step
// arrived at as `viewed`. The view follows the model; it makes its own page
// for each new step.
//
//   OnboardingFlowView::Environment environment;
//   environment.model = &model;
//   environment.pages = makeOnboardingFlowPages(...);
//   auto* view = new OnboardingFlowView(std::move(environment), window);
//
// Main thread only; the model and the analytics outlive the view.
class OnboardingFlowView : public QWidget {
    Q_OBJECT
public:
    // The width the calendar waits for, where the screen has room for it.
    static constexpr int kSettleWidth = 900;
    static constexpr std::chrono::milliseconds kSettleDelay{250};
    static constexpr QSize kSheetSize{660, 460};
    static constexpr QSize kPageSize{540, 460};

    // The page actions the view hands each page.
    struct Actions {
        // Welcome: on to connect.
        std::function<void()> begin;
        // Connect: the sign-in finished and the first download starts.
        std::function<void()> syncStarted;
        // Connect: "Skip for now"; the connect step counts as skipped.
        std::function<void()> continueWithoutLogin;
        // Connect (its own import) and syncing (the first sync): on to ready.
        std::function<void()> complete;
        // Ready: counts ready completed, clears the pending first-run
        // preferences and ends onboarding.
        std::function<void()> finish;
    };
    using PageFactory = std::function<QWidget*(const Actions& actions, QWidget* parent)>;
    // One factory per page. An absent factory shows an empty canvas.
    struct Pages {
        PageFactory welcome;
        PageFactory connect;
        PageFactory syncing;
        PageFactory ready;
        // Wraps a card page (welcome, connect) in the onboarding scene; absent:
        // the page centred 540 wide in a 660 x 460 canvas.
        std::function<QWidget*(QWidget* page, QWidget* parent)> scene;
        // Starts the first download, called as the flow reaches `syncing` or
        // the view opens on it; the syncing page then shows how it goes.
        // Absent: the syncing page starts it once it shows.
        std::function<void()> beginFirstSync;
    };
    struct Environment {
        OnboardingFlowModel* model = nullptr;
        ProductAnalytics* analytics = nullptr;  // the model's when null
        std::shared_ptr<Clock> clock;
        AppTheme theme = AppTheme::fallback();
        Pages pages;
        // Puts the calendar behind the view's sheet (the host's calendar page).
        std::function<void()> showCalendar;
    };

    explicit OnboardingFlowView(Environment environment, QWidget* parent = nullptr);
    ~OnboardingFlowView() override;

    OnboardingStep step() const { return m_step; }
    static bool isOverCalendar(OnboardingStep step);
    bool calendarWindowSettled() const { return m_calendarWindowSettled; }
    // The page on screen (in the card or in the sheet).
    QWidget* page() const { return m_page; }
    // The sheet over the calendar, once shown.
    QDialog* sheet() const;

    void setTheme(const AppTheme& theme);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void followStep(OnboardingStep step);
    void recordStepChange(OnboardingStep from, OnboardingStep to);
    void build();
    QWidget* makePage(OnboardingStep step, QWidget* parent);
    void restartSettleWait();
    // The width the view waits for on its screen: kSettleWidth, or on a
    // screen with no room for it the calendar window's width there.
    int settleWidth() const;
    void settle();
    void clearContent();
    void applyTheme();

    Environment m_env;
    ProductAnalytics* m_analytics;
    Actions m_actions;
    OnboardingStep m_step;
    std::optional<CounterEvent::OnboardingOutcome> m_pendingOutcome;
    bool m_calendarWindowSettled = false;
    std::optional<Clock::TimerId> m_settleTimer;
    int m_settleWidth = -1;
    QPointer<QWidget> m_content;  // the card, or nothing over the calendar
    QPointer<QWidget> m_page;
    QPointer<OnboardingFlowSheet> m_sheet;
    Lifetime m_lifetime;  // what its queued work checks; the last member, so it ends first
};

// The sheet over the calendar: window-modal, no close button, Escape and
// close requests ignored (a page that handles Escape itself still gets it).
// It holds the 660 x 460 card, which scrolls in a sheet made smaller.
class OnboardingFlowSheet : public QDialog {
    Q_OBJECT
public:
    explicit OnboardingFlowSheet(QWidget* parent);
    void setPage(QWidget* page);
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QScrollArea* m_scroll = nullptr;
    QWidget* m_card = nullptr;
};

}  // namespace orvu
