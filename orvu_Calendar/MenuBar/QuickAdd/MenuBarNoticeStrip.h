#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddPreview.h"

namespace orvu {

// One laid-out run of notices, 15 points high: per notice its symbol (the
// warning colour for a warning) and its 11 pt text, notices parted by "·".
// Limited to a width, a notice that leaves no room for the separator and the
// next symbol ends the run and the last text is cut with "…"; unlimited,
// every text is whole. Built once and not changed. Main thread only.
class MenuBarNoticeStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr double kHeight = 15;

    // One placed part: a symbol, a text or a separator.
    struct Part {
        enum class Kind { symbol, text, separator };
        Kind kind = Kind::text;
        QRectF frame;
        QString text;   // the symbol's name for a symbol
        QString shown;  // the text as drawn (cut to fit)
        bool isWarning = false;
    };

    MenuBarNoticeStrip(const QList<MenuBarQuickAddPreview::Notice>& notices, double maxWidth, bool unlimited,
                       const AppTheme& theme, QWidget* parent = nullptr);
    ~MenuBarNoticeStrip() override;

    // The width of an unlimited strip of `notices`.
    static double widthOf(const QList<MenuBarQuickAddPreview::Notice>& notices);
    const QList<Part>& parts() const { return m_parts; }
    // The notices shown (whole or cut).
    int shownNotices() const { return m_shownNotices; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppTheme m_theme;
    QList<Part> m_parts;
    int m_shownNotices = 0;
};

}  // namespace orvu
