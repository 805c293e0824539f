/*
 * Shows the short summary of an event's description and keeps the stored summary in step with that
 * description. The widget half picks its state once, in the constructor, and lays out a loading
 * line, the summary, or nothing. The storage half, needsRefresh and refreshSummary, decides
 * whether the stored summary must change and writes it through a context of its own. The halves
 * meet only in the event's summary fields, so a refreshed event needs a newly built section to be
 * seen.
 */
#include "orvu_Calendar/Popovers/EventDetailSummarySection.h"

#include <QtCore/QLoggingCategory>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuUI/Badge/IntelligenceBadge.h"
#include "orvu_Calendar/Popovers/EventDetailSectionRows.h"

namespace orvu {

namespace {

Q_LOGGING_CATEGORY(lcSummary, "orvu.eventdetail.summary")

constexpr double kBadgeSize = 12;

// The gutter cell that paints the badge (working or not).
class BadgeCell : public QWidget {
public:
    BadgeCell(bool working, double width, std::shared_ptr<Clock> clock, QWidget* parent)
        : QWidget(parent), m_badge(working, kBadgeSize), m_clock(std::move(clock)) {
        setObjectName(QStringLiteral("eventDetailSummaryBadge"));
        // The width is cut to whole pixels but the height rounded up, so a caller must pass a
        // width that still holds the badge after the cut.
        setFixedSize(static_cast<int>(width), static_cast<int>(std::ceil(m_badge.layoutSide())));
        setAccessibleName(m_badge.accessibilityLabel());
        refreshFrames();
        // The desktop's reduce-motion choice stops or restarts the turn at once.
        connect(&ReduceMotionSetting::desktop(), &ReduceMotionSetting::reduceMotionChanged, this, [this] {
            refreshFrames();
            update();
        });
    }
    ~BadgeCell() override {
        // The timer's callback captures this cell, so it must not outlive it. A timer exists only
        // if there was a clock, which is why the clock is not tested here.
        if (m_frames) m_clock->cancelTimer(*m_frames);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double side = m_badge.layoutSide();
        const QPointF origin((width() - side) / 2, (height() - side) / 2);
        m_badge.paint(painter, origin, phaseTime(), ReduceMotionSetting::desktop());
    }

private:
    // A working badge turns: redraw it about 30 times a second on the clock.
    void refreshFrames() {
        // Can be called at any time: a timer starts only when none runs and is cancelled only when
        // one does, so repeated setting changes never leave two running. Without a clock the badge
        // stands still.
        const bool turning = m_clock && m_badge.needsFrames(ReduceMotionSetting::desktop());
        if (turning && !m_frames)
            m_frames = m_clock->startTimer(std::chrono::milliseconds(33), true, [this] { update(); });
        if (!turning && m_frames) {
            m_clock->cancelTimer(*m_frames);
            m_frames.reset();
        }
    }
    // The turn's phase is time going by, not the calendar's clock: the demo's
    // frozen day must not stop it.
    Date phaseTime() const {
        if (!m_clock) return Date();
        // Converts to seconds with their fraction, so 1500 ms gives 1.5; whole seconds would make
        // the badge jump once a second instead of turning.
        return Date(std::chrono::duration<double>(m_clock->monotonicNow()).count());
    }

    IntelligenceBadge m_badge;
    std::shared_ptr<Clock> m_clock;
    std::optional<Clock::TimerId> m_frames;
};

// Either field alone counts, so that a leftover hash without a text is cleared too.
bool holdsSummary(const Event& event) {
    return event.eventDescriptionSummary().has_value() ||
           event.eventDescriptionSummarySourceHash().has_value();
}

}  // namespace

EventDescriptionTLDRSection::State EventDescriptionTLDRSection::stateFor(const Event& event, bool isLoading) {
    // A stale summary is not shown, even while a new one loads. An event that is marked fresh but
    // has no text falls through to loading or hidden.
    if (event.hasFreshEventDescriptionSummary() && event.eventDescriptionSummary()) return State::summary;
    return isLoading ? State::loading : State::hidden;
}

bool EventDescriptionTLDRSection::needsRefresh(const Event& event) {
    const std::optional<QString> normalized =
        EventDescriptionSummary::normalizedPlainText(event.eventDescription());
    // A long description needs work until its summary is fresh. A short or empty one needs work
    // only while old summary data is left to clear. The comparison is strict, so a text of exactly
    // kSummarisedLength counts as short.
    if (normalized && normalized->size() > kSummarisedLength) return !event.hasFreshEventDescriptionSummary();
    return holdsSummary(event);
}

// Returns nothing when no change is needed, the event cannot be read or is gone, or its
// description has changed meanwhile. Otherwise it returns the stored event together with the
// context it was fetched from.
std::optional<EventDescriptionTLDRSection::Refreshed> EventDescriptionTLDRSection::refreshSummary(
    const Event& event, ModelContainer& container, const std::optional<QString>& summary) {
    if (!needsRefresh(event)) return std::nullopt;
    Refreshed refreshed{container.makeContext(), nullptr};
    try {
        refreshed.event =
            refreshed.context->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == event.id());
    } catch (const std::exception& error) {
        qCWarning(lcSummary) << "The event was not read for its description summary:" << error.what();
        return std::nullopt;
    }
    if (!refreshed.event) return std::nullopt;
    // The caller's event can lag behind the store, so the same test runs again on the stored one.
    if (!needsRefresh(*refreshed.event)) return refreshed;  // written already; not yet taken in by the caller
    Event& stored = *refreshed.event;
    const std::optional<QString> description = stored.eventDescription();
    // The summary was made for the caller's description; caching it on a changed one would attach
    // it to a text it does not sum up.
    if (description != event.eventDescription()) return std::nullopt;
    const std::optional<QString> normalized = EventDescriptionSummary::normalizedPlainText(description);
    // The same split as in needsRefresh: only a long text takes the summary, while a short or
    // empty one drops what is stored, whatever `summary` holds.
    if (normalized && normalized->size() > kSummarisedLength)
        stored.cacheEventDescriptionSummary(summary);
    else
        stored.invalidateEventDescriptionSummary();
    try {
        refreshed.context->save();
    } catch (const std::exception& error) {
        // A failed save is only logged; the caller still gets the changed event, although the
        // change did not reach the store.
        qCWarning(lcSummary) << "The description summary was not saved:" << error.what();
    }
    return refreshed;
}

