#include "orvu_Calendar/Onboarding/OnboardingSyncView.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QShowEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "OrvuFoundation/Text/Localization.h"
#include "orvu_Calendar/Onboarding/OnboardingButtons.h"
#include "orvu_Calendar/Onboarding/OnboardingConnectView.h"

namespace orvu {

namespace {}  // namespace

OnboardingSyncView::OnboardingSyncView(std::function<QCoro::Task<void>()> run,
                                       std::function<void()> onComplete,
                                       const OnboardingPageEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_run(std::move(run)), m_onComplete(std::move(onComplete)), m_env(environment) {
    setObjectName(QStringLiteral("onboarding-sync"));
    const AppThemePalette& palette = environment.theme.palette;
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // The title and tagline keep their natural height; the stretches below share the rest.
    auto* header = new QWidget(this);
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(0);
    auto* title =
        new OnboardingPageTitle(onboardingPageText("Downloading your calendars"), 2, environment, header);
    // The title's height follows its width: a hint measured narrower would
    // wrap this longer title onto two lines' height.
    QSizePolicy titlePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    titlePolicy.setHeightForWidth(true);
    title->label()->setSizePolicy(titlePolicy);
    headerColumn->addWidget(title);
    auto* tagline = new QLabel(onboardingPageText("Your Google Calendar, at home on your desktop."), header);
    tagline->setObjectName(QStringLiteral("onboarding-sync-tagline"));
    tagline->setFont(onboardingFont(environment, 14, QFont::Normal));
    tagline->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    tagline->setWordWrap(true);
    tagline->setContentsMargins(0, 6, 0, 0);
    setOnboardingTextColor(tagline, palette.textSecondary);
    headerColumn->addWidget(tagline);
    page->addWidget(header);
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
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_error->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_error->setFont(onboardingFont(environment, 11, QFont::Medium));
    setOnboardingTextColor(m_error, QColor::fromRgbF(1.0, 0.23, 0.19));
    errorColumn->addWidget(m_error);
    m_retry = new OrvuPrimaryButton(onboardingPageText("Try again"), environment, m_errorBlock);
    m_retry->setObjectName(QStringLiteral("onboarding-sync-retry"));
    m_retry->setFixedWidth(320);
    connect(m_retry, &QAbstractButton::clicked, this, &OnboardingSyncView::retry);
    errorColumn->addWidget(m_retry, 0, Qt::AlignHCenter);
    page->addWidget(m_errorBlock);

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
    ++m_attempt;
    start();
}

void OnboardingSyncView::start() {
    if (m_completed || !m_run) return;
    m_liveAttempt = ++m_runSerial;  // never 0, which stands for "none counts"
    m_errorMessage.reset();
    m_running = true;
    refresh();
    runAttempt(QPointer<OnboardingSyncView>(this), m_liveAttempt, m_run);
}

QCoro::Task<void> OnboardingSyncView::runAttempt(QPointer<OnboardingSyncView> self, quint64 attempt,
                                                 std::function<QCoro::Task<void>()> run) {
    std::exception_ptr failure;
    try {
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
