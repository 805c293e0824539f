#pragma once

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

namespace orvu {

// One line of plain text in a fixed font and colour, cut at the tail with
// an ellipsis when the line is narrower than the text; optionally struck
// through, optionally preceded by a tinted symbol. Its size hint is the
// whole text; it may shrink to nothing. Setting the same values again
// repaints nothing. Main thread only.
class AgendaLabel : public QWidget {
    Q_OBJECT
public:
    explicit AgendaLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    void setLook(const QFont& font, const QColor& color, bool struckThrough = false);
    void setSymbol(const QString& symbol, const QColor& tint);
    bool isStruckThrough() const { return m_struck; }
    // The text as painted in the current width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double symbolSide() const;

    QString m_text;
    QFont m_font;
    QColor m_color;
    bool m_struck = false;
    QString m_symbol;
    QColor m_symbolTint;
};

}  // namespace orvu
