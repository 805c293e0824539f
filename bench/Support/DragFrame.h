#pragma once

// The scene-only drag frame of a warm week, shared by the programs that hold
// a drag against it: the moving tile (the first of the third day's column)
// rebuilt with preview times from its column's tile input and context, then
// its old and new places painted as two dirty rectangles by a painter keeping
// `tileBytes` of tile images, into an image at `scale`. Each frame moves the
// tile 15 minutes to two hours from its place.

#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <cstddef>
#include <initializer_list>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTimedBuilder.h"
#include "bench/Support/DenseWeek.h"

namespace orvu::bench {

inline void runDragFrames(benchmark::State& state, GridTimedInputs inputs, double scale, std::size_t tileBytes) {
    const auto style = denseWeekStyle(scale);
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    const qsizetype day = 2;
    const QString moving =
        GridTimedBuilder::column(inputs.days[day], day, inputs, *style, calendar).tiles.begin()->first;
    inputs.movingEventID = moving;
    GridScene scene = GridTimedBuilder::build(inputs, *style, calendar);
    const GridColumnScene column = GridTimedBuilder::column(inputs.days[day], day, inputs, *style, calendar);
    qsizetype index = 0;
    while (index < scene.elements.size() && scene.elements[index].id != moving) ++index;
    if (index == scene.elements.size()) {
        state.SkipWithError("the moving tile is not in the scene");
        return;
    }
    GridPainter painter(style, GridPainter::kDefaultMaxTintedImages, tileBytes);
    QImage image(QSize(1400, 1440) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter qp(&image);
        painter.draw(scene, qp);
    }
    GridTileInput tile = column.tiles.at(moving);
    const QRectF before = scene.elements[index].frame;
    int step = 0;
    for (auto _ : state) {
        const double shift = 15.0 * 60 * (1 + step++ % 8);
        tile.previewStart = tile.presentation.startDate.addingSeconds(shift);
        tile.previewEnd = tile.presentation.endDate.addingSeconds(shift);
        scene.elements[index] = GridTileBuilder::tile(tile, column.context, *style);
        scene.elements[index].frame.translate(0, shift / 3600 * inputs.hourHeight);
        QPainter qp(&image);
        for (const QRectF& dirty : {before, scene.elements[index].frame}) {
            const QRectF area = dirty.adjusted(-GridElement::kDirtyOutset, -GridElement::kDirtyOutset,
                                               GridElement::kDirtyOutset, GridElement::kDirtyOutset);
            painter.prepareOnPool(scene, scale, area);  // as the week grid's paint does
            qp.save();
            qp.setClipRect(area);
            qp.fillRect(area, Qt::white);
            painter.draw(scene, qp, area);
            qp.restore();
        }
    }
    benchmark::DoNotOptimize(image.constBits());
}

}  // namespace orvu::bench
