#pragma once

#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppTheme.h"

class QLabel;

namespace orvu {

// The placeholder of a sidebar widget with nothing to list: a faint symbol
// (base size 22, tertiary colour) over a centred, wrapping message (size 12,
// secondary colour), 6 points apart, 18 points of space above and below,
// centred in the full width. One accessible element named by the message.
// Main thread only.
//
//   new WidgetEmptyState(QStringLiteral("calendar"), tr("Nothing scheduled"), theme);
class WidgetEmptyState : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSpacing = 6;
    static constexpr int kVerticalPadding = 18;
    static constexpr double kIconBaseSize = 22;
    static constexpr double kMessageSize = 12;

    WidgetEmptyState(const QString& icon, const QString& message, const AppTheme& theme,
                     QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);
    QLabel* iconLabel() const { return m_icon; }
    QLabel* messageLabel() const { return m_message; }

private:
    QString m_iconName;
    AppTheme m_theme;
    QLabel* m_icon;
    QLabel* m_message;
};

}  // namespace orvu
