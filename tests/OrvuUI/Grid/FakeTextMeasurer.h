#pragma once

#include <cmath>

#include "OrvuUI/Grid/GridFont.h"
#include "OrvuUI/Grid/GridPlatform.h"
#include "OrvuUI/Grid/TextMeasurer.h"

namespace orvu::test {

// A measurer with round numbers, so scene rules test as data: every UTF-16
// unit is 6 points wide, lines break after the last space that fits (a word
// wider than the line runs to its space, as Qt's word wrap does), ascent 12,
// descent 3 (line height 15), x-height 7, underline 0.7. Lines carry no
// glyph runs.
class FakeTextMeasurer final : public TextMeasurer {
public:
    static constexpr double kUnitWidth = 6;

    GridFontMetrics metrics(const QFont&) const override { return {12, 3, 0, 7, 0.7}; }
    double width(const QString& text, const GridFont&) const override { return kUnitWidth * text.size(); }

    static GridFont font(const QFont& qt = QFont(QStringLiteral("Fake"), 12)) {
        FakeTextMeasurer measurer;
        return GridFont(qt, measurer.metrics(qt));
    }

    // The standard providers with this measurer in place of Qt's.
    static GridPlatform platform() {
        GridPlatform platform = GridPlatform::standard();
        platform.measurer = std::make_shared<FakeTextMeasurer>();
        return platform;
    }

protected:
    int doSuggestLineBreak(const QString& text, const GridFont&, int offset, double width) const override {
        const int left = static_cast<int>(text.size()) - offset;
        if (left <= 0) return 0;
        const int fit = std::max(1, static_cast<int>(std::floor(width / kUnitWidth + 1e-9)));
        if (left <= fit) return left;
        for (int i = offset + fit; i > offset; --i)
            if (text.at(i) == u' ') return i - offset + 1;
        // One word longer than the line: it and the spaces after it.
        int end = offset + fit;
        while (end < text.size() && text.at(end) != u' ') ++end;
        while (end < text.size() && text.at(end) == u' ') ++end;
        return end - offset;
    }
    GridTextLine doLine(const QString& text, const GridFont&) const override {
        return {text, kUnitWidth * text.size(), {}, 0};
    }
    std::optional<GridTextLine> doTruncatedLine(const QString& text, const GridFont&,
                                                double width) const override {
        const int keep = std::clamp(static_cast<int>(std::floor(width / kUnitWidth + 1e-9)) - 1, 0,
                                    static_cast<int>(text.size()));
        QString shown = text.left(keep);
        while (!shown.isEmpty() && shown.back() == u' ') shown.chop(1);
        shown += kEllipsis;
        return GridTextLine{shown, kUnitWidth * shown.size(), {}, 0};
    }
};

}  // namespace orvu::test
