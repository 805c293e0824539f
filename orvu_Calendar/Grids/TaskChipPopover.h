#pragma once

#include <QtCore/QUrl>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>
#include <utility>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/ViewData/TaskChip.h"
#include "orvu_Calendar/Popovers/PresentationCloser.h"

namespace orvu {

class ModelContext;
class PopoverHost;
class PopoverRegistry;
enum class PopoverEdge;
class TaskChipActions;

// The detail card of one task on the calendar (shown in a PopoverHost): the
// completion control and title, its due day, its local time or the focus
// block holding it, its list and its notes (plain text, selectable), and
// Edit, Set time, Open in Google Tasks and Delete. It keeps no state of its
// own: each show reads the task and its list from the store once
// (contents()), and every command is an operation of TaskChipActions or a
// closure of the presenter. Main thread, main context.
class TaskChipPopover : public QWidget {
    Q_OBJECT

public:
    using Interval = std::pair<Date, Date>;

    struct Inputs {
        TaskChip chip;
        std::function<void()> onSetTime;  // hidden with a focus block
        std::function<void()> onEdit;     // absent: no Edit button
        std::optional<Interval> focusBlock;
    };
    struct Dependencies {
        ModelContext* context = nullptr;
        TaskChipActions* actions = nullptr;
        GregorianCalendar calendar = GregorianCalendar::current();
        TimeDisplayMode timeMode = TimeDisplayMode::system;
        AppTheme theme = AppTheme::fallback();
    };

    // The texts of the card, from one read of the store.
    struct Contents {
        QString title;
        std::optional<QString> dueDay;  // "Tuesday, December 15"; absent without a stored due date
        std::optional<QString> time;    // the placement, "10:00 – 10:50"
        std::optional<QString> focusBlock;
        std::optional<QString> listTitle;
        std::optional<QString> notes;  // absent when empty
        QString setTimeLabel;          // empty with a focus block
        bool operator==(const Contents&) const = default;
    };
    static Contents contents(const Inputs& inputs, ModelContext* context, const GregorianCalendar& calendar,
                             TimeDisplayMode timeMode);

    // "start – end" in hours and minutes only (an end after midnight shows
    // earlier than the start).
    static QString timeRange(Date start, Date end, const GregorianCalendar& calendar, TimeDisplayMode mode);

    TaskChipPopover(Inputs inputs, Dependencies dependencies, QWidget* parent = nullptr);

    // The card in a popover host shown at `anchor` (the chip view's rect),
    // its commands closing it as the program; the host deletes itself once
    // closed. What TaskChipOpening's `showDetails` hands back.
    static PopoverHost* present(Inputs inputs, Dependencies dependencies, QWidget* anchor,
                                PopoverEdge arrowEdge, PopoverRegistry* registry = nullptr);

    void setCloser(PresentationCloser closer) { m_closer = std::move(closer); }
    const Contents& shown() const { return m_contents; }

    // The commands of the bar and the header.
    void toggleCompletion();  // leaves the card open
    void edit();              // closes, then asks for the editor
    void setTime();           // closes, then asks for the picker
    void openInGoogleTasks();
    void deleteTask();

private:
    void close();

    Inputs m_inputs;
    Dependencies m_dependencies;
    Contents m_contents;
    PresentationCloser m_closer;
};

// `content` in a popover host shown at `anchor` (a chip view) with its
// arrow on `arrowEdge`; `adoptCloser` hands the content the host's closer.
// The host deletes itself once closed; null without an anchor.
PopoverHost* presentAtChipView(QWidget* content, const std::function<void(PresentationCloser)>& adoptCloser,
                               const AppTheme& theme, QWidget* anchor, PopoverEdge arrowEdge,
                               PopoverRegistry* registry);

// The opener for a task's Google Tasks page (TaskChipActions' `openUrl`):
// only an https page on a Google host goes to the browser.
bool openGoogleTasksPage(const QUrl& url);

}  // namespace orvu
