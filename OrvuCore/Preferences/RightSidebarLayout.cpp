/*
 * Keeps the sidebar's widgets as an ordered list of entries, each with a visibility flag and a
 * height weight, and converts that list to and from JSON text. The constructor makes the list
 * complete and free of repeats; later edits only reorder entries or change their flags and
 * weights, so that stays true. Weights are relative: fractions are worked out on demand from the
 * visible entries, and resize turns fractions back into weights. RightSidebarHeights is separate
 * and stateless, turning fractions into whole heights during a drag.
 */
#include "OrvuCore/Preferences/RightSidebarLayout.h"

#include "OrvuFoundation/Json/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvu {

namespace {

// Three decimals, so 0.33333 is stored as 0.333. Layout equality compares the stored text, so
// weights of 1.0 and 1.0004 count as equal.
double roundedWeight(double weight) {
    return std::round(weight * 1000.0) / 1000.0;
}

}  // namespace

QString RightSidebarWidgets::rawValue(RightSidebarWidget widget) {
    switch (widget) {
    case RightSidebarWidget::agenda: return QStringLiteral("agenda");
    case RightSidebarWidget::tasks: return QStringLiteral("tasks");
    case RightSidebarWidget::pomodoro: return QStringLiteral("pomodoro");
    }
    return {};
}

// Searches through rawValue instead of keeping a second table, so the two directions cannot drift
// apart. The match is exact, including case.
std::optional<RightSidebarWidget> RightSidebarWidgets::fromRawValue(const QString& raw) {
    for (RightSidebarWidget widget : allCases) {
        if (rawValue(widget) == raw)
            return widget;
    }
    return std::nullopt;
}

bool RightSidebarWidgets::isVisibleByDefault(RightSidebarWidget widget) {
    return widget == RightSidebarWidget::pomodoro;
}

// The weight is raised to the minimum here only; setHeightWeight stores what it is given, so its
// callers must keep the bound themselves.
RightSidebarLayout::Entry::Entry(RightSidebarWidget widget, bool isVisible, double heightWeight)
    : m_widget(widget), m_isVisible(isVisible), m_heightWeight(std::max(heightWeight, minimumWeight)) {}

// The first entry of a repeated widget wins, and widgets not listed are appended in allCases order
// with their default visibility. Given tasks, tasks, agenda, the result is tasks, agenda,
// pomodoro, with pomodoro visible.
RightSidebarLayout::RightSidebarLayout(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (!indexOf(entry.widget()))
            m_entries.push_back(entry);
    }
    for (RightSidebarWidget widget : RightSidebarWidgets::allCases) {
        if (!indexOf(widget))
            m_entries.emplace_back(widget, RightSidebarWidgets::isVisibleByDefault(widget), 1.0);
    }
}

RightSidebarLayout RightSidebarLayout::defaultLayout() {
    return RightSidebarLayout({Entry(RightSidebarWidget::agenda, false, 1.0), Entry(RightSidebarWidget::tasks, false, 1.0),
                               Entry(RightSidebarWidget::pomodoro, true, 1.0)});
}

std::optional<RightSidebarLayout> RightSidebarLayout::fromRawValue(const QString& raw) {
    const QByteArray utf8 = raw.toUtf8();
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const auto document = nlohmann::json::parse(utf8.constBegin(), utf8.constEnd(), nullptr, false);
    if (document.is_discarded() || !document.is_array())
        return std::nullopt;
    std::vector<Entry> entries;
    for (const auto& element : document) {
        if (!element.is_object())
            return std::nullopt;
        const auto widget = element.find("widget");
        const auto visible = element.find("isVisible");
        const auto weight = element.find("heightWeight");
        // One malformed record rejects the whole text. This check comes before the name lookup, so
        // even a record for an unknown widget must be well formed.
        if (widget == element.end() || !widget->is_string() || visible == element.end() || !visible->is_boolean())
            return std::nullopt;
        // A missing or null weight counts as 1.0, while one of another type rejects the text.
        double heightWeight = 1.0;
        if (weight != element.end() && !weight->is_null()) {
            if (!weight->is_number())
                return std::nullopt;
            heightWeight = weight->get<double>();
        }
        if (const auto known = RightSidebarWidgets::fromRawValue(QString::fromStdString(widget->get<std::string>())))
            entries.emplace_back(*known, visible->get<bool>(), heightWeight);
    }
    // The constructor fills in whatever was skipped or absent, so an empty array still gives a
    // complete layout.
    return RightSidebarLayout(entries);
}

