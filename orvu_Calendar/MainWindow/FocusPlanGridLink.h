#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"
#include "orvu_Calendar/Grids/FocusPlanForm.h"

class QWidget;

namespace orvu {

class Clock;
class DayWeekPageHost;
class FocusDragHint;
class FocusPlanModel;
class GridPopoverPresenter;
class UserDefaults;
class WeekTimedGridView;
struct WeekTimedGridActions;
struct WeekTimedGridData;

// Makes a plan form in a style, parented to `parent` (none: a popover's).
using FocusPlanFormFactory = std::function<QWidget*(FocusPlanForm::Style style, QWidget* parent)>;

// The planning mode as a day or week page's timed grid sees it. The grid's
// focus gestures drive the plan's drag, its hover feeds the plan (and the
// drag hint over the grid), the grid data carries the mode, the flashing
// blocks and the plan's slots as drafts, and a selection waiting for
// confirmation opens the plan form in a popover at the plan's last slot
// (unless "rightSidebar.inspectorEditor" puts the form in the right pane);
// a left press on the grid that closes that popover reaches the grid at once
// as the start of the next range.
// The page asks for a new plan whenever its events change; the link does
// when the ranges do, and tells the page to rebuild on every change the
// grid draws. When the plan has scheduled blocks, the first of them becomes
// the page's selected event.
//
// Main thread only. Owned by the page; the plan, view and presenter are
// held weakly or shared.
class FocusPlanGridLink : public QObject {
    Q_OBJECT
public:
    struct Inputs {
        std::shared_ptr<FocusPlanModel> plan;
        QPointer<WeekTimedGridView> view;
        QPointer<GridPopoverPresenter> presenter;
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        AppTheme theme = AppTheme::fallback();
        FocusPlanFormFactory makeForm;
        // The page's events as planning candidates and the calendars whose
        // events count as busy.
        std::function<std::vector<FocusTimeCandidate>()> candidates;
        std::function<QSet<QString>()> visibleCalendarIDs;
        // Rebuilds the page's grid data.
        std::function<void()> rebuild;
        // The page's selection, which a scheduling moves to its first block.
        QPointer<DayWeekPageHost> selection;
    };

    explicit FocusPlanGridLink(Inputs inputs, QObject* parent = nullptr);
    ~FocusPlanGridLink() override;

    // The grid's focus callbacks onto `plan`; nothing while it is gone.
    static void route(WeekTimedGridActions& actions, const std::weak_ptr<FocusPlanModel>& plan);
    // The mode, the flash and the plan's slots of each column into `data`.
    static void apply(WeekTimedGridData& data, const FocusPlanModel* plan, const GregorianCalendar& calendar);
    // The rectangle the form's popover points at on a grid `width` wide:
    // the column of the anchor range's day, from its start to its end.
    static std::optional<QRect> anchorRect(const WeekTimedGridData& data,
                                           const std::optional<FocusTimeRange>& anchor, double width,
                                           const GregorianCalendar& calendar);

    // Recomputes the plan from the page's events (now from the clock).
    void refreshPlan();
    FocusDragHint* hint() const { return m_hint; }

private:
    void confirmingChanged();
    void scheduledChanged();

    Inputs m_in;
    FocusDragHint* m_hint = nullptr;
};

}  // namespace orvu
