#include "orvu_Calendar/Onboarding/OnboardingFlowView.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "OrvuDesktop/Windows/WindowScreenFit.h"
#include "orvu_Calendar/Shared/MainWindowSizing.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {

namespace {

constexpr const char* kCardName = "onboarding-card";
constexpr const char* kSheetName = "onboarding-sheet";

// A page centred 540 wide in a 660 x 460 frame.
QWidget* framed(QWidget* page, QWidget* parent) {
    auto* frame = new QWidget(parent);
    frame->setFixedSize(OnboardingFlowView::kSheetSize);
    auto* layout = new QHBoxLayout(frame);
    const int side = (OnboardingFlowView::kSheetSize.width() - OnboardingFlowView::kPageSize.width()) / 2;
    layout->setContentsMargins(side, 0, side, 0);
    page->setParent(frame);
    page->setFixedSize(OnboardingFlowView::kPageSize);
    layout->addWidget(page);
    return frame;
}

}  // namespace

OnboardingFlowSheet::OnboardingFlowSheet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QString::fromLatin1(kSheetName));
    setWindowModality(Qt::WindowModal);
    // No larger than the card; smaller where the screen is (its window fit
    // narrows and lowers it), the card then scrolls.
    setMaximumSize(OnboardingFlowView::kSheetSize);
    resize(OnboardingFlowView::kSheetSize);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("onboarding-sheet-scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The card's sides are canvas: a narrower sheet cuts them, and only
    // its height scrolls.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setWidgetResizable(false);
    m_scroll->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_card = new QWidget;
    m_card->setFixedSize(OnboardingFlowView::kSheetSize);
    auto* cardLayout = new QHBoxLayout(m_card);
    const int side = (OnboardingFlowView::kSheetSize.width() - OnboardingFlowView::kPageSize.width()) / 2;
    cardLayout->setContentsMargins(side, 0, side, 0);
    m_scroll->setWidget(m_card);
    layout->addWidget(m_scroll);
}

void OnboardingFlowSheet::setPage(QWidget* page) {
    if (!page) return;
    page->setParent(m_card);
    page->setFixedSize(OnboardingFlowView::kPageSize);
    m_card->layout()->addWidget(page);
    page->show();
}

void OnboardingFlowSheet::closeEvent(QCloseEvent* event) {
    event->ignore();
}

OnboardingFlowView::OnboardingFlowView(Environment environment, QWidget* parent)
    : QWidget(parent),
      m_env(std::move(environment)),
      m_analytics(m_env.analytics ? m_env.analytics : m_env.model->analytics()),
      m_step(m_env.model->currentStep()) {
    setObjectName(QStringLiteral("onboarding-flow"));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    OnboardingFlowModel* model = m_env.model;
    m_actions.begin = [model] { model->move(OnboardingStep::connect); };
    m_actions.syncStarted = [model] { model->move(OnboardingStep::syncing); };
    m_actions.continueWithoutLogin = [this, model] {
        m_pendingOutcome = CounterEvent::OnboardingOutcome::skippedGoogleLogin;
        model->move(OnboardingStep::ready);
    };
    m_actions.complete = [model] { model->move(OnboardingStep::ready); };
    m_actions.finish = [this, model] {
        if (m_analytics)
            m_analytics->record(CounterEvent::onboardingStep(OnboardingSteps::rawValue(model->currentStep()),
                                                             model->version(),
                                                             CounterEvent::OnboardingOutcome::completed));
        model->clearFirstRunPreferencesPending();
        model->complete();
    };

    connect(model, &OnboardingFlowModel::currentStepChanged, this, &OnboardingFlowView::followStep);
    applyTheme();
    build();
    if (m_step == OnboardingStep::syncing && m_env.pages.beginFirstSync) m_env.pages.beginFirstSync();
}

OnboardingFlowView::~OnboardingFlowView() {
    m_lifetime.end();
    if (m_settleTimer && m_env.clock) m_env.clock->cancelTimer(*m_settleTimer);
    delete m_sheet.data();
}

bool OnboardingFlowView::isOverCalendar(OnboardingStep step) {
    return step == OnboardingStep::syncing || step == OnboardingStep::ready;
}

QDialog* OnboardingFlowView::sheet() const {
    return m_sheet.data();
}

void OnboardingFlowView::setTheme(const AppTheme& theme) {
    if (theme == m_env.theme) return;
    m_env.theme = theme;
    applyTheme();
}

void OnboardingFlowView::applyTheme() {
    setPalette(themedPalette(palette(), m_env.theme, m_env.theme.palette.canvas));
    if (m_sheet)
        m_sheet->setPalette(themedPalette(m_sheet->palette(), m_env.theme, m_env.theme.palette.canvas));
}

void OnboardingFlowView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_env.model->captureLaunchTelemetry();
}

