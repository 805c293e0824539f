/*
 * Keeps the window's three panes in step with the model's sidebar flags, the stored widths and the
 * room the window has. The first resize with a width applies the remembered widths; later resizes,
 * flag changes and requests for a folded pane end in fitToWidth, which decides what folds and
 * opens. Programmatic changes go through setPaneWidth or setSizes, while drags arrive in
 * userMovedSplitter and are stored on mouse release. Sizes are indexed by Pane, so the order in
 * which the constructor adds the widgets must match that enum.
 */
#include "orvu_Calendar/MainWindow/MainSplitView.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Typography/AppTypography.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

// A whole width for a stored or computed one; anything not finite is
// `fallback`.
int wholeWidth(double width, int fallback) {
    // std::clamp passes a NaN through, and converting a double outside int's range is undefined,
    // so both are ruled out before the cast.
    if (!std::isfinite(width)) return fallback;
    return static_cast<int>(std::clamp(std::round(width), -1.0e6, 1.0e6));
}

QWidget* emptyPane(QWidget* parent) {
    auto* pane = new QWidget(parent);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return pane;
}

void replaceContent(QWidget* pane, QWidget* content) {
    QLayout* layout = pane->layout();
    // takeAt hands over only the layout item, so the widget and the item are deleted separately.
    // The old content is destroyed, and a null `content` leaves the pane empty.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (content) layout->addWidget(content);
}

}  // namespace

LeftSidebarWidthLimits leftSidebarWidthLimits(AppTextScale scale) {
    const AppTypography typography{AppFontFamily::system, scale};
    const double dayCell = typography.scaledBaseSize(24);
    const double margin = typography.scaledBaseSize(20);
    // With a scaled cell of 24 and a margin of 20 the sum is 168 + 20 + 24 = 212, so 220 applies;
    // a cell of 27 and a margin of 22 give 189 + 22 + 24 = 235.
    const int minimum = std::max(220, wholeWidth(7 * dayCell + margin + 24, 220));
    return {minimum, std::max(minimum, 300)};
}

MainSplitView::MainSplitView(MainWindowModel& model, UserDefaults& defaults, RightSidebarPanes panes,
                             QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), m_model(model), m_defaults(defaults) {
    setObjectName(QStringLiteral("mainSplitView"));
    setHandleWidth(1);
    setOpaqueResize(true);
    m_leftPane = emptyPane(this);
    m_centrePane = emptyPane(this);
    m_inspector = new RightPaneController(model, defaults, std::move(panes), this);
    addWidget(m_leftPane);
    addWidget(m_centrePane);
    addWidget(m_inspector);
    // Stretch and collapse settings go by index, so they must follow the three addWidget calls.
    setStretchFactor(left, 0);
    setStretchFactor(centre, 1);
    setStretchFactor(right, 0);
    setCollapsible(left, true);
    setCollapsible(centre, false);
    setCollapsible(right, true);
    m_centrePane->setMinimumWidth(kCentreMinimumWidth);
    m_inspector->setMinimumWidth(kRightMinimumWidth);
    m_inspector->setMaximumWidth(kRightMaximumWidth);
    setTextScale(AppTextScale::standard);

    connect(this, &QSplitter::splitterMoved, this, &MainSplitView::userMovedSplitter);
    // Widths are stored when a drag ends: each write of the preferences
    // costs a disk flush, too much for every step of a drag.
    handle(centre)->installEventFilter(this);
    handle(right)->installEventFilter(this);
    connect(&m_model, &MainWindowModel::showsLeftSidebarChanged, this, &MainSplitView::applyFlags);
    connect(&m_model, &MainWindowModel::showRightSidebarChanged, this, &MainSplitView::applyFlags);
    // Nothing is folded before the first layout.
    m_model.setLeftSidebarFolded(false);
    m_model.setRightSidebarFolded(false);
    connect(&m_model, &MainWindowModel::leftSidebarAsked, this, [this] { showFolded(left); });
    connect(&m_model, &MainWindowModel::rightSidebarAsked, this, [this] { showFolded(right); });
}

