#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtGui/QColor>
#include <optional>

#include "OrvuIntents/SnippetViews/SnippetCanvas.h"
#include "OrvuIntents/Snippets/SnippetFormat.h"
#include "OrvuIntents/Today/TodaySnippetModel.h"

namespace orvu {

// The today card: all-day chips, the hero card (focus session, the event now,
// the next one, or a done or free day), up to four rows, the untimed tasks
// and a footer (rows that did not fit, earlier events, staleness, "Open in
// orvu"). Every time text is measured against `now`, never the clock. With
// actions the hero can carry a join or start-focus button.
struct TodayEventsSnippet {
    static constexpr int kRowLimit = 4;

    struct CardButton {
        enum class Kind { join, startFocus };
        Kind kind = Kind::join;
        QUrl url;  // join only
        bool operator==(const CardButton&) const = default;
    };
    // What the hero card says.
    struct Card {
        QColor color;
        QString kicker;
        std::optional<QString> glyph;
        QString title;
        std::optional<QString> meta;
        std::optional<double> progress;  // 0 … 1
        std::optional<CardButton> button;
        bool operator==(const Card&) const = default;
    };

    const TodaySnippetModel& model;
    Date now;
    const SnippetFormat& format;
    bool showsActions = false;

    // How the all-day row fits `width`: the chips shown (two when they and
    // the more-label fit, else one) and the count in the more-label.
    struct AllDayStrip {
        int chips = 0;
        int more = 0;
        bool operator==(const AllDayStrip&) const = default;
    };
    AllDayStrip allDayStrip(double width) const;

    Card heroCard(const SnippetStyle& style) const;
    // "Tomorrow 9:00 · Standup".
    QString tomorrowLine(const TodaySnippetModel::Row& row) const;
    // "2 earlier · Breakfast, Standup".
    QString pastSummary(const std::vector<TodaySnippetModel::Row>& earlier) const;
    // "Updated 7 hr. ago" when the model is stale.
    std::optional<QString> staleText() const;

    double draw(SnippetCanvas& canvas, QPointF origin, double width) const;

private:
    double drawAllDay(SnippetCanvas& canvas, QPointF origin, double width) const;
    double drawCard(SnippetCanvas& canvas, QPointF origin, double width) const;
    double drawFooter(SnippetCanvas& canvas, QPointF origin, double width, int overflow,
                      const std::vector<TodaySnippetModel::Row>& earlier) const;
};

}  // namespace orvu
