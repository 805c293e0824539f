#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "OrvuUI/Theme/AppTheme.h"

class QAbstractButton;
class QLabel;

namespace orvu {

class Event;
class InvitationDateText;
class InvitationPillBar;

// The row of one invitation: a 3 by 36 pt bar in the calendar's colour, the
// title (12 pt medium, one line), the day and, unless all-day, the time
// (10 pt), a video symbol when the event has a meeting link, "From: " and
// the sender when one is not the user, and the reply pills (with Ignore
// when `onIgnore` is given; none at all without `onRespond`). The main area
// is a button named by the title, day and time: a click (or Space, or an
// assistive tool's press) runs `onSelect`, a double click `onShowDetails`
// as well. Names
// and titles show as plain text. Main thread only.
class InvitationRow : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> onSelect;
        std::function<void()> onShowDetails;
        std::function<void(const QString& status)> onRespond;
        std::function<void()> onIgnore;
    };

    InvitationRow(const InvitationDateText& dates, QWidget* parent = nullptr);

    // The event shown, its colour, the user's accounts (never named as the
    // sender) and what the row does.
    void setContent(std::shared_ptr<Event> event, const QColor& color, const QStringList& accounts,
                    Actions actions);
    void setTheme(const AppTheme& theme);

    const std::shared_ptr<Event>& event() const { return m_event; }
    InvitationPillBar* pills() const { return m_pills; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* dateLabel() const { return m_date; }
    QLabel* senderLabel() const { return m_sender; }
    QColor barColor() const { return m_color; }
    // The button over the bar, title, date and video symbol.
    QAbstractButton* mainArea() const { return m_main; }

private:
    void rebuildPills();
    void applyFonts();

    const InvitationDateText& m_dates;
    AppTheme m_theme = AppTheme::fallback();
    std::shared_ptr<Event> m_event;
    QColor m_color;
    Actions m_actions;
    QAbstractButton* m_main = nullptr;
    QWidget* m_bar = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_date = nullptr;
    QLabel* m_video = nullptr;
    QLabel* m_sender = nullptr;
    InvitationPillBar* m_pills = nullptr;
    bool m_pillsWithIgnore = false;
};

}  // namespace orvu
