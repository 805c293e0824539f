/*
 * Shows who is busy on the day of an event and offers times that could be picked instead. Showing
 * the widget calls reload, which works out the day window and the addresses and starts runLoad;
 * that coroutine awaits the loader and ends in finishLoad or fail, unless it was cancelled or the
 * widget is gone. compute turns the answers into lanes and suggestions, using the lane order from
 * laneKeysFor that also produced the requested addresses. The outcome is stored in members first,
 * and rebuildContent then replaces the whole body from them. Hiding or destroying the widget
 * cancels a running load.
 */
#include "orvu_Calendar/Popovers/AvailabilityPopover.h"

#include <QtCore/QHash>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "orvu_Calendar/Services/AvailabilityFinder.h"

namespace orvu {

namespace {

// Lower limit for the length of the slot searched for, in seconds like the two values below.
constexpr double kMinimumDuration = 900;  // 15 minutes
constexpr double kGranularity = 900;
constexpr double kCurrentSlotTolerance = 60;

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

// QString::toLower of `text`, without the general case mapping for the usual
// address of ASCII letters: `text` itself when it is already lower case, else
// the lowered copy, kept in `storage`.
const QString& lowerKey(const QString& text, QString& storage) {
    // The result refers either to `text` or to `storage`, so both must outlive its use.
    const ushort* units = text.utf16();
    ushort allBits = 0;
    bool hasUpper = false;
    for (qsizetype i = 0, size = text.size(); i < size; ++i) {
        // One OR over all units is enough to tell whether any of them lies outside ASCII, as its
        // result then reaches 0x80 or more.
        allBits |= units[i];
        // The unsigned subtraction tests both ends of the range at once: 'C' gives 2, 'c' gives
        // 34, and '@' gives -1, which wraps to a huge number.
        hasUpper |= unsigned(units[i] - u'A') < 26u;
    }
    // Outside ASCII the mapping can depend on more than one unit or change the length, so Qt's
    // full conversion is used.
    if (allBits >= 0x80) return storage = text.toLower();
    if (!hasUpper) return text;
    // The copy shares its data with `text` until the loop below first asks for writable
    // characters, which detaches it and leaves the caller's string unchanged.
    storage = text;
    for (QChar& c : storage)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    return storage;
}

// A free/busy answer's slots as a lane's intervals.
std::vector<AvailabilityPopover::Interval> intervalsOf(const std::vector<FreeBusyService::TimeSlot>& slots) {
    std::vector<AvailabilityPopover::Interval> intervals;
    intervals.reserve(slots.size());
    for (const auto& slot : slots) intervals.push_back({slot.start, slot.end});
    return intervals;
}

// The lanes' addresses, in lane order (the organiser's account, then the
// guests', each once whatever its letter case), each with the first guest of
// that address, and the lane of each lower-cased address.
struct LaneKeys {
    // Both members are borrowed pointers, so a LaneKeys may be used only while the Inputs it was
    // built from stay alive and unchanged.
    struct Lane {
        const QString* id;
        const EventAttendee* guest;
    };
    std::vector<Lane> lanes;
    QHash<QString, std::size_t> indexByKey;
};

LaneKeys laneKeysFor(const AvailabilityPopover::Inputs& inputs) {
    LaneKeys keys;
    keys.lanes.reserve(std::size_t(inputs.attendees.size()) + 1);
    keys.indexByKey.reserve(inputs.attendees.size() + 1);
    auto take = [&keys](const QString& id, const EventAttendee* guest) {
        if (id.isEmpty()) return;
        // operator[] inserts a missing key, so the size is taken beforehand. If it has not grown,
        // the address was already known and `index` names its lane; otherwise `index` is a new
        // entry to fill in.
        const qsizetype known = keys.indexByKey.size();
        QString lowered;
        std::size_t& index = keys.indexByKey[lowerKey(id, lowered)];
        if (keys.indexByKey.size() == known) {
            // The organiser's account listed among the guests too.
            LaneKeys::Lane& lane = keys.lanes[index];
            // Only the organiser's lane starts without a guest. A repeated guest finds the pointer
            // set and is dropped, so the first entry for an address decides the name and the
            // optional flag.
            if (!lane.guest) lane.guest = guest;
            return;
        }
        index = keys.lanes.size();
        keys.lanes.push_back({&id, guest});
    };
    // The organiser goes first; compute relies on this when it treats lane 0 as the organiser's.
    // An empty account adds no lane.
    take(inputs.organizerAccount, nullptr);
    for (const EventAttendee& attendee : inputs.attendees) take(attendee.email(), &attendee);
    return keys;
}

// EventAttendee::isRoom, asked only of a guest flagged a resource or whose
// address ends with the resource domain in some letter case: its exact test
// lower-cases the whole address.
bool isRoomGuest(const EventAttendee& guest) {
    static const QString resourceSuffix =
        QLatin1Char('@') + QLatin1String(EventAttendee::resourceEmailDomain);
    // The first two tests are only a cheap filter, and isRoom() still has the last word.
    return (guest.isResource.value_or(false) ||
            guest.email().endsWith(resourceSuffix, Qt::CaseInsensitive)) &&
           guest.isRoom();
}

}  // namespace

// The hour ruler and the lane rows, painted.
class AvailabilityPopover::LanesView : public QWidget {
public:
    static constexpr double kRulerHeight = 16;
    static constexpr double kRowSpacing = 4;

