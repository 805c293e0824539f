/*
 * Shows the window's toolbar from a state value and reports clicks through callbacks. update()
 * takes the latest callbacks at once and keeps the wanted state for a queued call to applyState(),
 * which compares it with the state last applied and touches just the controls whose fields differ.
 * Clicks go the other way, through whichever callbacks came last. The sidebar switch exists twice,
 * on either side of a separator, and each copy carries its own count badge; both are kept alike
 * while one of them shows.
 */
#include "orvu_Calendar/MainWindow/MainWindowToolbar.h"

#include <QtCore/QMetaObject>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSizePolicy>
#include <QtWidgets/QToolButton>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Shared/SymbolLabel.h"

namespace orvu {

namespace {

constexpr double kSymbolSize = 15;
const QColor kSystemRed = QColor::fromRgb(255, 59, 48);

// The toolbar's glyphs are in its button text colour, faded when disabled.
QIcon symbol(const QWidget* widget, QStringView name) {
    return symbolIcon(name, kSymbolSize, widget->palette(), QPalette::ButtonText);
}

// A glyph that follows the toolbar's palette, so a live switch of theme
// tints it again.
void tintedGlyph(QAbstractButton* button, const char* name) {
    setPaletteTintedIcon(button, QString::fromLatin1(name), kSymbolSize, QPalette::ButtonText);
}
void tintedGlyph(QAction* action, QWidget* toolbar, const char* name) {
    setPaletteTintedIcon(action, toolbar, QString::fromLatin1(name), kSymbolSize, QPalette::ButtonText);
}

// The order of the view-mode buttons; viewModeClicked() maps the same numbers back to modes, so
// the two must agree. A value outside the enumerators gives -1, for which the group has no button.
int segmentIndex(CalendarViewMode mode) {
    switch (mode) {
        case CalendarViewMode::day:
            return 0;
        case CalendarViewMode::week:
            return 1;
        case CalendarViewMode::month:
            return 2;
    }
    return -1;
}

QWidget* flexibleSpace(QWidget* parent) {
    auto* spacer = new QWidget(parent);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return spacer;
}

// A row of exclusive, checkable segments in one group; the group's ids are
// the segment indexes.
QWidget* segmentedControl(QWidget* parent, QButtonGroup** groupOut, int segments, int segmentWidth) {
    auto* control = new QWidget(parent);
    auto* layout = new QHBoxLayout(control);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A child of the control, so it is destroyed with it; the caller gets a pointer it must not
    // delete.
    auto* group = new QButtonGroup(control);
    group->setExclusive(true);
    for (int i = 0; i < segments; ++i) {
        auto* segment = new QToolButton(control);
        segment->setCheckable(true);
        segment->setAutoRaise(true);
        segment->setMinimumWidth(segmentWidth);
        segment->setToolButtonStyle(Qt::ToolButtonIconOnly);
        layout->addWidget(segment);
        // The id is given outright, as Qt would otherwise number the buttons from -2 downwards,
        // while callers look them up by index.
        group->addButton(segment, i);
    }
    *groupOut = group;
    return control;
}

// setChecked() does not emit idClicked, so showing a state does not come back as a user's choice.
void selectSegment(QButtonGroup* group, int index) {
    QAbstractButton* wanted = group->button(index);
    if (wanted) {
        wanted->setChecked(true);
        return;
    }
    // No segment: an exclusive group keeps one checked unless told otherwise.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) button->setChecked(false);
    group->setExclusive(true);
}

}  // namespace

// ---- ToolbarCountBadge ----

ToolbarCountBadge::ToolbarCountBadge(QWidget* parent) : QWidget(parent) {
    // Clicks pass through to the invitations segment beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFont small = font();
    small.setBold(true);
    small.setPixelSize(10);
    setFont(small);
    hide();
}

void ToolbarCountBadge::setText(const QString& text) {
    if (m_text == text) return;
    m_text = text;
    // No layout places the badge, so it sizes itself. The same text returns early above, which is
    // why applyTypography() resizes the badge separately after a change of font.
    resize(sizeHint());
    updateGeometry();
    update();
}

// With a font 12 pixels high the badge is 14 high: a digit 6 wide gives 6 + 8 = 14, as wide as
// high, while three digits 18 wide in all give 26 by 14.
QSize ToolbarCountBadge::sizeHint() const {
    const QFontMetrics metrics(font());
    const int height = metrics.height() + 2;
    // At least as wide as high: one digit is a circle, more make a pill.
    return QSize(std::max(height, metrics.horizontalAdvance(m_text) + 8), height);
}

void ToolbarCountBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = QRectF(rect());
    QPainterPath path;
    path.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.fillPath(path, kSystemRed);
    painter.setPen(Qt::white);
    painter.drawText(pill, Qt::AlignCenter, m_text);
}

