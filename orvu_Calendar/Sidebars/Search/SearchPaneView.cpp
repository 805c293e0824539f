/*
 * Shows the event search of the sidebar and turns typing, keys and clicks into changes of the
 * shared search model or into opened events. The query and the selected ID live in that model,
 * while SearchPaneState holds the events and the sections computed from them. A keystroke goes
 * from the field to the model, and the state's sectionsChanged leads to rebuildResults(), which
 * refills the list model and then lets updatePane() pick the page to show. The pane reads the
 * shown calendars itself and hands their ids to the state, keeping the calendars for colours,
 * names and accounts. Before a result is opened, edited or its link copied, its event is fetched
 * from the store again, since the listed rows come from a snapshot.
 */
#include "orvu_Calendar/Sidebars/Search/SearchPaneView.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuUI/Theme/ThemeEnvironment.h"
#include "orvu_Calendar/Popovers/PopoverRegistry.h"
#include "orvu_Calendar/Services/InteractionMarks.h"
#include "orvu_Calendar/Shared/GlassSurface.h"
#include "orvu_Calendar/Shared/MenuEntry.h"
#include "orvu_Calendar/Shared/SidebarTints.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarSectionTitle.h"
#include "orvu_Calendar/Sidebars/Search/SearchPaneState.h"
#include "orvu_Calendar/Sidebars/Search/SearchResultsList.h"
#include "orvu_Calendar/Sidebars/Search/SearchViewText.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/RightSidebarState.h"

