#pragma once

#include <QtWidgets/QStyledItemDelegate>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

class CalendarOutlineView;

// Paints the calendar outline's 32-point rows: headers as upper-cased
// titles with the "+" of their add action at the trailing edge; calendar
// rows as a 16-point colour checkbox and the title (semibold while
// selected). Renames edit the title in a line edit: Escape keeps the old
// title, Return or focus loss hands the text to the row. Main thread only.
class CalendarOutlineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 32;
    static constexpr int kCheckboxLeading = 7;
    static constexpr int kCheckboxSize = 16;
    static constexpr int kTitleLeading = 31;  // 7 + 16 + 8
    static constexpr int kHeaderLeading = 5;
    static constexpr int kAddButtonSize = 20;
    static constexpr int kAddButtonTrailing = 4;

    // How a checked box is drawn over `fill`: a thin outline when the fill is
    // very light or very dark (luminance above 0.6 or below 0.04), and a
    // near-black check on fills that prefer a dark foreground, else white.
    struct CheckboxLook {
        bool outlined = false;
        QColor check;
    };
    static CheckboxLook checkboxLook(const QColor& fill);

    // Where the parts of a row lie within its rectangle.
    static QRectF checkboxRect(const QRect& row);
    static QRect addButtonRect(const QRect& row);

    explicit CalendarOutlineDelegate(CalendarOutlineView* view);

    void setTheme(const AppTheme& theme);
    const AppTheme& theme() const { return m_theme; }
    QFont rowFont(bool selected) const;
    QFont groupFont() const;
    QColor tertiaryColor() const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    void paintCheckbox(QPainter& painter, const QRectF& box, bool on, const QColor& tint) const;

    CalendarOutlineView* m_view;
    AppTheme m_theme;
};

}  // namespace orvu
