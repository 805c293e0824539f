#pragma once

#include <QtWidgets/QWidget>
#include <vector>

#include "OrvuUI/Theme/AppTheme.h"

class QLabel;
class QPushButton;

namespace orvu {

class NotificationCenter;
class ShortcutRowView;

// The reference card of keyboard shortcuts at the top of the widgets
// column: the header SHORTCUTS, the useful shortcuts, then (expanded only)
// every other shortcut under its section title, and a last row "All
// shortcuts" or "Fewer shortcuts" with the key "?". Clicking that row posts
// "orvu.showKeyboardShortcuts", as "?" does; the window flips the sidebar
// state and the new value comes back through apply(). Heights come from font metrics
// alone. Built once; apply() only restyles and refills. Main thread only.
class KeyboardShortcutsSectionView : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardShortcutsSectionView(NotificationCenter& center, QWidget* parent = nullptr);
    ~KeyboardShortcutsSectionView() override;

    void apply(bool expanded, const AppTheme& theme);
    bool isExpanded() const { return m_isExpanded; }
    // The height the card needs at its current expansion.
    int preferredHeight() const;

    // The section titles and rows that only the expanded card shows, in order.
    std::vector<QWidget*> moreViews() const;
    QWidget* toggleRow() const;
    QPushButton* toggleButton() const { return m_toggleButton; }
    QLabel* header() const { return m_header; }
    // The texts a reader sees from top to bottom, for the visible rows only:
    // the header, titles, row labels and the toggle label.
    QStringList visibleTexts() const;
    // The keycap texts of the row with `label`, left to right.
    QStringList keycapsOf(const QString& label) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct MoreItem {
        QLabel* title = nullptr;         // a section title, or
        ShortcutRowView* row = nullptr;  // one of its rows
    };
    struct Metrics {
        int header = 0;
        int row = 0;
    };
    Metrics metrics() const;
    int layoutChildren(bool place);
    void toggleShortcuts();

    NotificationCenter& m_center;
    AppTheme m_theme = AppTheme::fallback();
    bool m_isExpanded = false;
    QLabel* m_header;
    std::vector<ShortcutRowView*> m_usefulRows;
    std::vector<MoreItem> m_moreItems;
    ShortcutRowView* m_toggleRow;
    QPushButton* m_toggleButton;
};

}  // namespace orvu
