/*
 * Draws the head of the time gutter and turns clicks on it into edits of the stored list of extra
 * time zones. The page's tables enter through configure, which condenses them into m_head; rebuild
 * then makes a scene from m_head, the hovered column and the column whose menu or picker is open.
 * Clicks and tooltips resolve to a column index, activation to an element id. The edit handlers
 * rewrite the settings and leave m_head alone, so an edit shows with the next configure. Set the
 * environment before configure, which reads settings through it.
 */
#include "orvu_Calendar/Grids/TimeZoneGutterHeader.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>
#include <algorithm>
#include <cmath>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextLayout.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "orvu_Calendar/Popovers/EventTimeZonePicker.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Shared/SettingsRows.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {

namespace {

constexpr double kMinimumGutterWidth = 52;
// Room the row labels keep from the column's edges (6 before, 8 after).
constexpr double kLabelRoom = 14;
constexpr double kLabelFontSize = 11;
constexpr double kPlusSize = 11;
constexpr double kHighlightRadius = 4;
constexpr double kHighlightPaddingX = 2;
constexpr double kHighlightPaddingY = 1;

// What follows the prefix is the column's index into m_head.zoneIDs: "zone-1" is read as 1. The
// ids must keep this form, as buildScene and the activation handler both parse them.
const QString kZonePrefix = QStringLiteral("zone-");
const QString kAddID = QStringLiteral("add-zone");

// Both values come from the same list, so the two keys have to be written together; storedZones
// reads both back.
void save(UserDefaults& defaults, const AdditionalTimeZones& zones) {
    defaults.set(QString::fromLatin1(AdditionalTimeZones::storageKey), zones.stored());
    defaults.set(QString::fromLatin1(AdditionalTimeZones::legacyKey), zones.legacy());
}

}  // namespace

// Mouse tracking delivers moves without a pressed button, which the hover state depends on.
// Activation brings an element instead of a position, so its id picks the action; mousePressEvent
// reaches the same two methods from the x position.
TimeZoneGutterHeader::TimeZoneGutterHeader(QWidget* parent) : WeekSceneView(parent) {
    setMouseTracking(true);
    setOnActivate([this](const GridElement& element) {
        if (element.id == kAddID)
            openAddPicker();
        else if (element.id.startsWith(kZonePrefix))
            openZoneMenu(element.id.mid(kZonePrefix.size()).toInt());
    });
}

TimeZoneGutterHeader::~TimeZoneGutterHeader() {
    // The picker is a window of its own; it goes with the column it edits.
    if (m_popover) m_popover->closeAs(PopoverCloseReason::program);
}

// A label counts by its longest word, not its full length, so "all day" is measured as "all" and
// "day" separately.
double TimeZoneGutterHeader::measuredGutterWidth(const QStringList& labels) {
    QFont font(AppFontRegistry::shared().systemFamilyName(FontDesign::standard));
    font.setPixelSize(static_cast<int>(kLabelFontSize));
    const QFontMetricsF metrics(font);
    double widest = 0;
    bool anyWord = false;
    for (const QString& label : labels)
        for (const QString& word : label.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            widest = std::max(widest, std::ceil(metrics.horizontalAdvance(word)));
            anyWord = true;
        }
    // With a widest word of 30 the sum is 44 and the minimum of 52 wins; with 47.2, rounded up to
    // 48, the result is 62. Without a single word the minimum is returned.
    return anyWord ? std::max(kMinimumGutterWidth, widest + kLabelRoom) : kMinimumGutterWidth;
}

double TimeZoneGutterHeader::gutterWidth() {
    // The static is filled by the first call, so the font and the language in force at that moment
    // decide the width for the rest of the process.
    static const double width = measuredGutterWidth(
        {localized("OrvuUI", QStringLiteral("all-day")), localized("OrvuUI", QStringLiteral("location"))});
    return width;
}

GridHeaderBuilder::GutterZone TimeZoneGutterHeader::zoneHead(const TimeZoneOffsetTable& table) {
    // The two-argument arg() replaces both places in one pass, so a percent sign inside a zone's
    // display name is not taken for a placeholder.
    return {
        table.secondaryAbbreviation(), table.offsetDescription(),
        tr("Time zone %1, %2").arg(timeZoneDisplayName(table.secondaryIdentifier()), table.headerLabel())};
}

