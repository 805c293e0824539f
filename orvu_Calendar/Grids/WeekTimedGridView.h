#pragma once

#include <future>
#include <optional>
#include <vector>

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
// one build.
//
// prepare() builds a scene the view may be asked for next (a neighbouring
// week) on a worker of the global pool, with the painter's tile images of
// the part shown now, so that a refresh with equal inputs under the same
// style and width assigns it instead of building. A preparation whose inputs differ from a
// refresh's (the data changed since) is never used.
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

    // Starts preparing the scene of `data` at the view's width and style;
    // nothing without a style or a width, or when one of equal inputs is
    // held. The last kMaxPrepared are held.
    static constexpr std::size_t kMaxPrepared = 2;
    void prepare(const WeekTimedGridData& data);
    // Blocks until the held preparations are done.
    void waitForPreparations() const;
    // How many scenes refreshes built themselves, and how many they took
    // from a preparation.
    int builtScenes() const { return m_builtScenes; }
    int preparedScenesUsed() const { return m_preparedScenesUsed; }

Q_SIGNALS:
    // The data's pending focus event has a tile in the scene. Emitted once
    // per pending identifier, from the event loop after the refresh that
    // found it; a pending event without a tile is looked for again on the
    // next refresh.
    void focusRequested(const QString& eventID);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void consumePendingFocus();

    // The part of the view on screen; none when hidden.
    std::optional<QRectF> shownArea() const;
    // The inputs of `data` at the view's width.
    GridTimedInputs inputsAtWidth(const WeekTimedGridData& data) const;

    struct Prepared {
        GridTimedInputs inputs;
        std::shared_ptr<const GridStyle> style;
        std::shared_future<GridScene> scene;
    };
    std::vector<Prepared> m_prepared;  // oldest first
    int m_builtScenes = 0;
    int m_preparedScenesUsed = 0;
    WeekTimedGridData m_data;
    std::optional<QString> m_handledFocusID;
    std::optional<GridTimedInputs> m_builtInputs;
};

}  // namespace orvu
