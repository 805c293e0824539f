#pragma once

#include <QtGui/QColor>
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
// "From: " and the sender; empty when there is none.
QString senderLine(const std::optional<QString>& sender);

}  // namespace InvitationRowParts

}  // namespace orvu