MainSplitView::~MainSplitView() = default;

void MainSplitView::setSidebar(QWidget* sidebar) {
    replaceContent(m_leftPane, sidebar);
}

void MainSplitView::setDetail(QWidget* detail) {
    replaceContent(m_centrePane, detail);
}

QSize MainSplitView::sizeHint() const {
    return QSize(900, 650);
}

QSize MainSplitView::minimumSizeHint() const {
    // The centre needs 52 + 392 = 444, and two handles of width 1 make 446. The side panes' own
    // minimums are left out, or the window could not get narrow enough to fold them.
    return QSize(kCentreMinimumWidth + 2 * handleWidth(), QSplitter::minimumSizeHint().height());
}

bool MainSplitView::isSidebarCollapsed() const {
    return sizes().value(left) == 0;
}

bool MainSplitView::isInspectorCollapsed() const {
    return sizes().value(right) == 0;
}

void MainSplitView::setTextScale(AppTextScale scale) {
    const LeftSidebarWidthLimits limits = leftSidebarWidthLimits(scale);
    // The pane's minimum is 0 until the first call, which therefore applies the limits even when
    // they equal the defaults in m_limits.
    const bool first = m_leftPane->minimumWidth() == 0;
    if (!first && limits == m_limits) return;
    m_limits = limits;
    // State and width are read before the new limits go in, because a changed minimum can itself
    // resize the pane. A collapsed pane must stay collapsed.
    const bool collapsed = m_didSetInitialWidths && isSidebarCollapsed();
    const int width = sizes().value(left);
    m_leftPane->setMinimumWidth(limits.minimum);
    m_leftPane->setMaximumWidth(limits.maximum);
    if (m_didSetInitialWidths && !collapsed && width < limits.minimum) setPaneWidth(left, limits.minimum);
}

void MainSplitView::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    if (!m_didSetInitialWidths && event->size().width() > 0)
        applyFirstWidths();
    else if (m_didSetInitialWidths)
        fitToWidth();
}

int MainSplitView::minimumWidthOf(Pane pane) const {
    if (pane == left) return m_limits.minimum;
    return pane == right ? kRightMinimumWidth : kCentreMinimumWidth;
}

void MainSplitView::fitToWidth() {
    bool show[3] = {m_model.showsLeftSidebar(), true, m_model.showRightSidebar()};
    const int room = width() - 2 * handleWidth();
    // A pane asked for stays asked until its flag clears or the window is
    // made narrower than it was then.
    if (m_asked && (!show[*m_asked] || width() < m_askedAtWidth)) m_asked.reset();
    const auto needed = [&] {
        int sum = 0;
        for (const Pane pane : {left, centre, right})
            if (show[pane]) sum += minimumWidthOf(pane);
        return sum;
    };
    // With minimums of 220, 444 and 260 the panes need 924. A window 900 wide has room for 898, so
    // the right pane folds when the left is kept longest, leaving 664; at 660 wide the room is 658
    // and the left one folds as well.
    const Pane first = m_keptLongest == left ? right : left;
    for (const Pane pane : {first, m_keptLongest})
        if (pane != m_asked && needed() > room) show[pane] = false;
    // Where the room still lacks what the centre needs beside the pane
    // asked for, the centre gives way.
    const int centreMinimum =
        std::clamp(kCentreMinimumWidth - std::max(0, needed() - room), 0, kCentreMinimumWidth);
    // With room for 598 and the right pane asked for, 444 + 260 = 704 is 106 too much, so the
    // centre's minimum drops to 338. It returns to 444 once the room suffices.
    if (m_centrePane->minimumWidth() != centreMinimum) m_centrePane->setMinimumWidth(centreMinimum);
    for (const Pane pane : {left, right}) {
        const bool wanted = pane == left ? m_model.showsLeftSidebar() : m_model.showRightSidebar();
        if (!wanted) {
            // A pane whose flag is off is hidden by choice, so it must not carry the fold mark,
            // which stands for a wanted pane that lacks room.
            setFolded(pane, false);
        } else if (!show[pane] && !isFolded(pane)) {
            setFolded(pane, true);
            // Folded, a pane keeps the width it had before the splitter narrowed it.
            if (sizes().value(pane) > 0) {
                m_lastOpenWidth[pane] = openWidth(pane);
                m_widthApplied[pane] = true;
                setPaneWidth(pane, 0);
            }
        } else if (show[pane] && isFolded(pane)) {
            setFolded(pane, false);
            openPane(pane);
        }
    }
    restoreSqueezedWidths();
}

