#pragma once

#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <array>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"

class QPainter;

namespace orvu {

// The placeholder of content that is still loading: six grey rows, each a
// short block and a longer block, that pulse slowly. From the moment it
// appears the whole eases from 30 % to 60 % opacity in one second and back
// in the next, for as long as it is shown; before that it stands at 30 %.
// A new skeleton starts again at 30 %.
//
// The pulse takes its phase from the clock: the host calls appear() once
// when the skeleton is first shown and redraws it on every frame while
// needsFrames() holds. Used on the thread that owns the paint device.
//
//   LoadingSkeletonView skeleton;
//   skeleton.appear(clock->now());
//   skeleton.paint(painter, rect, theme.secondary, clock->now());
class LoadingSkeletonView {
public:
    // The long blocks' widths, by row from the top.
    static constexpr std::array<double, 6> kRowWidths = {220, 180, 260, 150, 200, 170};
    static constexpr double kRestingOpacity = 0.3;
    static constexpr double kRaisedOpacity = 0.6;
    static constexpr double kPulseSeconds = 1.0;

    // One rounded block: its frame relative to the skeleton's top left
    // corner, its corner radius and the opacity of the secondary colour that
    // fills it.
    struct Block {
        QRectF frame;
        double cornerRadius = 0;
        double fillOpacity = 0;
        bool operator==(const Block&) const = default;
    };

    // Twelve blocks, row by row, short block first: 20 points in from the
    // left, the first row 60 points from the top, rows 36 points high and 12
    // apart, the 45 x 14 short block centred on its row and 10 points before
    // the long block.
    static std::vector<Block> blocks();

    // Starts the pulse; later calls change nothing.
    void appear(Date now);
    bool hasAppeared() const { return m_appearedAt.has_value(); }
    bool needsFrames() const { return hasAppeared(); }

    // The opacity of the whole at `now`; 30 % before appear() and for an
    // instant that is not after it.
    double opacity(Date now) const;

    // Draws the blocks inside `bounds` (clipped to it) in `secondary`, at
    // opacity(now). Leaves the painter's state as it found it.
    void paint(QPainter& painter, const QRectF& bounds, const QColor& secondary, Date now) const;

private:
    std::optional<Date> m_appearedAt;
};

}  // namespace orvu
