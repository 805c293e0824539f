#pragma once

#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Popovers/EventDetailText.h"
#include "orvu_Calendar/Shared/MenuEntry.h"

class QLabel;
class QToolButton;

namespace orvu {

class EventDetailResponseRow;

// A filled circle `side` points wide in `color`, drawn at twice the size:
// the calendar's dot of the card's title and calendar row.
QPixmap eventDetailDotPixmap(const QColor& color, int side);

// What the card's footer shows; the card works it out afresh whenever the
// event, its calendar facts or the copied-link flag change.
struct EventDetailFooterModel {
    std::optional<QString> calendarName;  // none: no calendar row
    bool isBirthday = false;
    QColor calendarColor;
    std::optional<QString> responseStatus;  // none: the user is no guest, no response row
    bool showsResponseRow = false;
    EventDetailActionAvailability availability;
    bool linkCopied = false;

    bool operator==(const EventDetailFooterModel&) const = default;
};

// The fixed part under the card's rows: the calendar row, the user's answer
// and the actions (Edit, Duplicate, Copy link, More, Delete). It only shows
// and tells; the card decides what each action does. Object names:
// "eventDetailCalendarRow", "eventDetailResponseRow", "eventDetailEdit",
// "eventDetailDuplicate", "eventDetailCopyLink", "eventDetailMore",
// "eventDetailDelete". Main thread only.
class EventDetailFooter : public QWidget {
    Q_OBJECT
public:
    explicit EventDetailFooter(const AppTheme& theme, QWidget* parent = nullptr);

    void setModel(const EventDetailFooterModel& model);
    const EventDetailFooterModel& model() const { return m_model; }
    void setTheme(const AppTheme& theme);
    // The More menu's entries, asked each time it opens.
    void setMoreMenuEntries(std::function<QList<MenuEntry>()> entries) { m_moreEntries = std::move(entries); }

    EventDetailResponseRow* responseRow() const { return m_responseRow; }

Q_SIGNALS:
    void editClicked();
    void duplicateClicked();
    void copyLinkClicked();
    void deleteClicked();
    void responseChosen(const QString& status);

private:
    void apply();
    void openMoreMenu();

    AppTheme m_theme;
    EventDetailFooterModel m_model;
    std::function<QList<MenuEntry>()> m_moreEntries;
    QWidget* m_calendarSection;
    QLabel* m_calendarIcon;
    QLabel* m_calendarDot;
    QLabel* m_calendarName;
    QWidget* m_responseSection;
    EventDetailResponseRow* m_responseRow;
    QList<QWidget*> m_dividers;
    QToolButton* m_edit;
    QToolButton* m_duplicate;
    QToolButton* m_copyLink;
    QToolButton* m_more;
    QToolButton* m_delete;
};

}  // namespace orvu
