#pragma once

#include <QtCore/QString>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>
#include <functional>

#include "OrvuUI/Theme/AppTheme.h"

class QLabel;
class QPainter;

namespace orvu {

// What the calendar area of the left sidebar shows while no Google account
// is connected: a still calendar symbol (no placeholder rows, which would
// read as a list still loading), the message
// "No Google account connected" / "Connected calendars will appear here." and
// the "Connect Google Calendar" button, which runs the action it is given
// once per click. The view never changes while a sign-in runs; the sidebar
// replaces it once an account is connected. Main thread only.
//
//   auto* state = new SidebarConnectAccountState([flow] { flow->connectAccount(); }, sidebar);
//   state->setTheme(theme);
class SidebarConnectAccountState : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "SidebarConnectAccountState";
    static constexpr const char* kSymbolObjectName = "connect-calendar-symbol";

    // The connect button's look: the label in the theme's 12-point semibold
    // font and primary text colour, 10 points of side padding, at least 30
    // points high, on a rounded rectangle (radius 8) filled with the text
    // colour at 8 % opacity (1.6 times that while pressed) and outlined
    // inside its border with the theme's border colour. The whole rounded
    // area takes the click.
    struct ConnectButtonStyle {
        static constexpr double kHorizontalPadding = 10;
        static constexpr double kMinimumHeight = 30;
        static constexpr double kCornerRadius = 8;
        static constexpr double kFillOpacity = 0.08;
        static constexpr double kPressedFactor = 1.6;
        static constexpr double kLogoSize = 13;
        static constexpr double kLogoSpacing = 7;
        // The title shrinks to at most this share of its size before it is cut.
        static constexpr double kMinimumTextScale = 0.8;

        AppTheme theme;

        QFont font() const;
        QColor fill(bool pressed) const;
        // The title's font for `width` points of label: the full size when the
        // title fits, else shrunk just enough, but never below 80 %.
        QFont fittedFont(const QString& title, double labelWidth) const;
        void paint(QPainter& painter, const QRectF& bounds, const QString& title, bool pressed) const;
        // The 13-point "G" mark of Google drawn before the title.
        static void paintLogo(QPainter& painter, const QRectF& square);
    };

    static QString messageTitle();
    static QString messageDetail();
    static QString buttonTitle();

    explicit SidebarConnectAccountState(std::function<void()> onConnect, QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);
    const AppTheme& theme() const { return m_theme; }
    QAbstractButton* connectButton() const { return m_button; }

private:
    class ConnectButton;

    std::function<void()> m_connect;
    AppTheme m_theme;
    QLabel* m_symbol = nullptr;
    QWidget* m_message = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_detail = nullptr;
    QAbstractButton* m_button = nullptr;
};

}  // namespace orvu
