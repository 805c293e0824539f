#pragma once

#include <QtCore/QHash>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuUI/Theme/AppTheme.h"

class QAbstractButton;
class QLabel;
class QVBoxLayout;

namespace orvu {

class Event;
class InvitationDateText;
class InvitationPillBar;

// The row of a recurring series' pending occurrences. The header (a button,
// checked while expanded: a click, Space or an assistive tool's press
// expands or collapses): the bar in the first occurrence's calendar
// colour (blue when the map has none), its title with the count badge, the
// span of the starts ("Dec 29 – Jan 5") and a chevron; the sender line; the
// series pills (Accept, Maybe, Decline, and Ignore when `onIgnoreAll` is
// given), which answer the whole series. Expanded, one line per occurrence
// by start: its day and time (a button that selects it) and round buttons that
// answer or ignore that occurrence alone. The first occurrence, as given,
// stands for the series; the span and the list use start order. The
// expansion lasts as long as the row. Main thread only.
class RecurringInvitationRow : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const QString& status)> onRespondAll;
        std::function<void(const std::shared_ptr<Event>& occurrence, const QString& status)> onRespondSingle;
        std::function<void()> onIgnoreAll;
        std::function<void(const std::shared_ptr<Event>& occurrence)> onIgnoreSingle;
        std::function<void(const std::shared_ptr<Event>& occurrence)> onEventSelect;
    };

    RecurringInvitationRow(const InvitationDateText& dates, QWidget* parent = nullptr);

    void setContent(std::vector<std::shared_ptr<Event>> instances, const QHash<QString, QColor>& colorMap,
                    const QStringList& accounts, Actions actions);
    void setTheme(const AppTheme& theme);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    void toggleExpanded() { setExpanded(!m_expanded); }

    InvitationPillBar* pills() const { return m_pills; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* spanLabel() const { return m_span; }
    QLabel* countLabel() const { return m_count; }
    QColor barColor() const { return m_color; }
    // The button over the bar, title, count, span and chevron.
    QAbstractButton* header() const { return m_header; }
    // The occurrence lines while expanded, by start.
    QList<QWidget*> occurrenceRows() const;

private:
    void rebuildOccurrences();
    void applyFonts();

    const InvitationDateText& m_dates;
    AppTheme m_theme = AppTheme::fallback();
    std::vector<std::shared_ptr<Event>> m_instances;
    QColor m_color;
    Actions m_actions;
    bool m_expanded = false;
    QAbstractButton* m_header = nullptr;
    QWidget* m_bar = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_span = nullptr;
    QLabel* m_chevron = nullptr;
    QLabel* m_sender = nullptr;
    InvitationPillBar* m_pills = nullptr;
    bool m_pillsWithIgnore = false;
    QWidget* m_occurrences = nullptr;
    QVBoxLayout* m_occurrenceLayout = nullptr;
};

}  // namespace orvu