// Sorted keys and rounded weights give equal layouts the same text, which operator== relies on.
QString RightSidebarLayout::rawValue() const {
    json::Value array = json::Value::array();
    for (const Entry& entry : m_entries) {
        json::Value record = json::Value::object();
        record["heightWeight"] = roundedWeight(entry.heightWeight());
        record["isVisible"] = entry.isVisible();
        record["widget"] = RightSidebarWidgets::rawValue(entry.widget()).toStdString();
        array.push_back(std::move(record));
    }
    try {
        return QString::fromUtf8(json::encodeSortedKeys(array));
    } catch (const std::exception&) {
        // fromRawValue reads this text as every widget in the default order and visibility, so it
        // remains a loadable layout.
        return QStringLiteral("[]");
    }
}

std::optional<size_t> RightSidebarLayout::indexOf(RightSidebarWidget widget) const {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].widget() == widget)
            return i;
    }
    return std::nullopt;
}

std::vector<RightSidebarWidget> RightSidebarLayout::widgets() const {
    std::vector<RightSidebarWidget> result;
    for (const Entry& entry : m_entries)
        result.push_back(entry.widget());
    return result;
}

std::vector<RightSidebarWidget> RightSidebarLayout::visibleWidgets() const {
    std::vector<RightSidebarWidget> result;
    for (const Entry& entry : m_entries) {
        if (entry.isVisible())
            result.push_back(entry.widget());
    }
    return result;
}

bool RightSidebarLayout::isVisible(RightSidebarWidget widget) const {
    const auto index = indexOf(widget);
    return index && m_entries[*index].isVisible();
}

// True means the widget was found, not that its visibility changed. The weight stays, so a widget
// shown again returns with its former share.
bool RightSidebarLayout::setVisible(bool visible, RightSidebarWidget widget) {
    const auto index = indexOf(widget);
    if (!index)
        return false;
    m_entries[*index].setVisible(visible);
    return true;
}

bool RightSidebarLayout::toggle(RightSidebarWidget widget) {
    return setVisible(!isVisible(widget), widget);
}

// Visible weights 1, 1 and 2 give 0.25, 0.25 and 0.5. Hidden entries keep their weights but take
// no part in the sum.
QHash<RightSidebarWidget, double> RightSidebarLayout::visibleHeightFractions() const {
    QHash<RightSidebarWidget, double> fractions;
    double sum = 0;
    for (const Entry& entry : m_entries) {
        if (entry.isVisible())
            sum += entry.heightWeight();
    }
    // With nothing visible the sum is 0, and dividing by it must be avoided.
    if (!(sum > 0))
        return fractions;
    for (const Entry& entry : m_entries) {
        if (entry.isVisible())
            fractions.insert(entry.widget(), entry.heightWeight() / sum);
    }
    return fractions;
}

double RightSidebarLayout::heightFraction(RightSidebarWidget widget) const {
    return visibleHeightFractions().value(widget, 0.0);
}

bool RightSidebarLayout::resize(RightSidebarWidget upper, RightSidebarWidget lower, double delta) {
    if (upper == lower || !isVisible(upper) || !isVisible(lower))
        return false;
    const QHash<RightSidebarWidget, double> fractions = visibleHeightFractions();
    if (!fractions.contains(upper) || !fractions.contains(lower))
        return false;
    const double upperFraction = fractions.value(upper);
    const double lowerFraction = fractions.value(lower);
    const double pair = upperFraction + lowerFraction;
    double minimum = minimumHeightFraction;
    // Without this the two bounds below would cross for a small pair. For a pair of 0.3 the
    // minimum becomes 0.15, both bounds meet there and the pair is split evenly.
    if (pair * 0.5 < minimumHeightFraction)
        minimum = pair * 0.5;
    const double newUpper = std::min(pair - minimum, std::max(minimum, upperFraction + delta));
    if (std::abs(newUpper - upperFraction) <= std::numeric_limits<double>::epsilon())
        return false;
    Entry& upperEntry = m_entries[*indexOf(upper)];
    Entry& lowerEntry = m_entries[*indexOf(lower)];
    // Sharing out the pair's own total leaves the sum of weights, and so the other widgets'
    // fractions, as they were, unless the minimum weight raises one of the two.
    const double weights = upperEntry.heightWeight() + lowerEntry.heightWeight();
    upperEntry.setHeightWeight(std::max(newUpper / pair * weights, minimumWeight));
    lowerEntry.setHeightWeight(std::max((pair - newUpper) / pair * weights, minimumWeight));
    return true;
}

void RightSidebarLayout::resetHeights() {
    for (Entry& entry : m_entries)
        entry.setHeightWeight(1.0);
}

// Positions count hidden entries too, so a widget that is first among the visible ones can still
// move up past a hidden one.
bool RightSidebarLayout::canMoveUp(RightSidebarWidget widget) const {
    const auto index = indexOf(widget);
    return index && *index > 0;
}

