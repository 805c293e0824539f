#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddPreview.h"

namespace orvu {

class MenuBarTokenView;

// The preview's tokens, laid out left to right in rows 24 points apart;
// tokens past the last row that fits stay in place, hidden. Main thread only.
class MenuBarTokensView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kRowPitch = 24;
    static constexpr double kTokenHeight = 20;
    static constexpr double kSpacing = 4;

    explicit MenuBarTokensView(QWidget* parent = nullptr);
    ~MenuBarTokensView() override;

    void setTheme(const AppTheme& theme);
    // Replaces every token view by one per token, in order.
    void setTokens(const QList<MenuBarQuickAddPreview::Token>& tokens);
    // Places the tokens in at most `maxRows` rows of width `width`; the rows used.
    int layoutTokens(int maxRows, double width);
    const QList<MenuBarTokenView*>& views() const { return m_views; }

private:
    AppTheme m_theme;
    QList<MenuBarTokenView*> m_views;
};

}  // namespace orvu
