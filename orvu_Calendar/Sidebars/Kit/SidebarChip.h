#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// A capsule label of a compact list: an optional symbol (or else an optional
// 6-point dot), 4 points, then one line of text (size 11) shown as given,
// 7 points of space left and right and 2 above and below. Neutral chips are
// secondary text on SidebarTints::chipFill; caution chips draw text, symbol
// and a 16 % fill in SidebarTints::caution. Main thread only.
class SidebarChip : public QWidget {
    Q_OBJECT
public:
    enum class Tone { neutral, caution };

    struct Content {
        QString text;
        QString symbol;  // bundled symbol name; empty for none
        std::optional<QColor> symbolTint;
        std::optional<QColor> dot;  // only when there is no symbol
        Tone tone = Tone::neutral;
    };

    // How a chip looks in a theme: pure.
    struct Look {
        QColor text;
        QColor symbol;
        QColor fill;
        bool showsSymbol = false;
        bool showsDot = false;
    };
    static Look lookFor(const Content& content, const AppTheme& theme);

    static constexpr double kHorizontalPadding = 7;
    static constexpr double kVerticalPadding = 2;
    static constexpr double kSpacing = 4;
    static constexpr double kDotDiameter = 6;

    SidebarChip(Content content, const AppTheme& theme, QWidget* parent = nullptr);

    const Content& content() const { return m_content; }
    void setTheme(const AppTheme& theme);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont textFont() const;
    double markWidth() const;

    Content m_content;
    AppTheme m_theme;
};

}  // namespace orvu
