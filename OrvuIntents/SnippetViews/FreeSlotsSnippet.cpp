#include "OrvuIntents/SnippetViews/FreeSlotsSnippet.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <map>

#include "OrvuIntents/SnippetViews/SnippetFlowLayout.h"
#include "OrvuIntents/SnippetViews/SnippetFont.h"
#include "OrvuIntents/SnippetViews/StatusSnippet.h"
#include "OrvuIntents/Snippets/IntentDialog.h"
#include "OrvuIntents/Snippets/SnippetFormatJson.h"

namespace orvu {
namespace {

// More slots than any search finds; a longer list in a reply is refused.
constexpr size_t kMaxSlots = 1000;
constexpr double kBarHeight = 8;

QString rangeText(const FreeSlotsSnippet& snippet, const FreeSlotsSnippet::Slot& slot) {
    return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "%1–%2"),
                      {snippet.format.clockTime(slot.start), snippet.format.clockTime(slot.end)});
}

QString lengthText(const FreeSlotsSnippet& snippet, const FreeSlotsSnippet::Slot& slot) {
    return intentText(QT_TRANSLATE_NOOP("OrvuIntents", " · %1"),
                      {snippet.format.durationText(slot.end.secondsSince(slot.start))});
}

QFont chipRangeFont() {
    QFont font = SnippetFonts::font(SnippetFont::caption);
    font.setWeight(QFont::DemiBold);
    return font;
}

std::optional<QString> textAt(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

}  // namespace

std::vector<FreeSlotsSnippet::Day> FreeSlotsSnippet::days() const {
    std::vector<Slot> sorted = slots;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Slot& a, const Slot& b) { return a.start < b.start; });
    std::map<Date, std::vector<Slot>> groups;
    for (const Slot& slot : sorted) groups[format.calendar.startOfDay(slot.start)].push_back(slot);
    std::vector<Day> out;
    for (auto& [day, all] : groups) {
        if (int(out.size()) == kMaxDays) break;
        Day entry{day, all, {}};
        entry.chips.assign(all.begin(), all.begin() + std::min<qsizetype>(qsizetype(all.size()), kMaxChips));
        out.push_back(std::move(entry));
    }
    return out;
}

int FreeSlotsSnippet::overflow() const {
    size_t shown = 0;
    for (const Day& day : days()) shown += day.chips.size();
    return int(std::max<qsizetype>(0, qsizetype(slots.size()) - qsizetype(shown)));
}

std::optional<std::pair<double, double>> FreeSlotsSnippet::barRange(const Slot& slot, Date day) const {
    const GregorianCalendar& calendar = format.calendar;
    const std::optional<Date> start = calendar.dateBySettingHour(workStartHour, 0, 0, day);
    if (!start) return std::nullopt;
    const std::optional<Date> end = workEndHour >= 24
                                        ? calendar.adding(CalendarComponent::Day, 1, calendar.startOfDay(day))
                                        : calendar.dateBySettingHour(workEndHour, 0, 0, day);
    if (!end || *end <= *start) return std::nullopt;
    const double span = end->secondsSince(*start);
    const double lo = std::max(0.0, slot.start.secondsSince(*start) / span);
    const double hi = std::min(1.0, slot.end.secondsSince(*start) / span);
    if (!(hi > lo)) return std::nullopt;
    return std::make_pair(lo, hi);
}

QString FreeSlotsSnippet::chipText(const Slot& slot) const {
    return rangeText(*this, slot) + lengthText(*this, slot);
}

nlohmann::json FreeSlotsSnippet::toJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Slot& slot : slots)
        list.push_back({{"start", slot.start.iso8601(true).toStdString()},
                        {"end", slot.end.iso8601(true).toStdString()}});
    nlohmann::json snippet = {{"kind", "freeSlots"},
                              {"slots", std::move(list)},
                              {"workStartHour", workStartHour},
                              {"workEndHour", workEndHour},
                              {"now", now.iso8601(true).toStdString()},
                              {"showsActions", showsActions}};
    writeSnippetFormat(format, snippet);
    return snippet;
}

std::optional<FreeSlotsSnippet> FreeSlotsSnippet::fromJson(const nlohmann::json& snippet) {
    if (!snippet.is_object() || textAt(snippet, "kind") != QStringLiteral("freeSlots")) return std::nullopt;
    const std::optional<SnippetFormat> format = readSnippetFormat(snippet);
    const std::optional<QString> nowText = textAt(snippet, "now");
    const auto list = snippet.find("slots");
    const auto startHour = snippet.find("workStartHour");
    const auto endHour = snippet.find("workEndHour");
    if (!format || !nowText || list == snippet.end() || !list->is_array() || list->size() > kMaxSlots ||
        startHour == snippet.end() || !startHour->is_number_integer() || endHour == snippet.end() ||
        !endHour->is_number_integer())
        return std::nullopt;
    FreeSlotsSnippet out;
    out.format = *format;
    const std::optional<Date> now = Date::fromIso8601(*nowText);
    const qint64 from = startHour->get<qint64>();
    const qint64 to = endHour->get<qint64>();
    if (!now || from < 0 || from > 23 || to < 1 || to > 24) return std::nullopt;
    out.now = *now;
    out.workStartHour = int(from);
    out.workEndHour = int(to);
    for (const nlohmann::json& item : *list) {
        if (!item.is_object()) return std::nullopt;
        const std::optional<QString> start = textAt(item, "start");
        const std::optional<QString> end = textAt(item, "end");
        const std::optional<Date> startDate = start ? Date::fromIso8601(*start) : std::nullopt;
        const std::optional<Date> endDate = end ? Date::fromIso8601(*end) : std::nullopt;
        if (!startDate || !endDate) return std::nullopt;
        out.slots.push_back({*startDate, *endDate});
    }
    const auto actions = snippet.find("showsActions");
    out.showsActions = actions != snippet.end() && actions->is_boolean() && actions->get<bool>();
    return out;
}

