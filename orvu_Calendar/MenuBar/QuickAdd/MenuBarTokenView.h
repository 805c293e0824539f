#pragma once

#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddPreview.h"

namespace orvu {

// One rounded token of the preview: a symbol (or the calendar's dot) and its
// text in 11.5 pt, cut with "…" at the tail. A calendar token is tinted with
// the calendar's colour. Painted in code; main thread only.
class MenuBarTokenView : public QWidget {
    Q_OBJECT
public:
    MenuBarTokenView(MenuBarQuickAddPreview::Token token, const AppTheme& theme, QWidget* parent = nullptr);
    ~MenuBarTokenView() override;

    const MenuBarQuickAddPreview::Token& token() const { return m_token; }
    void setTheme(const AppTheme& theme);
    // The width the token asks for in a row of `rowWidth`: its text in the
    // 11.5 pt font and the lead, within its own limit and the row.
    double preferredWidth(double rowWidth) const;
    // Leading room before the text: 27 with a symbol or a colour, else 12.
    double lead() const;
    // The text as drawn in the current width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MenuBarQuickAddPreview::Token m_token;
    AppTheme m_theme;
};

}  // namespace orvu
