#pragma once

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

#include "OrvuCore/EventHelpers/ColorScheme.h"

class QLabel;

namespace orvu {

// The head of a settings pane: the pane's symbol (23 points in a 32-point
// square, filled with a two-stop gradient from its top left to its bottom
// right corner), 11 points, then the title (17 points, semibold) over the
// description (11 points, secondary colour, at most two lines, the second
// cut with an ellipsis). The colours come from the widget's palette: the
// accent is its highlight colour, dark when its window colour is dark. The
// symbol is hidden from assistive technology, and left out when the bundled
// symbols have no drawing of that name. Main thread only.
class SettingsSectionHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr double kIconPointSize = 23;
    static constexpr int kIconFrame = 32;
    static constexpr int kSpacing = 11;
    static constexpr double kTitleSize = 17;
    static constexpr double kDescriptionSize = 11;
    static constexpr int kDescriptionLineLimit = 2;

    SettingsSectionHeader(const QString& title, const QString& description, const QString& systemImage,
                          QWidget* parent = nullptr);

    QString title() const;
    QString description() const;
    QString systemImage() const { return m_systemImage; }

    // The gradient's two stops for `systemImage`: the base colour (orange for
    // "sidebar.trailing", `accent` for every other symbol), then the base at
    // 0.58 opacity on dark and 0.72 on light.
    static std::pair<QColor, QColor> gradientStops(const QString& systemImage, const QColor& accent,
                                                   ColorScheme scheme);
    // The description as shown at `width`: wrapped at word boundaries, at
    // most two lines, the last ending in "…" when text was left out.
    static QStringList descriptionLines(const QString& text, const QFont& font, double width);
    QStringList shownDescriptionLines() const;

private:
    QString m_systemImage;
    QLabel* m_title = nullptr;
    QWidget* m_description = nullptr;
};

}  // namespace orvu