bool MainSplitView::isFolded(Pane pane) const {
    return pane == left ? m_model.isLeftSidebarFolded() : m_model.isRightSidebarFolded();
}

void MainSplitView::setFolded(Pane pane, bool folded) {
    pane == left ? m_model.setLeftSidebarFolded(folded) : m_model.setRightSidebarFolded(folded);
}

void MainSplitView::showFolded(Pane pane) {
    const bool wanted = pane == left ? m_model.showsLeftSidebar() : m_model.showRightSidebar();
    if (m_didSetInitialWidths && wanted && isFolded(pane)) askFor(pane);
}

void MainSplitView::askFor(Pane pane) {
    m_keptLongest = pane;
    m_asked = pane;
    m_askedAtWidth = width();
    setFolded(pane, false);
    // The mark was just cleared, so fitToWidth no longer sees a folded pane to open; the pane has
    // to be opened here, before the fit folds the other one.
    openPane(pane);
    fitToWidth();
}

void MainSplitView::restoreSqueezedWidths() {
    // The splitter narrows a side pane to make room for the centre's
    // minimum and gives what a wider window adds to the centre alone: an
    // open pane narrower than its width takes back what the centre has
    // over its minimum.
    for (const Pane pane : {left, right}) {
        // Read anew for each pane, since widening the left one has already used some of the
        // centre's spare width.
        const QList<int> current = sizes();
        const int width = current.value(pane);
        if (width == 0) continue;
        const int wanted = openWidth(pane);
        const int spare = current.value(centre) - m_centrePane->minimumWidth();
        // A pane at 220 that wants 300, beside a centre of 500 with a minimum of 444, gets the
        // spare 56 and becomes 276.
        if (width < wanted && spare > 0) setPaneWidth(pane, width + std::min(wanted - width, spare));
    }
}

void MainSplitView::applyFirstWidths() {
    m_didSetInitialWidths = true;
    const bool showLeft = m_model.showsLeftSidebar();
    const bool showRight = m_model.showRightSidebar();
    const int leftWidth = showLeft ? rememberedWidth(left) : 0;
    const int rightWidth = showRight ? rememberedWidth(right) : 0;
    // A pane hidden now stays unmarked, so its first opening takes the remembered width instead of
    // an empty last width.
    m_widthApplied[left] = showLeft;
    m_widthApplied[right] = showRight;
    const int total = std::max(0, width() - 2 * handleWidth());
    setSizes({leftWidth, std::max(0, total - leftWidth - rightWidth), rightWidth});
    fitToWidth();
}

int MainSplitView::rememberedWidth(Pane pane) const {
    if (pane == left) {
        const double stored = m_defaults.doubleValue(QString::fromLatin1(kLeftWidthKey));
        const int width =
            std::isfinite(stored) && stored > 0 ? wholeWidth(stored, kDefaultLeftWidth) : kDefaultLeftWidth;
        // A stored 350 opens at the maximum of 300, and a stored value that is zero, negative or
        // not finite counts as the default.
        return std::clamp(width, m_limits.minimum, m_limits.maximum);
    }
    const double stored = m_defaults.doubleValue(QString::fromLatin1(kRightWidthKey));
    // A stored 200 gives 260, 300 stays 300 and 400 gives 320.
    if (!std::isfinite(stored) || !(stored > kRightMinimumWidth)) return kRightMinimumWidth;
    return std::min(wholeWidth(stored, kRightMinimumWidth), kRightMaximumWidth);
}

