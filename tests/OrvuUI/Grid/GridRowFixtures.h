#pragma once

#include <QtCore/QSet>
#include <memory>

#include "GridTestSupport.h"

namespace orvu::test {

// Symbols with round numbers for the row builders' tests: every name but
// the unknown ones draws a bitmap twice as wide as its point size and as
// tall as it, its alignment rectangle the whole bitmap.
inline const QSet<QString>& unknownSymbols() {
    static const QSet<QString> names{QStringLiteral("no.such.symbol")};
    return names;
}

struct RowStyleOptions {
    double displayScale = 1;
    ColorScheme scheme = ColorScheme::light;
    std::shared_ptr<const TextMeasurer> measurer;  // none: the fake measurer
};

// A desktop style at the comfortable text scale (symbol sizes as given)
// with the fake measurer (line height 15 in every role),
// 24-hour times and the symbols above.
inline std::shared_ptr<GridStyle> rowStyle(RowStyleOptions options = {}) {
    GridPlatform platform = FakeTextMeasurer::platform();
    if (options.measurer) platform.measurer = options.measurer;
    platform.symbol = [](const QString& name, double pointSize, GridFontWeight,
                         double) -> std::optional<GridSymbolBitmap> {
        if (unknownSymbols().contains(name)) return std::nullopt;
        return GridSymbolBitmap{QImage(), QSizeF(2 * pointSize, pointSize),
                                QRectF(0, 0, 2 * pointSize, pointSize)};
    };
    return sharedFakeStyle({.displayScale = options.displayScale,
                            .scheme = options.scheme,
                            .textScale = AppTextScale::comfortable,
                            .platform = std::move(platform)});
}

// The fake measurer's metrics with 5 points per UTF-16 unit, for widths
// that are not multiples of 6. One line per text.
class FivePointMeasurer final : public TextMeasurer {
public:
    GridFontMetrics metrics(const QFont&) const override { return {12, 3, 0, 7, 0.7}; }
    double width(const QString& text, const GridFont&) const override { return 5.0 * text.size(); }

protected:
    int doSuggestLineBreak(const QString& text, const GridFont&, int offset, double) const override {
        return std::max(static_cast<int>(text.size()) - offset, 0);
    }
    GridTextLine doLine(const QString& text, const GridFont&) const override {
        return {text, 5.0 * text.size(), {}, 0};
    }
    std::optional<GridTextLine> doTruncatedLine(const QString& text, const GridFont& font,
                                                double) const override {
        return doLine(text, font);
    }
};

// An instant of March 2026 in the system's current calendar.
inline Date march(int day, int hour = 0, int minute = 0) {
    const GregorianCalendar calendar = GregorianCalendar::current();
    DateComponents fields;
    fields.year = 2026;
    fields.month = 3;
    fields.day = day;
    fields.hour = hour;
    fields.minute = minute;
    return *calendar.date(fields);
}

}  // namespace orvu::test