AdditionalTimeZones TimeZoneGutterHeader::storedZones(const UserDefaults& defaults,
                                                      const std::optional<TimeZone>& local) {
    // A key that is not set is passed on as an empty string.
    return AdditionalTimeZones(
        defaults.string(QString::fromLatin1(AdditionalTimeZones::storageKey)).value_or(QString()),
        defaults.string(QString::fromLatin1(AdditionalTimeZones::legacyKey)).value_or(QString()), local);
}

bool TimeZoneGutterHeader::addZone(UserDefaults& defaults, const QString& identifier,
                                   const std::optional<TimeZone>& local) {
    // Read, change, write: the list is taken fresh from the settings, and a refused zone returns
    // before save, leaving both keys as they were.
    AdditionalTimeZones zones = storedZones(defaults, local);
    if (!zones.add(identifier, local)) return false;
    save(defaults, zones);
    return true;
}

bool TimeZoneGutterHeader::replaceZone(UserDefaults& defaults, qsizetype index, const QString& identifier,
                                       const std::optional<TimeZone>& local) {
    AdditionalTimeZones zones = storedZones(defaults, local);
    if (!zones.replace(index, identifier, local)) return false;
    save(defaults, zones);
    return true;
}

void TimeZoneGutterHeader::moveZone(UserDefaults& defaults, qsizetype index, qsizetype offset,
                                    const std::optional<TimeZone>& local) {
    AdditionalTimeZones zones = storedZones(defaults, local);
    // The offset is relative to the index; the menu passes -1 for left and 1 for right.
    zones.move(index, offset);
    save(defaults, zones);
}

void TimeZoneGutterHeader::removeZone(UserDefaults& defaults, qsizetype index,
                                      const std::optional<TimeZone>& local) {
    AdditionalTimeZones zones = storedZones(defaults, local);
    zones.remove(index);
    save(defaults, zones);
}

// Only stores the values. The scene is not rebuilt here, so a new theme or setting takes effect
// where it is next read.
void TimeZoneGutterHeader::setEnvironment(Environment environment) {
    m_env = std::move(environment);
}

// Assembles a complete new Head first and compares it with the old one, so that a call with equal
// input costs no new scene.
void TimeZoneGutterHeader::configure(std::shared_ptr<const GridStyle> style,
                                     const QList<TimeZoneOffsetTable>& tables, int weekNumber) {
    Head head;
    // The heads and the identifiers are appended in step, so one column index is valid for both
    // lists.
    for (const TimeZoneOffsetTable& table : tables) {
        head.cell.zones.append(zoneHead(table));
        head.zoneIDs.append(table.secondaryIdentifier());
    }
    if (!tables.isEmpty()) head.cell.localAbbreviation = tables.front().primaryAbbreviation();
    // The week number is shown when there are no settings at all and when the key is unset; a
    // stored false is what hides it.
    const bool showsWeekNumber =
        !m_env.defaults || m_env.defaults->boolean(QString::fromLatin1(kShowWeekNumbersKey)).value_or(true);
    if (showsWeekNumber) head.cell.weekLabel = tr("W%1").arg(weekNumber);
    // With a local column of 52 and two zones of 40 each the header is 132 wide.
    head.cell.width = gutterWidth() + kZoneColumnWidth * static_cast<double>(tables.size());
    // Both the tables handed in and the stored list must have room, because the list may already
    // have changed while the tables still show the former one.
    head.canAdd = tables.size() < AdditionalTimeZones::maxCount &&
                  (!m_env.defaults || storedZones(*m_env.defaults, localZone()).canAdd());

    // The style is set before rebuild, which draws with gridStyle().
    const bool styleChanged = setStyle(std::move(style));
    // The comparison has to come before m_head is overwritten. m_configured makes the first call
    // count as a change even if its head equals the default one.
    const bool changed = !m_configured || !(head == m_head);
    m_configured = true;
    m_head = std::move(head);
    // Tells whether a column still exists under the new head. After a change from three zones to
    // two, column 2 fails the test and its highlight is dropped. The fields are reset directly,
    // since the setters would each rebuild the scene.
    const auto shown = [this](const std::optional<int>& column) {
        return column && (*column == kLocalColumn ? m_head.canAdd : *column < m_head.zoneIDs.size());
    };
    if (!shown(m_hovered)) m_hovered.reset();
    if (!shown(m_presented)) m_presented.reset();
    rebuild(styleChanged || changed);
}

