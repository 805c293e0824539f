/*
 * Picks one of four size layouts for the timer panel and keeps it fed with a fresh model. Inputs,
 * theme, stored settings and the minute refresh all end in rebuildModel, which stores the model,
 * lets choose pick the page from the stored height, and hands the model to that page alone. Height
 * changes take a shorter path: they reuse the stored model and pass it on only when the page
 * switches. The refresh chain runs from showEvent to hideEvent, and each firing arms the next one.
 */
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimerLayout.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarHeightReader.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarPageLayout.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroCollapsedLayout.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroLargeLayout.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroMediumLayout.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPromptCard.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroSmallLayout.h"

namespace orvu {

namespace {

struct Thresholds {
    double large;
    double medium;
    double small;
};

// Each row descends from large to small, which sizeClass relies on: it returns at the first
// threshold the height reaches.
constexpr Thresholds kRunning{170, 120, 56};
constexpr Thresholds kCheckIn{200, 125, 56};
constexpr Thresholds kReadyForBreak{70, 60, 40};
constexpr Thresholds kReadyForFocus{135, 92, 40};

Thresholds baseThresholds(const PomodoroDisplayState& state) {
    if (state.asRunning() || state.asPaused()) return kRunning;
    if (state.asCheckIn()) return kCheckIn;
    return state.breakFlag() ? kReadyForBreak : kReadyForFocus;
}

// Rounded up to whole nanoseconds, so the timer never fires before `to`.
Clock::Duration durationUntil(Date from, Date to) {
    // A `to` that has already passed gives a zero wait instead of a negative one. A gap of 1.5 ns
    // becomes 2 ns, so the callback never finds itself just short of its own moment.
    const double seconds = std::max(0.0, to.secondsSince(from));
    return Clock::Duration(static_cast<Clock::Duration::rep>(std::ceil(seconds * 1e9)));
}

}  // namespace

PomodoroSizeClass PomodoroTimerLayout::sizeClass(const PomodoroWidgetModel& model, AppTextScale textScale,
                                                 double height) {
    // The same height can give different classes in different states. Where the text scale leaves
    // the thresholds unchanged, 124 points is medium while running (124 ≥ 120) but small in a
    // check-in (124 < 125).
    const Thresholds base = baseThresholds(model.displayState());
    const AppTypography typography{AppFontFamily::system, textScale};
    if (height >= typography.scaledBaseSize(base.large)) return PomodoroSizeClass::large;
    if (height >= typography.scaledBaseSize(base.medium)) return PomodoroSizeClass::medium;
    if (height >= typography.scaledBaseSize(base.small)) return PomodoroSizeClass::small;
    return PomodoroSizeClass::collapsed;
}

double PomodoroTimerLayout::mediumClassHeight(AppTextScale textScale) {
    double highest = 0;
    // Taken from the tables, so a changed threshold carries through: the largest of 120, 125, 60
    // and 92 is 125. Scaling comes last, on that one value.
    for (const Thresholds& base : {kRunning, kCheckIn, kReadyForBreak, kReadyForFocus})
        highest = std::max(highest, base.medium);
    return AppTypography{AppFontFamily::system, textScale}.scaledBaseSize(highest);
}

Date PomodoroTimerLayout::nextRefresh(Date anchor, Date now) {
    // A moment within a microsecond of a grid point counts as on it, so the
    // refresh due there is not asked for again.
    const double elapsed = now.secondsSince(anchor) + 1e-6;
    // With the anchor at 0 s, a `now` of 150 s gives (2 + 1) × 60 = 180 s. At exactly 120 s the
    // answer is also 180 s, not 120 s. The + 1 is what keeps the result ahead of `now`.
    return anchor.addingSeconds((std::floor(elapsed / kRefreshSeconds) + 1) * kRefreshSeconds);
}

PomodoroTimerLayout::PomodoroTimerLayout(Dependencies dependencies, PomodoroActions actions,
                                         const AppTheme& theme, QWidget* parent)
    : QWidget(parent), m_deps(std::move(dependencies)), m_actions(std::move(actions)), m_theme(theme) {
    setObjectName(QStringLiteral("pomodoroTimerLayout"));
    setFocusPolicy(Qt::StrongFocus);
    // Filled in before anything below uses it: the connection and every rebuildModel dereference
    // this pointer without a check.
    if (!m_deps.defaults) m_deps.defaults = UserDefaults::standard();
    const ReduceMotionSetting& reduceMotion =
        m_deps.reduceMotion ? *m_deps.reduceMotion : ReduceMotionSetting::desktop();

    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(kSpacing);
    m_reader = new SidebarHeightReader([this](double height) { heightChanged(height); }, this);
    m_reader->setObjectName(QStringLiteral("pomodoroLayoutArea"));
    m_stack = new SidebarPageLayout(m_reader);
    // The order must match PomodoroSizeClass, because layoutFor uses the enum value as the index
    // into this array.
    m_layouts = {new PomodoroLargeLayout(m_deps.clock, m_theme, reduceMotion, m_reader),
                 new PomodoroMediumLayout(m_deps.clock, m_theme, reduceMotion, m_reader),
                 new PomodoroSmallLayout(m_deps.clock, m_theme, reduceMotion, m_reader),
                 new PomodoroCollapsedLayout(m_deps.clock, m_theme, reduceMotion, m_reader)};
    for (PomodoroSizeLayout* layout : m_layouts) m_stack->addPage(layout);
    // The page has to be set here by hand. choose does nothing when the class stays the same, and
    // a panel that starts out collapsed at height 0 would otherwise never select its page.
    m_stack->setCurrentPage(layoutFor(m_sizeClass));
    m_column->addWidget(m_reader, 1);

    connect(m_deps.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == QLatin1String(kShowsExactTimeKey)) rebuildModel();
    });
    // The tick cadence follows the desktop's choice as it changes.
    connect(&reduceMotion, &ReduceMotionSetting::reduceMotionChanged, this, [this] { rebuildModel(); });
    // Gives the first page a model before any inputs arrive. It comes last because it needs the
    // layouts, the stack and the defaults in place.
    rebuildModel();
}

