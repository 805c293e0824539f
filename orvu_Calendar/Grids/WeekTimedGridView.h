#pragma once

#include <optional>

#include "orvu_Calendar/Grids/WeekSceneView.h"
#include "orvu_Calendar/Grids/WeekTimedGridData.h"

namespace orvu {

// The hour-by-hour grid of the day and week views: one column per day with
// its tiles, built by GridTimedBuilder for the view's own width in the
// user's current calendar, and drawn from the retained scene. Its height is
// a whole day (24 x the hour height).
//
// A host update stores the data after setStyle() and then calls refresh()
// with the style's result as the force flag; a resize refreshes without
// force. An unforced refresh is skipped while the inputs and the width
// equal those of the last build.
//
// A grid of several days with at least kColumnBuildMinItems events and task
// blocks is built column by column on the global pool's workers (the
// calling thread builds too) and assembled in day order: the same scene as
// one build. Large exposed areas of a dense scene are painted on the pool
// along the day columns (see WeekSceneView).
//
// Main thread only.
class WeekTimedGridView : public WeekSceneView {
    Q_OBJECT

public:
    // The depth of a tile's top and bottom resize bands, in points.
    static constexpr double kResizeHandleDepth = 6;
    static constexpr qsizetype kColumnBuildMinItems = 150;

    // Whether a build of `inputs` takes the column-by-column road.
    static bool buildsByColumns(const GridTimedInputs& inputs);

    explicit WeekTimedGridView(QWidget* parent = nullptr);

    const WeekTimedGridData& data() const { return m_data; }
    void setData(WeekTimedGridData data);

    // Rebuilds the scene when forced or when the inputs or the width
    // changed; nothing without a style or a width. Then looks for the
    // pending focus event (see focusRequested).
    void refresh(bool force);

    // The pending focus identifier last passed on; none once the data
    // carries no pending focus.
    const std::optional<QString>& handledFocusID() const { return m_handledFocusID; }

    // The inputs of the last build (with the view's width), if any.
    const std::optional<GridTimedInputs>& builtInputs() const { return m_builtInputs; }

    QSize sizeHint() const override;

Q_SIGNALS:
    // The data's pending focus event has a tile in the scene. Emitted once
    // per pending identifier, from the event loop after the refresh that
    // found it; a pending event without a tile is looked for again on the
    // next refresh.
    void focusRequested(const QString& eventID);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The day columns of the last build.
    QList<QRectF> paintColumns() const override;

private:
    void consumePendingFocus();

    WeekTimedGridData m_data;
    std::optional<QString> m_handledFocusID;
    std::optional<GridTimedInputs> m_builtInputs;
};

}  // namespace orvu