double TimeZoneGutterHeader::headerWidth() const {
    return m_configured ? m_head.cell.width : gutterWidth();
}

std::optional<TimeZone> TimeZoneGutterHeader::localZone() const {
    return TimeZone::current();
}

// Builds when forced or when the size differs from the last built one. m_builtSize starts as an
// invalid QSize, so the first non-empty size counts as different.
void TimeZoneGutterHeader::rebuild(bool force) {
    if (!gridStyle() || width() <= 0 || height() <= 0) return;
    if (!force && size() == m_builtSize) return;
    m_builtSize = size();
    ++m_builtScenes;
    assignScene(buildScene());
}

// Takes the builder's elements and adjusts them by id: zone heads become interactive and may get a
// highlight, the local texts may be hidden, and the add button is appended last.
GridScene TimeZoneGutterHeader::buildScene() const {
    const GridStyle& style = *gridStyle();
    const GridColors& colors = style.colors();
    const GridFont& zoneFont = style.font(GridFontRole::zoneLabel);
    const double height = this->height();
    // The plus stays while the add picker is open, even after the pointer has left the column.
    const bool showsPlus = m_head.canAdd && (m_hovered == kLocalColumn || m_presented == kLocalColumn);

    GridScene scene;
    scene.size = QSizeF(m_head.cell.width, height);
    scene.elements = GridHeaderBuilder::gutterCell(m_head.cell, height, style);
    for (GridElement& element : scene.elements) {
        if (element.id.startsWith(kZonePrefix)) {
            const int index = element.id.mid(kZonePrefix.size()).toInt();
            element.isInteractive = true;
            // Interactivity is set before this test, so it applies to heads without a highlight
            // too.
            if (m_hovered != index && m_presented != index) continue;
            double textWidth = 0;
            // The bounds start inverted, top at the full height and bottom at 0, so that the first
            // text replaces both.
            double top = height;
            double bottom = 0;
            for (GridPart& part : element.parts) {
                auto* text = std::get_if<GridText>(&part);
                if (!text) continue;
                text->color = colors.secondaryLabel;
                textWidth = std::max(textWidth,
                                     GridTextLayout::layoutWidth(style.measurer(), text->string, zoneFont));
                top = std::min(top, text->rect.top());
                bottom = std::max(bottom, text->rect.bottom());
            }
            // A text 30 wide gets a back of 34 placed at x 3; one 38 wide would need 42 and is
            // held to the column's 40 at x 0.
            const double backWidth = std::min(kZoneColumnWidth, textWidth + 2 * kHighlightPaddingX);
            const QRectF back((kZoneColumnWidth - backWidth) / 2, top - kHighlightPaddingY, backWidth,
                              bottom - top + 2 * kHighlightPaddingY);
            // The back goes in front of the texts in the part list, so it is drawn beneath them.
            // Inserting after the loop keeps the loop's references valid.
            element.parts.prepend(
                GridShape::filled(GridShape::RoundedRect{kHighlightRadius}, back, colors.separator));
        } else if (showsPlus && (element.id == QLatin1String("local-zone") ||
                                 element.id == QLatin1String("week-number"))) {
            // The texts are made transparent instead of removed, so the elements keep their place
            // in the scene.
            element.alpha = 0;
        }
    }
    // The button spans the local column and exists without the plus as well, so it can be
    // activated and has its label when nothing hovers.
    if (m_head.canAdd) {
        const double localX = kZoneColumnWidth * static_cast<double>(m_head.zoneIDs.size());
        const double localWidth = std::max(0.0, m_head.cell.width - localX);
        GridElement add;
        add.id = kAddID;
        add.kind = GridElementKind::rowLabel;
        add.frame = QRectF(localX, 0, localWidth, height);
        add.isInteractive = true;
        add.accessibilityLabel = tr("Add time zone");
        if (showsPlus)
            if (const auto plus = style.symbol(QStringLiteral("plus"), kPlusSize, GridFontWeight::semibold))
                add.parts.append(GridSymbol{
                    QStringLiteral("plus"), kPlusSize, GridFontWeight::semibold, colors.secondaryLabel,
                    QPointF((localWidth - plus->size.width()) / 2, (height - plus->size.height()) / 2)});
        scene.elements.append(std::move(add));
    }
    return scene;
}

