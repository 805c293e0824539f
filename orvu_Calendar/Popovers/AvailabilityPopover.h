#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuCore/EventHelpers/AvailabilitySlotFinder.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "OrvuUI/Theme/AppTheme.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orvu {

// "When, on the event's day, can everybody meet?": one lane per person or
// room (the asking account first as "You", then the guests in order, each
// address once whatever its letter case), each carrying the busy time
// free/busy reports for it, the event's own time outlined on every lane, and
// up to five suggested slots of the event's length (at least 15 minutes)
// inside 08:00 to 19:00 of the event's day in its zone, in which no required
// guest is busy. An optional guest never removes a slot; a slot it is busy
// in names it. A calendar that is not visible (reported unavailable or not
// at all) is a grey "unknown" lane that takes no part in the search.
//
// This is the content of a popover: the owner puts it in its host and shows
// it; each showing starts one load, and hiding cancels it. Clicking a
// suggestion calls onPick with its start and end; the view never closes
// itself and never writes the event. Main thread only.
//
//   AvailabilityPopover::Inputs inputs{guests, "me@example.com", start, end, zone};
//   inputs.loader = AvailabilityPopover::freeBusyLoader(service);
//   auto* content = new AvailabilityPopover(inputs);
class AvailabilityPopover : public QWidget {
    Q_OBJECT
public:
    using Interval = AvailabilitySlotFinder::Interval;
    using Suggestion = AvailabilitySlotFinder::Suggestion;
    using Loader = std::function<QCoro::Task<std::vector<FreeBusyService::CalendarAvailability>>(
        QString account, QStringList calendarIDs, Date from, Date to, CancellationToken cancellation)>;

    static constexpr int kDayStartHour = 8;
    static constexpr int kDayEndHour = 19;
    static constexpr double kLabelWidth = 130;
    static constexpr double kLaneSpacing = 6;
    static constexpr double kLaneHeight = 16;
    static constexpr double kWidth = 520;
    static constexpr double kMinimumBlockWidth = 2;
    static constexpr int kMaxSuggestions = 5;

    struct Lane {
        QString id;
        QString label;
        bool isResource = false;
        bool isRequired = true;
        std::vector<Interval> busy;
        bool isUnknown = true;
        QColor color;
        bool isOrganizer = false;
    };

    struct Inputs {
        QList<EventAttendee> attendees;
        QString organizerAccount;
        Date eventStart;
        Date eventEnd;
        TimeZone timeZone = TimeZone::current();
        std::function<void(Date start, Date end)> onPick;
        Loader loader;  // where free/busy comes from; none: every load fails with a message
        TimeDisplayMode timeMode = TimeDisplayMode::system;
    };

    // Guests' colours, in order: blue, purple, pink, teal, indigo, brown.
    static const std::vector<QColor>& lanePalette();
    static QColor roomColor();

    // The loader over Google's free/busy service (per-calendar answers).
    static Loader freeBusyLoader(std::shared_ptr<const FreeBusyService> service);

    explicit AvailabilityPopover(Inputs inputs, QWidget* parent = nullptr);
    ~AvailabilityPopover() override;

    void setTheme(const AppTheme& theme);
    const AppTheme& theme() const { return m_theme; }

    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    const std::vector<Lane>& lanes() const { return m_lanes; }
    const std::vector<Suggestion>& suggestions() const { return m_suggestions; }
    // The line under the chips: the first suggestion with conflicts, or empty.
    QString conflictLine() const;
    bool showsLegend() const;
    QList<QPushButton*> suggestionChips() const;

    // The day window of `eventStart`'s day in the zone: 08:00 to 19:00, each
    // bound the next existing wall time when a clock change skips it.
    std::optional<std::pair<Date, Date>> dayWindow() const;
    // Where a date sits on a lane, 0...1 (0 without a usable window).
    double windowFraction(Date date) const;
    // A block's leading edge and width on a track `trackWidth` wide: never
    // narrower than 2, so time outside the window is a mark at the nearer edge.
    std::pair<double, double> blockGeometry(Date start, Date end, double trackWidth) const;
    QString clockText(Date date) const;
    QString conflictSummary(const Suggestion& suggestion) const;
    bool isCurrentSlot(const Suggestion& suggestion) const;

    // The identifiers asked for, in lane order.
    QStringList identifiers() const;

    // The lanes and suggestions of a free/busy answer for these inputs (the
    // organiser's lane in `accent`), days reckoned in `zoneCalendar` (the
    // inputs' zone); empty without a usable day window.
    struct Outcome {
        std::vector<Lane> lanes;
        std::vector<Suggestion> suggestions;
    };
    static Outcome compute(const Inputs& inputs,
                           const std::vector<FreeBusyService::CalendarAvailability>& result,
                           const QColor& accent, const GregorianCalendar& zoneCalendar);
    // The calendar of the inputs' zone in the current locale.
    static GregorianCalendar calendarFor(const Inputs& inputs);

    // Starts a load now (showing the popover does this); a running load is cancelled first.
    void reload();
    // Ends a running load; its answer is dropped.
    void cancelLoad();

Q_SIGNALS:
    void loadFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    class LanesView;
    static QCoro::Task<void> runLoad(QPointer<AvailabilityPopover> self, Loader loader, QString account,
                                     QStringList identifiers, Date from, Date to,
                                     CancellationToken cancellation);
    void finishLoad(std::vector<FreeBusyService::CalendarAvailability> result);
    void fail(QString message);
    void rebuildContent();
    GregorianCalendar calendar() const;
    static std::optional<std::pair<Date, Date>> dayWindowFor(const Inputs& inputs,
                                                             const GregorianCalendar& zoneCalendar);
    static QStringList identifiersFor(const Inputs& inputs);

    Inputs m_inputs;
    GregorianCalendar m_calendar;  // of the inputs' zone, built once
    AppTheme m_theme = AppTheme::fallback();
    bool m_isLoading = true;
    std::optional<QString> m_errorMessage;
    std::vector<Lane> m_lanes;
    std::vector<Suggestion> m_suggestions;
    std::optional<CancellationToken> m_load;

    QLabel* m_title = nullptr;
    QLabel* m_date = nullptr;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_bodyLayout = nullptr;
};

}  // namespace orvu
