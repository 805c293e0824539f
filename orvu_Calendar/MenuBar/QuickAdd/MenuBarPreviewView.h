#pragma once

#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddPreview.h"

namespace orvu {

class Clock;
class MenuBarNoticeTicker;
class MenuBarTokensView;
class ReduceMotionSetting;

// The quick add's preview under its field: the title (13 pt semibold, at
// most two lines, the last one cut with "…"), the tokens in rows of 24
// points (no more rows than fit in 110 points with the title and the
// notices) and the notice line. The owner sets the content and asks for
// the height at its width, which also places the parts. Main thread only.
class MenuBarPreviewView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kMaxHeight = 110;
    static constexpr double kRowPitch = 24;

    // `clock` drives the notice ticker; `reduceMotion` (none: motion allowed)
    // must outlive the view.
    MenuBarPreviewView(std::shared_ptr<Clock> clock, const ReduceMotionSetting* reduceMotion,
                       QWidget* parent = nullptr);
    ~MenuBarPreviewView() override;

    void setTheme(const AppTheme& theme);
    void setContent(std::optional<MenuBarQuickAddPreview> content);
    const std::optional<MenuBarQuickAddPreview>& content() const { return m_content; }
    // The height at width `width` (0 without content), placing the title,
    // the tokens and the ticker.
    double layoutContent(double width);

    // The title as shown (empty when none), and whether it takes two lines.
    const QString& titleText() const { return m_title; }
    bool isTitleShown() const;
    QRectF titleFrame() const { return m_titleFrame; }
    MenuBarTokensView* tokensView() const { return m_tokens; }
    MenuBarNoticeTicker* ticker() const { return m_ticker; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppTheme m_theme;
    std::optional<MenuBarQuickAddPreview> m_content;
    QString m_title;
    QRectF m_titleFrame;
    MenuBarTokensView* m_tokens;
    MenuBarNoticeTicker* m_ticker;
};

}  // namespace orvu