// ---- MainWindowToolbar ----

MainWindowToolbar::MainWindowToolbar(NotificationCenter& center, std::shared_ptr<Clock> clock,
                                     QWidget* parent)
    : QToolBar(parent), m_center(center) {
    // QMainWindow::saveState() tells toolbars apart by object name, so a saved layout depends on
    // this text staying the same.
    setObjectName(QStringLiteral("orvu.main"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Keeps a right-click here from reaching the main window's own menu, which can hide toolbars.
    setContextMenuPolicy(Qt::PreventContextMenu);

    // Both copies are built and wired alike, since either may be the one showing.
    for (int copy = 0; copy < 2; ++copy) {
        QWidget* control = segmentedControl(this, &m_sidebarModeGroups[copy], 2, 34);
        auto* calendars = static_cast<QToolButton*>(m_sidebarModeGroups[copy]->button(0));
        tintedGlyph(calendars, "calendar");
        calendars->setToolTip(tr("Calendars"));
        calendars->setAccessibleName(tr("Calendars"));
        auto* invitations = static_cast<QToolButton*>(m_sidebarModeGroups[copy]->button(1));
        tintedGlyph(invitations, "tray");
        invitations->setToolTip(tr("Invitations"));
        invitations->setAccessibleName(tr("Invitations"));
        connect(m_sidebarModeGroups[copy], &QButtonGroup::idClicked, this,
                &MainWindowToolbar::sidebarModeClicked);
        // The badge rides on the invitations segment's top trailing corner.
        m_badges[copy] = new ToolbarCountBadge(control);
        m_sidebarModeSwitches[copy] = control;
        // The badge sits outside the control's layout, so eventFilter() must move it when the
        // control is resized.
        control->installEventFilter(this);
    }

    m_viewModeSwitch = segmentedControl(this, &m_viewModeGroup, 3, 57);
    m_viewModeSwitch->setAccessibleName(tr("View Mode"));
    const QString viewModeLabels[] = {tr("Day"), tr("Week"), tr("Month")};
    for (int i = 0; i < 3; ++i) {
        auto* segment = static_cast<QToolButton*>(m_viewModeGroup->button(i));
        segment->setToolButtonStyle(Qt::ToolButtonTextOnly);
        segment->setText(viewModeLabels[i]);
    }
    connect(m_viewModeGroup, &QButtonGroup::idClicked, this, &MainWindowToolbar::viewModeClicked);

    m_newEvent = new QAction(tr("New event"), this);
    tintedGlyph(m_newEvent, this, "plus");
    m_newEvent->setObjectName(QStringLiteral("orvu.toolbar.newEvent"));
    m_newEvent->setToolTip(tr("New event (C)"));
    // The callback is looked up at click time, so it is the one from the latest update(); before
    // the first update() there is none and a click does nothing.
    connect(m_newEvent, &QAction::triggered, this, [this] {
        if (m_actions && m_actions->newEvent) m_actions->newEvent();
    });

    m_focusButton = new QToolButton(this);
    m_focusButton->setObjectName(QStringLiteral("orvu.toolbar.focus"));
    m_focusButton->setCheckable(true);
    m_focusButton->setAutoRaise(true);
    tintedGlyph(m_focusButton, "moon.fill");
    m_focusButton->setToolTip(tr("Plan Focus time (F)"));
    m_focusButton->setAccessibleName(tr("Plan Focus time"));
    m_focusButton->setMinimumWidth(41);
    // clicked, unlike toggled, is not emitted by the setChecked() in applyState(), so a state from
    // outside does not call setFocus again.
    connect(m_focusButton, &QToolButton::clicked, this, [this](bool on) {
        if (m_actions && m_actions->setFocus) m_actions->setFocus(on);
    });

    m_search = new QAction(tr("Search"), this);
    tintedGlyph(m_search, this, "magnifyingglass");
    m_search->setObjectName(QStringLiteral("orvu.toolbar.search"));
    m_search->setToolTip(tr("Search (/)"));
    connect(m_search, &QAction::triggered, this, [this] {
        if (m_actions && m_actions->search) m_actions->search();
    });

    m_syncButton = new QToolButton(this);
    m_syncButton->setObjectName(QStringLiteral("orvu.toolbar.sync"));
    m_syncButton->setAutoRaise(true);
    m_syncButton->setIcon(symbol(this, u"arrow.clockwise"));
    m_syncButton->setToolTip(tr("Refresh (R)"));
    m_syncButton->setAccessibleName(tr("Refresh"));
    m_syncButton->setMinimumWidth(41);
    m_syncButton->setEnabled(false);
    connect(m_syncButton, &QToolButton::clicked, this, [this] {
        if (m_actions && m_actions->sync) m_actions->sync();
    });
    // A child of the button, so it moves and hides with it; applyState() centres it.
    m_syncSpinner = new BusyIndicator(std::move(clock), m_syncButton);

    m_inspector = new QAction(tr("Toggle right sidebar"), this);
    tintedGlyph(m_inspector, this, "sidebar.trailing");
    m_inspector->setObjectName(QStringLiteral("orvu.toolbar.inspector"));
    m_inspector->setToolTip(tr("Toggle right sidebar"));
    connect(m_inspector, &QAction::triggered, this, [this] {
        if (m_actions && m_actions->toggleInspector) m_actions->toggleInspector();
    });

    // A widget in a toolbar is shown and hidden through the action addWidget() returns, not by
    // setVisible() on the widget, so the actions are kept for applyState().
    m_sidebarModeItems[0] = addWidget(m_sidebarModeSwitches[0]);
    addSeparator();
    m_sidebarModeItems[1] = addWidget(m_sidebarModeSwitches[1]);
    m_sidebarModeItems[1]->setVisible(false);
    addAction(m_newEvent);
    addWidget(m_focusButton);
    // This spacer and the one after the switch share the spare width, which centres the switch in
    // the room between the two groups of buttons, not in the window.
    addWidget(flexibleSpace(this));
    addWidget(m_viewModeSwitch);
    addWidget(flexibleSpace(this));
    addAction(m_search);
    addWidget(m_syncButton);
    addAction(m_inspector);
}

MainWindowToolbar::~MainWindowToolbar() = default;

QToolButton* MainWindowToolbar::sidebarModeSegment(int copy, LeftSidebarMode mode) const {
    return static_cast<QToolButton*>(
        m_sidebarModeGroups.at(copy)->button(mode == LeftSidebarMode::calendars ? 0 : 1));
}

QToolButton* MainWindowToolbar::viewModeSegment(CalendarViewMode mode) const {
    return static_cast<QToolButton*>(m_viewModeGroup->button(segmentIndex(mode)));
}

void MainWindowToolbar::update(const MainWindowToolbarState& state, const MainWindowToolbarActions& actions) {
    // Taken before the comparison, so new callbacks count even when the state is the same.
    m_actions = actions;
    if (m_state && *m_state == state) return;
    m_state = state;
    // Several updates before the event loop runs share one pass, and the last one wins: with week
    // applied, month and then week again in the same turn leave nothing to change.
    if (m_applyScheduled) return;
    m_applyScheduled = true;
    // With this as its context, the queued call is dropped if the toolbar is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so an update() with a new state made while applying queues another
            // pass.
            m_applyScheduled = false;
            applyState();
        },
        Qt::QueuedConnection);
}

