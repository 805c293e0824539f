/*
 * Builds the event card as a title header, a scroll area of rows and a footer, and keeps its
 * height inside a budget taken from the window. Title, row and footer changes end in
 * requestRelayout(), which folds them into one relayout() per event loop turn. Calendar facts load
 * asynchronously: reloadCalendarContext() blanks them, runContextLoad() awaits the loader, and
 * applyCalendarContext() passes the result to rows and footer. Commands look the event up again
 * through currentEvent(), since the stored one can change or vanish while the card is open.
 * Answers for recurring events wait in m_pendingRSVP until the prompt settles their scope.
 */
#include "orvu_Calendar/Popovers/EventDetailPopover.h"

#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QTextLayout>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventClipboard.h"
#include "orvu_Calendar/Popovers/CalendarEventSource.h"
#include "orvu_Calendar/Popovers/EventDetailContentColumn.h"
#include "orvu_Calendar/Popovers/EventDetailFooter.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Shared/EventContextMenu.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"

namespace orvu {

namespace {

constexpr int kPadding = 16;
constexpr int kTitleLines = 3;

// The card's height budget is taken against the application's main window,
// else its active window.
std::optional<EventDetailWindowMetrics> applicationWindowMetrics() {
    // Without a visible main window or an active window the result is nullopt, which
    // maximumContentHeight() hands on to the budget helper. The frame geometry is used, so the
    // window's title bar counts towards its height.
    const QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(top) && top->isVisible()) {
            window = top;
            break;
        }
    if (!window) window = QApplication::activeWindow();
    if (!window) return std::nullopt;
    EventDetailWindowMetrics metrics;
    metrics.windowHeight = window->frameGeometry().height();
    if (const QScreen* screen = window->screen())
        metrics.screenAvailableHeight = screen->availableGeometry().height();
    return metrics;
}

// At most `lines` lines of `text` wrapped at `width`, the last one elided.
QString clampedText(const QString& text, const QFont& font, int width, int lines) {
    // With `lines` 3 and a text that wraps to five lines, the loop records four line starts and
    // stops, which is enough to know that the text overflows. The text before starts[2] is kept as
    // it is, and everything from there on is elided into one line. A text of three lines or fewer
    // comes back unchanged.
    if (width <= 0 || text.isEmpty() || lines <= 0) return text;
    QTextLayout layout(text, font);
    QTextOption option;
    // A single word wider than `width` is broken inside the word, so no line runs past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<int> starts;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        starts.append(line.textStart());
        if (starts.size() > lines) break;
    }
    layout.endLayout();
    if (starts.size() <= lines) return text;
    // The first lines as wrapped, then the rest of the text elided onto the last.
    const int lastStart = starts[lines - 1];
    QString clamped = text.left(lastStart);
    // When the wrap fell inside a word there is no space at the break, and the label could wrap
    // the joined text differently. The separator pins the break there.
    if (!clamped.isEmpty() && !clamped.back().isSpace()) clamped += QChar::LineSeparator;
    // simplified() turns line breaks in the remainder into spaces, so that it can be elided as one
    // line.
    return clamped + QFontMetrics(font).elidedText(text.mid(lastStart).simplified(), Qt::ElideRight, width);
}

// The scrolling rows' frame: its height is set by the card, so its size hint
// never measures the rows (which lays out all of their text).
class RowsScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // relayout() fixes the height, which also sets minimumHeight(), so the hint follows the height
    // chosen last.
    QSize sizeHint() const override { return {widget() ? widget()->width() : 0, minimumHeight()}; }
    QSize minimumSizeHint() const override { return {0, minimumHeight()}; }
};

}  // namespace

