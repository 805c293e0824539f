#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>

#include <array>
#include <optional>
#include <vector>

namespace orvu {

enum class RightSidebarWidget { agenda, tasks, pomodoro };

struct RightSidebarWidgets {
    static constexpr std::array<RightSidebarWidget, 3> allCases = {
        RightSidebarWidget::agenda, RightSidebarWidget::tasks, RightSidebarWidget::pomodoro};
    static QString rawValue(RightSidebarWidget widget);
    static std::optional<RightSidebarWidget> fromRawValue(const QString& raw);
    static bool isVisibleByDefault(RightSidebarWidget widget);
};

// Which widgets the right sidebar shows, in which order, and how the height
// is shared between the shown ones. Stored as JSON text under
// "rightSidebar.layout.v1"; callers read the text, build a layout (default
// when missing or unreadable), edit it and write rawValue() back. Every
// layout holds each widget exactly once.
class RightSidebarLayout {
public:
    class Entry {
    public:
        Entry(RightSidebarWidget widget, bool isVisible, double heightWeight);
        RightSidebarWidget widget() const { return m_widget; }
        bool isVisible() const { return m_isVisible; }
        void setVisible(bool visible) { m_isVisible = visible; }
        double heightWeight() const { return m_heightWeight; }
        void setHeightWeight(double weight) { m_heightWeight = weight; }
        bool operator==(const Entry&) const = default;

    private:
        RightSidebarWidget m_widget;
        bool m_isVisible;
        double m_heightWeight;
    };

    static constexpr const char* storageKey = "rightSidebar.layout.v1";
    static constexpr double minimumHeightFraction = 0.18;
    static constexpr double minimumWeight = 0.01;

    explicit RightSidebarLayout(const std::vector<Entry>& entries);
    static RightSidebarLayout defaultLayout();
    // nullopt when the text is not a JSON array of records with a string
    // "widget" and a boolean "isVisible"; unknown widgets are skipped.
    static std::optional<RightSidebarLayout> fromRawValue(const QString& raw);
    QString rawValue() const;

    const std::vector<Entry>& entries() const { return m_entries; }
    std::vector<RightSidebarWidget> widgets() const;
    std::vector<RightSidebarWidget> visibleWidgets() const;
    bool isVisible(RightSidebarWidget widget) const;
    bool setVisible(bool visible, RightSidebarWidget widget);
    bool toggle(RightSidebarWidget widget);

    // Visible widget -> weight / sum of visible weights; empty when none.
    QHash<RightSidebarWidget, double> visibleHeightFractions() const;
    double heightFraction(RightSidebarWidget widget) const;
    // Moves the divider between two visible widgets by `delta` of the upper's
    // fraction, leaving each at least 0.18 (or half the pair when less fits).
    bool resize(RightSidebarWidget upper, RightSidebarWidget lower, double delta);
    void resetHeights();

    bool canMoveUp(RightSidebarWidget widget) const;
    bool canMoveDown(RightSidebarWidget widget) const;
    bool moveUp(RightSidebarWidget widget);
    bool moveDown(RightSidebarWidget widget);
    // Reorders among the visible widgets; hidden ones keep their slots.
    bool move(RightSidebarWidget widget, int toVisibleIndex);

    // Layouts are equal when their stored texts are.
    bool operator==(const RightSidebarLayout& other) const { return rawValue() == other.rawValue(); }

private:
    std::optional<size_t> indexOf(RightSidebarWidget widget) const;
    bool swapWithNeighbour(RightSidebarWidget widget, int step);

    std::vector<Entry> m_entries;
};

// Point geometry of the right sidebar while a divider is dragged.
struct RightSidebarHeights {
    static std::vector<double> heights(const std::vector<double>& fractions, double available, double dragOffset,
                                       std::optional<int> draggingIndex, double minimumFraction);
    static double boundaryOffset(double pointerY, double contentTop, double dividerHeight, double heightAbove,
                                 double baseHeight);
};

}  // namespace orvu
