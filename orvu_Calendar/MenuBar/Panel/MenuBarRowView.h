#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "orvu_Calendar/MenuBar/Panel/MenuBarRowItem.h"

namespace orvu {

// The base of the tray panel's clickable rows: the highlight (a rounded
// accent fill 5 px in from the sides) and activation. A release inside the
// row activates its item (the panel closes, then the item's handler runs on
// a later turn); a release outside does nothing. Entering the row with the
// mouse asks the panel to highlight it (`hovered`). Main thread only.
class MenuBarRowView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 340;

    explicit MenuBarRowView(QWidget* parent = nullptr);

    MenuBarRowItem* item() const { return m_item; }
    void setItem(MenuBarRowItem* item) { m_item = item; }

    bool isHighlighted() const { return m_highlighted; }
    // Sets the flag; a change repaints the row and calls highlightDidChange().
    // Returns whether it changed.
    bool setHighlighted(bool highlighted);

Q_SIGNALS:
    void hovered();

protected:
    // Recolours after a highlight change; the base does nothing.
    virtual void highlightDidChange() {}
    // The highlight; subclasses paint over it.
    void paintHighlight(QPainter& painter) const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    QPointer<MenuBarRowItem> m_item;
    bool m_highlighted = false;
};

}  // namespace orvu