// The order matters here: the defaults in m_env are filled in before the column and footer copy
// from it, and both exist before setTheme() and relayout() use them. The calendar facts are not
// loaded yet; that waits for showEvent().
EventDetailPopover::EventDetailPopover(Inputs inputs, EventDetailCardEnvironment environment, QWidget* parent)
    : QWidget(parent), m_inputs(std::move(inputs)), m_env(std::move(environment)) {
    setObjectName(QStringLiteral("eventDetailPopover"));
    // The card must be able to take focus, as its shortcuts arrive through keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
    m_theme = currentTheme();
    m_event = m_inputs.event;
    if (m_event) m_eventID = m_event->id();
    if (!m_env.openLink) m_env.openLink = [](const QUrl& url) { return openExternalLink(url); };
    // The default loader captures the container by value and not the card, so a load under way
    // does not depend on the card's lifetime. With neither a loader nor a container the facts stay
    // blank.
    if (!m_env.loadCalendarContext && m_env.container)
        m_env.loadCalendarContext = [container = m_env.container](QString eventID, QString calendarID,
                                                                  CancellationToken cancellation) {
            return fetchCalendarContext(container, std::move(eventID), std::move(calendarID),
                                        std::move(cancellation));
        };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(0);

    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("eventDetailHeader"));
    auto* header = new QHBoxLayout(m_header);
    header->setContentsMargins(0, 0, 0, 12);
    header->setSpacing(8);
    header->setAlignment(Qt::AlignTop);
    m_dot = new QLabel(m_header);
    m_dot->setObjectName(QStringLiteral("eventDetailTitleDot"));
    header->addWidget(m_dot, 0, Qt::AlignTop);
    m_symbol = new QLabel(m_header);
    header->addWidget(m_symbol, 0, Qt::AlignTop);
    m_title = new QLabel(m_header);
    m_title->setObjectName(QStringLiteral("eventDetailTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    header->addWidget(m_title, 1, Qt::AlignTop);
    column->addWidget(m_header);

    EventDetailContentInputs content;
    // The rows come after the scroll area holds the column: placing a
    // column full of rows measures all of their text at a passing width.
    content.theme = m_theme;
    // Drops whatever the opener returns; the menu's wrapper in moreMenuEntries() passes it on
    // instead.
    content.openLink = [opener = m_env.openLink](const QUrl& url) { opener(url); };
    content.joinConference = m_env.joinConference;
    content.makeMapPreview = m_env.makeMapPreview;
    content.photoSources = m_env.photoSources;
    content.context = m_env.context;
    content.clock = m_env.clock;
    if (m_env.defaults) content.timeDisplayMode = TimeDisplayModes::current(*m_env.defaults);
    m_column = new EventDetailContentColumn(std::move(content));
    m_scroll = new RowsScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("eventDetailScrollArea"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setAutoFillBackground(false);
    // Gives the column its inner width before any row exists, so that the rows are first measured
    // at the width they will have. With a scaled width of 320 that is 320 - 2 * 16 = 288. The
    // height of 1 is only a placeholder.
    m_column->resize(int(m_theme.typography.scaledBaseSize(320)) - 2 * kPadding, 1);
    m_scroll->setWidget(m_column);
    m_column->setEvent(m_event);
    // Must come after setWidget(), which switches the widget's background filling on.
    m_column->setAutoFillBackground(false);
    column->addWidget(m_scroll);
    connect(m_column, &EventDetailContentColumn::contentSizeChanged, this,
            &EventDetailPopover::requestRelayout);
    // Rows made while the card is shown appear a turn of the event loop
    // later; their layout asks again then.
    m_column->installEventFilter(this);

    m_footer = new EventDetailFooter(m_theme, this);
    m_footer->setMoreMenuEntries([this] { return moreMenuEntries(); });
    // The event may have left the store since the card was filled, so it is looked up at the
    // click, and the callback runs only if it is still there.
    connect(m_footer, &EventDetailFooter::editClicked, this, [this] {
        if (currentEvent() && m_inputs.onEdit) m_inputs.onEdit();
    });
    connect(m_footer, &EventDetailFooter::deleteClicked, this, [this] {
        if (currentEvent() && m_inputs.onDelete) m_inputs.onDelete();
    });
    connect(m_footer, &EventDetailFooter::duplicateClicked, this, &EventDetailPopover::duplicateAndClose);
    connect(m_footer, &EventDetailFooter::copyLinkClicked, this, &EventDetailPopover::copyEventLink);
    connect(m_footer, &EventDetailFooter::responseChosen, this, &EventDetailPopover::requestRSVP);
    column->addWidget(m_footer);
    m_footer->installEventFilter(this);
    // Room the card gets beyond its parts' heights stays below them.
    column->addStretch(1);

    // The callback holds a bare `this`, so the registration must not outlive the card.
    if (m_env.center)
        m_mutationToken =
            m_env.center->addObserver(QString::fromLatin1(CalendarRepository::kCalendarDidMutate),
                                      [this](const Notification&) { storeChanged(); });
    setTheme(m_theme);
    // Measured once now, so that the host places the card at its size.
    relayout();
}

// The prompt is a child widget and would otherwise be destroyed by the base class, after this
// class's members are gone. It is disconnected first, so that nothing it emits on its way down
// reaches the card.
EventDetailPopover::~EventDetailPopover() {
    cancelContextLoad();
    if (m_respondPrompt) {
        m_respondPrompt->disconnect(this);
        delete m_respondPrompt;
    }
}

AppTheme EventDetailPopover::currentTheme() const {
    return m_env.theme ? m_env.theme() : AppTheme::fallback();
}

// Answers with the store's present object for m_eventID, or null when there is no id or the lookup
// finds nothing. Without a context the event last set is all there is, and it is returned as it
// stands.
std::shared_ptr<Event> EventDetailPopover::currentEvent() const {
    if (m_eventID.isEmpty()) return nullptr;
    if (!m_env.context) return m_event;
    return CalendarEventSource(m_eventID).resolve(*m_env.context);
}

// A null event is allowed: the id becomes empty, the title blank and the commands idle. If the
// card is hidden, a new id starts no load here, because showEvent() reloads the facts anyway.
void EventDetailPopover::setEvent(std::shared_ptr<Event> event) {
    const QString previous = m_eventID;
    m_event = std::move(event);
    m_eventID = m_event ? m_event->id() : QString();
    m_column->setEvent(m_event);
    refreshTitle();
    refreshFooter();
    // Keyed by the id: the same event shown anew keeps its loaded facts.
    if (m_eventID != previous && isVisible()) reloadCalendarContext();
}

// The width is set before refreshTitle() runs, since the title is clamped against width().
void EventDetailPopover::setTheme(const AppTheme& theme) {
    m_theme = theme;
    const AppTypography& type = theme.typography;
    setFixedWidth(int(type.scaledBaseSize(320)));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, theme.palette.textPrimary);
    m_title->setPalette(palette);
    m_title->setFont(type.fontForBaseSize(16, QFont::DemiBold));
    const int dot = int(type.scaledBaseSize(10));
    // The label is taller than the dot and aligned to its bottom, which lowers the dot towards the
    // middle of the first title line. With scaled sizes of 10 and 5 the label is 10 wide and 15
    // high.
    m_dot->setFixedSize(dot, dot + int(type.scaledBaseSize(5)));
    m_dot->setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    m_column->setTheme(theme);
    m_footer->setTheme(theme);
    refreshTitle();
    refreshFooter();
}

void EventDetailPopover::refreshTitle() {
    const AppTypography& type = m_theme.typography;
    const int dot = int(type.scaledBaseSize(10));
    m_dot->setPixmap(eventDetailDotPixmap(
        m_inputs.calendarColor.isValid() ? m_inputs.calendarColor : m_theme.palette.accent, dot));
    const EventTitleLabel label = m_event ? m_event->titleLabel() : EventTitleLabel{};
    const QFont font = type.fontForBaseSize(16, QFont::DemiBold);
    QIcon icon;
    if (label.symbolName)
        icon = symbolIcon(*label.symbolName, type.scaledBaseSize(15), m_theme.palette.textPrimary);
    m_symbol->setVisible(!icon.isNull());
    if (!icon.isNull()) {
        const int side = int(type.scaledBaseSize(15));
        m_symbol->setPixmap(icon.pixmap(QSize(side, side)));
        // As high as one title line, so the label centres the icon on the first line even when the
        // title wraps to three.
        m_symbol->setFixedSize(side, QFontMetrics(font).height());
    }
    // What the title has left after the margins, the dot and the header's spacing of 8. With a
    // card of 320 and a dot of 10 that is 320 - 32 - 10 - 8 = 270; a symbol 15 wide takes another
    // 23 and leaves 247. A change to the header's spacing or margins has to be repeated here.
    int width = this->width() - 2 * kPadding - dot - 8;
    if (!icon.isNull()) width -= m_symbol->width() + 8;
    m_title->setText(clampedText(label.title, font, width, kTitleLines));
    // The label may show a shortened title, so the full one stays readable in the tooltip.
    m_title->setToolTip(label.title);
    requestRelayout();
}

std::optional<QString> EventDetailPopover::calendarDisplayName() const {
    if (!m_event) return std::nullopt;
    return eventCalendarDisplayName(*m_event, m_calendarContext ? m_calendarContext->name : std::nullopt);
}

bool EventDetailPopover::matchesCalendarName(const QString& text) const {
    // Qualified because the member of the same name hides the free function inside the class.
    return orvu::matchesCalendarName(m_calendarContext ? m_calendarContext->name : std::nullopt, text);
}

EventDetailActionAvailability EventDetailPopover::actionAvailability() const {
    if (!m_event) return {};
    // accessRole is a plain string, so it is wrapped in an optional to keep "facts not loaded"
    // distinct from a role that is merely empty.
    return eventDetailActionAvailability(
        *m_event, m_calendarContext ? m_calendarContext->accountEmail : std::nullopt,
        m_calendarContext ? std::optional<QString>(m_calendarContext->accessRole) : std::nullopt);
}

// Has three outcomes: nullopt when the user is not found among the guests, which hides the
// response row; an empty string when the user is a guest without a recorded answer, which shows
// the row; otherwise the answer itself. The owner role counts only once the calendar facts have
// arrived, so the result can change when they do.
std::optional<QString> EventDetailPopover::myResponseStatus() const {
    if (!m_event) return std::nullopt;
    const QStringList accounts = m_env.accounts ? m_env.accounts() : QStringList();
    const bool owns = m_calendarContext && m_calendarContext->accessRole == u"owner";
    const auto self = m_event->selfAttendee(
        accounts, m_calendarContext ? m_calendarContext->accountEmail : std::nullopt, owns);
    if (!self) return std::nullopt;
    return self->responseStatus.value_or(QString());
}

// Builds the whole model afresh from the event, the calendar facts and m_linkCopied. Whoever
// changes one of these has to call this, or the footer goes on showing the old state.
void EventDetailPopover::refreshFooter() {
    EventDetailFooterModel model;
    model.calendarName = calendarDisplayName();
    model.isBirthday = m_event && m_event->isBirthday();
    model.calendarColor = m_inputs.calendarColor;
    const auto status = myResponseStatus();
    model.showsResponseRow = status.has_value();
    model.responseStatus = status;
    model.availability = actionAvailability();
    model.linkCopied = m_linkCopied;
    m_footer->setModel(model);
    requestRelayout();
}

double EventDetailPopover::maximumContentHeight() const {
    return eventDetailHeightBudget(m_env.windowMetrics ? m_env.windowMetrics() : applicationWindowMetrics());
}

// The header is measured at the inner width because a wrapped title needs more height the narrower
// it gets. Header and footer heights go into the limit, so a change in either can resize the
// scroll area.
double EventDetailPopover::scrollAreaMaximumHeight() const {
    const int inner = width() - 2 * kPadding;
    const double header =
        m_header->hasHeightForWidth() ? m_header->heightForWidth(inner) : m_header->sizeHint().height();
    return eventDetailScrollAreaMaximum(maximumContentHeight(), header, m_footer->sizeHint().height());
}

void EventDetailPopover::requestRelayout() {
    // Measuring the rows lays out their text: one measure per turn of the
    // event loop, however many changes asked for it.
    if (m_relayoutPending) return;
    m_relayoutPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A direct relayout() in the meantime clears the flag, and this queued call then does
            // nothing. That happens in the constructor, where setTheme() asks for a relayout just
            // before one is run by hand.
            if (m_relayoutPending) relayout();
        },
        Qt::QueuedConnection);
}

