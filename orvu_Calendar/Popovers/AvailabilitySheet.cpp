/*
 * Lets the user choose a date range, working hours and a minimum slot length, runs an asynchronous
 * search for free time, and shows the slots as text that can be polished and copied. Setters and
 * input handlers change member state and then call refreshView, which writes that state back to
 * the widgets, so the members are the truth and the widgets mirror them. Searching, polishing and
 * the copy confirmation run as static coroutines holding a QPointer, since the sheet may be
 * destroyed while they wait. A generation counter, raised by each new search, ties a polish to the
 * result it was started for.
 */
#include "orvu_Calendar/Popovers/AvailabilitySheet.h"

#include <QtCore/QDate>
#include <QtGui/QClipboard>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Services/AvailabilityFinder.h"

namespace orvu {

namespace {

// A date that is not finite gives an invalid QDate, which QDateEdit ignores, so the field keeps
// the day it had.
QDate dayOf(const GregorianCalendar& calendar, Date date) {
    if (!std::isfinite(date.secondsSinceReferenceDate())) return {};
    const DateComponents day = calendar.components(
        CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, date);
    return QDate(day.year.value_or(1970), day.month.value_or(1), day.day.value_or(1));
}

// Only year, month and day are set, so the time of day of the earlier value is not carried over.
// An invalid day, or one the calendar cannot resolve, gives nullopt; the date handlers then leave
// their member alone.
std::optional<Date> dateOf(const GregorianCalendar& calendar, const QDate& day) {
    if (!day.isValid()) return std::nullopt;
    DateComponents components;
    components.year = day.year();
    components.month = day.month();
    components.day = day.day();
    return calendar.date(components);
}

QString hourLabel(int hour, TimeDisplayMode mode) {
    return TimeFormat::clockHour(hour, mode);
}

// The text is measured in the same 12 pt font the label gets, so a longer translation widens the
// label instead of being cut off.
QLabel* rowLabel(const QString& text, int minimumWidth, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(12);
    label->setFont(font);
    // At least the given width, and never narrower than the text itself.
    label->setFixedWidth(std::max(minimumWidth, QFontMetrics(font).horizontalAdvance(text) + 8));
    return label;
}

}  // namespace

// Each number is also stored as the combo box's item data, which is what the handler and
// refreshView look up; the visible text is never parsed.
const std::vector<int>& AvailabilitySheet::minimumSlotChoices() {
    static const std::vector<int> choices{15, 30, 45, 60, 90, 120};
    return choices;
}

// Splits minutes into whole hours and a rest: 45 gives "45 min", 120 gives "2 hr", and 90 gives 1
// and 30, so "1 hr, 30 min". Testing hours first makes 0 read "0 min" rather than "0 hr".
QString AvailabilitySheet::slotLengthText(int minutes) {
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    if (hours == 0) return tr("%1 min").arg(rest);
    if (rest == 0) return tr("%1 hr").arg(hours);
    return tr("%1 hr, %2 min").arg(hours).arg(rest);
}

// Builds the widgets once; from then on refreshView alone decides what is visible, enabled and
// selected. It touches nearly every member widget, so it may run only after all of them exist,
// which is why it is the last call here.
AvailabilitySheet::AvailabilitySheet(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_deps(std::move(dependencies)) {
    setObjectName(QStringLiteral("availability-sheet"));
    setAccessibleName(tr("Share Availability"));
    setFixedWidth(int(kWidth));
    // Lets the sheet itself take keyboard focus, so keyPressEvent can see Escape even when no
    // field inside is focused.
    setFocusPolicy(Qt::StrongFocus);
    // The theme's typeface before any label copies this widget's font.
    setFont(m_theme.typography.font(12, QFont::Normal));

    const Date now =
        m_deps.clock ? m_deps.clock->now() : Date::fromQDateTime(QDateTime::currentDateTimeUtc());
    m_startDate = now;
    // The default range runs from now to five calendar days later; if the calendar cannot add the
    // days, it shrinks to start and end both being now.
    m_endDate = m_deps.calendar.adding(CalendarComponent::Day, 5, now).value_or(now);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);

    // Header.
    auto* header = new QHBoxLayout();
    header->setContentsMargins(16, 16, 16, 16);
    header->setSpacing(10);
    auto* titles = new QVBoxLayout();
    titles->setSpacing(1);
    auto* title = new QLabel(tr("Share Availability"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(14);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    auto* subtitle = new QLabel(tr("Generate free time slots to share"), this);
    QFont subtitleFont = subtitle->font();
    subtitleFont.setPointSizeF(11);
    subtitle->setFont(subtitleFont);
    subtitle->setObjectName(QStringLiteral("secondary"));
    titles->addWidget(title);
    titles->addWidget(subtitle);
    header->addLayout(titles);
    header->addStretch(1);
    m_close = new QPushButton(QStringLiteral("\u2715"), this);
    m_close->setAccessibleName(tr("Close"));
    m_close->setFlat(true);
    m_close->setFixedSize(22, 22);
    // The sheet does not close itself; it asks its owner through the callback, and without one the
    // click does nothing.
    connect(m_close, &QPushButton::clicked, this, [this] {
        if (m_deps.close) m_deps.close();
    });
    header->addWidget(m_close);
    column->addLayout(header);

    // Form.
    auto* form = new QFrame(this);
    form->setObjectName(QStringLiteral("availability-form"));
    auto* rows = new QVBoxLayout(form);
    rows->setContentsMargins(12, 4, 12, 4);
    rows->setSpacing(8);
    auto* dates = new QHBoxLayout();
    dates->setSpacing(0);
    dates->addWidget(rowLabel(tr("From"), 56, form));
    m_from = new QDateEdit(form);
    m_from->setCalendarPopup(true);
    dates->addWidget(m_from);
    dates->addSpacing(16);
    dates->addStretch(1);
    dates->addWidget(rowLabel(tr("To"), 24, form));
    dates->addSpacing(6);
    m_to = new QDateEdit(form);
    m_to->setCalendarPopup(true);
    dates->addWidget(m_to);
    rows->addLayout(dates);

    auto* hours = new QHBoxLayout();
    hours->setSpacing(0);
    hours->addWidget(rowLabel(tr("Hours"), 56, form));
    m_startHour = new QComboBox(form);
    m_startHour->setFixedWidth(80);
    // Offers 6 to 19 as start hours. Even the latest, 19, leaves 20 to 23 for fillEndHours to
    // offer as an end.
    for (int hour = 6; hour < 20; ++hour) m_startHour->addItem(hourLabel(hour, timeMode()), hour);
    hours->addWidget(m_startHour);
    auto* dash = new QLabel(QStringLiteral("\u2013"), form);
    dash->setContentsMargins(6, 0, 6, 0);
    hours->addWidget(dash);
    m_endHour = new QComboBox(form);
    m_endHour->setFixedWidth(80);
    hours->addWidget(m_endHour);
    hours->addStretch(1);
    rows->addLayout(hours);

    auto* slot = new QHBoxLayout();
    slot->setSpacing(0);
    slot->addWidget(rowLabel(tr("Minimum slot"), 92, form));
    m_minimumSlot = new QComboBox(form);
    m_minimumSlot->setFixedWidth(100);
    for (int minutes : minimumSlotChoices()) m_minimumSlot->addItem(slotLengthText(minutes), minutes);
    slot->addWidget(m_minimumSlot);
    slot->addStretch(1);
    rows->addLayout(slot);
    auto* formMargins = new QHBoxLayout();
    formMargins->setContentsMargins(16, 0, 16, 0);
    formMargins->addWidget(form);
    column->addLayout(formMargins);

    // Generate.
    m_generate = new QPushButton(this);
    m_generate->setObjectName(QStringLiteral("availability-generate"));
    m_generate->setDefault(true);
    m_generate->setMinimumHeight(30);
    connect(m_generate, &QPushButton::clicked, this, &AvailabilitySheet::generate);
    auto* generateRow = new QHBoxLayout();
    generateRow->setContentsMargins(16, 12, 16, 0);
    generateRow->addWidget(m_generate);
    column->addLayout(generateRow);

    // Error row.
    m_error = new QLabel(this);
    m_error->setWordWrap(true);
    m_error->setContentsMargins(16, 8, 16, 0);
    column->addWidget(m_error);

    // Result.
    m_switch = new QWidget(this);
    auto* segments = new QHBoxLayout(m_switch);
    segments->setContentsMargins(16, 12, 16, 0);
    segments->setSpacing(0);
    m_rawSegment = new QPushButton(tr("Raw"), m_switch);
    m_polishedSegment = new QPushButton(tr("Polished"), m_switch);
    // Auto-exclusive buttons act as a group among siblings of one parent, so these two have
    // m_switch to themselves. Another auto-exclusive button placed in it would join the group.
    for (QPushButton* segment : {m_rawSegment, m_polishedSegment}) {
        segment->setCheckable(true);
        segment->setAutoExclusive(true);
        segments->addWidget(segment, 1);
    }
    connect(m_rawSegment, &QPushButton::clicked, this, [this] { setShowingHumanized(false); });
    connect(m_polishedSegment, &QPushButton::clicked, this, [this] { setShowingHumanized(true); });
    column->addWidget(m_switch);

    m_result = new QPlainTextEdit(this);
    m_result->setReadOnly(true);
    m_result->setObjectName(QStringLiteral("availability-result"));
    m_result->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* resultRow = new QHBoxLayout();
    resultRow->setContentsMargins(16, 12, 16, 0);
    resultRow->addWidget(m_result);
    column->addLayout(resultRow);

    m_polishFailed = new QLabel(tr("Couldn't polish \u2014 showing raw list"), this);
    m_polishFailed->setContentsMargins(16, 6, 16, 0);
    column->addWidget(m_polishFailed);

    m_footer = new QWidget(this);
    auto* footer = new QHBoxLayout(m_footer);
    footer->setContentsMargins(16, 10, 16, 0);
    footer->setSpacing(8);
    m_polish = new QPushButton(m_footer);
    connect(m_polish, &QPushButton::clicked, this, &AvailabilitySheet::humanize);
    footer->addWidget(m_polish);
    footer->addStretch(1);
    m_copy = new QPushButton(m_footer);
    connect(m_copy, &QPushButton::clicked, this, &AvailabilitySheet::copyToPasteboard);
    footer->addWidget(m_copy);
    column->addWidget(m_footer);

    // Moving the start past the end drags the end along: with a range of 3 to 8 March, choosing 9
    // March as the start makes both the 9th. The refresh then updates the other field and its
    // minimum.
    connect(m_from, &QDateEdit::dateChanged, this, [this](const QDate& day) {
        if (const auto date = dateOf(m_deps.calendar, day)) {
            m_startDate = *date;
            if (m_endDate < m_startDate) m_endDate = m_startDate;
        }
        refreshView();
    });
    connect(m_to, &QDateEdit::dateChanged, this, [this](const QDate& day) {
        // An end before the start is raised to the start, keeping m_startDate <= m_endDate as the
        // other handler and setRange do.
        if (const auto date = dateOf(m_deps.calendar, day)) m_endDate = std::max(*date, m_startDate);
        refreshView();
    });
    // QComboBox emits activated only for a choice by the user, so the index changes made in
    // refreshView and fillEndHours do not come back through these handlers.
    connect(m_startHour, &QComboBox::activated, this, [this](int index) {
        m_workStart = m_startHour->itemData(index).toInt();
        fillEndHours();
        refreshView();
    });
    connect(m_endHour, &QComboBox::activated, this, [this](int index) {
        m_workEnd = m_endHour->itemData(index).toInt();
        refreshView();
    });
    connect(m_minimumSlot, &QComboBox::activated, this, [this](int index) {
        m_minimumSlotMinutes = m_minimumSlot->itemData(index).toInt();
        refreshView();
    });
    // Needed before the first refresh, because refreshView does not fill or select the end hours;
    // whoever changes m_workStart or m_workEnd in code must call this too.
    fillEndHours();
    refreshView();
}

AvailabilitySheet::~AvailabilitySheet() = default;

TimeDisplayMode AvailabilitySheet::timeMode() const {
    return m_deps.timeMode ? m_deps.timeMode() : TimeDisplayMode::system;
}

// The font is set before the refresh because refreshView uses it for polished text and measures
// the result's height with it.
void AvailabilitySheet::setTheme(const AppTheme& theme) {
    m_theme = theme;
    setFont(m_theme.typography.font(12, QFont::Normal));
    refreshView();
}

void AvailabilitySheet::setRange(Date startDate, Date endDate) {
    m_startDate = startDate;
    m_endDate = std::max(endDate, startDate);
    refreshView();
}

// Both hours are stored before the list is rebuilt, since fillEndHours reads the start to build
// the list and the end to select in it. A start outside 6 to 19 is still kept and searched with,
// but its combo box shows no selection.
void AvailabilitySheet::setWorkingHours(int workStart, int workEnd) {
    m_workStart = workStart;
    m_workEnd = workEnd;
    fillEndHours();
    refreshView();
}

void AvailabilitySheet::setMinimumSlotMinutes(int minutes) {
    m_minimumSlotMinutes = minutes;
    refreshView();
}

// The one place that picks between raw and polished text; the result box, its height and the
// clipboard all go through it, so what is copied is what is shown.
QString AvailabilitySheet::displayedText() const {
    if (m_showingHumanized && m_humanizedText) return *m_humanizedText;
    return m_rawText;
}

// Asking for the polished text before there is one falls back to the raw text, so the flag is
// never set here without a text behind it.
void AvailabilitySheet::setShowingHumanized(bool showing) {
    m_showingHumanized = showing && m_humanizedText.has_value();
    refreshView();
}

// One search at a time: a call during a running search returns without effect. The old result,
// error and polish are cleared first, so nothing stale is on screen while the new search runs.
void AvailabilitySheet::generate() {
    if (m_isLoading) return;
    m_isLoading = true;
    m_errorMessage.reset();
    m_rawText.clear();
    m_freeSlots.clear();
    m_humanizedText.reset();
    m_showingHumanized = false;
    m_humanizeFailed = false;
    // Makes any polish still running belong to an older generation, so runRewrite drops its text
    // when it arrives.
    ++m_generation;
    refreshView();
    // The settings are passed as values, so changes made in the form during the search affect only
    // the next one. A QCoro task starts at once and keeps running after the returned Task is
    // dropped.
    runSearch(QPointer<AvailabilitySheet>(this), m_deps.search, m_startDate, m_endDate, m_workStart,
              m_workEnd, m_minimumSlotMinutes);
}

// Static, with its parameters copied into the coroutine frame, so nothing in it depends on the
// sheet until the answer is there. Each failure, including a missing search function, becomes an
// error text, and slots then stays empty.
QCoro::Task<void> AvailabilitySheet::runSearch(QPointer<AvailabilitySheet> self, Search search, Date start,
                                               Date end, int workStart, int workEnd, int minimumSlotMinutes) {
    std::optional<std::vector<TimeSlot>> slots;
    QString error;
    try {
        if (!search) throw AvailabilityFinder::Failure(tr("No Google account connected"));
        slots = co_await search(start, end, workStart, workEnd, minimumSlotMinutes);
    } catch (const AvailabilityFinder::Failure& failure) {
        error = failure.errorDescription();
    } catch (...) {
        error = AvailabilityFinder::failureMessage(std::current_exception(), {});
    }
    // The sheet may have been destroyed during the wait; self must be tested after the co_await
    // and before any member is used.
    if (!self) co_return;
    self->finishSearch(std::move(slots), error);
}

// An absent value means the search failed, while an empty vector means it succeeded and found
// nothing. The second case gets a sentence as its raw text, so the result box and Copy appear, but
// m_freeSlots stays empty and Polish stays hidden.
void AvailabilitySheet::finishSearch(std::optional<std::vector<TimeSlot>> slots, QString error) {
    m_isLoading = false;
    if (!slots) {
        m_errorMessage = error;
    } else {
        m_freeSlots = std::move(*slots);
        // A temporary service used only for its text formatting; the slots were already fetched by
        // the search.
        const FreeBusyService formatter(nullptr, nullptr, GoogleRequestTimeoutPolicy::foreground,
                                        {m_deps.clock, nullptr, {}, false});
        QString text = formatter.formatAsText(m_freeSlots, TimeZone::current(), timeMode());
        if (text.isEmpty()) text = tr("No free slots found in the selected range.");
        m_rawText = text;
    }
    refreshView();
}

// Passes on the current generation, so the answer can be matched to the result it was made from.
// Clearing the failure flag hides the message of an earlier attempt while a retry runs.
void AvailabilitySheet::humanize() {
    if (m_freeSlots.empty()) return;
    m_isHumanizing = true;
    m_humanizeFailed = false;
    refreshView();
    runRewrite(QPointer<AvailabilitySheet>(this), m_deps.rewrite, m_generation, m_rawText, m_freeSlots);
}

// A missing rewriter and an exception both leave message empty, which counts as a failed polish;
// the raw text stays on show in either case.
QCoro::Task<void> AvailabilitySheet::runRewrite(QPointer<AvailabilitySheet> self, Rewrite rewrite,
                                                quint64 generation, QString rawText,
                                                std::vector<TimeSlot> slots) {
    std::optional<QString> message;
    if (rewrite) {
        try {
            message = co_await rewrite(std::move(rawText), std::move(slots));
        } catch (...) {
            message.reset();
        }
    }
    if (!self) co_return;
    // Cleared whatever the generation, because the flag belongs to the button: if it were cleared
    // only for a matching result, Polish would stay disabled after a newer search.
    self->m_isHumanizing = false;
    // A polish of a result that a newer search replaced says nothing of the shown one.
    if (self->m_generation == generation) {
        if (message) {
            self->m_humanizedText = std::move(message);
            self->m_showingHumanized = true;
        } else {
            self->m_humanizeFailed = true;
        }
    }
    self->refreshView();
}

void AvailabilitySheet::copyToPasteboard() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(displayedText());
    }
    m_copied = true;
    refreshView();
    // A second copy starts a second timer; the first still ends the confirmation at its own time.
    runCopiedTimer(QPointer<AvailabilitySheet>(this), m_deps.clock);
}

QCoro::Task<void> AvailabilitySheet::runCopiedTimer(QPointer<AvailabilitySheet> self,
                                                    std::shared_ptr<Clock> clock) {
    if (clock) {
        try {
            // This wait is what keeps the confirmation on screen, for kCopiedDuration.
            co_await clock->sleep(kCopiedDuration);
        } catch (...) {
            // Cancelled or failed early: the confirmation ends all the same.
        }
    }
    if (!self) co_return;
    self->m_copied = false;
    self->refreshView();
}

// Escape is accepted even without a close callback, so it does not travel on to the parent widget.
// Other keys get the default handling.
void AvailabilitySheet::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (m_deps.close) m_deps.close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Offers the hours after the start up to 23 and selects m_workEnd. With start 9 and end 17 the
// list is 10 to 23 and index 7 is selected; with start 18 it is 19 to 23, so 17 is inserted at
// index 0 and selected there.
void AvailabilitySheet::fillEndHours() {
    const QSignalBlocker blocker(m_endHour);
    m_endHour->clear();
    for (int hour = m_workStart + 1; hour < 24; ++hour) m_endHour->addItem(hourLabel(hour, timeMode()), hour);
    // The chosen end stays as it is, even when the new list no longer offers it.
    const int index = m_endHour->findData(m_workEnd);
    if (index >= 0) {
        m_endHour->setCurrentIndex(index);
    } else {
        m_endHour->insertItem(0, hourLabel(m_workEnd, timeMode()), m_workEnd);
        m_endHour->setCurrentIndex(0);
    }
}

// Brings every widget in line with the members and can be called at any time once the constructor
// has built them. It changes no search setting or result itself.
void AvailabilitySheet::refreshView() {
    const AppThemePalette& palette = m_theme.palette;
    {
        // Setting a date emits dateChanged, whose handler would replace the stored moment with a
        // bare day and call refreshView again from inside itself.
        const QSignalBlocker a(m_from), b(m_to), c(m_startHour), d(m_minimumSlot);
        m_from->setDate(dayOf(m_deps.calendar, m_startDate));
        // The minimum has to move before the date is set, because QDateEdit clamps to its range.
        // Going from a minimum of 10 June to a range of 1 to 5 June, setting the 5th first would
        // leave the field on the 10th.
        m_to->setMinimumDate(dayOf(m_deps.calendar, m_startDate));
        m_to->setDate(dayOf(m_deps.calendar, m_endDate));
        m_startHour->setCurrentIndex(m_startHour->findData(m_workStart));
        // findData gives -1 for a length that is not among the choices, such as 20; the box then
        // shows no selection while the search still uses 20.
        m_minimumSlot->setCurrentIndex(m_minimumSlot->findData(m_minimumSlotMinutes));
    }
    const QString secondary = palette.textSecondary.name(QColor::HexArgb);
    // The ids in these selectors must match the object names set in the constructor, or the rule
    // silently stops applying. HexArgb keeps each colour's alpha, which style sheets read as
    // #AARRGGBB.
    setStyleSheet(QStringLiteral("QLabel{color:%1;} QLabel#secondary{color:%2;}"
                                 "QFrame#availability-form{background:%3;border-radius:8px;}"
                                 "QPlainTextEdit#availability-result{background:%3;border:0.5px solid %4;"
                                 "border-radius:8px;color:%1;padding:6px;}"
                                 "QPushButton#availability-generate{background:%5;color:%6;border:none;"
                                 "border-radius:6px;font-weight:500;font-size:13pt;}")
                      .arg(palette.textPrimary.name(QColor::HexArgb), secondary,
                           palette.surface.name(QColor::HexArgb), palette.border.name(QColor::HexArgb),
                           palette.accent.name(QColor::HexArgb), palette.onAccent.name(QColor::HexArgb)));

    m_close->setStyleSheet(
        QStringLiteral("QPushButton{color:%1;border:none;background:transparent;}").arg(secondary));
    m_generate->setEnabled(!m_isLoading);
    m_generate->setText(m_isLoading ? tr("Fetching...") : tr("Generate availability"));

    m_error->setVisible(m_errorMessage.has_value());
    m_error->setText(m_errorMessage ? QStringLiteral("\u26A0 ") + *m_errorMessage : QString());

    const bool hasResult = !m_rawText.isEmpty();
    m_switch->setVisible(hasResult && m_humanizedText.has_value());
    // Qt refuses to uncheck the checked button of an exclusive group directly; it is the call that
    // checks one segment that unchecks the other, so the two calls together work in either
    // direction.
    m_rawSegment->setChecked(!m_showingHumanized);
    m_polishedSegment->setChecked(m_showingHumanized);

    m_result->setVisible(hasResult);
    // Replacing the text drops the selection and the scroll position, so it is done only when the
    // text differs. A refresh after Copy, for instance, leaves the user's selection alone.
    if (m_result->toPlainText() != displayedText()) {
        m_result->setPlainText(displayedText());
        m_result->moveCursor(QTextCursor::Start);
    }
    QFont resultFont = m_showingHumanized ? font() : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    resultFont.setPointSizeF(11.5);
    m_result->setFont(resultFont);
    if (hasResult) {
        const QFontMetrics metrics(resultFont);
        // Counts line breaks, not wrapped lines: four breaks make 5 lines, and at a line spacing
        // of 15 the height is 5 * 15 + 20 + 4 = 99, capped at kResultMaxHeight. Longer or wrapped
        // text scrolls.
        const int lines = int(displayedText().count(QLatin1Char('\n'))) + 1;
        const int textHeight = lines * metrics.lineSpacing() + 2 * 10 + 4;
        m_result->setFixedHeight(std::min(textHeight, int(kResultMaxHeight)));
    }

    m_polishFailed->setVisible(hasResult && m_humanizeFailed);
    m_footer->setVisible(hasResult);
    // Polishing needs an on-device language model; without a rewriter there is no button.
    m_polish->setVisible(hasResult && m_deps.rewrite && !m_freeSlots.empty());
    // One successful polish per result: once there is a polished text the button stays disabled
    // until a new search clears it. After a failure it is enabled again for a retry.
    m_polish->setEnabled(!m_isHumanizing && !m_humanizedText);
    m_polish->setText(m_isHumanizing ? tr("Polishing\u2026") : tr("Polish"));
    m_copy->setText(m_copied ? tr("\u2713 Copied!") : tr("Copy"));
    m_copy->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:6px;"
                                         "padding:4px 10px;font-weight:500;}")
                              .arg((m_copied ? palette.success : palette.accent).name(QColor::HexArgb),
                                   palette.onAccent.name(QColor::HexArgb)));
    // Rows have just been shown or hidden, so the size is fitted before the signal goes out and
    // listeners see the final one. A listener must not call a setter straight back, as each setter
    // refreshes and would emit again without end.
    adjustSize();
    Q_EMIT stateChanged();
}

}  // namespace orvu