bool RightSidebarLayout::canMoveDown(RightSidebarWidget widget) const {
    const auto index = indexOf(widget);
    return index && *index + 1 < m_entries.size();
}

// A swap with a hidden neighbour changes the stored order but not the order on screen.
bool RightSidebarLayout::swapWithNeighbour(RightSidebarWidget widget, int step) {
    const auto index = indexOf(widget);
    if (!index)
        return false;
    // Signed arithmetic lets index 0 with step -1 become -1 and fail the check, where size_t would
    // wrap to a huge value.
    const long long neighbour = static_cast<long long>(*index) + step;
    if (neighbour < 0 || neighbour >= static_cast<long long>(m_entries.size()))
        return false;
    std::swap(m_entries[*index], m_entries[static_cast<size_t>(neighbour)]);
    return true;
}

bool RightSidebarLayout::moveUp(RightSidebarWidget widget) {
    return swapWithNeighbour(widget, -1);
}

bool RightSidebarLayout::moveDown(RightSidebarWidget widget) {
    return swapWithNeighbour(widget, +1);
}

// With agenda visible, tasks hidden and pomodoro visible, the slots are 0 and 2; moving pomodoro
// to visible index 0 gives pomodoro, tasks, agenda.
bool RightSidebarLayout::move(RightSidebarWidget widget, int toVisibleIndex) {
    std::vector<size_t> slots;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].isVisible())
            slots.push_back(i);
    }
    const auto found = std::find_if(slots.begin(), slots.end(),
                                    [&](size_t slot) { return m_entries[slot].widget() == widget; });
    if (found == slots.end())
        return false;
    const auto current = static_cast<int>(found - slots.begin());
    if (toVisibleIndex < 0 || toVisibleIndex >= static_cast<int>(slots.size()) || toVisibleIndex == current)
        return false;
    // Reordering happens on copies, since writing straight into the slots would overwrite entries
    // not yet moved.
    std::vector<Entry> visible;
    for (size_t slot : slots)
        visible.push_back(m_entries[slot]);
    const Entry moving = visible[static_cast<size_t>(current)];
    visible.erase(visible.begin() + current);
    // The index refers to the list after the erase, so it is the final position: moving the first
    // of a, b, c to 2 gives b, c, a.
    visible.insert(visible.begin() + toVisibleIndex, moving);
    for (size_t i = 0; i < slots.size(); ++i)
        m_entries[slots[i]] = visible[i];
    return true;
}

std::vector<double> RightSidebarHeights::heights(const std::vector<double>& fractions, double available,
                                                 double dragOffset, std::optional<int> draggingIndex,
                                                 double minimumFraction) {
    const size_t count = fractions.size();
    if (count == 0)
        return {};
    if (available <= 0)
        return std::vector<double>(count, 0.0);
    // A lone widget takes all the height, whatever its fraction.
    if (count == 1)
        return {available};
    std::vector<double> heights;
    for (double fraction : fractions)
        heights.push_back(fraction * available);
    // The index names the widget above the divider, so the last one, having none below it, is
    // ignored. The sign is tested before the cast to size_t.
    if (draggingIndex && *draggingIndex >= 0 && static_cast<size_t>(*draggingIndex) + 1 < count) {
        const auto i = static_cast<size_t>(*draggingIndex);
        const double minimumHeight = std::min(available / static_cast<double>(count), minimumFraction * available);
        const double pair = heights[i] + heights[i + 1];
        heights[i] = std::min(pair - minimumHeight, std::max(heights[i] + dragOffset, minimumHeight));
        // The lower widget takes the rest of the pair, so a drag leaves all other heights alone.
        // With 400 available, halves and a minimum of 0.18, an offset of 200 gives 328 and 72.
        heights[i + 1] = pair - heights[i];
    }
    double above = 0;
    for (size_t i = 0; i + 1 < count; ++i) {
        heights[i] = std::round(heights[i]);
        above += heights[i];
    }
    // The last height absorbs the rounding: two halves of 301 become 151 and 150. It is held at 0
    // when those above already use up the space.
    heights[count - 1] = std::max(0.0, available - above);
    return heights;
}

// Zero when the pointer is on the divider's centre at its undragged place; a positive result, as
// with dragOffset, makes the upper widget taller. Pointer 260, top 40, divider 8, nothing above
// and base 200 give 16.
double RightSidebarHeights::boundaryOffset(double pointerY, double contentTop, double dividerHeight,
                                           double heightAbove, double baseHeight) {
    return pointerY - contentTop - 0.5 * dividerHeight - heightAbove - baseHeight;
}

}  // namespace orvu
