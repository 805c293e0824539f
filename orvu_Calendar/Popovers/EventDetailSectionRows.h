#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "OrvuCore/EventHelpers/EventDisplayHelpers.h"
#include "OrvuUI/Theme/AppTheme.h"

class QBoxLayout;
class QHBoxLayout;

namespace orvu {

// The building blocks every row of the event detail card is made of: the
// icon cell of the shared gutter, texts in the theme's fonts, the plain
// text buttons and the dividers between sections. Main thread only.
namespace EventDetailRows {

// The named system colours the card uses beside the theme's palette.
enum class SystemColor { blue, indigo, green, teal, orange, red, gray };
QColor systemColor(SystemColor color, ColorScheme scheme);
QColor tintColor(ConferenceTint tint, ColorScheme scheme);

// A gutter-wide cell holding `symbol` at base size 12 in `color`; an empty
// cell of the same width for an empty name.
QWidget* iconCell(const QString& symbol, const QColor& color, const AppTheme& theme, QWidget* parent);
// A label of `text` at `baseSize` and `weight` in `color`, plain text
// (never rich text), word-wrapped.
QLabel* textLabel(const QString& text, double baseSize, QFont::Weight weight, const QColor& color,
                  const AppTheme& theme, QWidget* parent);
// Word wrap on or off, with the height-for-width layouts need for wrapping.
void setWraps(QLabel* label, bool wraps);
// A flat button whose text is in `color`, sized to its text; with a
// `trailingSymbol`, that symbol follows the text at the text's size and
// colour, and the button's "symbol" property names it.
QPushButton* textButton(const QString& text, double baseSize, QFont::Weight weight, const QColor& color,
                        const AppTheme& theme, QWidget* parent, const QString& trailingSymbol = QString());
// The horizontal row: icon cell, then `content`, spacing 8, aligned as
// `alignment` says (Qt::AlignTop or Qt::AlignVCenter).
QWidget* rowStack(QWidget* icon, QWidget* content, Qt::Alignment alignment, QWidget* parent);
// A vertical stack widget with `spacing` and no margins.
QWidget* column(int spacing, QWidget* parent, QBoxLayout** layout);
// A one-point rule in the theme's border colour with 8 points above and below.
QWidget* divider(const AppTheme& theme, QWidget* parent);
// Wraps `content` with `bottomPadding` points below it.
QWidget* padded(QWidget* content, int bottomPadding, QWidget* parent);

// A one-line selectable label that elides its text in the middle to its width.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    ElidedLabel(QString text, QWidget* parent = nullptr);
    const QString& fullText() const { return m_fullText; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateElision();
    QString m_fullText;
};

}  // namespace EventDetailRows

}  // namespace orvu