// Clears the flag first, so that a change caused by this pass can queue another one.
void EventDetailPopover::relayout() {
    m_relayoutPending = false;
    if (!m_column || !m_footer) return;
    const int inner = width() - 2 * kPadding;
    const int content =
        m_column->hasHeightForWidth() ? m_column->heightForWidth(inner) : m_column->sizeHint().height();
    // Rounded down, so that the rows never take a fraction of a pixel more than the budget gives
    // them.
    const int maximum = int(std::floor(scrollAreaMaximumHeight()));
    // Rows that fit take no scroll bar (whose width would make them taller).
    m_scroll->setVerticalScrollBarPolicy(content > maximum ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Rows of 300 under a maximum of 400 get 300, and rows of 500 get 400 and scroll. A negative
    // maximum, possible in a very low window, becomes 0.
    m_scroll->setFixedHeight(std::max(0, std::min(content, maximum)));
    updateGeometry();
    // A shown popover grows or shrinks with its card.
    if (QWidget* host = window(); host != this && host->isVisible()) host->adjustSize();
}

bool EventDetailPopover::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed and still goes on to its widget.
    if ((watched == m_column || watched == m_footer) && event->type() == QEvent::LayoutRequest)
        requestRelayout();
    return QWidget::eventFilter(watched, event);
}

