/*
 * Runs a caller-supplied coroutine while its page is on screen and swaps the progress for an error
 * with a retry button when it throws. Showing the page and retrying both go through start(), which
 * numbers the attempt and hands it to runAttempt(). Once the coroutine ends, that number decides
 * whether its outcome is dropped or reaches the page. Hiding the page does not cancel the
 * coroutine, it only disowns the result.
 */
#include "OrvuFoundation/Text/Localization.h"
#include "orvu_Calendar/Onboarding/OnboardingSyncView.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QShowEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Onboarding/OnboardingButtons.h"
#include "orvu_Calendar/Onboarding/OnboardingConnectView.h"

namespace orvu {

namespace {

QString ui(const char* english) { return localized("Onboarding", QString::fromUtf8(english)); }

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

}  // namespace

OnboardingSyncView::OnboardingSyncView(std::function<QCoro::Task<void>()> run, std::function<void()> onComplete,
                                       const OnboardingPageEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_run(std::move(run)), m_onComplete(std::move(onComplete)), m_env(environment) {
    setObjectName(QStringLiteral("onboarding-sync"));
    const AppThemePalette& palette = environment.theme.palette;
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new OnboardingPageTitle(ui("Downloading your calendars"), 2, environment, this));
    auto* tagline = new QLabel(ui("Your Google Calendar, at home on your desktop."), this);
    tagline->setObjectName(QStringLiteral("onboarding-sync-tagline"));
    tagline->setFont(onboardingFont(environment, 14, QFont::Normal));
    tagline->setAlignment(Qt::AlignHCenter);
    tagline->setWordWrap(true);
    tagline->setContentsMargins(0, 6, 0, 0);
    setTextColor(tagline, palette.textSecondary);
    page->addWidget(tagline);
    page->addStretch(1);
    page->addWidget(new OnboardingCalendarLogo(environment, this), 0, Qt::AlignHCenter);
    page->addStretch(1);

    m_progress = new OnboardingDownloadProgress(environment, this);
    m_progress->setObjectName(QStringLiteral("onboarding-sync-progress"));
    m_progress->setMaximumWidth(332);
    m_progress->setMinimumWidth(332);
    page->addWidget(m_progress, 0, Qt::AlignHCenter);

    m_errorBlock = new QWidget(this);
    auto* errorColumn = new QVBoxLayout(m_errorBlock);
    errorColumn->setContentsMargins(0, 0, 0, 0);
    errorColumn->setSpacing(16);
    m_error = new QLabel(m_errorBlock);
    m_error->setObjectName(QStringLiteral("onboarding-sync-error"));
    // Plain text keeps QLabel from rendering markup that an error message may contain.
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->setAlignment(Qt::AlignHCenter);
    m_error->setFont(onboardingFont(environment, 11, QFont::Medium));
    setTextColor(m_error, QColor::fromRgbF(1.0, 0.23, 0.19));
    errorColumn->addWidget(m_error);
    m_retry = new OrvuPrimaryButton(ui("Try again"), environment, m_errorBlock);
    m_retry->setObjectName(QStringLiteral("onboarding-sync-retry"));
    m_retry->setMaximumWidth(320);
    connect(m_retry, &QAbstractButton::clicked, this, &OnboardingSyncView::retry);
    errorColumn->addWidget(m_retry, 0, Qt::AlignHCenter);
    page->addWidget(m_errorBlock);

    // Two shares below against one above and one under the drawing: 200 spare pixels split into
    // about 50, 50 and 100.
    page->addStretch(1);
    page->addStretch(1);
    refresh();
}

OnboardingSyncView::~OnboardingSyncView() = default;

void OnboardingSyncView::setProgress(std::optional<CalendarSyncProgress> progress) {
    m_progress->setProgress(progress);
}

void OnboardingSyncView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window, and
    // must not start a second run.
    if (event->spontaneous() || m_started) return;
    m_started = true;
    start();
}

void OnboardingSyncView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous() || !m_started) return;
    // The page left: whatever the running attempt ends with is not shown;
    // coming back on screen starts a fresh attempt.
    m_started = false;
    m_liveAttempt = 0;
    m_running = false;
}

void OnboardingSyncView::retry() {
    // Counts retries only, unlike m_runSerial: a first show, one retry and a hide and show give 1
    // here and 3 there.
    ++m_attempt;
    start();
}

void OnboardingSyncView::start() {
    if (m_completed || !m_run) return;
    // If run 1 is still going when the page is hidden and shown again, run 2 becomes live and the
    // end of run 1 no longer matches.
    m_liveAttempt = ++m_runSerial;  // never 0, which stands for "none counts"
    m_errorMessage.reset();
    m_running = true;
    refresh();
    // Comes last because a run that never suspends finishes inside this call, and setting
    // m_running afterwards would leave it true.
    runAttempt(QPointer<OnboardingSyncView>(this), m_liveAttempt, m_run);
}

// Static, with parameters by value: the coroutine frame owns them, so it can resume after the view
// is destroyed and find `self` null.
QCoro::Task<void> OnboardingSyncView::runAttempt(QPointer<OnboardingSyncView> self, quint64 attempt,
                                                 std::function<QCoro::Task<void>()> run) {
    std::exception_ptr failure;
    try {
        // Called inside the try so that a throw from `run` itself also counts as a failed attempt.
        auto running = run();
        co_await std::move(running);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || self->m_liveAttempt != attempt || self->m_completed) co_return;
    self->m_running = false;
    if (failure) {
        self->m_errorMessage = onboardingErrorMessage(failure);
        self->refresh();
        co_return;
    }
    // Set before the callback, so a retry() or a new show from within it cannot start another run.
    self->m_completed = true;
    self->refresh();
    if (self->m_onComplete) self->m_onComplete();
}

void OnboardingSyncView::refresh() {
    const bool failed = m_errorMessage.has_value();
    m_error->setText(failed ? *m_errorMessage : QString());
    m_errorBlock->setVisible(failed);
    m_progress->setVisible(!failed);
}

}  // namespace orvu