    explicit LanesView(AvailabilityPopover* owner) : QWidget(owner), m_owner(owner) {
        setObjectName(QStringLiteral("availability-lanes"));
        // The height is fixed from the number of lanes at construction, so a changed lane list
        // needs a new view. The sum matches the steps in paintEvent and leaves 4 below the last
        // row.
        const int rows = int(owner->lanes().size());
        setFixedHeight(int(kRulerHeight + rows * (kLaneHeight + kRowSpacing) + kRowSpacing));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const AppThemePalette& palette = m_owner->theme().palette;
        // The ruler and the tracks share this left edge and width, which keeps the hour labels
        // lined up with the blocks beneath them.
        const double trackLeft = kLabelWidth + kLaneSpacing;
        const double trackWidth = std::max(width() - trackLeft, 0.0);

        painter.setFont(m_owner->theme().typography.font(9, QFont::Normal));
        painter.setPen(withAlpha(palette.textSecondary, 0.7));
        const double span = kDayEndHour - kDayStartHour;
        for (int hour = kDayStartHour; hour <= kDayEndHour; hour += 3) {
            const QString text = TimeFormat::clockHour(hour, m_owner->m_inputs.timeMode);
            // An hour's place is its share of the displayed span. The text box is 60 wide and
            // centred on that point, so the first and last labels reach 30 past the ends of the
            // track.
            const double x = trackLeft + (hour - kDayStartHour) / span * trackWidth;
            const QRectF box(x - 30, 0, 60, kRulerHeight);
            painter.drawText(box, Qt::AlignCenter, text);
        }

        double y = kRulerHeight + kRowSpacing;
        for (const Lane& lane : m_owner->lanes()) {
            paintLabel(painter, lane, QRectF(0, y, kLabelWidth, kLaneHeight));
            paintTrack(painter, lane, QRectF(trackLeft, y, trackWidth, kLaneHeight));
            y += kLaneHeight + kRowSpacing;
        }
    }

private:
    void paintLabel(QPainter& painter, const Lane& lane, const QRectF& box) const {
        const AppThemePalette& palette = m_owner->theme().palette;
        painter.setPen(Qt::NoPen);
        painter.setBrush(lane.isUnknown ? palette.textSecondary : lane.color);
        const QRectF symbol(box.left(), box.center().y() - 4.5, 9, 9);
        // Resources get a rounded rectangle 7 wide and people a circle 9 wide, so the two differ
        // by shape as well as by colour.
        if (lane.isResource) {
            painter.drawRoundedRect(symbol.adjusted(1, 0, -1, 0), 1.5, 1.5);
        } else {
            painter.drawEllipse(symbol);
        }
        double textLeft = symbol.right() + 4;
        const QFont labelFont = m_owner->theme().typography.font(10, QFont::Normal);
        const QFont optionalFont = m_owner->theme().typography.font(8, QFont::Normal);
        const QString optionalText = AvailabilityPopover::tr("optional");
        // Room for the "optional" mark is set aside before the name is shortened, so a long name
        // cannot push the mark out of the label column.
        const double optionalWidth =
            lane.isRequired ? 0 : QFontMetricsF(optionalFont).horizontalAdvance(optionalText) + 4;
        const double labelRoom = std::max(box.right() - textLeft - optionalWidth, 0.0);
        const QFontMetricsF metrics(labelFont);
        // Cutting in the middle keeps both the start of the text and its end, such as the domain
        // of an address.
        const QString label = metrics.elidedText(lane.label, Qt::ElideMiddle, labelRoom);
        painter.setFont(labelFont);
        painter.setPen(palette.textPrimary);
        painter.drawText(QRectF(textLeft, box.top(), labelRoom, box.height()),
                         Qt::AlignVCenter | Qt::AlignLeft, label);
        if (!lane.isRequired) {
            // Measured on the shortened text, so the mark follows right after the name even when
            // the name is short.
            textLeft += metrics.horizontalAdvance(label) + 4;
            painter.setFont(optionalFont);
            painter.setPen(withAlpha(palette.textSecondary, 0.7));
            painter.drawText(QRectF(textLeft, box.top(), optionalWidth, box.height()),
                             Qt::AlignVCenter | Qt::AlignLeft, optionalText);
        }
    }