bool EventDetailPopover::event(QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::Resize) {
            // The title was clamped for the old width, and the prompt is not in a layout, so both
            // have to be fitted to the new size by hand.
            refreshTitle();
            if (m_respondPrompt) m_respondPrompt->setGeometry(rect());
        }
        return handled;
    }
    return QWidget::event(event);
}

// ---- Calendar facts -------------------------------------------------------

void EventDetailPopover::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The shortcuts work only while the card has the focus, so it takes it as soon as it appears.
    setFocus(Qt::PopupFocusReason);
    reloadCalendarContext();
}

void EventDetailPopover::hideEvent(QHideEvent* event) {
    // A load still running would have nothing to show; the next showEvent() starts a new one.
    cancelContextLoad();
    QWidget::hideEvent(event);
}

void EventDetailPopover::cancelContextLoad() {
    if (m_contextLoad) m_contextLoad->cancel();
    m_contextLoad.reset();
}

void EventDetailPopover::reloadCalendarContext() {
    cancelContextLoad();
    // Blank at once: what depends on the facts falls back until they come.
    applyCalendarContext(std::nullopt);
    if (!m_event || !m_env.loadCalendarContext) return;
    // The token is stored before the coroutine starts, because the coroutine runs at once up to
    // its first suspension. A loader that finishes without suspending resets m_contextLoad before
    // this call returns.
    m_contextLoad = CancellationToken::create();
    runContextLoad(QPointer<EventDetailPopover>(this), m_env.loadCalendarContext, m_event->id(),
                   m_event->calendarID(), *m_contextLoad);
}

