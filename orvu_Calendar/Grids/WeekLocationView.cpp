/*
 * Shows a row of working-location chips, one column per day, and offers an add chip in the hovered
 * column when that day has no location. Host updates, hover changes and resizes end in refresh(),
 * which rebuilds the base scene only when needed and lets withAdditions() derive the displayed
 * scene from it. Element ids steer the input: the add prefix leads to addLocation, other ids to
 * open or menu. Separately, entering and leaving the strip are reported to the host after a delay,
 * and a generation counter voids superseded reports.
 */
#include "orvu_Calendar/Grids/WeekLocationView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QMenu>
#include <algorithm>
#include <cmath>

#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridLocationBuilder.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextLayout.h"

namespace orvu {

namespace {

constexpr double kChipPadding = 6;
constexpr double kSymbolGap = 4;
constexpr double kChipInset = 2;
constexpr double kRuleHeight = 2;
constexpr double kRuleOpacity = 0.45;

QString addTitle() {
    return QCoreApplication::translate("Grids", "Set work location");
}

QString addLabel(Date day) {
    const GregorianCalendar calendar = GregorianCalendar::current();
    const DateFormat format = DateFormat::fromStyles(DateFormat::Style::Full, DateFormat::Style::None,
                                                     QString(), calendar.timeZone());
    return QCoreApplication::translate("Grids", "Set working location for %1").arg(format.format(day));
}

}  // namespace

WeekLocationView::WeekLocationView(QWidget* parent) : WeekSceneView(parent) {
    // Without tracking, Qt sends move events only while a button is held, and the hovered column
    // would not follow the pointer.
    setMouseTracking(true);
    setNotificationCenter(&NotificationCenter::defaultCenter());
    setOnActivate([this](const GridElement& element) {
        if (m_data.isCollapsed) return;
        if (const auto column = addChipColumn(element)) {
            if (m_actions.addLocation) m_actions.addLocation(m_data.inputs[*column]);
        } else if (m_actions.open) {
            m_actions.open(element, 1);
        }
    });
}

WeekLocationView::~WeekLocationView() {
    // The clock is shared and may outlive the view, so its timer is cancelled here; a QTimer shot
    // ends with the view, its context object.
    cancelHoverIntent();
}

void WeekLocationView::setNotificationCenter(NotificationCenter* center) {
    // The old token is dropped before the null check, so a null centre leaves the view without an
    // observer.
    m_focusObserver = {};
    if (!center) return;
    QPointer<WeekLocationView> self(this);
    m_focusObserver = center->addObserver(
        QString::fromLatin1(kFocusNotification),
        [self](const Notification& note) {
            if (self) self->focusRequested(note);
        },
        thread());
}

void WeekLocationView::setClock(std::shared_ptr<Clock> clock) {
    // The timer id belongs to the old clock, so it must be cancelled before the clock is replaced.
    // A report still waiting is dropped, not moved to the new clock.
    cancelHoverIntent();
    m_clock = std::move(clock);
}

void WeekLocationView::hostUpdate(WeekLocationActions actions, std::shared_ptr<const GridStyle> style,
                                  WeekLocationData data) {
    setActions(std::move(actions));
    // The result is held back until the new data is stored, so that one refresh covers both
    // changes.
    const bool force = setStyle(std::move(style));
    setData(std::move(data));
    refresh(force);
}

void WeekLocationView::setData(WeekLocationData data) {
    m_data = std::move(data);
}

void WeekLocationView::setHoveredDay(std::optional<int> day) {
    // Moves within one column end here, without a new scene.
    if (day == m_hoveredDay) return;
    m_hoveredDay = day;
    refresh(false);
}

void WeekLocationView::refresh(bool force) {
    if (!gridStyle()) return;
    const double width = this->width();
    if (!(width > 0)) return;
    // The key leaves out the style, which is why a style change has to come in through force. It
    // also leaves out isCollapsed and canAdd: they affect only withAdditions(), so toggling them
    // reuses the base scene.
    BuiltKey key{m_data.inputs, width, m_data.timeColumnWidth};
    if (force || !m_builtKey || !(*m_builtKey == key)) {
        m_built = GridLocationBuilder::build(m_data.inputs, width, m_data.timeColumnWidth, *gridStyle(),
                                             GregorianCalendar::current());
        m_builtKey = std::move(key);
        // Add chips depend on the column width and the day, so they go stale together with the
        // base scene.
        m_addChips.clear();
        ++m_baseBuilds;
    }
    assignScene(withAdditions());
}

GridScene WeekLocationView::withAdditions() const {
    // Works on a copy, so m_built stays free of hover and collapse changes and can be reused when
    // these are undone.
    GridScene scene = m_built;
    if (m_data.isCollapsed) {
        QList<GridElement> kept;
        for (const GridElement& element : std::as_const(scene.elements)) {
            const bool keep = element.kind == GridElementKind::tint ||
                              (element.kind == GridElementKind::columnRule && element.id != u"bottom-rule");
            if (keep) kept.append(element);
        }
        scene.elements = std::move(kept);
        return scene;
    }
    if (!m_data.canAdd || !m_hoveredDay || *m_hoveredDay < 0 || *m_hoveredDay >= m_data.inputs.size())
        return scene;
    if (m_data.inputs[*m_hoveredDay].title) return scene;
    // Cached chips carry the fonts and colours of the style they were made with, so another style
    // empties the cache.
    if (m_addChipsStyle != gridStyle()) {
        m_addChips.clear();
        m_addChipsStyle = gridStyle();
    }
    auto cached = m_addChips.constFind(*m_hoveredDay);
    if (cached == m_addChips.constEnd())
        cached = m_addChips.insert(*m_hoveredDay, addChip(*m_hoveredDay, m_data, width(), *gridStyle()));
    const GridElement& chip = *cached;
    // The chip goes ahead of the first column rule in the scene's order, or to the end when there
    // is no rule.
    const auto firstRule =
        std::find_if(scene.elements.begin(), scene.elements.end(),
                     [](const GridElement& e) { return e.kind == GridElementKind::columnRule; });
    scene.elements.insert(firstRule - scene.elements.begin(), chip);
    return scene;
}

GridElement WeekLocationView::addChip(int column, const WeekLocationData& data, double width,
                                      const GridStyle& style) {
    const GridMetrics& metrics = style.metrics();
    const double rowHeight = metrics.locationRowHeight;
    const double chipHeight = metrics.locationChipHeight;
    // Counting at least one day keeps the division below defined for empty data.
    const auto days = std::max<qsizetype>(data.inputs.size(), 1);
    const double columnWidth = std::max((width - data.timeColumnWidth) / static_cast<double>(days), 0.0);
    const double columnX = column * columnWidth + data.timeColumnWidth;

    const QString title = addTitle();
    const GridFont& font = style.font(GridFontRole::locationChip);
    const double titleWidth = GridTextLayout::layoutWidth(style.measurer(), title, font);
    const double symbolSize = style.symbolSize(kAddChipSymbolBaseSize);
    const auto symbol = style.symbol(QString::fromLatin1(kAddChipSymbol), symbolSize, GridFontWeight::medium);
    const double symbolWidth = symbol ? symbol->alignmentRect.width() : 0;

    // The title gives way first when the column is narrow. With a column of 120, a symbol of 12
    // and a title of 150, the title is cut to 84, so the content is 6 + 12 + 4 + 84 + 6 = 112,
    // within the chip's limit of 116.
    const double contentWidth = kChipPadding + (symbol ? symbolWidth + kSymbolGap : 0) +
                                std::min(titleWidth, std::max(columnWidth - 24 - symbolWidth, 0.0)) +
                                kChipPadding;
    const double chipWidth = std::min(std::max(columnWidth - 4, 0.0), contentWidth);
    // The capsule and the other parts are measured from the element's own left edge; only the
    // frame below carries columnX.
    const QRectF capsule(kChipInset, (rowHeight - chipHeight) / 2, chipWidth, chipHeight);
    const GridColor textPrimary = style.colors().textPrimary;
    const AppThemePalette& palette = style.inputs().theme.palette;

    GridElement element;
    element.id = QString::fromLatin1(kAddChipPrefix) + QString::number(column);
    element.kind = GridElementKind::workingLocation;
    element.frame = QRectF(columnX, 0, columnWidth, rowHeight);
    element.alpha = 1;
    element.alphaMode = GridAlphaMode::perPart;
    element.isInteractive = true;
    if (column >= 0 && column < data.inputs.size())
        element.accessibilityLabel = addLabel(data.inputs[column].day);

    GridShape shape;
    shape.form = GridShape::Capsule{};
    shape.rect = capsule;
    shape.fill = style.color(palette.surfaceElevated);
    element.parts.append(shape);

    double textX = capsule.left() + kChipPadding;
    if (symbol) {
        GridSymbol glyph;
        glyph.name = QString::fromLatin1(kAddChipSymbol);
        glyph.pointSize = symbolSize;
        glyph.weight = GridFontWeight::medium;
        glyph.color = textPrimary;
        // Centring uses the symbol's full height, whereas the text is advanced by the width of its
        // alignment rectangle.
        glyph.origin =
            QPointF(capsule.left() + kChipPadding, capsule.center().y() - symbol->size.height() / 2);
        element.parts.append(glyph);
        textX += symbolWidth + kSymbolGap;
    }

    GridText text;
    text.string = title;
    text.font = font;
    text.color = textPrimary;
    text.rect = QRectF(textX, capsule.center().y() - font.lineHeight / 2,
                       std::max(capsule.right() - kChipPadding - textX, 0.0), font.lineHeight);
    text.lines = 1;
    text.align = GridText::Align::leading;
    element.parts.append(text);

    GridShape rule;
    rule.form = GridShape::Rect{};
    // Fills what the chip leaves of the column: a chip 112 wide in a column of 120 ends at 114 and
    // leaves a rule of 6. The width never goes below zero.
    rule.rect = QRectF(capsule.right(), (rowHeight - kRuleHeight) / 2,
                       std::max(columnWidth - capsule.right(), 0.0), kRuleHeight);
    rule.fill = style.color(palette.textSecondary).opacity(kRuleOpacity);
    element.parts.append(rule);
    return element;
}

std::optional<int> WeekLocationView::columnAt(double x) const {
    const auto count = m_data.inputs.size();
    if (count == 0 || !std::isfinite(x) || !(x >= m_data.timeColumnWidth)) return std::nullopt;
    const double columnWidth = (width() - m_data.timeColumnWidth) / static_cast<double>(count);
    // The divisor is at least 1, so a gutter as wide as the view causes no division by zero or
    // negative columns.
    const double column = std::floor((x - m_data.timeColumnWidth) / std::max(columnWidth, 1.0));
    if (!std::isfinite(column)) return std::nullopt;
    // Clamped while still a double, so a huge x cannot overflow the int. With a width of 750, a
    // gutter of 50 and 7 days, x = 260 gives column 2 and x = 760 gives 7, clamped to 6.
    return static_cast<int>(std::min(column, static_cast<double>(count - 1)));
}

// Recovers the column from an id made by addChip(). Callers index the inputs with the result
// directly, so the range check here is what protects them.
std::optional<int> WeekLocationView::addChipColumn(const GridElement& element) const {
    const QString prefix = QString::fromLatin1(kAddChipPrefix);
    if (!element.id.startsWith(prefix)) return std::nullopt;
    const QString rest = element.id.mid(prefix.size());
    bool ok = false;
    const int column = rest.toInt(&ok);
    // An index naming no shown day (the data changed under the chip) adds
    // nothing.
    if (rest.isEmpty() || !ok || column < 0 || column >= m_data.inputs.size()) return std::nullopt;
    return column;
}

// MARK: hover

void WeekLocationView::cancelHoverIntent() {
    // A single-shot QTimer started without a clock cannot be cancelled, so raising the generation
    // turns its late call into a no-op.
    ++m_hoverGeneration;
    if (m_clock && m_hoverTimer) m_clock->cancelTimer(*m_hoverTimer);
    m_hoverTimer.reset();
}

void WeekLocationView::reportHoverIntent(bool hovered) {
    // Cancelling comes before the comparison so that a quick exit and return stays silent: with
    // true reported, leaving schedules false, and re-entering cancels that and finds nothing new
    // to report.
    cancelHoverIntent();
    if (hovered == m_reportedHover) return;
    const quint64 generation = m_hoverGeneration;
    const auto delay = hovered ? kHoverInDelay : kHoverOutDelay;
    QPointer<WeekLocationView> self(this);
    auto report = [self, generation, hovered] {
        // The QPointer is tested first because the clock may hold this callback after the view is
        // gone. The state is updated before the action runs, so a call back into the view sees the
        // new value.
        if (!self || generation != self->m_hoverGeneration) return;
        self->m_hoverTimer.reset();
        self->m_reportedHover = hovered;
        if (self->m_actions.stripHover) self->m_actions.stripHover(hovered);
    };
    if (m_clock)
        m_hoverTimer = m_clock->startTimer(delay, false, std::move(report));
    else
        QTimer::singleShot(delay, this, std::move(report));
}

void WeekLocationView::enterEvent(QEnterEvent* event) {
    WeekSceneView::enterEvent(event);
    reportHoverIntent(true);
}

void WeekLocationView::leaveEvent(QEvent* event) {
    WeekSceneView::leaveEvent(event);
    reportHoverIntent(false);
    // The hovered day is cleared at once, so the add chip disappears without waiting for the
    // delayed report.
    setHoveredDay(std::nullopt);
}

void WeekLocationView::mouseMoveEvent(QMouseEvent* event) {
    WeekSceneView::mouseMoveEvent(event);
    setHoveredDay(columnAt(event->position().x()));
}

// MARK: clicks, menus, focus

void WeekLocationView::mousePressEvent(QMouseEvent* event) {
    if (m_data.isCollapsed || event->button() != Qt::LeftButton) return;
    const auto element = hitAt(event->position());
    if (!element) return;
    if (const auto column = addChipColumn(*element)) {
        if (m_actions.addLocation) m_actions.addLocation(m_data.inputs[*column]);
        return;
    }
    if (element->id.startsWith(QString::fromLatin1(kAddChipPrefix))) return;  // a stale add chip
    // Opening happens on the press. Qt sends a double click as a press followed by a double-click
    // event, so the host gets open with 1 and then with 2.
    if (m_actions.open) m_actions.open(*element, event->type() == QEvent::MouseButtonDblClick ? 2 : 1);
}

void WeekLocationView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void WeekLocationView::contextMenuEvent(QContextMenuEvent* event) {
    if (m_data.isCollapsed || !m_actions.menu) return;
    const auto element = hitAt(event->pos());
    if (!element || element->id.startsWith(QString::fromLatin1(kAddChipPrefix))) return;
    if (QMenu* menu = m_actions.menu(element->id)) {
        // popup() returns at once, so the menu has to delete itself on closing. The menu action
        // must therefore return a heap-allocated menu that nobody else deletes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        event->accept();
    }
}

void WeekLocationView::focusRequested(const Notification& note) {
    if (m_data.isCollapsed || !m_actions.open) return;
    const QString id = note.userInfo.value(QStringLiteral("eventID")).toString();
    if (id.isEmpty()) return;
    // Only chips in the current scene can be focused; a request for another id is dropped and not
    // kept for later data.
    for (const GridElement& element : scene().elements) {
        if (element.kind == GridElementKind::workingLocation && element.id == id) {
            m_actions.open(element, 1);
            return;
        }
    }
}

QSize WeekLocationView::sizeHint() const {
    if (!gridStyle()) return QSize(0, 0);
    // Rounded up so that a fractional row height is not cut off; the width of 0 states no
    // preference.
    return QSize(0, static_cast<int>(std::ceil(gridStyle()->metrics().locationRowHeight)));
}

void WeekLocationView::resizeEvent(QResizeEvent* event) {
    WeekSceneView::resizeEvent(event);
    // The width is part of the build key, so a change of height alone reuses the base scene.
    refresh(false);
}

}  // namespace orvu
