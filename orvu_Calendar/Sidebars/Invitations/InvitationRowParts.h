#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// The pieces both invitation rows share: the colour bar, plain-text labels
// in the theme's fonts and the sender line's text.
namespace InvitationRowParts {

constexpr int kBarWidth = 3;
constexpr int kBarHeight = 36;
constexpr int kMainSpacing = 8;
constexpr int kContentInset = kBarWidth + kMainSpacing;  // 11 pt: under the title

// A 3 by 36 pt bar with corner radius 2, filled with its colour.
class ColorBar : public QWidget {
public:
    explicit ColorBar(QWidget* parent = nullptr);
    void setColor(const QColor& color);
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};

// The flat button that covers a row's clickable area: the widgets laid out
// on it are its face and it draws no chrome, only a focus ring while it has
// the keyboard focus. A click anywhere on it, Space, or an assistive tool's
// press emits `clicked`; a double click also emits `doubleClicked` (its
// clicks still emit `clicked`). It takes the focus by Tab; its accessible
// name is what the row says (set by the row).
class AreaButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit AreaButton(QWidget* parent = nullptr);

Q_SIGNALS:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A one-line label that shows its text as plain text, elided at its width.
class PlainLabel : public QLabel {
public:
    explicit PlainLabel(QWidget* parent = nullptr);
    void setFullText(const QString& text);
    const QString& fullText() const { return m_fullText; }
    QSize sizeHint() const override;  // the whole text's width
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();
    QString m_fullText;
};

void styleLabel(QLabel& label, const AppTheme& theme, double size, QFont::Weight weight, const QColor& color);
// The accessible name of a row's button: its title, then what follows
// ("Review, Tue 5 Mar 10:00"); "(No title)" for an empty title.
QString mainAreaName(const QString& title, const QString& rest);
// "From: " and the sender; empty when there is none.
QString senderLine(const std::optional<QString>& sender);

}  // namespace InvitationRowParts

}  // namespace orvu
