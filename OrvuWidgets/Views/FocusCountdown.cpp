/*
 * Computes a countdown's remaining time, formats it and lays it out as one element per character.
 * The cells directly follow the element for the whole text and carry numbered ids; elements()
 * creates that order and retext() depends on it, so the two must change together.
 */
#include "OrvuWidgets/Views/FocusCountdown.h"

#include <algorithm>
#include <cmath>

#include "OrvuUI/Grid/GridText.h"
#include "OrvuWidgets/Views/FocusElements.h"

namespace orvu {
namespace {

// Elapsed time, not clock time: the countdown shows a duration.
constexpr qint64 kSecondsPerMinute = 60;
constexpr qint64 kSecondsPerHour = 3'600;

// A cell's text box reaches this far past its advance, so that rounding
// never cuts a character into "…".
constexpr double kCellSlack = 1;

QString cellId(qsizetype index) {
    return FocusCountdown::kId + QLatin1Char('.') + QString::number(index);
}

}  // namespace

// With from at 100 s and the end at 160 s, 130.4 s leaves 29.6, shown as 30, while 50 s is held to
// the full 60. An end before the start gives a length of 0, and a result that is not finite counts
// as 0.
qint64 FocusCountdown::remainingSeconds(Date from, Date endsAt, Date now) {
    const double length = std::max(0.0, endsAt.secondsSince(from));
    const double left = std::clamp(endsAt.secondsSince(now), 0.0, length);
    if (!std::isfinite(left)) return 0;
    return static_cast<qint64>(std::ceil(left));
}

// Minutes are padded only after an hour figure: 65 gives 1:05 and 3725 gives 1:02:05.
QString FocusCountdown::text(qint64 seconds) {
    const qint64 left = std::max<qint64>(seconds, 0);
    const qint64 hours = left / kSecondsPerHour;
    const qint64 minutes = left % kSecondsPerHour / kSecondsPerMinute;
    const qint64 rest = left % kSecondsPerMinute;
    const QString secondsText = QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
    if (hours == 0) return QStringLiteral("%1:%2").arg(minutes).arg(secondsText);
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(secondsText);
}

QList<GridElement> FocusCountdown::elements(const QString& text, const GridFont& font, const GridColor& color,
                                            const QRectF& frame, double cellWidth) {
    QList<GridElement> made;
    made.append(FocusElements::empty(kId, frame, text));
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QRectF cell(frame.left() + cellWidth * static_cast<double>(index), frame.top(), cellWidth,
                          frame.height());
        GridElement element = FocusElements::empty(cellId(index), cell, QString());
        // Cells have no label of their own, so the time is read out once, from the whole, and not
        // character by character.
        element.accessibilityLabel.reset();
        element.parts.append(GridText::oneLine(text.mid(index, 1), font, color,
                                               QRectF(0, 0, cellWidth + kCellSlack, frame.height())));
        made.append(std::move(element));
    }
    return made;
}

bool FocusCountdown::retext(WidgetScene& scene, const QString& text) {
    QList<GridElement>& elements = scene.scene.elements;
    const auto whole = std::find_if(elements.begin(), elements.end(),
                                    [](const GridElement& element) { return element.id == kId; });
    if (whole == elements.end()) return false;
    const qsizetype first = whole - elements.begin() + 1;
    // The cells follow the whole in order; one more would be a longer text.
    for (qsizetype index = 0; index <= text.size(); ++index) {
        // Every cell is checked before the first write, which keeps a refused scene unchanged.
        // Going from 10:00 to 9:59 finds a fifth cell where four are wanted and returns false.
        const bool present = first + index < elements.size() && elements[first + index].id == cellId(index);
        if (present != (index < text.size())) return false;
    }
    for (qsizetype index = 0; index < text.size(); ++index)
        std::get<GridText>(elements[first + index].parts.front()).string = text.mid(index, 1);
    whole->accessibilityLabel = text;
    return true;
}

}  // namespace orvu
