#pragma once

#include <QtCore/QHash>
#include <chrono>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/ViewData/WeekLocationData.h"
#include "orvu_Calendar/Grids/WeekSceneView.h"

namespace orvu {

// The working-location row of the week view: each day's location chip as
// GridLocationBuilder lays it out for the view's own width, in the user's
// current calendar. On top of the built row the view applies its own
// additions: collapsed, only the day tints and the column rules other than
// the bottom rule stay; otherwise the hovered day, when it has no location
// and adding is allowed, shows an "add" chip ("add-location-" + the column
// index) just before the column rules.
//
// The built row is kept: a change of the hovered day or of the collapse
// state re-applies the additions without calling the builder, which runs
// only when forced or when the days, the width or the time column width
// changed.
//
// The pointer: the hovered column follows the pointer; entering the row
// reports true through `stripHover` after kHoverInDelay, leaving it false
// after kHoverOutDelay (on the clock), and a change back within the delay
// reports nothing. A click on the add chip asks to add a location to its
// day; a click on a chip opens it; a context click on a chip asks for its
// menu. Collapsed, the row takes no clicks, menus or focus requests.
// "orvu.focusEventInCalendar" (user info "eventID") opens that location's
// chip once, as a click.
//
// Main thread only.
class WeekLocationView : public WeekSceneView {
    Q_OBJECT

public:
    static constexpr const char* kAddChipPrefix = "add-location-";
    static constexpr const char* kAddChipSymbol = "location.circle";
    // The add chip's symbol size before the text scale's factor, in points.
    static constexpr double kAddChipSymbolBaseSize = 10;

    static constexpr std::chrono::milliseconds kHoverInDelay{250};
    static constexpr std::chrono::milliseconds kHoverOutDelay{150};
    static constexpr const char* kFocusNotification = "orvu.focusEventInCalendar";

    explicit WeekLocationView(QWidget* parent = nullptr);
    ~WeekLocationView() override;

    const WeekLocationData& data() const { return m_data; }
    void setData(WeekLocationData data);
    const WeekLocationActions& actions() const { return m_actions; }
    void setActions(WeekLocationActions actions) { m_actions = std::move(actions); }
    // One host update: actions, style (a new instance forces the base
    // build), data, refresh.
    void hostUpdate(WeekLocationActions actions, std::shared_ptr<const GridStyle> style,
                    WeekLocationData data);

    // The clock of the hover delays (without one, Qt timers).
    void setClock(std::shared_ptr<Clock> clock);
    void setNotificationCenter(NotificationCenter* center);

    // Reports the pointer's presence after its delay (see above).
    void reportHoverIntent(bool hovered);
    bool reportedHover() const { return m_reportedHover; }
    // How many times the builder ran.
    int baseBuilds() const { return m_baseBuilds; }

    // The topmost interactive element under a point (right and bottom
    // edges outside).
    std::optional<GridElement> hitAt(QPointF point) const { return hitElement(point, false); }
    // The column a click at a point asks to add a location to: the add chip's
    // index, when it names a shown day.
    std::optional<int> addChipColumn(const GridElement& element) const;

    void refresh(bool force);

    // The column under the pointer; none when the pointer is outside the
    // columns. A change re-applies the additions.
    std::optional<int> hoveredDay() const { return m_hoveredDay; }
    void setHoveredDay(std::optional<int> day);

    // The day column under x: none without days or left of the time column;
    // past the last column, the last.
    std::optional<int> columnAt(double x) const;

    // The row as the builder made it, before this view's additions.
    const GridScene& builtScene() const { return m_built; }

    // The add chip of a column for the given row width.
    static GridElement addChip(int column, const WeekLocationData& data, double width,
                               const GridStyle& style);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct BuiltKey {
        QList<GridLocationDay> days;
        double width = 0;
        double timeColumnWidth = 0;
        bool operator==(const BuiltKey&) const = default;
    };

    GridScene withAdditions() const;
    void cancelHoverIntent();
    void focusRequested(const Notification& note);

    WeekLocationData m_data;
    std::optional<BuiltKey> m_builtKey;
    std::optional<int> m_hoveredDay;
    GridScene m_built;
    // The add chips made for the built row and the style, by column (making
    // one formats its day's label), so a hover sweep only places them.
    mutable QHash<int, GridElement> m_addChips;
    mutable std::shared_ptr<const GridStyle> m_addChipsStyle;
    WeekLocationActions m_actions;
    std::shared_ptr<Clock> m_clock;
    std::optional<Clock::TimerId> m_hoverTimer;
    quint64 m_hoverGeneration = 0;
    bool m_reportedHover = false;
    int m_baseBuilds = 0;
    NotificationCenter::Token m_focusObserver;
};

}  // namespace orvu