    void paintTrack(QPainter& painter, const Lane& lane, const QRectF& track) const {
        const AppThemePalette& palette = m_owner->theme().palette;
        constexpr double radius = 3;
        painter.setPen(Qt::NoPen);
        painter.setBrush(lane.isUnknown ? withAlpha(palette.textSecondary, 0.12)
                                        : withAlpha(lane.color, 0.12));
        painter.drawRoundedRect(track, radius, radius);
        // An unknown lane gets a grey track and a caption in place of busy blocks, so it cannot be
        // mistaken for a free day.
        if (lane.isUnknown) {
            painter.setBrush(withAlpha(palette.textSecondary, 0.2));
            painter.drawRoundedRect(track, radius, radius);
            painter.setFont(m_owner->theme().typography.font(8, QFont::Normal));
            painter.setPen(palette.textSecondary);
            painter.drawText(track, Qt::AlignCenter, AvailabilityPopover::tr("unknown"));
        } else {
            painter.setBrush(withAlpha(lane.color, 0.7));
            for (const Interval& busy : lane.busy) {
                // blockGeometry limits the times to the displayed day, so a slot that began
                // earlier is drawn from the left edge.
                const auto [left, width] = m_owner->blockGeometry(busy.start, busy.end, track.width());
                painter.drawRoundedRect(QRectF(track.left() + left, track.top(), width, track.height()),
                                        radius, radius);
            }
        }
        // The event's own time is drawn last, on top of the busy blocks. Its fill is translucent,
        // so an overlap stays visible.
        const auto [left, width] =
            m_owner->blockGeometry(m_owner->m_inputs.eventStart, m_owner->m_inputs.eventEnd, track.width());
        const QRectF span(track.left() + left, track.top(), width, track.height());
        painter.setBrush(withAlpha(palette.accent, 0.18));
        QPen outline(palette.accent, 1.5);
        painter.setPen(outline);
        // The inset is half the 1.5 pen width, which keeps the outline inside the block.
        painter.drawRoundedRect(span.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
    }

    AvailabilityPopover* m_owner;
};

const std::vector<QColor>& AvailabilityPopover::lanePalette() {
    // Built on the first call and shared after that. compute walks through it in order and starts
    // over after the sixth colour.
    static const std::vector<QColor> palette{QColor(0x00, 0x7A, 0xFF), QColor(0xAF, 0x52, 0xDE),
                                             QColor(0xFF, 0x2D, 0x55), QColor(0x30, 0xB0, 0xC7),
                                             QColor(0x58, 0x56, 0xD6), QColor(0xA2, 0x84, 0x5E)};
    return palette;
}

QColor AvailabilityPopover::roomColor() {
    return QColor(0x34, 0xC7, 0x59);
}

AvailabilityPopover::Loader AvailabilityPopover::freeBusyLoader(
    std::shared_ptr<const FreeBusyService> service) {
    // The lambda holds a share of the service, which keeps it alive as long as the loader exists.
    // The service must not be null, as it is dereferenced when a load starts.
    return [service](QString account, QStringList ids, Date from, Date to, CancellationToken cancellation) {
        return service->fetchPerCalendarAvailability(std::move(account), std::move(ids), from, to,
                                                     std::move(cancellation));
    };
}

AvailabilityPopover::AvailabilityPopover(Inputs inputs, QWidget* parent)
    : QWidget(parent), m_inputs(std::move(inputs)), m_calendar(calendarFor(m_inputs)) {
    setObjectName(QStringLiteral("availability-popover"));
    setFixedWidth(int(kWidth));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);
    auto* header = new QVBoxLayout();
    header->setSpacing(2);
    m_title = new QLabel(tr("Availability"), this);
    m_title->setFont(m_theme.typography.font(13, QFont::DemiBold));
    // The date is written in the event's time zone, the same one that decides which day is
    // checked.
    const DateFormat fullDate =
        DateFormat::fromTemplate(QStringLiteral("EEEEdMMMMy"), currentLocaleIdentifier(), m_inputs.timeZone);
    m_date = new QLabel(fullDate.format(m_inputs.eventStart), this);
    m_date->setFont(m_theme.typography.font(11, QFont::Normal));
    header->addWidget(m_title);
    header->addWidget(m_date);
    column->addLayout(header);
    m_body = new QWidget(this);
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_body);
    // Needs the two header labels and the body layout, so it comes last. No load starts here; that
    // waits for showEvent.
    rebuildContent();
}