// The card comes in as a QPointer and the loader, ids and token by value, so they live in the
// coroutine's own frame while it waits. The caller drops the returned task, which leaves the
// coroutine running; cancellation goes through the token.
QCoro::Task<void> EventDetailPopover::runContextLoad(QPointer<EventDetailPopover> self,
                                                     EventDetailContextLoader loader, QString eventID,
                                                     QString calendarID, CancellationToken cancellation) {
    std::optional<EventDetailCalendarContext> result;
    try {
        result = co_await loader(std::move(eventID), std::move(calendarID), cancellation);
    } catch (...) {
        result.reset();  // a failed load shows no facts
    }
    // A load that was superseded, or whose card closed or went away, writes nothing.
    if (!self || cancellation.isCancelled()) co_return;
    // Reached only by the load that is still current, so the token dropped here is its own and not
    // that of a newer load.
    self->m_contextLoad.reset();
    self->applyCalendarContext(std::move(result));
}

void EventDetailPopover::applyCalendarContext(std::optional<EventDetailCalendarContext> context) {
    // Compared before the move. Equal facts end here, so blanking facts that are already blank
    // neither rebuilds the footer nor emits the signal. A reload that finds the same facts again
    // still signals twice: once when they are blanked and once when they return.
    const bool changed = context != m_calendarContext;
    m_calendarContext = std::move(context);
    if (!changed) return;
    m_column->setCalendarContext(m_calendarContext);
    refreshFooter();
    Q_EMIT calendarContextChanged();
}