PomodoroTimerLayout::~PomodoroTimerLayout() {
    stopRefresh();
}

PomodoroSizeLayout* PomodoroTimerLayout::layoutFor(PomodoroSizeClass sizeClass) const {
    return m_layouts[static_cast<size_t>(sizeClass)];
}

QWidget* PomodoroTimerLayout::layoutArea() const {
    return m_reader;
}

void PomodoroTimerLayout::setInputs(const Inputs& inputs) {
    // Both comparisons need the old inputs, so they are made before m_inputs is overwritten.
    const bool clockChanged = inputs.clock != m_inputs.clock;
    const bool promptChanged = inputs.prompt != m_inputs.prompt;
    m_inputs = inputs;
    if (promptChanged) placePrompt();
    rebuildModel();
    // A new clock can start or end a countdown or move the anchor, so the refresh begins again
    // from scratch. While hidden nothing is armed; showEvent does that later.
    if (clockChanged && isVisible()) startRefresh();
}

void PomodoroTimerLayout::setTheme(const AppTheme& theme) {
    if (theme == m_theme) return;
    m_theme = theme;
    // All four pages get the theme, hidden ones included, since a later page switch passes on only
    // the model. The rebuild afterwards is needed too: the model carries a theme colour, and the
    // text scale moves the size thresholds.
    for (PomodoroSizeLayout* layout : m_layouts) layout->setTheme(theme);
    if (m_promptCard) m_promptCard->setTheme(theme);
    rebuildModel();
}

void PomodoroTimerLayout::placePrompt() {
    if (!m_inputs.prompt) {
        if (m_promptCard) {
            m_promptCard->hide();
            m_column->removeWidget(m_promptCard);
            // Deletion is deferred because the card may still be on the call stack: answering the
            // prompt runs one of the actions it was given, which can clear the prompt and lead
            // back here.
            m_promptCard->deleteLater();
            m_promptCard = nullptr;
        }
        return;
    }
    if (m_promptCard) {
        m_promptCard->setPrompt(*m_inputs.prompt, m_actions);
        return;
    }
    m_promptCard = new PomodoroPromptCard(*m_inputs.prompt, m_actions, m_theme, this);
    // Index 0 puts the card above the layout area. That area holds the stretch, so it gives up the
    // height the card takes.
    m_column->insertWidget(0, m_promptCard);
}