void MainWindowToolbar::applyState() {
    if (!m_state) return;
    // A copy, as m_applied is overwritten below while changed() still needs the old values.
    const std::optional<MainWindowToolbarState> previous = m_applied;
    const MainWindowToolbarState& state = *m_state;
    if (previous && *previous == state) return;
    m_applied = state;
    // Takes a pointer to a member of the state. On the first pass there is nothing to compare
    // with, so each field counts as changed.
    const auto changed = [&](auto field) { return !previous || (*previous).*field != state.*field; };

    if (changed(&MainWindowToolbarState::viewMode)) {
        selectSegment(m_viewModeGroup, segmentIndex(state.viewMode));
        m_focusButton->setEnabled(state.viewMode != CalendarViewMode::month);
    }
    // Comes before the count, because applyInvitationCount() measures and places the badge with
    // the font set here.
    if (changed(&MainWindowToolbarState::typography)) applyTypography(state.typography);
    if (changed(&MainWindowToolbarState::sidebarMode)) {
        for (QButtonGroup* group : m_sidebarModeGroups)
            selectSegment(group, state.sidebarMode == LeftSidebarMode::calendars ? 0 : 1);
    }
    // A new font resizes the badge without moving it, so a change of typography needs this call
    // too, for its placeBadge().
    if (changed(&MainWindowToolbarState::invitationCount) || changed(&MainWindowToolbarState::typography))
        applyInvitationCount(state.invitationCount);
    if (changed(&MainWindowToolbarState::sidebarHidden)) {
        // Exactly one switch shows: beside the open sidebar, or after the
        // collapsed one.
        m_sidebarModeItems[0]->setVisible(!state.sidebarHidden);
        m_sidebarModeItems[1]->setVisible(state.sidebarHidden);
    }
    if (changed(&MainWindowToolbarState::isFocusOn)) m_focusButton->setChecked(state.isFocusOn);
    if (changed(&MainWindowToolbarState::isSyncing)) {
        if (state.isSyncing) {
            // The glyph makes way for the spinner, which is centred once as a sync starts: a
            // button 41 wide and a spinner 16 wide give x = 12, rounded down from 12.5.
            m_syncButton->setIcon(QIcon());
            m_syncSpinner->move((m_syncButton->width() - m_syncSpinner->width()) / 2,
                                (m_syncButton->height() - m_syncSpinner->height()) / 2);
            m_syncSpinner->start();
        } else {
            m_syncButton->setIcon(symbol(this, u"arrow.clockwise"));
            m_syncSpinner->stop();
        }
    }
    if (changed(&MainWindowToolbarState::canSync)) m_syncButton->setEnabled(state.canSync);
    if (changed(&MainWindowToolbarState::canSync) ||
        changed(&MainWindowToolbarState::syncUnavailableReason)) {
        // The reason shows only while syncing is unavailable and a reason is given; one left over
        // with canSync true is ignored.
        const QString tip = state.canSync || state.syncUnavailableReason.isEmpty()
                                ? tr("Refresh (R)")
                                : state.syncUnavailableReason;
        m_syncButton->setToolTip(tip);
        m_syncButton->setStatusTip(tip);
    }
}

