/*
 * Draws a fixed command's row and keeps it in step with its item. The item creates the view, hands
 * it to its base class together with the handler, and later forwards title and enabled changes to
 * it. It checks the view pointer before each use, so these calls do nothing to a view that is
 * gone.
 */
#include "orvu_Calendar/MenuBar/Panel/MenuBarActionItem.h"

#include <QtGui/QPainter>

#include "orvu_Calendar/MenuBar/Panel/MenuBarDrawing.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarRowView.h"

namespace orvu {

namespace {

// Has no Q_OBJECT of its own, so its meta-object still names MenuBarRowView, which is the name the
// accessibility factory matches.
class ActionRowView : public MenuBarRowView {
public:
    ActionRowView(QString title, QString key) : m_title(std::move(title)), m_key(std::move(key)) {
        setFixedHeight(MenuBarActionItem::kHeight);
        // Reads the member, since the parameter has already been moved from.
        setAccessibleName(m_title);
    }
    void setTitle(const QString& title) {
        if (title == m_title) return;
        m_title = title;
        setAccessibleName(m_title);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Painted first, so that the texts lie on top of it.
        paintHighlight(painter);
        const ColorScheme scheme = menuScheme(this);
        const QRect text = rect().adjusted(16, 0, -16, 0);
        painter.setFont(menuFont(13, QFont::Normal));
        // The highlight is tested before the enabled state, so a lit row uses the selected colour
        // either way.
        painter.setPen(isHighlighted() ? MenuBarColors::selectedText()
                       : isEnabled()   ? MenuBarColors::label(scheme)
                                       : MenuBarColors::secondaryLabel(scheme));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, m_title);
        QColor keyColor =
            isHighlighted() ? MenuBarColors::selectedText() : MenuBarColors::secondaryLabel(scheme);
        if (isHighlighted()) keyColor.setAlphaF(0.7f);
        painter.setPen(keyColor);
        painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, m_key);
    }

private:
    QString m_title;
    QString m_key;
};

}  // namespace

// The view gets the key as text in the platform's notation, while the item keeps the sequence
// itself for key().
MenuBarActionItem::MenuBarActionItem(const QString& title, const QKeySequence& key,
                                     std::function<void()> handler, QObject* parent)
    : MenuBarRowItem(new ActionRowView(title, key.toString(QKeySequence::NativeText)), std::move(handler),
                     parent),
      m_title(title),
      m_key(key) {}

void MenuBarActionItem::setTitle(const QString& title) {
    m_title = title;
    // The cast holds because the constructor made the view as an ActionRowView.
    if (auto* view = static_cast<ActionRowView*>(rowView())) view->setTitle(title);
}

void MenuBarActionItem::setEnabled(bool enabled) {
    if (MenuBarRowView* view = rowView()) {
        view->setEnabled(enabled);
        // A row disabled while lit would otherwise keep its highlight.
        if (!enabled) view->setHighlighted(false);
    }
}

bool MenuBarActionItem::isEnabled() const {
    return rowView() && rowView()->isEnabled();
}

}  // namespace orvu