// If the event is no longer in the store, the card goes on showing the last m_event, while
// commands that ask currentEvent() do nothing. The facts are reloaded even then, because the
// mutation may have concerned the calendar.
void EventDetailPopover::storeChanged() {
    if (const auto stored = currentEvent()) {
        m_event = stored;
        m_column->setEvent(stored);
        refreshTitle();
        refreshFooter();
    }
    if (isVisible()) reloadCalendarContext();
}

// ---- Answering ----------------------------------------------------------------

void EventDetailPopover::requestRSVP(const QString& status) {
    const auto event = currentEvent();
    if (!event) return;
    // An answer to a recurring event or an exception needs a scope, so it is parked until the
    // prompt is answered. Other events are answered at once for themselves alone.
    if (event->isRecurring() || event->isRecurringException()) {
        m_pendingRSVP = status;
        openRespondPrompt();
        return;
    }
    if (m_inputs.onRSVP) m_inputs.onRSVP(status, RecurrentScope::thisEvent);
}

void EventDetailPopover::openRespondPrompt() {
    // With a prompt already open only m_pendingRSVP has changed: choosing "accepted" and then
    // "declined" leaves one prompt, and confirming it sends "declined".
    if (m_respondPrompt) return;
    // A sheet over the card rather than a window of its own: a popup closes
    // as soon as a modal window opens, and while it is open it takes every
    // click outside itself.
    auto* prompt = new QMessageBox(this);
    prompt->setWindowFlags(Qt::Widget);
    prompt->setObjectName(QStringLiteral("eventDetailRespondPrompt"));
    prompt->setWindowTitle(tr("Respond to recurring event"));
    prompt->setText(tr("Respond to recurring event"));
    prompt->setIcon(QMessageBox::NoIcon);
    QPushButton* single = prompt->addButton(tr("This event only"), QMessageBox::AcceptRole);
    single->setObjectName(QStringLiteral("eventDetailRespondThisEvent"));
    QPushButton* series = prompt->addButton(tr("All events in the series"), QMessageBox::AcceptRole);
    series->setObjectName(QStringLiteral("eventDetailRespondAllEvents"));
    QPushButton* cancel = prompt->addButton(tr("Cancel"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("eventDetailRespondCancel"));
    prompt->setDefaultButton(single);
    prompt->setEscapeButton(cancel);
    if (auto* buttons = prompt->findChild<QDialogButtonBox*>()) buttons->setOrientation(Qt::Vertical);
    prompt->setAutoFillBackground(true);
    QPalette palette = prompt->palette();
    palette.setColor(QPalette::Window, m_theme.palette.surfaceElevated);
    palette.setColor(QPalette::WindowText, m_theme.palette.textPrimary);
    prompt->setPalette(palette);
    // QMessageBox emits buttonClicked before finished, so a chosen scope is sent before the
    // handler below clears what is pending.
    connect(prompt, &QMessageBox::buttonClicked, this, [this, single, series](QAbstractButton* button) {
        if (button == single)
            confirmPendingResponse(RecurrentScope::thisEvent);
        else if (button == series)
            confirmPendingResponse(RecurrentScope::allEvents);
        else
            cancelPendingResponse();
    });
    // Dismissed any other way (Escape): nothing is sent.
    connect(prompt, &QDialog::finished, this, [this] {
        cancelPendingResponse();
        // The pointer is cleared at once so that another prompt can be opened, but the box is
        // still emitting this signal and so must not be deleted until control returns to the event
        // loop.
        if (QMessageBox* done = std::exchange(m_respondPrompt, nullptr)) done->deleteLater();
    });
    m_respondPrompt = prompt;
    prompt->setGeometry(rect());
    prompt->show();
    prompt->raise();
    single->setFocus(Qt::OtherFocusReason);
}

QMessageBox* EventDetailPopover::respondPrompt() const {
    return m_respondPrompt;
}

// Takes the status out before sending it, so one choice is sent at most once and the cancel that
// follows on finished finds nothing. The event is looked up again because it may have gone while
// the prompt was open.
void EventDetailPopover::confirmPendingResponse(RecurrentScope scope) {
    const auto status = std::exchange(m_pendingRSVP, std::nullopt);
    if (status && m_inputs.onRSVP && currentEvent()) m_inputs.onRSVP(*status, scope);
}

void EventDetailPopover::cancelPendingResponse() {
    m_pendingRSVP.reset();
}

// ---- Actions ------------------------------------------------------------------

void EventDetailPopover::closePresentation() const {
    ClosesPresentation{m_env.systemDismiss, m_inputs.closer}();
}

// The event is resolved before closing, and the local pointer keeps it alive for the action. After
// closePresentation() no member is touched, so the action still runs if closing ends the card.
// Actions passed in must likewise capture what they need by value.
void EventDetailPopover::closeThenAct(const std::function<void(Event&)>& action) {
    const auto event = currentEvent();
    if (!event) return;
    closePresentation();
    if (action) action(*event);
}

void EventDetailPopover::duplicateAndClose() {
    // Captured as a QPointer, so a handler that is gone by the time the action runs makes it a
    // no-op.
    QPointer<EventActionHandler> actions = m_env.actions;
    closeThenAct([actions](Event& event) {
        if (actions && actions->duplicateEvent()) actions->duplicateEvent()(event);
    });
}

void EventDetailPopover::keyPressEvent(QKeyEvent* event) {
    if (runClipboardKey(*event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Returns true only when the key was used; on false keyPressEvent() passes it on to the base
// class. Copy and cut leave the card open, while paste and duplicate close it. Without a current
// event no shortcut works, paste included.
bool EventDetailPopover::runClipboardKey(const QKeyEvent& key) {
    const auto event = currentEvent();
    EventClipboard* clipboard = m_env.eventClipboard;
    if (!event) return false;
    if (key.matches(QKeySequence::Copy)) {
        if (!clipboard || !event->canCopyAsDefault()) return false;
        clipboard->copy(*event);
        return true;
    }
    if (key.matches(QKeySequence::Cut)) {
        if (!clipboard || !event->canCut()) return false;
        clipboard->cut(*event);
        return true;
    }
    if (key.matches(QKeySequence::Paste)) {
        if (!m_env.paste || !clipboard || !clipboard->hasCopiedEvent()) return false;
        // Copied out of m_env first, because it is called after the card has been told to close.
        const std::function<void()> paste = m_env.paste;
        closePresentation();
        paste();
        return true;
    }
    // Compares the whole combination, so Ctrl+Shift+D does not duplicate.
    if (key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_D)) {
        if (!actionAvailability().canDuplicate) return false;
        duplicateAndClose();
        return true;
    }
    return false;
}

void EventDetailPopover::copyEventLink() {
    const auto event = currentEvent();
    if (!event) return;
    QClipboard* clipboard = m_env.clipboard ? m_env.clipboard : QGuiApplication::clipboard();
    if (!clipboard) return;
    // The check mark appears only after a link has really been copied.
    if (!copyGoogleCalendarEventLink(
            *event, m_calendarContext ? m_calendarContext->accountEmail : std::nullopt, *clipboard))
        return;
    m_linkCopied = true;
    refreshFooter();
    // Not kept: a second copy does not lengthen the first one's check.
    auto reset = [self = QPointer<EventDetailPopover>(this)] {
        if (!self) return;
        self->m_linkCopied = false;
        self->refreshFooter();
    };
    // The clock is not tied to the card's lifetime, which is why `reset` checks its QPointer
    // itself. The single-shot timer has the card as its context and is dropped with it.
    if (m_env.clock)
        m_env.clock->startTimer(kLinkCopiedDuration, false, std::move(reset));
    else
        QTimer::singleShot(kLinkCopiedDuration, this, std::move(reset));
}

// Assembles the entries anew on each call from the event, calendars and facts of that moment. The
// callbacks may run after this method has returned, so they hold the card and the handler as
// QPointers and do nothing once the one they need is gone.
QList<MenuEntry> EventDetailPopover::moreMenuEntries() const {
    const auto event = currentEvent();
    if (!event) return {};
    EventContextMenuContent menu;
    menu.event = event;
    if (m_env.context) {
        for (auto& calendar : m_env.context->fetch<Calendar>()) menu.calendars.append(calendar);
    }
    const QPointer<EventActionHandler> actions = m_env.actions;
    // QPointer needs a non-const object, and this method is const; the cast lets the later
    // callbacks run the card's non-const methods.
    const QPointer<EventDetailPopover> self(const_cast<EventDetailPopover*>(this));
    menu.onEdit = [self](Event&) {
        if (self && self->m_inputs.onEdit) self->m_inputs.onEdit();
    };
    menu.onDelete = [self](Event&) {
        if (self && self->m_inputs.onDelete) self->m_inputs.onDelete();
    };
    // Colours change in place: the card stays open.
    menu.onColorChange = [actions](Event& e, const std::optional<QString>& colorID) {
        if (actions && actions->colorChange()) actions->colorChange()(e, colorID);
    };
    menu.onColorChangeRecurrent = [actions](Event& e, const std::optional<QString>& colorID,
                                            RecurrentScope scope) {
        if (actions && actions->colorChangeRecurrent()) actions->colorChangeRecurrent()(e, colorID, scope);
    };
    // The rest leads elsewhere: the card closes first.
    menu.onBlockOnCalendar = [self, actions](Event&, const EventContextMenuContent::CalendarRef& target) {
        if (!self) return;
        self->closeThenAct([actions, target](Event& e) {
            if (actions && actions->blockOnCalendar() && target) actions->blockOnCalendar()(e, *target);
        });
    };
    menu.onMoveToCalendar = [self, actions](Event&, const EventContextMenuContent::CalendarRef& target,
                                            RecurrentScope scope) {
        if (!self) return;
        self->closeThenAct([actions, target, scope](Event& e) {
            if (actions && actions->moveToCalendar() && target) actions->moveToCalendar()(e, *target, scope);
        });
    };
    menu.onUnblock = [self, actions](Event&) {
        if (!self) return;
        self->closeThenAct([actions](Event& e) {
            if (actions && actions->unblock()) actions->unblock()(e);
        });
    };
    menu.onUnblockRecurrent = [self, actions](Event&, RecurrentScope scope) {
        if (!self) return;
        self->closeThenAct([actions, scope](Event& e) {
            if (actions && actions->unblockRecurrent()) actions->unblockRecurrent()(e, scope);
        });
    };
    // Counts as not blocked while the facts are still loading.
    menu.isBlocked = m_calendarContext && !m_calendarContext->blockedOnCalendars.isEmpty();
    menu.omitsPrimaryActions = true;
    menu.clipboard = m_env.eventClipboard;
    menu.defaults = m_env.defaults;
    menu.accountDisplayName = m_env.accountDisplayName;
    menu.openLink = [opener = m_env.openLink](const QUrl& url) { return opener(url); };
    return menu.entries();
}

// ---- The controller's content ----------------------------------------------

EventPopoverController::ContentFactory makeEventDetailCardFactory(EventDetailCardEnvironment environment) {
    // The lambda keeps the environment and copies it into each card, so one factory can make many
    // cards, each filling in its defaults on its own copy. The card is created without a parent,
    // so whoever calls the factory has to take ownership.
    return [environment = std::move(environment)](const EventPopoverContentInputs& in) -> QWidget* {
        EventDetailPopover::Inputs inputs;
        inputs.event = in.event;
        inputs.calendarColor = in.calendarColor;
        inputs.onEdit = in.onEdit;
        inputs.onDelete = in.onDelete;
        inputs.onRSVP = in.onRSVP;
        inputs.closer = in.closer;
        return new EventDetailPopover(std::move(inputs), environment);
    };
}

}  // namespace orvu