EventDescriptionTLDRSection::EventDescriptionTLDRSection(const Event& event, bool isLoading,
                                                         double iconGutter, bool stacked,
                                                         const AppTheme& theme, std::shared_ptr<Clock> clock,
                                                         QWidget* parent)
    : QWidget(parent), m_state(stateFor(event, isLoading)), m_clock(std::move(clock)) {
    using namespace EventDetailRows;
    setObjectName(QStringLiteral("eventDetailSummary"));
    if (m_state == State::hidden) {
        // The zero height keeps the section from taking up space even if something shows it later.
        setFixedHeight(0);
        hide();
        return;
    }
    auto* label = textLabel(tr("TL;DR"), 11, QFont::DemiBold, theme.palette.textSecondary, theme, this);
    label->setObjectName(QStringLiteral("eventDetailSummaryLabel"));
    // textLabel turns wrapping on; this heading stays on one line.
    EventDetailRows::setWraps(label, false);

    if (m_state == State::loading) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 8);
        layout->setSpacing(8);
        layout->addWidget(new BadgeCell(true, iconGutter, m_clock, this), 0, Qt::AlignVCenter);
        // The visible text is the same as in the finished state, so the accessible name is what
        // tells a screen reader that work is going on.
        label->setAccessibleName(tr("Summarizing event description"));
        layout->addWidget(label, 1, Qt::AlignVCenter);
        return;
    }

    // The summary state implies that a text exists, so the empty fallback only satisfies the type.
    auto* summary = textLabel(event.eventDescriptionSummary().value_or(QString()), 12, QFont::Normal,
                              theme.palette.textPrimary, theme, this);
    summary->setObjectName(QStringLiteral("eventDetailSummaryText"));
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Stacked puts badge and heading on one line with the text below at full width; otherwise the
    // badge sits in the icon gutter beside both.
    if (stacked) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 6);
        layout->setSpacing(4);
        auto* header = new QWidget(this);
        auto* headerLayout = new QHBoxLayout(header);
        headerLayout->setContentsMargins(0, 0, 0, 0);
        headerLayout->setSpacing(6);
        // BadgeCell cuts its width to whole pixels, hence the extra 1: a side of 15.6 becomes 16.6
        // and then 16, which still holds the badge. The temporary badge serves only to measure
        // that side.
        headerLayout->addWidget(
            new BadgeCell(false, IntelligenceBadge(false, kBadgeSize).layoutSide() + 1, m_clock, header));
        label->setParent(header);
        headerLayout->addWidget(label, 1);
        layout->addWidget(header);
        layout->addWidget(summary);
        auto* rule = divider(theme, this);
        // Replaces the divider's own 8 above and below; the space under the rule comes from the
        // section's bottom margin of 6.
        rule->layout()->setContentsMargins(0, 6, 0, 0);
        layout->addWidget(rule);
        return;
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(8);
    // Aligned to the top so that the badge stays beside the heading when the summary wraps over
    // several lines.
    layout->addWidget(new BadgeCell(false, iconGutter, m_clock, this), 0, Qt::AlignTop);
    QBoxLayout* texts = nullptr;
    auto* textColumn = column(3, this, &texts);
    label->setParent(textColumn);
    texts->addWidget(label);
    summary->setParent(textColumn);
    texts->addWidget(summary);
    layout->addWidget(textColumn, 1);
}

}  // namespace orvu