// With two zones and a width of 132, x 39 gives column 0, 40 gives 1, 80 gives the local column
// and 132 gives none.
std::optional<int> TimeZoneGutterHeader::columnAt(double x) const {
    const double zones = kZoneColumnWidth * static_cast<double>(m_head.zoneIDs.size());
    if (!std::isfinite(x) || x < 0 || x >= m_head.cell.width) return std::nullopt;
    if (x < zones) return static_cast<int>(x / kZoneColumnWidth);
    return kLocalColumn;
}

QRect TimeZoneGutterHeader::columnRect(int column) const {
    const double zones = kZoneColumnWidth * static_cast<double>(m_head.zoneIDs.size());
    const QRectF rect = column == kLocalColumn
                            ? QRectF(zones, 0, std::max(0.0, m_head.cell.width - zones), height())
                            : QRectF(kZoneColumnWidth * column, 0, kZoneColumnWidth, height());
    // toAlignedRect rounds outward, so the integer rectangle covers the whole column.
    return shownRect(rect).toAlignedRect();
}

void TimeZoneGutterHeader::setHovered(std::optional<int> column) {
    // Moves within one column end here; without this test each mouse move would build a scene.
    if (column == m_hovered) return;
    m_hovered = column;
    rebuild(true);
}

// Keeps a column highlighted while its menu or picker is open, independent of the hover. The
// rebuild is forced because the size has not changed.
void TimeZoneGutterHeader::setPresented(std::optional<int> column) {
    if (column == m_presented) return;
    m_presented = column;
    rebuild(true);
}

void TimeZoneGutterHeader::mousePressEvent(QMouseEvent* event) {
    // Accepted for every button, so a press on the header does not travel on to the parent widget.
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    const std::optional<int> column = columnAt(event->position().x());
    if (!column) return;
    if (*column == kLocalColumn)
        openAddPicker();
    else
        openZoneMenu(*column);
}

void TimeZoneGutterHeader::mouseMoveEvent(QMouseEvent* event) {
    setHovered(columnAt(event->position().x()));
    WeekSceneView::mouseMoveEvent(event);
}

void TimeZoneGutterHeader::leaveEvent(QEvent* event) {
    setHovered(std::nullopt);
    WeekSceneView::leaveEvent(event);
}

void TimeZoneGutterHeader::resizeEvent(QResizeEvent* event) {
    WeekSceneView::resizeEvent(event);
    rebuild(false);
}

bool TimeZoneGutterHeader::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return WeekSceneView::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    // The help position is in shown coordinates, so x is mirrored back before the column is looked
    // up.
    const std::optional<int> column = columnAt(mirror().x(help->pos().x()));
    QString text;
    if (column && *column != kLocalColumn)
        text = timeZoneDisplayName(m_head.zoneIDs.value(*column));
    else if (column && m_head.canAdd)
        text = tr("Add time zone");
    else if (column && !m_head.zoneIDs.isEmpty())
        text = tr("Local time zone");
    // A text is set only when a column was found, so the column can be dereferenced in the other
    // branch. The rectangle passed there makes Qt hide the tip once the pointer leaves the column.
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, this, columnRect(*column));
    return true;
}

