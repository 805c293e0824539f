#pragma once

#include <QtWidgets/QAbstractButton>

#include "OrvuUI/Theme/AppTheme.h"

class QHBoxLayout;

namespace orvu {

// One row of an inspector suggestion list (guests, places): its content
// laid out side by side, 8 points apart, 3 points above and below; a
// rounded highlight (radius 5) behind it while the keyboard selects it or
// the pointer is over it, reaching 4 points beyond the content on both
// sides. A click anywhere in the row, gaps included, emits clicked(). It
// never takes the keyboard focus, so the field it belongs to keeps it.
// Main thread only.
class InspectorSuggestionRow : public QAbstractButton {
    Q_OBJECT
public:
    explicit InspectorSuggestionRow(const AppTheme& theme, QWidget* parent = nullptr);

    QHBoxLayout* contentLayout() const { return m_layout; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    bool isHovered() const { return m_hovered; }
    // Whether the highlight is drawn.
    bool showsHighlight() const { return m_highlighted || m_hovered; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    AppTheme m_theme;
    QHBoxLayout* m_layout;
    bool m_highlighted = false;
    bool m_hovered = false;
};

}  // namespace orvu