void PomodoroTimerLayout::rebuildModel() {
    PomodoroWidgetModel model;
    model.clock = m_inputs.clock;
    model.now = m_deps.clock->now();
    model.nextEvent = m_inputs.nextEvent;
    model.actions = m_actions;
    model.showsExactTime = m_deps.defaults->boolValue(QString::fromLatin1(kShowsExactTimeKey));
    model.extensionConflict = m_inputs.extensionConflict;
    model.reduceMotion =
        (m_deps.reduceMotion ? *m_deps.reduceMotion : ReduceMotionSetting::desktop()).isReduceMotionOn();
    model.calendar = m_deps.calendar ? m_deps.calendar() : GregorianCalendar::current();
    model.timeMode = TimeDisplayModes::current(*m_deps.defaults);
    model.secondaryColor = m_theme.palette.textSecondary;
    m_model = std::move(model);
    ++m_modelBuilds;
    // choose reads m_model, so the new model must be stored first. It also runs before setModel,
    // so that the page about to be seen gets the model and not the one being left.
    choose();
    currentLayout()->setModel(m_model);
}

void PomodoroTimerLayout::heightChanged(double height) {
    m_height = height;
    const PomodoroSizeClass before = m_sizeClass;
    choose();
    // rebuildModel feeds only the current page, so a page that has just come forward may hold an
    // old model or none. If the class is unchanged, the page is already up to date.
    if (m_sizeClass != before) currentLayout()->setModel(m_model);
}

void PomodoroTimerLayout::choose() {
    const PomodoroSizeClass chosen = sizeClass(m_model, textScale(), m_height);
    if (chosen == m_sizeClass) return;
    m_sizeClass = chosen;
    m_stack->setCurrentPage(currentLayout());
}

void PomodoroTimerLayout::keyPressEvent(QKeyEvent* event) {
    // Holding Space down toggles once. The repeats are accepted below without acting, so they do
    // not travel on to a parent widget.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        if (m_actions.toggle) m_actions.toggle();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PomodoroTimerLayout::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    startRefresh();
}

void PomodoroTimerLayout::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    stopRefresh();
}

void PomodoroTimerLayout::startRefresh() {
    stopRefresh();
    const PomodoroClock& clock = m_inputs.clock;
    // A countdown needs no minute refresh, and the stop above has already cleared the old one.
    // This leaves nextRefreshAt empty for the whole running phase.
    if (clock.isRunning()) return;
    const Date now = m_deps.clock->now();
    // A check-in takes precedence over a pause, and with neither the grid starts now. For a pause
    // at 10:00:20 and a panel shown at 10:03:05, 165 s have passed, so the first refresh is due at
    // 10:03:20.
    m_refreshAnchor = clock.checkIn ? clock.checkIn->endedAt : clock.pausedAt.value_or(now);
    armRefresh(nextRefresh(*m_refreshAnchor, now));
}

void PomodoroTimerLayout::armRefresh(Date at) {
    m_nextRefresh = at;
    const QPointer<PomodoroTimerLayout> self(this);
    m_refreshTimer = m_deps.clock->startTimer(durationUntil(m_deps.clock->now(), at), false, [self, at] {
        if (!self) return;
        // This one-shot timer has fired, so its id is dropped before other code runs; a later
        // stopRefresh then has no spent timer to cancel.
        self->m_refreshTimer.reset();
        self->rebuildModel();
        // The next grid point, or the first after now when the wall clock jumped past it.
        const Date following = at.addingSeconds(kRefreshSeconds);
        const Date now = self->m_deps.clock->now();
        // Counting from `at` and not from the actual firing time keeps small delays from adding
        // up. With a grid on whole minutes, a 10:01:00 refresh that runs at 10:01:00.2 is followed
        // by 10:02:00; one that runs at 10:05:30 is followed by 10:06:00.
        self->armRefresh(now < following ? following : nextRefresh(*self->m_refreshAnchor, now));
    });
}

// May be called at any time, also when nothing is armed. The anchor goes as well, so armRefresh
// must only follow a startRefresh that has set it.
void PomodoroTimerLayout::stopRefresh() {
    if (m_refreshTimer) m_deps.clock->cancelTimer(*m_refreshTimer);
    m_refreshTimer.reset();
    m_nextRefresh.reset();
    m_refreshAnchor.reset();
}

}  // namespace orvu