double FreeSlotsSnippet::draw(SnippetCanvas& canvas, QPointF origin, double width) const {
    const SnippetStyle& style = canvas.style();
    QPainter* painter = canvas.painter();
    const double left = origin.x() + SnippetContainer::kHorizontalPadding;
    const double inner = width - 2 * SnippetContainer::kHorizontalPadding;
    double y = origin.y() + SnippetContainer::kVerticalPadding;
    const QFont title = SnippetFonts::font(SnippetFont::title);
    const QFont caption = SnippetFonts::font(SnippetFont::caption);
    const QFont rangeFont = chipRangeFont();
    const double captionLine = SnippetCanvas::lineHeight(caption);
    QColor chipFill = style.green();
    chipFill.setAlphaF(style.isDark() ? 0.22f : 0.13f);
    QColor segment = style.green();
    segment.setAlphaF(0.75f);
    QColor track = style.primary();
    track.setAlphaF(0.1f);

    bool first = true;
    for (const Day& day : days()) {
        if (!first) y += 8;
        first = false;
        // Header: the day's name, and its slot count at the trailing edge.
        const double headerHeight = SnippetCanvas::lineHeight(title);
        const QString count = SnippetFormat::slotCountText(qsizetype(day.all.size()));
        const double countWidth = std::ceil(SnippetCanvas::textWidth(caption, count));
        canvas.drawLine(title, style.primary(), QPointF(left, y), format.dayLabel(day.day, now),
                        std::max(0.0, inner - countWidth - 8));
        canvas.drawLine(caption, style.secondary(),
                        QPointF(left + inner - countWidth, y + (headerHeight - captionLine) / 2), count,
                        countWidth + 1);
        y += headerHeight + 5;

        // Bar: the work-hours window with a segment per slot.
        if (painter) {
            QPainterPath bar;
            bar.addRoundedRect(QRectF(left, y, inner, kBarHeight), kBarHeight / 2, kBarHeight / 2);
            painter->fillPath(bar, track);
            for (const Slot& slot : day.all) {
                const std::optional<std::pair<double, double>> range = barRange(slot, day.day);
                if (!range) continue;
                const double w = std::max((range->second - range->first) * inner, 3.0);
                QPainterPath piece;
                piece.addRoundedRect(QRectF(left + range->first * inner, y, w, kBarHeight), kBarHeight / 2,
                                     kBarHeight / 2);
                painter->fillPath(piece, segment);
            }
        }
        y += kBarHeight + 5;

        // Chips.
        std::vector<QSizeF> sizes;
        for (const Slot& slot : day.chips)
            sizes.emplace_back(std::ceil(SnippetCanvas::textWidth(rangeFont, rangeText(*this, slot)) +
                                         SnippetCanvas::textWidth(caption, lengthText(*this, slot))) +
                                   16,
                               std::ceil(captionLine) + 8);
        const SnippetFlowLayout::Arrangement placed = SnippetFlowLayout{6}.arrange(sizes, inner);
        for (size_t i = 0; i < day.chips.size(); ++i) {
            const QRectF chip(QPointF(left, y) + placed.origins[i], placed.sizes[i]);
            if (painter) {
                QPainterPath shape;
                shape.addRoundedRect(chip, 8, 8);
                painter->fillPath(shape, chipFill);
            }
            const double drawn =
                canvas.drawLine(rangeFont, style.primary(), QPointF(chip.x() + 8, chip.y() + 4),
                                rangeText(*this, day.chips[i]), chip.width() - 16);
            canvas.drawLine(caption, style.secondary(), QPointF(chip.x() + 8 + drawn, chip.y() + 4),
                            lengthText(*this, day.chips[i]), std::max(0.0, chip.width() - 16 - drawn + 1));
        }
        y += placed.total.height();
    }

    const int more = overflow();
    if (more > 0 || showsActions) {
        if (!first) y += 8;
        const QString openText = intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Open in Orvu"));
        const QSizeF button = showsActions ? SnippetCanvas::borderedButtonSize(openText) : QSizeF();
        const double height = std::max(captionLine, button.height());
        if (more > 0)
            canvas.drawLine(caption, style.secondary(), QPointF(left, y + (height - captionLine) / 2),
                            intentText(QT_TRANSLATE_NOOP("OrvuIntents", "+%1 more"), {QString::number(more)}),
                            inner - button.width() - 8);
        if (showsActions) {
            const QRectF rect = canvas.borderedButton(
                openText, QPointF(left + inner - button.width(), y + (height - button.height()) / 2));
            canvas.addButton({SnippetAction::openInOrvu, rect, QUrl()});
        }
        y += height;
    }
    return y + SnippetContainer::kVerticalPadding - origin.y();
}

}  // namespace orvu