AvailabilityPopover::~AvailabilityPopover() {
    cancelLoad();
}

void AvailabilityPopover::setTheme(const AppTheme& theme) {
    m_theme = theme;
    m_title->setFont(m_theme.typography.font(13, QFont::DemiBold));
    m_date->setFont(m_theme.typography.font(11, QFont::Normal));
    // Redraws from the data already held, without asking the loader again.
    rebuildContent();
}

GregorianCalendar AvailabilityPopover::calendarFor(const Inputs& inputs) {
    return GregorianCalendar(inputs.timeZone, currentLocaleIdentifier());
}

GregorianCalendar AvailabilityPopover::calendar() const {
    return m_calendar;
}

std::optional<std::pair<Date, Date>> AvailabilityPopover::dayWindowFor(
    const Inputs& inputs, const GregorianCalendar& zoneCalendar) {
    // A date that is not finite names no day, so there is no window.
    if (!std::isfinite(inputs.eventStart.secondsSinceReferenceDate())) return std::nullopt;
    // The window lies on the day the event starts, even if the event ends on a later one. The
    // hours are set as clock times in the given zone rather than added as seconds, so a clock
    // change that night does not shift them.
    const auto start = zoneCalendar.dateBySettingHour(kDayStartHour, 0, 0, inputs.eventStart);
    const auto end = zoneCalendar.dateBySettingHour(kDayEndHour, 0, 0, inputs.eventStart);
    if (!start || !end) return std::nullopt;
    return std::pair{*start, *end};
}

std::optional<std::pair<Date, Date>> AvailabilityPopover::dayWindow() const {
    return dayWindowFor(m_inputs, calendar());
}

