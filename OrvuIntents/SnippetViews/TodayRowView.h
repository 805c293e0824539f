#pragma once

#include <QtCore/QString>
#include <vector>

#include "OrvuIntents/SnippetViews/SnippetCanvas.h"
#include "OrvuIntents/Snippets/SnippetFormat.h"
#include "OrvuIntents/Today/TodaySnippetModel.h"

namespace orvu {

// One listed item of the today card: a two-line time column (start over
// end), a colour bar, the title with a kind badge, and a detail line (kind,
// time phrase, duration, calendars, place, calendar dots, a video symbol).
// Every row of one list reserves the time column of the widest texts.
struct TodayRowView {
    // Texts, not widths: the column is as wide as these need.
    struct TimeLabels {
        QString start;
        QString end;
        bool operator==(const TimeLabels&) const = default;
    };

    const TodaySnippetModel::Row& row;
    Date now;
    const SnippetFormat& format;
    TimeLabels widest;

    // The first start text and the first end text with the most characters
    // (a later text of equal length does not win); empty texts for no rows.
    static TimeLabels widestLabels(const std::vector<TodaySnippetModel::Row>& rows,
                                   const SnippetFormat& format);

    QString startText() const;
    QString endText() const;
    // The detail line's text: kind, time phrase, duration, calendars and
    // place, each only where it applies, joined by " · ".
    QString detailText() const;

    double draw(SnippetCanvas& canvas, QPointF origin, double width) const;
};

}  // namespace orvu
