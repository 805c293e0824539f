#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <optional>

#include "OrvuCore/EventHelpers/EventTilePalette.h"
#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// A small tile standing for a focus block outside the grids: an event
// tile's palette of `color` (fill, text, accent bar, border; a dashed border
// for a draft), a moon, a one-line title and, when there is room, a
// one-line meta text. Without a fixed height it is as tall as its content.
class FocusTile : public QWidget {
    Q_OBJECT

public:
    struct Inputs {
        QString title;
        std::optional<QString> meta;
        QColor color;
        bool isDraft = false;
        std::optional<double> height;
    };

    // What the size allows: the meta line, the padding above and below, and
    // whether the line sits centred at the leading edge (a tiny tile).
    struct Layout {
        bool showsMeta = false;
        double verticalPadding = 3;
        bool centresVertically = false;
        bool operator==(const Layout&) const = default;
    };
    static Layout layout(const std::optional<double>& height, bool hasMeta);

    FocusTile(Inputs inputs, const AppTheme& theme, QWidget* parent = nullptr);

    const EventTilePalette& palette() const { return m_palette; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Inputs m_inputs;
    AppTheme m_theme;
    EventTilePalette m_palette;
    Layout m_layout;
};

}  // namespace orvu