double AvailabilityPopover::windowFraction(Date date) const {
    const auto window = dayWindow();
    // An empty or reversed window would make the division below meaningless, so every date then
    // maps to the left edge.
    if (!window || !(window->second > window->first)) return 0;
    const double fraction = date.secondsSince(window->first) / window->second.secondsSince(window->first);
    // clamp does not catch a NaN, so this test must come first. In a window ten hours long, a date
    // 2.5 hours after its start gives 0.25, and one before the start gives 0.
    if (!std::isfinite(fraction)) return 0;
    return std::clamp(fraction, 0.0, 1.0);
}

std::pair<double, double> AvailabilityPopover::blockGeometry(Date start, Date end, double trackWidth) const {
    // On a track 200 wide, a block from fraction 0.25 to 0.5 starts at 50 and is 50 wide. A very
    // short one is widened to kMinimumBlockWidth so that it can still be seen.
    const double left = windowFraction(start) * trackWidth;
    const double width =
        std::max((windowFraction(end) - windowFraction(start)) * trackWidth, kMinimumBlockWidth);
    // A mark at the trailing edge stays inside the track.
    return {std::min(left, std::max(trackWidth - width, 0.0)), width};
}

QString AvailabilityPopover::clockText(Date date) const {
    const DateComponents parts =
        calendar().components(CalendarComponent::Hour | CalendarComponent::Minute, date);
    return TimeFormat::clockTime(parts.hour.value_or(0), parts.minute.value_or(0), m_inputs.timeMode);
}

QString AvailabilityPopover::conflictSummary(const Suggestion& suggestion) const {
    QStringList names;
    for (const QString& id : suggestion.conflictingParticipantIDs) {
        const auto lane =
            std::find_if(m_lanes.begin(), m_lanes.end(), [&](const Lane& l) { return l.id == id; });
        // Shows the lane's label where there is one, and falls back to the bare identifier when no
        // lane matches.
        names.append(lane == m_lanes.end() ? id : lane->label);
    }
    return tr("optional guests busy: ") + names.join(QStringLiteral(", "));
}

bool AvailabilityPopover::isCurrentSlot(const Suggestion& suggestion) const {
    // Start and end must each be less than a minute from the event's, so an equal start with
    // another length does not count as the current slot.
    return std::abs(suggestion.start.secondsSince(m_inputs.eventStart)) < kCurrentSlotTolerance &&
           std::abs(suggestion.end.secondsSince(m_inputs.eventEnd)) < kCurrentSlotTolerance;
}

QString AvailabilityPopover::conflictLine() const {
    // Only the first suggestion with a conflict is described below the chips; the others carry
    // their summary as a tooltip.
    for (const Suggestion& suggestion : m_suggestions)
        if (!suggestion.isConflictFree()) return conflictSummary(suggestion);
    return {};
}

bool AvailabilityPopover::showsLegend() const {
    return std::any_of(m_lanes.begin(), m_lanes.end(), [](const Lane& lane) { return lane.isUnknown; });
}

QStringList AvailabilityPopover::identifiers() const {
    return identifiersFor(m_inputs);
}

QStringList AvailabilityPopover::identifiersFor(const Inputs& inputs) {
    QStringList ids;
    const LaneKeys keys = laneKeysFor(inputs);
    ids.reserve(qsizetype(keys.lanes.size()));
    // The addresses keep the spelling of the inputs. Only the lookup keys are lower-cased, and
    // compute matches the answers through those.
    for (const LaneKeys::Lane& lane : keys.lanes) ids.append(*lane.id);
    return ids;
}

void AvailabilityPopover::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    reload();
}

void AvailabilityPopover::hideEvent(QHideEvent* event) {
    // A hidden popover has no use for the answer, and the next showEvent asks again.
    cancelLoad();
    QWidget::hideEvent(event);
}

void AvailabilityPopover::cancelLoad() {
    // The running coroutine holds its own copy of the token, so dropping this one after cancelling
    // does not hide the cancellation from it. Calling this with no load running does nothing.
    if (m_load) m_load->cancel();
    m_load.reset();
}