namespace orvu {

namespace {

// The searching pane: three placeholder rows while asked for, nothing before.
class SearchingPane : public QWidget {
public:
    // The pane paints bars and no text, so the accessible name is the one thing that tells a
    // screen reader what is going on.
    explicit SearchingPane(QWidget* parent) : QWidget(parent) { setAccessibleName(tr("Searching…")); }
    void setShowsRows(bool shows) {
        m_shows = shows;
        update();
    }
    bool showsRows() const { return m_shows; }
    void setFill(QColor fill) {
        m_fill = fill;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Until the rows are asked for the pane stays blank, so a quick first load never flashes
        // placeholders.
        if (!m_shows) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill);
        const double left = 12;
        const double right = width() - 12;
        for (int i = 0; i < 3; ++i) {
            // Each row is 28 high with a gap of 14, so the tops fall at 14, 56 and 98.
            const double top = 14 + i * (28 + 14);
            painter.drawRoundedRect(QRectF(left, top, 34, 10), 3, 3);
            painter.drawRoundedRect(QRectF(left + 42, top, 3, 28), 1.5, 1.5);
            // With left at 12 the narrow bar covers 54 to 57 and the text starts at 65. In a pane
            // 60 wide the right edge is 48, and the max turns the width of -17 into 0 instead of a
            // rectangle drawn backwards.
            const double textLeft = left + 53;
            painter.drawRoundedRect(QRectF(textLeft, top, std::max(0.0, right - textLeft), 10), 3, 3);
            painter.drawRoundedRect(QRectF(textLeft, top + 16, 90, 8), 3, 3);
        }
    }

private:
    bool m_shows = false;
    QColor m_fill;
};

// The field's small indeterminate progress indicator: an arc turning an
// eighth of a turn on every tick of the clock while it is shown.
class BusyArc : public QWidget {
public:
    BusyArc(std::shared_ptr<Clock> clock, QWidget* parent) : QWidget(parent), m_clock(std::move(clock)) {
        setFixedSize(14, 14);
        setAccessibleName(tr("Searching…"));
    }
    // The timer's callback holds a bare pointer to this widget, so the timer has to be cancelled
    // before the widget goes.
    ~BusyArc() override { stop(); }
    void setColor(QColor color) {
        m_color = color;
        update();
    }

protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        // Without a clock the arc is drawn but stands still. A second show event with no hide
        // between them keeps the running timer, as starting another would lose the id needed to
        // cancel the first.
        if (!m_clock || m_timer) return;
        m_timer = m_clock->startTimer(std::chrono::milliseconds(100), true, [this] {
            // Eight steps of 45 degrees bring the arc back to its start, so at 100 ms a tick one
            // turn takes 0.8 s.
            m_step = (m_step + 1) % 8;
            update();
        });
    }
    void hideEvent(QHideEvent* event) override {
        stop();
        QWidget::hideEvent(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // 70 % of the frame, about its centre.
        const double side = width() * 0.7;
        // In the 14 pixel frame the side is 9.8, so the box starts at 3.1 and is 7.8 wide. The
        // extra pixel on each side leaves room for half of the 1.5 wide pen and its round caps.
        const QRectF box((width() - side) / 2 + 1, (height() - side) / 2 + 1, side - 2, side - 2);
        painter.setPen(QPen(m_color, 1.5, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise when positive. The
        // negative start therefore turns the arc clockwise: step 2 starts at -90 degrees, passed
        // as -1440. The span stays at three quarters of a circle.
        painter.drawArc(box, -m_step * 45 * 16, 270 * 16);
    }

private:
    // Clearing the id makes a second call do nothing, which matters because both hiding and
    // destruction come here, and it lets the next show start a new timer.
    void stop() {
        if (m_timer && m_clock) m_clock->cancelTimer(*m_timer);
        m_timer.reset();
    }
    std::shared_ptr<Clock> m_clock;
    std::optional<Clock::TimerId> m_timer;
    QColor m_color = Qt::gray;
    int m_step = 0;
};

// The search bar's background: the regular glass surface in a rounded
// rectangle of radius 8, behind the bar's children.
class SearchBarSurface : public QWidget {
public:
    explicit SearchBarSurface(QWidget* parent) : QWidget(parent) {}
    void setPalette(const AppThemePalette& palette) {
        m_palette = palette;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The inset of half a pixel puts the edge on pixel centres, so a stroke one pixel wide
        // along it stays inside the widget.
        paintGlassSurface(painter,
                          GlassSurface::roundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8),
                          GlassSurface::regular(), m_palette);
    }

private:
    AppThemePalette m_palette = AppTheme::fallback().palette;
};

// QLabel guesses the format by default and would render markup. The no-match title contains what
// the user typed, so a query such as <b>x</b> has to appear letter by letter.
QLabel* plainLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

// The order of the steps matters. The state comes first because agendaContext() asks it for the
// time while the delegate is being made. The widgets, list model and delegate come next, then the
// connections, and the first reading of the calendars, the theme and the recents last, since these
// already run the rebuild methods and touch all of them.
SearchPaneView::SearchPaneView(Environment environment, Callbacks callbacks, QWidget* parent)
    : QWidget(parent), m_env(std::move(environment)), m_callbacks(std::move(callbacks)) {
    setObjectName(QStringLiteral("inspectorSearchView"));
    // The function for the current time is left empty here, so the state goes by the clock it is
    // given.
    SearchPaneState::Environment state;
    state.container = m_env.container;
    state.clock = m_env.clock;
    state.search = m_callbacks.search;
    state.notifications = m_env.notifications;
    state.calendar = m_env.calendar;
    state.reader = m_env.reader;
    m_state = std::make_unique<SearchPaneState>(std::move(state));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The search bar.
    auto* barHolder = new QWidget(this);
    auto* barOuter = new QVBoxLayout(barHolder);
    barOuter->setContentsMargins(12, 12, 12, 8);
    m_bar = new SearchBarSurface(barHolder);
    m_bar->setObjectName(QStringLiteral("searchBar"));
    auto* bar = new QHBoxLayout(m_bar);
    bar->setContentsMargins(10, 7, 10, 7);
    bar->setSpacing(8);
    m_glass = new QLabel(m_bar);
    m_field = new QLineEdit(m_bar);
    m_field->setObjectName(QStringLiteral("searchField"));
    m_field->setPlaceholderText(tr("Search events..."));
    m_field->setFrame(false);
    // The arrow keys, Return and Escape are taken from the field in eventFilter(), so results can
    // be walked through while the cursor stays in the text.
    m_field->installEventFilter(this);
    m_progress = new BusyArc(m_env.clock, m_bar);
    m_progress->setObjectName(QStringLiteral("searchProgress"));
    m_clear = new QToolButton(m_bar);
    m_clear->setObjectName(QStringLiteral("searchClear"));
    m_clear->setAutoRaise(true);
    m_clear->setAccessibleName(tr("Clear search"));
    m_clear->setToolTip(tr("Clear search"));
    bar->addWidget(m_glass);
    bar->addWidget(m_field, 1);
    bar->addWidget(m_progress);
    bar->addWidget(m_clear);
    barOuter->addWidget(m_bar);
    layout->addWidget(barHolder);

    m_divider = new QFrame(this);
    m_divider->setObjectName(QStringLiteral("searchDivider"));
    m_divider->setFixedHeight(1);
    auto* dividerHolder = new QWidget(this);
    auto* dividerLayout = new QHBoxLayout(dividerHolder);
    dividerLayout->setContentsMargins(12, 0, 12, 0);
    dividerLayout->addWidget(m_divider);
    layout->addWidget(dividerHolder);

    m_readNotice = plainLabel(this);
    m_readNotice->setObjectName(QStringLiteral("searchReadNotice"));
    m_readNotice->setText(tr("Events could not be read just now. Orvu will try again."));
    m_readNotice->setWordWrap(true);
    m_readNotice->setContentsMargins(12, 6, 12, 0);
    // Hidden until the state reports a failed read. It sits above the pages and not in one of
    // them, so the results of an earlier load stay in view under it.
    m_readNotice->hide();
    layout->addWidget(m_readNotice);

    m_panes = new QStackedWidget(this);
    layout->addWidget(m_panes, 1);

    // The start pane.
    m_emptyPane = new QWidget(m_panes);
    auto* empty = new QVBoxLayout(m_emptyPane);
    empty->setContentsMargins(0, 0, 0, 0);
    empty->setSpacing(4);
    m_recentTitle = new SidebarSectionTitle(tr("Recent"), m_env.theme, m_emptyPane);
    m_recentTitle->setContentsMargins(12, 10, 12, 0);
    empty->addWidget(m_recentTitle);
    m_recentsLayout = new QVBoxLayout;
    m_recentsLayout->setSpacing(0);
    empty->addLayout(m_recentsLayout);
    m_hint = plainLabel(m_emptyPane);
    m_hint->setText(tr("Titles, places and notes, a year back and ahead."));
    m_hint->setWordWrap(true);
    empty->addWidget(m_hint);
    empty->addStretch(1);
    m_panes->addWidget(m_emptyPane);

    m_searchingPane = new SearchingPane(m_panes);
    m_panes->addWidget(m_searchingPane);

    m_noMatchPane = new QWidget(m_panes);
    auto* noMatch = new QVBoxLayout(m_noMatchPane);
    noMatch->setContentsMargins(12, 24, 12, 12);
    noMatch->setSpacing(6);
    m_noMatchTitle = plainLabel(m_noMatchPane);
    m_noMatchDetail = plainLabel(m_noMatchPane);
    m_noMatchDetail->setText(tr("Check the spelling or try a new search."));
    m_noMatchRange = plainLabel(m_noMatchPane);
    for (QLabel* label : {m_noMatchTitle, m_noMatchDetail, m_noMatchRange}) {
        label->setAlignment(Qt::AlignHCenter);
        label->setWordWrap(true);
        noMatch->addWidget(label);
    }
    noMatch->addStretch(1);
    m_panes->addWidget(m_noMatchPane);

    m_list = new QListView(m_panes);
    m_list->setObjectName(QStringLiteral("searchResults"));
    m_list->setFrameShape(QFrame::NoFrame);
    // The view's own selection is off because the selected row is an event ID in the search model,
    // passed on to the list model. Without focus the list also leaves the keyboard to the field
    // when a row is clicked.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list holds rows of several kinds, so the view must ask for the height of each one and
    // not reuse the first.
    m_list->setUniformItemSizes(false);
    m_list->setMouseTracking(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setContentsMargins(0, 0, 6, 12);
    m_model = new SearchResultsListModel(this);
    m_delegate = new SearchResultsDelegate(agendaContext(), m_env.theme, this);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_panes->addWidget(m_list);

    // Changes go both ways between field and model, and comparing the texts ends the circle. When
    // the model's change filled the field, the two are already equal here, so no wait is marked
    // for something the user did not type.
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The wait from a keystroke to the list that answers it, painted.
        if (m_callbacks.search && m_callbacks.search->query() != text)
            InteractionMarks::beginUntilShown(QStringLiteral("search.keystroke"), QStringLiteral("search"));
        if (m_callbacks.search) m_callbacks.search->setQuery(text);
    });
    connect(m_clear, &QToolButton::clicked, this, &SearchPaneView::clearQuery);
    connect(m_list, &QListView::clicked, this,
            [this](const QModelIndex& index) { activateRow(index.row()); });
    // The first click of a pair has already gone through activateRow(), so a double click selects
    // and opens the result first and then asks for editing. Rows that are not results have no
    // event and are passed over.
    connect(m_list, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (const CalendarSearchEvent* result = m_model->event(index.row())) openResult(*result, true);
    });
    connect(m_list, &QListView::customContextMenuRequested, this, [this](const QPoint& at) {
        // Empty space gives an invalid index with row -1. That case and the rows without an event
        // show no menu.
        const int row = m_list->indexAt(at).row();
        if (!m_model->event(row)) return;
        QMenu* menu = makeResultMenu(row, this);
        // Every request builds a new menu with this view as parent. Without deletion on close they
        // would pile up until the view goes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_list->viewport()->mapToGlobal(at));
    });
    if (m_callbacks.search) {
        connect(m_callbacks.search.get(), &InspectorSearchModel::queryChanged, this, [this] {
            // Setting the text moves the cursor to the end, so it is done only when the texts
            // differ. Otherwise a letter typed in the middle of a word would throw the cursor out
            // of place.
            if (m_field->text() != m_callbacks.search->query()) m_field->setText(m_callbacks.search->query());
            updatePane();
        });
        connect(m_callbacks.search.get(), &InspectorSearchModel::selectedIDChanged, this, [this] {
            m_model->setSelectedID(m_callbacks.search->selectedID());
            scrollToSelection(false);
        });
        // The model can hold a query from before this view existed. The field takes it over here,
        // after textChanged is connected, and as both texts are equal no keystroke is marked.
        m_field->setText(m_callbacks.search->query());
    }
    connect(m_state.get(), &SearchPaneState::sectionsChanged, this, &SearchPaneView::rebuildResults);
    connect(m_state.get(), &SearchPaneState::loadedChanged, this, &SearchPaneView::updatePane);
    connect(m_state.get(), &SearchPaneState::skeletonChanged, this, &SearchPaneView::updatePane);
    connect(m_state.get(), &SearchPaneState::readFailedChanged, this,
            [this] { m_readNotice->setVisible(m_state->readFailed()); });
    if (m_env.defaults)
        connect(m_env.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
            // Recording a query in openResult() reaches the recents through this signal, as does a
            // change made elsewhere in the same defaults.
            if (key == QLatin1String(SearchRecentQueries::kKey)) rebuildRecents();
            if (key == QLatin1String(TimeDisplayModes::storageKey)) rebuildResults();
        });

    NotificationCenter& center =
        m_env.notifications ? *m_env.notifications : NotificationCenter::defaultCenter();
    // The state loads the events again after the same notification. This observer looks after the
    // calendars, whose visibility, order or colour may have changed.
    m_mutations = center.addObserver(QString::fromLatin1(CalendarRepository::kCalendarDidMutate),
                                     [this](const Notification&) { readShownCalendars(); });
    readShownCalendars();
    if (m_env.themes) {
        // A theme environment wins over the theme passed in, and from then on its changes arrive
        // through setTheme().
        m_env.theme = m_env.themes->theme();
        connect(m_env.themes, &ThemeEnvironment::themeChanged, this, &SearchPaneView::setTheme);
    }
    setTheme(m_env.theme);
    rebuildRecents();
    updatePane();
}

