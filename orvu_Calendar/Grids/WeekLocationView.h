#pragma once

#include <optional>

#include "orvu_Calendar/Grids/WeekLocationData.h"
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
// Main thread only.
class WeekLocationView : public WeekSceneView {
    Q_OBJECT

public:
    static constexpr const char* kAddChipPrefix = "add-location-";
    static constexpr const char* kAddChipSymbol = "location.circle";
    // The add chip's symbol size before the text scale's factor, in points.
    static constexpr double kAddChipSymbolBaseSize = 10;

    explicit WeekLocationView(QWidget* parent = nullptr);

    const WeekLocationData& data() const { return m_data; }
    void setData(WeekLocationData data);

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

private:
    struct BuiltKey {
        QList<GridLocationDay> days;
        double width = 0;
        double timeColumnWidth = 0;
        bool operator==(const BuiltKey&) const = default;
    };

    GridScene withAdditions() const;

    WeekLocationData m_data;
    std::optional<BuiltKey> m_builtKey;
    std::optional<int> m_hoveredDay;
    GridScene m_built;
};

}  // namespace orvu