void MainSplitView::applyFlags() {
    // Before the first layout the panes get their state there.
    if (!m_didSetInitialWidths) return;
    const bool showLeft = m_model.showsLeftSidebar();
    const bool showRight = m_model.showRightSidebar();
    // A pane the user opens shows, and is the one kept when the width holds only one.
    if (!isFolded(left) && !showLeft && !isSidebarCollapsed()) collapsePane(left);
    // A folded pane is skipped in these four tests: its width of 0 is no sign that the user closed
    // it, and fitToWidth clears the mark if its flag is off.
    if (!isFolded(right) && !showRight && !isInspectorCollapsed()) collapsePane(right);
    if (showLeft && !isFolded(left) && isSidebarCollapsed()) askFor(left);
    if (showRight && !isFolded(right) && isInspectorCollapsed()) askFor(right);
    fitToWidth();
}

int MainSplitView::openWidth(Pane pane) const {
    const int width = m_lastOpenWidth[pane];
    return m_widthApplied[pane] && width > 0 ? width : rememberedWidth(pane);
}

void MainSplitView::openPane(Pane pane) {
    const int width = openWidth(pane);
    m_widthApplied[pane] = true;
    setPaneWidth(pane, width);
}

void MainSplitView::collapsePane(Pane pane) {
    // The width must be read before it is set to 0, or reopening would have nothing to return to.
    m_lastOpenWidth[pane] = sizes().value(pane);
    setPaneWidth(pane, 0);
}

void MainSplitView::setPaneWidth(Pane pane, int width) {
    QList<int> current = sizes();
    const int total = std::accumulate(current.begin(), current.end(), 0);
    current[pane] = width;
    const int other = pane == left ? right : left;
    // The centre absorbs the difference: {300, 800, 0} with the right pane set to 260 becomes
    // {300, 540, 260}. setSizes does not emit splitterMoved, so this is not taken for a drag.
    current[centre] = std::max(0, total - width - current[other]);
    setSizes(current);
}

void MainSplitView::userMovedSplitter() {
    // Items to model: a pane dragged to the edge clears its flag, one dragged
    // open sets it; a flag that already agrees is left alone.
    // A pane folded for the window's width is still the user's open pane.
    for (const Pane pane : {left, right})
        if (sizes().value(pane) > 0) setFolded(pane, false);
    // The fold marks of visible panes are already cleared at this point. Setting a flag runs
    // applyFlags at once, which then finds the pane and its flag in agreement.
    const bool leftVisible = !isSidebarCollapsed() || isFolded(left);
    if (m_model.showsLeftSidebar() != leftVisible) m_model.setShowsLeftSidebar(leftVisible);
    const bool rightVisible = !isInspectorCollapsed() || isFolded(right);
    if (m_model.showRightSidebar() != rightVisible) m_model.setShowRightSidebar(rightVisible);
    for (const Pane pane : {left, right}) {
        const int width = sizes().value(pane);
        // A collapsed pane keeps its last width above 0 for the next opening.
        if (width == 0) continue;
        m_lastOpenWidth[pane] = width;
        m_widthApplied[pane] = true;
    }
}

bool MainSplitView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == handle(centre) || watched == handle(right))) {
        // Dragging either handle can change both side panes, so both are stored; the event still
        // goes on to the base class.
        storeWidth(left, m_limits.minimum, m_limits.maximum, kLeftWidthKey);
        storeWidth(right, kRightMinimumWidth, kRightMaximumWidth, kRightWidthKey);
    }
    return QSplitter::eventFilter(watched, event);
}

void MainSplitView::storeWidth(Pane pane, int minimum, int maximum, const char* key) {
    const int width = sizes().value(pane);
    if (width == 0 || width < minimum || width > maximum) return;
    const QString name = QString::fromLatin1(key);
    // An unchanged width is not written again, which spares a disk flush after a click on the
    // handle that moved nothing.
    if (m_defaults.dbl(name) == std::optional<double>(width)) return;
    m_defaults.set(name, static_cast<double>(width));
}

}  // namespace orvu