SearchPaneView::~SearchPaneView() = default;

// Fonts, icons and colours are fixed into the widgets when they are set, so every one is set again
// here. The recent rows are made anew for the same reason, and the results are rebuilt because row
// heights may depend on the fonts.
void SearchPaneView::setTheme(const AppTheme& theme) {
    m_env.theme = theme;
    const AppTypography& type = theme.typography;
    const AppThemePalette& colors = theme.palette;
    setPalette(themedPalette(QWidget::palette(), theme, colors.canvas));
    const double glyph = type.scaledBaseSize(13);
    m_glass->setPixmap(
        symbolIcon(u"magnifyingglass", glyph, colors.textSecondary).pixmap(int(glyph), int(glyph)));
    m_clear->setIcon(symbolIcon(u"xmark", type.scaledBaseSize(12), SidebarTints::tertiaryText(theme)));
    static_cast<BusyArc*>(m_progress)->setColor(colors.textSecondary);
    m_field->setFont(type.fontForBaseSize(13, QFont::Normal));
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }")
                               .arg(colors.textPrimary.name(QColor::HexArgb)));
    m_divider->setStyleSheet(
        QStringLiteral("background: %1; border: none;").arg(colors.border.name(QColor::HexArgb)));
    static_cast<SearchBarSurface*>(m_bar)->setPalette(colors);
    static_cast<SidebarSectionTitle*>(m_recentTitle)->setTheme(theme);
    for (QLabel* label : {m_hint, m_noMatchDetail, m_noMatchRange, m_readNotice}) {
        label->setFont(type.font(12, QFont::Normal));
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, colors.textSecondary);
        label->setPalette(text);
    }
    m_noMatchTitle->setFont(type.font(15, QFont::DemiBold));
    static_cast<SearchingPane*>(m_searchingPane)->setFill(SidebarTints::strongFill(theme));
    m_list->setPalette(themedPalette(m_list->palette(), theme, colors.canvas));
    m_delegate->setTheme(theme);
    rebuildRecents();
    rebuildResults();
}