void AvailabilityPopover::reload() {
    // The previous load is cancelled before anything else, so its late answer cannot overwrite the
    // new state.
    cancelLoad();
    m_isLoading = true;
    m_errorMessage.reset();
    // Puts the loading message up before the checks below, each of which replaces it through
    // fail() when there is nothing to ask for.
    rebuildContent();
    const auto window = dayWindow();
    if (!window) return fail(tr("Couldn't work out the day to check."));
    const QStringList ids = identifiers();
    if (ids.isEmpty()) return fail(tr("Add a guest to see availability."));
    if (!m_inputs.loader) return fail(tr("Availability can't be checked without a connected account."));
    // A fresh token for this load, since a cancelled one cannot be used again. It is stored before
    // runLoad is called because the coroutine may finish at once and then resets m_load.
    m_load = CancellationToken::create();
    runLoad(QPointer<AvailabilityPopover>(this), m_inputs.loader, m_inputs.organizerAccount, ids,
            window->first, window->second, *m_load);
}

// Everything is taken by value, because the coroutine can outlive both the call and the popover.
// After the wait the widget is reached only through the weak pointer.
QCoro::Task<void> AvailabilityPopover::runLoad(QPointer<AvailabilityPopover> self, Loader loader,
                                               QString account, QStringList identifiers, Date from, Date to,
                                               CancellationToken cancellation) {
    std::optional<std::vector<FreeBusyService::CalendarAvailability>> result;
    std::exception_ptr failure;
    try {
        result = co_await loader(std::move(account), std::move(identifiers), from, to, cancellation);
    } catch (...) {
        // The exception is kept rather than handled here, so that the cancellation test below
        // applies to failures too and a closed popover reports no error.
        failure = std::current_exception();
    }
    // A cancelled load (the popover closed or loaded again) writes nothing.
    if (!self || cancellation.isCancelled()) co_return;
    // A newer load would have cancelled this one, so m_load still belongs to this load and can be
    // cleared.
    self->m_load.reset();
    if (failure) co_return self->fail(AvailabilityFinder::failureMessage(failure, {}));
    // No exception was caught, so the result is set.
    self->finishLoad(std::move(*result));
}

void AvailabilityPopover::fail(QString message) {
    m_errorMessage = std::move(message);
    m_isLoading = false;
    // The content is rebuilt before the signal, so a listener finds the error already on screen.
    // finishLoad keeps the same order.
    rebuildContent();
    Q_EMIT loadFinished();
}

void AvailabilityPopover::finishLoad(std::vector<FreeBusyService::CalendarAvailability> result) {
    // The lane colours are settled here, with the accent of the theme in use when the answer
    // arrives.
    Outcome outcome = compute(m_inputs, result, m_theme.palette.accent, m_calendar);
    m_lanes = std::move(outcome.lanes);
    m_suggestions = std::move(outcome.suggestions);
    m_isLoading = false;
    rebuildContent();
    Q_EMIT loadFinished();
}