void TimeZoneGutterHeader::openZoneMenu(int index) {
    if (index < 0 || index >= m_head.zoneIDs.size()) return;
    // The old menu is closed before m_menu is replaced, so its aboutToHide handler still matches
    // and clears the old highlight.
    if (m_menu) m_menu->close();
    const int count = static_cast<int>(m_head.zoneIDs.size());
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setPalette(themedPalette(menu->palette(), m_env.theme, m_env.theme.palette.surfaceElevated));
    m_menu = menu;
    // The handlers hold their own reference to the settings and the local zone as it was when the
    // menu opened.
    const std::shared_ptr<UserDefaults> defaults = m_env.defaults;
    const std::optional<TimeZone> local = localZone();
    connect(menu->addAction(tr("Change time zone…")), &QAction::triggered, this,
            [this, index] { openChangePicker(index); });
    QAction* left = menu->addAction(tr("Move left"));
    left->setEnabled(index != 0);
    connect(left, &QAction::triggered, this, [defaults, index, local] {
        if (defaults) moveZone(*defaults, index, -1, local);
    });
    QAction* right = menu->addAction(tr("Move right"));
    // With three zones, index 2 cannot move right; with one zone both moves are disabled.
    right->setEnabled(index < count - 1);
    connect(right, &QAction::triggered, this, [defaults, index, local] {
        if (defaults) moveZone(*defaults, index, 1, local);
    });
    menu->addSeparator();
    connect(menu->addAction(tr("Remove")), &QAction::triggered, this, [defaults, index, local] {
        if (defaults) removeZone(*defaults, index, local);
    });
    connect(menu, &QMenu::aboutToHide, this, [this, menu] {
        // A menu that hides after another has taken its place must not clear the new one's
        // highlight.
        if (m_menu == menu) setPresented(std::nullopt);
    });
    setPresented(index);
    menu->popup(mapToGlobal(columnRect(index).bottomLeft()));
}

void TimeZoneGutterHeader::openAddPicker() {
    if (!m_head.canAdd) return;
    // The settings are asked again, since m_head.canAdd dates from the last configure.
    if (m_env.defaults && !storedZones(*m_env.defaults, localZone()).canAdd()) return;
    openPicker(kLocalColumn, QString());
}

void TimeZoneGutterHeader::openChangePicker(int index) {
    if (!m_env.defaults) return;
    const AdditionalTimeZones zones = storedZones(*m_env.defaults, localZone());
    // The index must fit the stored list, which supplies the preselected zone, and the shown
    // heads, which supply the anchor.
    if (index < 0 || index >= zones.ids().size() || index >= m_head.zoneIDs.size()) return;
    openPicker(index, zones.ids().at(index));
}

QMenu* TimeZoneGutterHeader::zoneMenu() const {
    return m_menu;
}

PopoverHost* TimeZoneGutterHeader::pickerPopover() const {
    return m_popover;
}

EventTimeZonePicker* TimeZoneGutterHeader::picker() const {
    return m_popover ? qobject_cast<EventTimeZonePicker*>(m_popover->content()) : nullptr;
}

// Shared by adding and changing: kLocalColumn means add, any other column is the list index to
// replace.
void TimeZoneGutterHeader::openPicker(int column, const QString& selection) {
    if (m_popover) m_popover->closeAs(PopoverCloseReason::program);
    auto* host = new PopoverHost(m_env.popovers);
    host->setTheme(m_env.theme);
    // A missing clock is replaced once and kept in m_env for later pickers.
    if (!m_env.clock) m_env.clock = makeSystemClock();
    const Date now = m_env.clock->now();
    auto* picker = new EventTimeZonePicker(selection, now);
    picker->setTheme(m_env.theme);
    host->setContent(picker);
    m_popover = host;
    const std::shared_ptr<UserDefaults> defaults = m_env.defaults;
    const std::optional<TimeZone> local = localZone();
    // The captured column decides the edit, so hover changes while the picker is open have no
    // influence.
    connect(picker, &EventTimeZonePicker::picked, this, [defaults, column, local](const QString& id) {
        if (!defaults) return;
        if (column == kLocalColumn)
            addZone(*defaults, id, local);
        else
            replaceZone(*defaults, column, id, local);
    });
    connect(picker, &EventTimeZonePicker::finished, host,
            [host] { host->closeAs(PopoverCloseReason::program); });
    connect(host, &PopoverHost::closed, this, [this, host] {
        // The same guard as for the menu: a late signal from a replaced host leaves the new
        // highlight alone.
        if (m_popover == host) setPresented(std::nullopt);
    });
    setPresented(column);
    const QRect anchor = columnRect(column);
    host->showFor(QRect(mapToGlobal(anchor.topLeft()), anchor.size()), PopoverEdge::bottom, screen());
}

}  // namespace orvu