void SearchPaneView::readShownCalendars() {
    m_shownCalendars.clear();
    if (m_env.modelContext) {
        try {
            for (const auto& calendar : m_env.modelContext->fetch<Calendar>())
                if (calendar->isVisible() && calendar->showEvents()) m_shownCalendars.push_back(calendar);
        } catch (const std::exception&) {
            // Without the calendars nothing is listed until the next change.
        }
    }
    // The stable sort keeps calendars of equal order as they were fetched. The order counts beyond
    // looks: where two calendars share an id, agendaContext() and rebuildResults() take colour and
    // name from the first.
    std::stable_sort(m_shownCalendars.begin(), m_shownCalendars.end(),
                     [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
    QSet<QString> ids;
    for (const auto& calendar : m_shownCalendars) ids.insert(calendar->googleID());
    // An empty set is not the same as an absent one. Absent means every calendar, while the empty
    // set passed after a failed read means none.
    m_state->setShownCalendarIDs(ids);
}

// Collects what drawing the rows and opening links need, from the calendars last read. An id found
// under two accounts gets no account at all, because a result carries just the calendar id and
// could belong to either.
AgendaContext SearchPaneView::agendaContext() const {
    AgendaContext context;
    context.now = m_state->now();
    context.timeMode = TimeDisplayModes::explicitMode(
        m_env.defaults ? TimeDisplayModes::current(*m_env.defaults) : TimeDisplayMode::system);
    if (m_env.accounts) context.accountEmails = m_env.accounts();
    QHash<QString, QString> accounts;
    QSet<QString> ambiguous;
    for (const auto& calendar : m_shownCalendars) {
        const QString id = calendar->googleID();
        if (!context.calendarColors.contains(id)) context.calendarColors.insert(id, calendar->color());
        const auto found = accounts.constFind(id);
        if (found == accounts.constEnd())
            accounts.insert(id, calendar->accountEmail());
        else if (*found != calendar->accountEmail())
            ambiguous.insert(id);
    }
    // Removed after the loop and not inside it. With one id under accounts a, b and c, removing it
    // on reaching b would let c put itself in as if it were the only one.
    for (const QString& id : ambiguous) accounts.remove(id);
    context.accountByCalendar = accounts;
    return context;
}

// A query of blanks counts as none. A true answer also means that the search model exists, which
// handleExitCommand() relies on.
bool SearchPaneView::hasQuery() const {
    return m_callbacks.search && !m_callbacks.search->query().trimmed().isEmpty();
}

SearchPaneView::Pane SearchPaneView::pane() const {
    if (!hasQuery()) return Pane::empty;
    // This test comes before the totals: until the first load lands the sections are empty, and
    // the pane would claim that nothing matches.
    if (!m_state->isLoaded()) return Pane::searching;
    const CalendarSearchSections& sections = m_state->sections();
    if (sections.upcomingTotal + sections.pastTotal == 0) return Pane::noMatch;
    return Pane::results;
}

// Runs on new sections, a new theme and a changed time display. The delegate gets its context
// before the model is refilled, so rows are measured and drawn with the same time and colours they
// were built from.
void SearchPaneView::rebuildResults() {
    if (!m_model) return;
    const AgendaContext context = agendaContext();
    m_delegate->setContext(context);
    SearchResultsListModel::Inputs inputs;
    // Passed by address, as the state owns the sections. The other inputs are values.
    inputs.sections = &m_state->sections();
    inputs.now = m_state->now();
    inputs.query = m_callbacks.search ? m_callbacks.search->query() : QString();
    inputs.selectedID = m_callbacks.search ? m_callbacks.search->selectedID() : std::nullopt;
    inputs.focusEventIDs = m_state->focusEventIDs();
    // Naming the calendar helps only when there is more than one to tell apart, so with a single
    // shown calendar the names stay empty.
    if (m_shownCalendars.size() >= 2) {
        QHash<QString, QString> names;
        for (const auto& calendar : m_shownCalendars)
            if (!names.contains(calendar->googleID())) names.insert(calendar->googleID(), calendar->name());
        inputs.calendarNames = names;
    }
    inputs.accountEmails = context.accountEmails;
    inputs.calendar = m_env.calendar;
    m_model->rebuild(inputs);
    // Follows the rebuild because the match count may call for another page, and because scrolling
    // to the selection looks its row up in the refilled model.
    updatePane();
    InteractionMarks::endAtNextFrame(QStringLiteral("search.keystroke"));
}

void SearchPaneView::rebuildRecents() {
    // The old rows are deleted at once, which also takes them out of the layout before the new
    // ones are added.
    for (const auto& row : m_recentRows)
        if (row) delete row.data();
    m_recentRows.clear();
    const QStringList recents = recentQueries();
    m_recentTitle->setVisible(!recents.isEmpty());
    m_hint->setContentsMargins(12, recents.isEmpty() ? 14 : 10, 12, 0);
    const QIcon clock = symbolIcon(u"clock", m_env.theme.typography.scaledBaseSize(13),
                                   SidebarTints::tertiaryText(m_env.theme));
    for (const QString& query : recents) {
        auto* row = new QPushButton(clock, menuTitle(query), m_emptyPane);  // the query as typed
        row->setObjectName(QStringLiteral("recentQuery"));
        row->setFlat(true);
        row->setFont(m_env.theme.typography.font(13, QFont::Normal));
        row->setStyleSheet(
            QStringLiteral("QPushButton { text-align: left; padding: 3px 12px; border: none; }"));
        row->setCursor(Qt::PointingHandCursor);
        // The click uses the captured query and not the button's text, which menuTitle() has
        // prepared for display.
        connect(row, &QPushButton::clicked, this, [this, query] { useRecentQuery(query); });
        m_recentsLayout->addWidget(row);
        m_recentRows.append(row);
    }
}

// Brings the buttons, the indicator and the page in line with the query and the state. It sets
// everything from scratch, so it may be called at any time and any number of times.
void SearchPaneView::updatePane() {
    if (!m_panes) return;
    const QString query = m_callbacks.search ? m_callbacks.search->query() : QString();
    // The clear button goes by the raw query and the indicator by the trimmed one. Two blanks
    // therefore show the button, since there is text to clear, but keep the start page.
    m_clear->setVisible(!query.isEmpty());
    m_progress->setVisible(hasQuery() && !m_state->isLoaded());
    static_cast<SearchingPane*>(m_searchingPane)->setShowsRows(m_state->showsSkeleton());
    const Pane now = pane();
    switch (now) {
        case Pane::empty:
            m_panes->setCurrentWidget(m_emptyPane);
            break;
        case Pane::searching:
            m_panes->setCurrentWidget(m_searchingPane);
            break;
        case Pane::noMatch:
            m_noMatchTitle->setText(tr("No Results for “%1”").arg(query.trimmed()));
            m_noMatchRange->setText(searchedRangeText(m_state->now(), m_env.calendar));
            m_panes->setCurrentWidget(m_noMatchPane);
            break;
        case Pane::results:
            m_panes->setCurrentWidget(m_list);
            break;
    }
    const bool showsResults = now == Pane::results;
    // Centres the selection only on the change to the results page. While that page stays, a
    // reload or a longer list leaves the scroll position to the user.
    if (showsResults && !m_wasShowingResults) scrollToSelection(true);
    m_wasShowingResults = showsResults;
}

void SearchPaneView::scrollToSelection(bool centre) {
    const auto selected = m_callbacks.search ? m_callbacks.search->selectedID() : std::nullopt;
    if (!selected) return;
    // The row is looked up in the list model, whose rows include more than results. It is
    // therefore not the number selectedPosition() gives.
    const int row = m_model->rowOf(*selected);
    if (row < 0) return;
    m_list->scrollTo(m_model->index(row),
                     centre ? QAbstractItemView::PositionAtCenter : QAbstractItemView::EnsureVisible);
}

QStringList SearchPaneView::recentQueries() const {
    return m_env.defaults ? SearchRecentQueries::read(*m_env.defaults) : QStringList();
}

bool SearchPaneView::showsProgress() const {
    // Asks whether the widget itself was hidden, not whether it is visible on screen, so the
    // answer holds even while the whole pane is not shown.
    return !m_progress->isHidden();
}

bool SearchPaneView::showsClearButton() const {
    return !m_clear->isHidden();
}

bool SearchPaneView::showsPlaceholderRows() const {
    return pane() == Pane::searching && static_cast<SearchingPane*>(m_searchingPane)->showsRows();
}

QString SearchPaneView::noMatchText() const {
    return m_noMatchTitle->text();
}

QString SearchPaneView::noMatchRangeText() const {
    return m_noMatchRange->text();
}

// Counts results alone, in the order of allRows(). Gives -1 both without a selection and when the
// selected event is no longer listed.
int SearchPaneView::selectedPosition() const {
    const auto selected = m_callbacks.search ? m_callbacks.search->selectedID() : std::nullopt;
    if (!selected) return -1;
    const auto rows = m_state->sections().allRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->event.eventID == *selected) return int(i);
    return -1;
}

bool SearchPaneView::selectNextResult() {
    const auto rows = m_state->sections().allRows();
    if (rows.empty() || !m_callbacks.search) return false;
    const int at = selectedPosition();
    // Of five results, position 1 goes to 2 and position 4 stays at 4, as the list does not wrap.
    // Without a selection the first is taken.
    const int next = at < 0 ? 0 : std::min(at + 1, int(rows.size()) - 1);
    m_callbacks.search->setSelectedID(rows[std::size_t(next)]->event.eventID);
    // True even when the last row was already selected, so eventFilter() swallows the key. With
    // nothing to select the key goes on to the field.
    return true;
}

bool SearchPaneView::selectPreviousResult() {
    const auto rows = m_state->sections().allRows();
    if (rows.empty() || !m_callbacks.search) return false;
    const int at = selectedPosition();
    // A missing selection counts as one past the end: of five results, 5 - 1 gives position 4, the
    // last. The first position stays at 0.
    const int previous = std::max((at < 0 ? int(rows.size()) : at) - 1, 0);
    m_callbacks.search->setSelectedID(rows[std::size_t(previous)]->event.eventID);
    return true;
}

void SearchPaneView::openSelectedResult() {
    const int at = selectedPosition();
    if (at < 0) return;
    openResult(m_state->sections().allRows()[std::size_t(at)]->event, false);
}

void SearchPaneView::editSelectedResult() {
    const int at = selectedPosition();
    if (at < 0) return;
    openResult(m_state->sections().allRows()[std::size_t(at)]->event, true);
}

void SearchPaneView::clearQuery() {
    if (m_callbacks.search) m_callbacks.search->setQuery(QString());
    // The click may have moved the focus to the button, so it is given back and typing can go on.
    // The text itself empties through queryChanged.
    m_field->setFocus(Qt::OtherFocusReason);
}

// Each call undoes one layer. With a popover open over the results for "stand", the first Escape
// closes the popover, the second clears the query and the third closes the search.
void SearchPaneView::handleExitCommand() {
    if (m_env.popovers && m_env.popovers->dismissTopmost()) return;
    if (hasQuery()) {
        m_callbacks.search->setQuery(QString());
        return;
    }
    if (m_callbacks.closeSearch) m_callbacks.closeSearch();
}

void SearchPaneView::useRecentQuery(const QString& query) {
    if (m_callbacks.search) m_callbacks.search->setQuery(query);
    m_field->setFocus(Qt::OtherFocusReason);
}

void SearchPaneView::activateRow(int row) {
    if (row < 0 || row >= m_model->rowCount()) return;
    switch (m_model->kind(row)) {
        case SearchResultsListModel::Kind::result: {
            // A copy: opening may change the store and so the rows.
            const CalendarSearchEvent result = *m_model->event(row);
            if (m_callbacks.search) m_callbacks.search->setSelectedID(result.eventID);
            openResult(result, false);
            break;
        }
        case SearchResultsListModel::Kind::showMoreUpcoming:
            // Raising the limit makes the state compute its sections again from memory, so more
            // rows appear without a new load.
            m_state->setUpcomingLimit(m_state->upcomingLimit() + SearchResultsListModel::kShowMoreStep);
            break;
        case SearchResultsListModel::Kind::showMorePast:
            m_state->setPastLimit(m_state->pastLimit() + SearchResultsListModel::kShowMoreStep);
            break;
        // The remaining kinds of row do nothing when clicked.
        default:
            break;
    }
}

// Without a context and on a failed read the answer is null, just as for an event that is gone.
// Callers can't tell these apart and have to treat null as a normal case.
std::shared_ptr<Event> SearchPaneView::fetchEvent(const CalendarSearchEvent& result) const {
    if (!m_env.modelContext) return nullptr;
    try {
        return m_env.modelContext->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) ==
                                                     result.eventID);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void SearchPaneView::openResult(const CalendarSearchEvent& result, bool editing) {
    const auto event = fetchEvent(result);
    if (!event) return;
    // Recorded after the event was found, so a query enters the recents when it has led to
    // something and not on every keystroke.
    if (m_env.defaults && m_callbacks.search)
        SearchRecentQueries::record(*m_env.defaults, m_callbacks.search->query());
    if (editing) {
        if (m_env.actions) m_env.actions->editEvent()(*event);
    } else if (m_callbacks.onEventSelect) {
        m_callbacks.onEventSelect(event);
    }
}

void SearchPaneView::joinConference(const QUrl& link, const CalendarSearchEvent& result) {
    // Empty when the calendar is unknown or its id belongs to several accounts.
    const QString account = agendaContext().accountByCalendar.value(result.calendarID);
    openMeetingLink(conferenceOpenURL(link, account, m_env.hasMeetingApplication), m_env.openLink);
}

void SearchPaneView::copyEventLink(const CalendarSearchEvent& result) {
    const auto event = fetchEvent(result);
    if (!event) return;
    const auto accounts = agendaContext().accountByCalendar;
    const auto found = accounts.constFind(result.calendarID);
    // Keeps "no known account" apart from an account: a calendar dropped as ambiguous gives an
    // absent value and not an empty string.
    const std::optional<QString> account =
        found == accounts.constEnd() ? std::nullopt : std::optional<QString>(*found);
    QClipboard* clipboard = m_env.clipboard ? m_env.clipboard : QGuiApplication::clipboard();
    if (clipboard) copyGoogleCalendarEventLink(*event, account, *clipboard);
}

QMenu* SearchPaneView::makeResultMenu(int row, QWidget* parent) {
    auto* menu = new QMenu(parent);
    const CalendarSearchEvent* found = m_model->event(row);
    if (!found) return menu;
    // The actions hold copies, because the rows may be rebuilt while the menu is open and a
    // pointer into the model would then dangle.
    const CalendarSearchEvent result = *found;
    menu->addAction(tr("Open"), this, [this, result] { openResult(result, false); });
    if (result.conferenceLink) {
        const QUrl link(*result.conferenceLink, QUrl::StrictMode);
        // Strict parsing turns malformed text into an invalid link. Text without a scheme can
        // still parse, as a relative address, so the scheme is checked as well; in both cases Join
        // is left out.
        if (link.isValid() && !link.scheme().isEmpty())
            menu->addAction(tr("Join"), this, [this, link, result] { joinConference(link, result); });
    }
    // Offered for an event Google knows; one gone from the store keeps the
    // item, which then copies nothing.
    const auto stored = result.eventID.isEmpty() ? nullptr : fetchEvent(result);
    // A stored event for which no web address can be made gets no item. Only the existence of the
    // address matters here, so no account is passed; copyEventLink() works it out when the item is
    // chosen.
    if (!result.eventID.isEmpty() && (!stored || googleCalendarEventWebURL(*stored, std::nullopt)))
        menu->addAction(tr("Copy Link"), this, [this, result] { copyEventLink(result); });
    return menu;
}

// Sees the field's key presses before the field does. Returning true keeps a key from it, so
// Return and Escape never reach the field, while every other key types as usual.
bool SearchPaneView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Down:
                return selectNextResult();
            case Qt::Key_Up:
                return selectPreviousResult();
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (key->modifiers() & Qt::ControlModifier)
                    editSelectedResult();
                else
                    openSelectedResult();
                return true;
            case Qt::Key_Escape:
                handleExitCommand();
                return true;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Keys that a focused child leaves unhandled arrive here, so Escape and Ctrl+Return also work when
// the focus is outside the field. Plain Return is left to the base class.
void SearchPaneView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        handleExitCommand();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & Qt::ControlModifier)) {
        editSelectedResult();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Every showing puts the cursor into the field and starts a load, so the list catches up with
// changes made while the pane was away.
void SearchPaneView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_field->setFocus(Qt::OtherFocusReason);
    m_state->appear();
}

void SearchPaneView::hideEvent(QHideEvent* event) {
    m_state->disappear();
    QWidget::hideEvent(event);
}

}  // namespace orvu