AvailabilityPopover::Outcome AvailabilityPopover::compute(
    const Inputs& inputs, const std::vector<FreeBusyService::CalendarAvailability>& result,
    const QColor& accent, const GregorianCalendar& zoneCalendar) {
    // Without a window there is nothing to place or search, and the outcome has neither lanes nor
    // suggestions.
    const auto window = dayWindowFor(inputs, zoneCalendar);
    if (!window) return {};
    const LaneKeys keys = laneKeysFor(inputs);
    // Each lane's answer: the first for its address, whatever its letter case.
    std::vector<const FreeBusyService::CalendarAvailability*> answers(keys.lanes.size(), nullptr);
    QString lowered;
    for (const auto& entry : result) {
        const auto lane = keys.indexByKey.constFind(lowerKey(entry.calendarID, lowered));
        if (lane != keys.indexByKey.cend() && !answers[*lane]) answers[*lane] = &entry;
    }
    // The organiser's account, when there is one, is the first lane.
    const bool hasOrganizer = !inputs.organizerAccount.isEmpty();
    Outcome outcome;
    outcome.lanes.reserve(keys.lanes.size());
    std::size_t paletteIndex = 0;
    for (std::size_t index = 0; index < keys.lanes.size(); ++index) {
        const QString& id = *keys.lanes[index].id;
        const EventAttendee* guest = keys.lanes[index].guest;
        // The reference is used only within this pass, before the next lane is added.
        Lane& lane = outcome.lanes.emplace_back();
        lane.id = id;
        lane.isOrganizer = hasOrganizer && index == 0;
        if (lane.isOrganizer) {
            lane.label = tr("You");
            lane.isRequired = true;
        } else {
            // A missing or empty display name falls back to the address.
            lane.label =
                guest && guest->displayName && !guest->displayName->isEmpty() ? *guest->displayName : id;
            // A guest with no optional flag counts as required.
            lane.isRequired = guest ? !guest->optional.value_or(false) : true;
        }
        // Set before the colour is chosen below, where the organiser comes first, then rooms, then
        // other guests.
        lane.isResource = guest && isRoomGuest(*guest);
        if (const auto* availability = answers[index]) {
            lane.busy = intervalsOf(availability->busy);
            lane.isUnknown = availability->isUnavailable;
        }
        if (lane.isOrganizer) {
            lane.color = accent;
        } else if (lane.isResource) {
            lane.color = roomColor();
        } else {
            const std::vector<QColor>& palette = lanePalette();
            lane.color = palette[paletteIndex % palette.size()];
            // Advances only for guests who are not rooms, so the organiser and rooms use up none
            // of the palette. The seventh such guest gets the first colour again.
            ++paletteIndex;
        }
    }
    // The search reads the lanes' own intervals (the lanes are all in place).
    std::vector<AvailabilitySlotFinder::ParticipantRef> participants;
    // Each entry points at a lane's id and busy list, so outcome.lanes must not be changed until
    // the search is done. Unknown lanes are left out and thus neither block a slot nor count as
    // free.
    participants.reserve(outcome.lanes.size());
    for (const Lane& lane : outcome.lanes)
        if (!lane.isUnknown) participants.push_back({&lane.id, lane.isRequired, &lane.busy});

    // A ten-minute event is searched as 900 seconds, an hour as 3600, and an end before the start
    // also gives 900. max() can pass on a NaN or an infinity, which the next line replaces.
    double duration = std::max(inputs.eventEnd.secondsSince(inputs.eventStart), kMinimumDuration);
    if (!std::isfinite(duration)) duration = kMinimumDuration;
    // Every field given here, so no default calendar is built only to be replaced.
    const AvailabilitySlotFinder::Options options{.duration = duration,
                                                  .searchStart = window->first,
                                                  .searchEnd = window->second,
                                                  .workingHourStart = kDayStartHour,
                                                  .workingHourEnd = kDayEndHour,
                                                  .includesWeekends = true,
                                                  .granularity = kGranularity,
                                                  .maxSuggestions = kMaxSuggestions,
                                                  .calendar = zoneCalendar};
    outcome.suggestions = AvailabilitySlotFinder::suggestionsFor(participants, options);
    return outcome;
}

QList<QPushButton*> AvailabilityPopover::suggestionChips() const {
    // Found by object name, so it must stay the same as the name rebuildContent gives the chips.
    return m_body->findChildren<QPushButton*>(QStringLiteral("availability-suggestion"));
}