void MainWindowToolbar::applyTypography(const AppTypography& typography) {
    const QFont switchFont = typography.fontForBaseSize(13, QFont::Medium);
    for (QAbstractButton* segment : m_viewModeGroup->buttons()) segment->setFont(switchFont);
    const QFont badgeFont = typography.fontForBaseSize(10, QFont::Bold);
    for (ToolbarCountBadge* badge : m_badges) {
        badge->setFont(badgeFont);
        badge->resize(badge->sizeHint());
    }
}

// For 3, both copies get "Invitations (3)" as tooltip and accessible name and show the badge; for
// 0 or less the text is plain and the badge hidden. The badge is placed last, as its width follows
// the text.
void MainWindowToolbar::applyInvitationCount(qint64 count) {
    const QString label =
        count > 0 ? tr("Invitations") + QStringLiteral(" (%1)").arg(count) : tr("Invitations");
    for (int copy = 0; copy < 2; ++copy) {
        QToolButton* invitations = sidebarModeSegment(copy, LeftSidebarMode::invitations);
        invitations->setToolTip(label);
        invitations->setAccessibleName(label);
        ToolbarCountBadge* badge = m_badges[copy];
        badge->setText(QString::number(count));
        badge->setVisible(count > 0);
        placeBadge(copy);
    }
}

void MainWindowToolbar::placeBadge(int copy) {
    // Trailing edge 1 point inside the switch's, top on its top.
    QWidget* control = m_sidebarModeSwitches[copy];
    ToolbarCountBadge* badge = m_badges[copy];
    // A switch 68 wide and a badge 14 wide give x = 68 - 14 - 1 = 53; a switch too narrow for the
    // badge gives 0 instead of a negative place.
    badge->move(std::max(0, control->width() - badge->width() - 1), 0);
    badge->raise();
}

void MainWindowToolbar::changeEvent(QEvent* event) {
    QToolBar::changeEvent(event);
    // Refresh's glyph is set here, not by a tint of its own: it gives way
    // to the spinner while a sync runs.
    if (event->type() == QEvent::PaletteChange && !(m_applied && m_applied->isSyncing))
        m_syncButton->setIcon(symbol(this, u"arrow.clockwise"));
}

// Just watches the switches' resizes and then defers to the base class, so the event is not
// swallowed and the segments still get laid out.
bool MainWindowToolbar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        for (int copy = 0; copy < 2; ++copy)
            if (watched == m_sidebarModeSwitches[copy]) placeBadge(copy);
    }
    return QToolBar::eventFilter(watched, event);
}

void MainWindowToolbar::viewModeClicked(int segment) {
    // Posted before the choice is handed on, and also when no callback is set or the clicked
    // segment was checked already.
    m_center.post(QString::fromLatin1(kViewModePickerClickedNotification));
    if (!m_actions || !m_actions->selectViewMode) return;
    static constexpr CalendarViewMode modes[] = {CalendarViewMode::day, CalendarViewMode::week,
                                                 CalendarViewMode::month};
    if (segment >= 0 && segment < 3) m_actions->selectViewMode(modes[segment]);
}

void MainWindowToolbar::sidebarModeClicked(int segment) {
    if (!m_actions || !m_actions->selectSidebarMode) return;
    if (segment == 0) m_actions->selectSidebarMode(LeftSidebarMode::calendars);
    if (segment == 1) m_actions->selectSidebarMode(LeftSidebarMode::invitations);
}

}  // namespace orvu
