#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Focus/Planning/FocusPlan.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"
#include "orvu_Calendar/Focus/Titles/FocusPlanTitles.h"
#include "orvu_Calendar/ViewData/FocusPlanState.h"

namespace orvu {

// The focus-time planning mode of one window: the ranges the user dragged
// across the day and week grids, the plan of free time built from them, the
// titles chosen in the plan form, and the events just scheduled, which the
// grids draw flashing for 1.5 s. The grids drive a drag through
// dragChanged / setDraftRanges / endDrag; the plan form reads the plan and
// schedules; FocusPlanHost switches the mode on and off.
//
// Every setter stores its value but signals only a real change. The flash
// waits on the injected clock and clears only the scheduling it belongs to.
//
//   FocusPlanModel plan({clock, calendar});
//   plan.activate();
//   if (plan.dragChanged(true)) plan.setDraftRanges(ranges);
//   plan.endDrag();  // isConfirming() now, the form opens
//
// Main thread only.
class FocusPlanModel : public QObject, public FocusPlanState {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kFlashDuration{1500};

    // The result of the last scheduling; a new token for each one.
    struct Scheduled {
        QStringList ids;
        QUuid token;
        bool operator==(const Scheduled&) const = default;
    };

    struct Environment {
        std::shared_ptr<Clock> clock;
        GregorianCalendar calendar;
        // Demo mode with "--orvu-demo-focus-plan": switching the mode on
        // marks 10:30 to 15:30 on the three days from `demoReferenceDate`.
        bool demoFocusPlan = false;
        Date demoReferenceDate;
    };

    explicit FocusPlanModel(Environment environment, QObject* parent = nullptr);
    ~FocusPlanModel() override;

    // FocusPlanState: the committed ranges while the form confirms them.
    bool hasPlan() const override { return m_isConfirming && !m_ranges.empty(); }
    std::vector<Range> ranges() const override;
    void setRanges(std::vector<Range> ranges) override;

    const std::vector<FocusTimeRange>& committedRanges() const { return m_ranges; }
    void setCommittedRanges(std::vector<FocusTimeRange> ranges);
    const std::vector<FocusTimeRange>& draftRanges() const { return m_draftRanges; }
    void setDraftRanges(std::vector<FocusTimeRange> ranges);
    // The draft while one is drawn, else the committed ranges.
    const std::vector<FocusTimeRange>& displayedRanges() const;
    // The last slot of the plan, else the last committed range.
    std::optional<FocusTimeRange> anchorRange() const;

    const FocusPlan& plan() const { return m_plan; }
    void setPlan(FocusPlan plan);
    bool isConfirming() const { return m_isConfirming; }
    void setIsConfirming(bool value);
    const QUuid& formID() const { return m_formID; }
    void setFormID(const QUuid& id);
    const FocusPlanTitles& titles() const { return m_titles; }
    void setTitles(FocusPlanTitles titles);
    bool isModeOn() const { return m_isModeOn; }
    bool hasDragged() const { return m_hasDragged; }
    const std::optional<QPointF>& hover() const { return m_hover; }
    void setHover(std::optional<QPointF> point);
    bool hoverIsBlocked() const { return m_hoverIsBlocked; }
    void setHoverIsBlocked(bool value);
    bool dragIsBlocked() const { return m_dragIsBlocked; }
    bool isDragging() const { return m_isDragging; }
    const std::optional<Scheduled>& scheduled() const { return m_scheduled; }
    const QSet<QString>& flashingIDs() const { return m_flashingIDs; }
    void setFlashingIDs(QSet<QString> ids);

    // Leaves the mode; FocusPlanHost installs the real action.
    void setExitMode(std::function<void()> exitMode) { m_exitMode = std::move(exitMode); }
    void exitMode() const {
        if (m_exitMode) m_exitMode();
    }

    // The mode on (a fresh plan; the demo plan opens the form at once) and off
    // (the plan dropped, the flash left to run).
    void activate();
    void deactivate();
    // Drops the ranges and the plan; the mode stays as it is.
    void clear();
    // A drag's every change, with the grid's verdict: only the first call of
    // a drag changes state; answers whether the drag may plan.
    bool dragChanged(bool allowed);
    void endDrag();
    // The plan of the displayed ranges around `candidates`.
    void refreshPlan(const std::vector<FocusTimeCandidate>& candidates,
                     const QSet<QString>& visibleCalendarIDs, Date now);
    // The blocks were created: the plan is cleared and, for ids, they flash.
    void didSchedule(const QStringList& ids);

Q_SIGNALS:
    void rangesChanged();  // committed or draft ranges
    void planChanged();
    void isConfirmingChanged();
    void formIDChanged();
    void titlesChanged();
    void modeChanged();       // isModeOn or hasDragged
    void hoverChanged();      // hover or hoverIsBlocked
    void dragStateChanged();  // isDragging or dragIsBlocked
    void scheduledChanged();
    void flashingIDsChanged();

private:
    void setModeOn(bool value);
    void setHasDragged(bool value);
    void setDragging(bool dragging, bool blocked);
    void setScheduled(std::optional<Scheduled> value);

    Environment m_env;
    std::vector<FocusTimeRange> m_ranges;
    std::vector<FocusTimeRange> m_draftRanges;
    FocusPlan m_plan;
    bool m_isConfirming = false;
    QUuid m_formID = QUuid::createUuid();
    FocusPlanTitles m_titles = FocusPlanTitles::initial();
    bool m_isModeOn = false;
    bool m_hasDragged = false;
    std::optional<QPointF> m_hover;
    bool m_hoverIsBlocked = false;
    bool m_dragIsBlocked = false;
    bool m_isDragging = false;
    std::optional<Scheduled> m_scheduled;
    QSet<QString> m_flashingIDs;
    std::function<void()> m_exitMode;
    std::vector<Clock::TimerId> m_flashTimers;
};

}  // namespace orvu