void AvailabilityPopover::rebuildContent() {
    const AppThemePalette& palette = m_theme.palette;
    m_title->setStyleSheet(QStringLiteral("color:%1;").arg(palette.textPrimary.name()));
    m_date->setStyleSheet(QStringLiteral("color:%1;").arg(palette.textSecondary.name()));
    // takeAt hands over the layout item, which is deleted here, while the widget belongs to m_body
    // and has to be removed separately.
    while (QLayoutItem* item = m_bodyLayout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Hidden at once, deleted later: a chip may be replaced from its own click.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    auto secondaryLabel = [&](const QString& text, double size, QFont::Weight weight = QFont::Normal) {
        auto* label = new QLabel(text, m_body);
        label->setFont(m_theme.typography.font(size, weight));
        label->setStyleSheet(QStringLiteral("color:%1;").arg(palette.textSecondary.name()));
        label->setWordWrap(true);
        return label;
    };
    // Loading wins over an error. If it is not loading, this branch means that a message is set,
    // so the dereference is valid.
    if (m_isLoading || m_errorMessage) {
        QLabel* label = m_isLoading ? secondaryLabel(tr("Loading availability\u2026"), 11)
                                    : secondaryLabel(QStringLiteral("\u26A0 ") + *m_errorMessage, 11);
        label->setObjectName(m_isLoading ? QStringLiteral("availability-loading")
                                         : QStringLiteral("availability-error"));
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumHeight(120);
        m_bodyLayout->addWidget(label);
        return;
    }
    m_bodyLayout->setSpacing(4);
    // The view reads m_lanes in its constructor, which is why finishLoad stores them before it
    // rebuilds.
    m_bodyLayout->addWidget(new LanesView(this));
    if (showsLegend()) {
        QLabel* legend =
            secondaryLabel(tr("Grey lanes mean this person's calendar isn't visible to you."), 10);
        legend->setObjectName(QStringLiteral("availability-legend"));
        m_bodyLayout->addWidget(legend);
    }
    auto* divider = new QFrame(m_body);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color:%1;").arg(palette.border.name()));
    m_bodyLayout->addWidget(divider);
    m_bodyLayout->addWidget(secondaryLabel(tr("Suggested times"), 10, QFont::DemiBold));
    if (m_suggestions.empty()) {
        m_bodyLayout->addWidget(secondaryLabel(tr("No time works for everyone in working hours today."), 11));
        return;
    }
    auto* chips = new QWidget(m_body);
    auto* grid = new QGridLayout(chips);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    int index = 0;
    for (const Suggestion& suggestion : m_suggestions) {
        const bool free = suggestion.isConflictFree();
        const bool current = isCurrentSlot(suggestion);
        // Success marks a slot without conflicts and warning one where optional guests are busy.
        // The leading symbol says the same without relying on colour.
        const QColor tint = free ? palette.success : palette.warning;
        auto* chip = new QPushButton(QStringLiteral("%1 %2 \u2013 %3")
                                         .arg(free ? QStringLiteral("\u2714") : QStringLiteral("!"),
                                              clockText(suggestion.start), clockText(suggestion.end)),
                                     chips);
        chip->setObjectName(QStringLiteral("availability-suggestion"));
        chip->setToolTip(free ? tr("Everyone required is free") : conflictSummary(suggestion));
        chip->setFont(m_theme.typography.font(11, QFont::Medium));
        // The slot the event already has is filled with the accent colour; the others get a faint
        // tint and border. Translucent colours are written with their alpha part, which the plain
        // name() would drop.
        chip->setStyleSheet(
            QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid %3;border-radius:11px;"
                           "padding:5px 9px;}")
                .arg(current ? palette.accent.name(QColor::HexArgb)
                             : withAlpha(tint, 0.14).name(QColor::HexArgb),
                     current ? palette.onAccent.name() : palette.textPrimary.name(),
                     current ? QStringLiteral("transparent") : withAlpha(tint, 0.35).name(QColor::HexArgb)));
        // The click handler copies the dates, because a reload may replace m_suggestions while the
        // chip still exists.
        const Date start = suggestion.start;
        const Date end = suggestion.end;
        connect(chip, &QPushButton::clicked, this, [this, start, end] {
            if (m_inputs.onPick) m_inputs.onPick(start, end);
        });
        // Fills rows of three from the left: index 4 lands in row 1, column 1.
        grid->addWidget(chip, index / 3, index % 3, Qt::AlignLeft);
        ++index;
    }
    m_bodyLayout->addWidget(chips);
    const QString line = conflictLine();
    if (!line.isEmpty()) {
        QLabel* summary = secondaryLabel(line, 10);
        summary->setObjectName(QStringLiteral("availability-conflicts"));
        m_bodyLayout->addWidget(summary);
    }
}

}  // namespace orvu