void OnboardingFlowView::followStep(OnboardingStep step) {
    const OnboardingStep old = m_step;
    m_step = step;
    recordStepChange(old, step);
    build();
    if (step == OnboardingStep::syncing && old != step && m_env.pages.beginFirstSync)
        m_env.pages.beginFirstSync();
}

void OnboardingFlowView::recordStepChange(OnboardingStep from, OnboardingStep to) {
    const std::optional<CounterEvent::OnboardingOutcome> pending =
        std::exchange(m_pendingOutcome, std::nullopt);
    if (from == to || !m_analytics) return;
    const qint64 version = m_env.model->version();
    if (!m_env.model->lastMoveWasBackward())
        m_analytics->record(
            CounterEvent::onboardingStep(OnboardingSteps::rawValue(from), version,
                                         pending.value_or(CounterEvent::OnboardingOutcome::completed)));
    m_analytics->record(CounterEvent::onboardingStep(OnboardingSteps::rawValue(to), version,
                                                     CounterEvent::OnboardingOutcome::viewed));
}

void OnboardingFlowView::clearContent() {
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = nullptr;
    if (m_page) {
        m_page->hide();
        m_page->deleteLater();
    }
    m_page = nullptr;
}

QWidget* OnboardingFlowView::makePage(OnboardingStep step, QWidget* parent) {
    const PageFactory* factory = nullptr;
    switch (step) {
        case OnboardingStep::welcome:
            factory = &m_env.pages.welcome;
            break;
        case OnboardingStep::connect:
            factory = &m_env.pages.connect;
            break;
        case OnboardingStep::syncing:
            factory = &m_env.pages.syncing;
            break;
        case OnboardingStep::ready:
        case OnboardingStep::preferences:
        case OnboardingStep::permissions:
            factory = &m_env.pages.ready;
            break;
        case OnboardingStep::accountAdded:
        case OnboardingStep::stayInTouch: {
            auto* busy = new QProgressBar(parent);
            busy->setObjectName(QStringLiteral("onboarding-busy"));
            busy->setRange(0, 0);
            busy->setTextVisible(false);
            // The retired pages move on as soon as they are up.
            OnboardingFlowModel* model = m_env.model;
            QTimer::singleShot(0, busy, [model] { model->move(OnboardingStep::ready); });
            return busy;
        }
    }
    QWidget* page = (factory && *factory) ? (*factory)(m_actions, parent) : nullptr;
    if (!page) page = new QWidget(parent);
    return page;
}

void OnboardingFlowView::build() {
    clearContent();
    if (!isOverCalendar(m_step)) {
        // Back in the card (a backward move): the sheet goes.
        delete m_sheet.data();
        QWidget* page = makePage(m_step, this);
        m_page = page;
        QWidget* card = m_env.pages.scene ? m_env.pages.scene(page, this) : framed(page, this);
        card->setObjectName(QString::fromLatin1(kCardName));
        m_content = card;
        static_cast<QVBoxLayout*>(layout())->addWidget(card, 0, Qt::AlignCenter);
        card->show();
        return;
    }
    if (m_sheet) {
        QWidget* page = makePage(m_step, m_sheet);
        m_page = page;
        m_sheet->setPage(page);
        return;
    }
    restartSettleWait();
}

void OnboardingFlowView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isOverCalendar(m_step) && !m_calendarWindowSettled && width() != m_settleWidth) restartSettleWait();
}

void OnboardingFlowView::restartSettleWait() {
    if (m_calendarWindowSettled) {
        settle();
        return;
    }
    if (m_settleTimer && m_env.clock) m_env.clock->cancelTimer(*m_settleTimer);
    m_settleTimer.reset();
    m_settleWidth = width();
    if (width() < settleWidth() || !m_env.clock) return;
    const Lifetime::Watch alive = m_lifetime.watch();
    m_settleTimer = m_env.clock->startTimer(kSettleDelay, false, [this, alive] {
        if (!alive) return;
        m_settleTimer.reset();
        if (!isOverCalendar(m_step)) return;
        m_calendarWindowSettled = true;
        settle();
    });
}

int OnboardingFlowView::settleWidth() const {
    QWidget* host = window();
    QScreen* screen = WindowScreenFit::screenFor(host, std::nullopt);
    if (!screen) return kSettleWidth;
    const QMargins frame = WindowScreenFit::expectedFrame(host);
    const QSizeF chrome(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSizeF calendar = calendarContentSize(std::nullopt, screen->availableGeometry().size(), chrome);
    return std::min(kSettleWidth, static_cast<int>(std::floor(calendar.width())));
}

void OnboardingFlowView::settle() {
    if (m_env.showCalendar) m_env.showCalendar();
    if (!m_sheet) {
        m_sheet = new OnboardingFlowSheet(window());
        applyTheme();
    }
    if (!m_page) {
        QWidget* page = makePage(m_step, m_sheet);
        m_page = page;
        m_sheet->setPage(page);
    }
    m_sheet->show();
}

}  // namespace orvu
