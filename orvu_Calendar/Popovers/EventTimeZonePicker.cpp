/*
 * Lets a user choose an event's time zone: a field shows the current zone on a button, and the
 * button opens a popover with a searchable list. Each change of the search text makes the picker
 * rebuild the model's rows and then choose the current row again, since the rebuild resets the
 * view. A click or Return turns a row into a zone id, sent as picked and then finished; the field
 * stores the id, relabels its button and passes it on, while finished closes the popover. Rows
 * point into the shared option table instead of copying it, and offsets are worked out for the
 * event's date.
 */
#include "orvu_Calendar/Popovers/EventTimeZonePicker.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuUI/Symbols/SymbolRenderer.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {
namespace {

constexpr double kSmallBaseSize = 10;
constexpr double kRowHorizontalPadding = 12;

// Null when the renderer has no bitmap for the name; callers test for that and leave the mark out.
// `scale` is in pixels per point, so 2.0 gives a picture sharp on dense screens.
QImage symbolImage(QStringView name, double pointSize, const QColor& color, double scale) {
    const auto bitmap = SymbolRenderer::render(name, pointSize, scale);
    return bitmap ? SymbolRenderer::tinted(*bitmap, color) : QImage();
}

QColor secondaryText(const AppTheme& theme) {
    return theme.palette.textSecondary;
}

}  // namespace

// --- EventTimeZoneListModel -------------------------------------------------

EventTimeZoneListModel::EventTimeZoneListModel(QObject* parent) : QAbstractListModel(parent) {}

// Rebuilds all rows inside one model reset. The reset drops the view's current index, so the
// caller has to set it again afterwards. Without a search text the order is a header, the
// suggested zones, a second header and the zones the search lets through; with one, the
// suggestions are left out.
void EventTimeZoneListModel::update(const QString& selectionID, Date eventDate, const QString& searchText) {
    beginResetModel();
    // An offset depends on the date (daylight saving), so the cache lasts while the user types and
    // goes when the day changes.
    if (!(m_date == eventDate)) m_offsets.clear();
    m_date = eventDate;
    // Rows are compared by the ids of the option table, so the selection is first mapped to its
    // listed id; the raw id might match no row.
    m_selectedListedID = EventTimeZoneOption::listedID(selectionID).value_or(QString());
    m_rows.clear();
    const auto& all = EventTimeZoneOption::all();
    if (searchText.isEmpty()) {
        m_rows.push_back({RowKind::header, tr("Suggested")});
        // The suggestions live in a temporary that ends with this loop. Each row therefore points
        // at the matching entry of the shared table, found through indexByID, which must know
        // every suggested id.
        for (const EventTimeZoneOption& suggested : suggestedTimeZoneOptions(selectionID))
            m_rows.push_back(
                {RowKind::zone, {}, &all[size_t(EventTimeZoneOption::indexByID().value(suggested.id))]});
    }
    m_rows.push_back({RowKind::header, searchText.isEmpty() ? tr("All time zones") : tr("Results")});
    const std::vector<qsizetype> visible = m_search.visibleOptions(searchText, eventDate);
    // The header stays when nothing matches, so a failed search gives two rows: "Results" and this
    // message.
    if (visible.empty()) m_rows.push_back({RowKind::empty, tr("No matching time zones")});
    m_rows.reserve(m_rows.size() + visible.size());
    for (const qsizetype index : visible) m_rows.push_back({RowKind::zone, {}, &all[size_t(index)]});
    endResetModel();
}

// A flat list: a valid parent is a row, and rows have no children.
int EventTimeZoneListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

// Works out an offset the first time a row asks for it. The key is the option's address, which
// works because rows point at entries of the shared table. The reference is into the cache, so
// copy the text before the next call or update.
const QString& EventTimeZoneListModel::offsetOf(const EventTimeZoneOption& option) const {
    auto found = m_offsets.find(&option);
    if (found == m_offsets.end()) found = m_offsets.insert(&option, option.offsetText(m_date));
    return *found;
}

// Header and message rows have no option: they answer with their text and give an invalid value
// for the zone id and the offset.
QVariant EventTimeZoneListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size())) return {};
    const Row& row = m_rows[size_t(index.row())];
    switch (role) {
        case kindRole:
            return int(row.kind);
        case Qt::DisplayRole:
            return row.option ? row.option->displayName : row.text;
        case zoneIDRole:
            return row.option ? QVariant(row.option->id) : QVariant();
        case offsetRole:
            return row.option ? QVariant(offsetOf(*row.option)) : QVariant();
        case selectedRole:
            return row.option && row.option->id == m_selectedListedID;
        case Qt::AccessibleTextRole:
            return row.option ? QVariant(row.option->displayName + QStringLiteral(" (") +
                                         offsetOf(*row.option) + u')')
                              : QVariant(row.text);
        // The check mark is only painted, so a screen reader learns of the selection here.
        case Qt::AccessibleDescriptionRole:
            return row.option && row.option->id == m_selectedListedID ? QVariant(tr("Selected"))
                                                                      : QVariant(QString());
        default:
            return {};
    }
}

// Headers and the message stay enabled, so a click on them still reaches the picker, where pick
// turns it down.
Qt::ItemFlags EventTimeZoneListModel::flags(const QModelIndex& index) const {
    if (kind(index.row()) != RowKind::zone) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// Takes any number: one outside the list, such as -1, reads as an empty row, which spares callers
// their own range check.
EventTimeZoneListModel::RowKind EventTimeZoneListModel::kind(int row) const {
    return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)].kind : RowKind::empty;
}

// A zone kind also proves that the row is in range and has an option, so the lookup below needs no
// further test.
std::optional<QString> EventTimeZoneListModel::zoneID(int row) const {
    if (kind(row) != RowKind::zone) return std::nullopt;
    return m_rows[size_t(row)].option->id;
}

// Looks at `row` itself first, then moves by `step`, which must not be 0. With rows header, zone,
// zone, header, zone, a start at 3 gives 4 for step 1 and 2 for step -1; a start at 0 with step -1
// gives -1.
int EventTimeZoneListModel::zoneRowFrom(int row, int step) const {
    for (int r = row; r >= 0 && r < int(m_rows.size()); r += step)
        if (m_rows[size_t(r)].kind == RowKind::zone) return r;
    return -1;
}

// --- EventTimeZoneRowDelegate -------------------------------------------------

EventTimeZoneRowDelegate::EventTimeZoneRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {
    setTheme(AppTheme::fallback());
}

// Measures fonts, heights and the check mark once per theme, so that sizeHint and paint need not
// do it per row. The view is not told of new heights: whoever calls this must lay the list out
// again, as applyTheme does at its end.
void EventTimeZoneRowDelegate::setTheme(const AppTheme& theme) {
    m_theme = theme;
    const AppTypography& type = theme.typography;
    m_nameFont = type.fontForBaseSize(13, QFont::Normal);
    m_smallFont = type.fontForBaseSize(kSmallBaseSize, QFont::Normal);
    m_headerFont = type.fontForBaseSize(11, QFont::DemiBold);
    m_check = symbolImage(u"checkmark", type.scaledBaseSize(12), theme.palette.accent, 2.0);
    const int vertical = int(type.scaledBaseSize(6));
    // Two lines of text with 2 px between them and padding above and below; paint centres the same
    // block, so the 2 must match there. Line heights of 16 and 13 with a padding of 6 give 16 + 2
    // + 13 + 12 = 43.
    m_zoneHeight = QFontMetrics(m_nameFont).height() + 2 + QFontMetrics(m_smallFont).height() + 2 * vertical;
    m_headerHeight = QFontMetrics(m_headerFont).height() + int(type.scaledBaseSize(10));
    m_emptyHeight = QFontMetrics(m_nameFont).height() + 48;
}

// Only the height counts: a list that runs top to bottom gives its rows the width of the viewport.
QSize EventTimeZoneRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    switch (EventTimeZoneListModel::RowKind(index.data(EventTimeZoneListModel::kindRole).toInt())) {
        case EventTimeZoneListModel::RowKind::header:
            return {0, m_headerHeight};
        case EventTimeZoneListModel::RowKind::empty:
            return {0, m_emptyHeight};
        case EventTimeZoneListModel::RowKind::zone:
            break;
    }
    return {0, m_zoneHeight};
}

// Draws the whole row itself, without the base class, so selection and hover are visible only
// through what is painted here. A zone row is laid out from the right: check mark, offset, then
// name and id in what remains.
void EventTimeZoneRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const auto kind = EventTimeZoneListModel::RowKind(index.data(EventTimeZoneListModel::kindRole).toInt());
    const AppThemePalette& palette = m_theme.palette;
    const double inset = m_theme.typography.scaledBaseSize(kRowHorizontalPadding);
    const QRectF rect = QRectF(option.rect).adjusted(inset, 0, -inset, 0);
    // The view uses one painter for many rows, so every way out of this method has to restore it.
    painter->save();
    if (kind == EventTimeZoneListModel::RowKind::header) {
        painter->setFont(m_headerFont);
        painter->setPen(secondaryText(m_theme));
        painter->drawText(rect.adjusted(0, 0, 0, -2), Qt::AlignLeft | Qt::AlignBottom,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
        return;
    }
    if (kind == EventTimeZoneListModel::RowKind::empty) {
        painter->setFont(m_nameFont);
        painter->setPen(secondaryText(m_theme));
        painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        painter->restore();
        return;
    }
    const bool current = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    // The current row's colour wins over the hover colour. The box is inset by half the text's
    // inset: with 12 for the text it starts at 6 and leaves 6 around the words.
    if (current || hovered) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(current ? palette.selection : palette.accentSoft);
        painter->drawRoundedRect(QRectF(option.rect).adjusted(inset / 2, 1, -inset / 2, -1), 6, 6);
    }
    const QString offset = index.data(EventTimeZoneListModel::offsetRole).toString();
    const QFontMetrics small(m_smallFont);
    const QFontMetrics name(m_nameFont);
    // The room for the mark is kept in every row, chosen or not, so that the offsets line up down
    // the list. Dividing by the pixel ratio turns image pixels into painter units.
    const double checkWidth = m_check.isNull() ? 0 : m_check.width() / m_check.devicePixelRatio();
    const double spacing = m_theme.typography.scaledBaseSize(10);
    const double offsetWidth = small.horizontalAdvance(offset);
    // Where name and id must end. With a right edge of 368, a mark of 12, a spacing of 10 and an
    // offset 60 wide, that is 368 - 12 - 10 - 60 - 10 = 276.
    const double textRight = rect.right() - checkWidth - spacing - offsetWidth - std::max(8.0, spacing);
    const double top = rect.top() + (rect.height() - (name.height() + 2 + small.height())) / 2;

    painter->setFont(m_nameFont);
    painter->setPen(palette.textPrimary);
    const QRectF nameRect(rect.left(), top, textRight - rect.left(), name.height());
    painter->drawText(
        nameRect, Qt::AlignLeft | Qt::AlignVCenter,
        name.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, int(nameRect.width())));
    painter->setFont(m_smallFont);
    painter->setPen(secondaryText(m_theme));
    const QRectF idRect(rect.left(), top + name.height() + 2, textRight - rect.left(), small.height());
    // Cut in the middle, so that both the region at the start of an id and the city at its end
    // stay readable.
    painter->drawText(idRect, Qt::AlignLeft | Qt::AlignVCenter,
                      small.elidedText(index.data(EventTimeZoneListModel::zoneIDRole).toString(),
                                       Qt::ElideMiddle, int(idRect.width())));
    const QRectF offsetRect(rect.right() - checkWidth - spacing - offsetWidth, rect.top(), offsetWidth,
                            rect.height());
    painter->drawText(offsetRect, Qt::AlignRight | Qt::AlignVCenter, offset);
    if (!m_check.isNull() && index.data(EventTimeZoneListModel::selectedRole).toBool()) {
        const double checkHeight = m_check.height() / m_check.devicePixelRatio();
        painter->drawImage(QPointF(rect.right() - checkWidth, rect.center().y() - checkHeight / 2), m_check);
    }
    painter->restore();
}

// --- EventTimeZonePicker ------------------------------------------------------

EventTimeZonePicker::EventTimeZonePicker(QString selectionID, Date eventDate,
                                         std::function<void()> onSeparate, QWidget* parent)
    : QWidget(parent),
      m_selection(std::move(selectionID)),
      m_date(eventDate),
      m_onSeparate(std::move(onSeparate)) {
    setObjectName(QStringLiteral("zonePicker"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_searchBar = new QWidget(this);
    m_searchBar->setObjectName(QStringLiteral("zoneSearchBar"));
    auto* bar = new QHBoxLayout(m_searchBar);
    bar->setSpacing(8);
    m_glass = new QLabel(m_searchBar);
    m_search = new QLineEdit(m_searchBar);
    m_search->setObjectName(QStringLiteral("zoneSearch"));
    m_search->setPlaceholderText(tr("Search city or time zone"));
    m_search->setFrame(false);
    // The search field keeps the focus, so the keys that steer the list are caught on their way to
    // it.
    m_search->installEventFilter(this);
    m_clear = new QToolButton(m_searchBar);
    m_clear->setObjectName(QStringLiteral("zoneClearSearch"));
    m_clear->setToolTip(tr("Clear search"));
    m_clear->setAutoRaise(true);
    m_clear->setVisible(false);
    bar->addWidget(m_glass);
    bar->addWidget(m_search, 1);
    bar->addWidget(m_clear);
    auto* barFrame = new QVBoxLayout;
    barFrame->setContentsMargins(12, 12, 12, 12);
    barFrame->addWidget(m_searchBar);
    column->addLayout(barFrame);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setObjectName(QStringLiteral("zoneRule"));
    column->addWidget(rule);

    m_model = new EventTimeZoneListModel(this);
    m_delegate = new EventTimeZoneRowDelegate(this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("zoneList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setFocusPolicy(Qt::NoFocus);  // typing stays in the search field
    m_list->setMouseTracking(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    column->addWidget(m_list, 1);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) { pick(index.row()); });

    // The foot of the picker exists only when there is a callback to run; applyTheme tests for the
    // button before it styles it.
    if (m_onSeparate) {
        auto* footRule = new QFrame(this);
        footRule->setFrameShape(QFrame::HLine);
        column->addWidget(footRule);
        m_separate = new QPushButton(tr("Use separate end time zone…"), this);
        m_separate->setObjectName(QStringLiteral("zoneSeparate"));
        m_separate->setFlat(true);
        column->addWidget(m_separate);
        connect(m_separate, &QPushButton::clicked, this, [this] {
            // finished closes the popover around this picker and may take the picker, and
            // m_onSeparate with it, away. The callback therefore runs from a local copy, and no
            // member may be touched after the signal.
            const auto onSeparate = m_onSeparate;
            Q_EMIT finished();
            onSeparate();
        });
    }

    connect(m_search, &QLineEdit::textChanged, this, [this] { refilter(); });
    connect(m_clear, &QToolButton::clicked, m_search, &QLineEdit::clear);
    setTheme(AppTheme::fallback());
    // The signal above fires only on a change, so the first filling of the list is asked for by
    // hand.
    refilter();
}

void EventTimeZonePicker::setTheme(const AppTheme& theme) {
    m_theme = theme;
    applyTheme();
}

// Needs every child widget in place, except the optional foot button, so the constructor calls it
// last but for the first filling.
void EventTimeZonePicker::applyTheme() {
    const AppTypography& type = m_theme.typography;
    const AppThemePalette& palette = m_theme.palette;
    // A fixed size keeps the popover from jumping as the number of results changes; at a type
    // scale of 1 it is 380 by 440.
    setFixedSize(int(type.scaledBaseSize(380)), int(type.scaledBaseSize(440)));
    m_delegate->setTheme(m_theme);
    const double glyph = type.scaledBaseSize(13);
    m_glass->setPixmap(
        symbolIcon(u"magnifyingglass", glyph, palette.textSecondary).pixmap(int(glyph), int(glyph)));
    m_clear->setIcon(symbolIcon(u"xmark", type.scaledBaseSize(11), palette.textSecondary));
    m_search->setFont(type.fontForBaseSize(13, QFont::Normal));
    m_searchBar->layout()->setContentsMargins(10, 8, 10, 8);
    m_searchBar->setAttribute(Qt::WA_StyledBackground);
    // A faint tint of the text colour stands out on light and dark themes alike. The style sheet
    // needs the HexArgb form, because the plain colour name drops the alpha.
    QColor field = palette.textPrimary;
    field.setAlphaF(0.08f);
    m_searchBar->setStyleSheet(QStringLiteral("#zoneSearchBar { background: %1; border-radius: 8px; }")
                                   .arg(field.name(QColor::HexArgb)));
    m_search->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; color: %1; }").arg(palette.textPrimary.name()));
    // The style sheet names no placeholder colour, so it is set through the palette.
    QPalette searchColors = m_search->palette();
    searchColors.setColor(QPalette::PlaceholderText, palette.textSecondary);
    m_search->setPalette(searchColors);
    QPalette colors = m_list->palette();
    // The list paints no ground of its own, so what lies behind the picker shows through.
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Window, Qt::transparent);
    m_list->setPalette(colors);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAttribute(Qt::WA_TranslucentBackground);
    // The list is a QFrame too, and the shape test keeps it out: only the separating lines are
    // touched. With a plain shadow a line is drawn in the WindowText colour, which is why the
    // border colour goes there.
    for (QFrame* rule : findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        if (rule->frameShape() == QFrame::HLine) {
            rule->setFrameShadow(QFrame::Plain);
            QPalette p = rule->palette();
            p.setColor(QPalette::WindowText, palette.border);
            rule->setPalette(p);
        }
    QColor handle = palette.textSecondary;
    handle.setAlphaF(0.45f);
    m_list->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { width: 8px; background: transparent; margin: 2px; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 2px; min-height: 24px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
                       "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }")
            .arg(handle.name(QColor::HexArgb)));
    if (m_separate) {
        m_separate->setFont(type.fontForBaseSize(13, QFont::Normal));
        m_separate->setStyleSheet(
            QStringLiteral("QPushButton { text-align: left; padding: 10px 16px; border: none;"
                           " background: transparent; color: %1; }"
                           "QPushButton:hover { background: %2; }")
                .arg(palette.textPrimary.name(), palette.accentSoft.name(QColor::HexArgb)));
    }
    // The delegate's row heights may have changed without any word from the model, so the view
    // would otherwise keep the old positions.
    m_list->doItemsLayout();
}

// Puts the cursor in the search field at each showing, so the user can type at once and the key
// filter is in effect.
void EventTimeZonePicker::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_search->setFocus(Qt::OtherFocusReason);
}

// Runs for each change of the search text. The order matters: the model is reset first, and only
// then can a current row be set.
void EventTimeZonePicker::refilter() {
    const QString text = m_search->text();
    m_clear->setVisible(!text.isEmpty());
    m_model->update(m_selection, m_date, text);
    // While browsing, start at the chosen zone; while searching, at the first result.
    int current = -1;
    // Takes the first marked row, so a chosen zone that is among the suggestions is current there
    // and not further down.
    if (text.isEmpty()) {
        for (int row = 0; row < m_model->rowCount() && current < 0; ++row)
            if (m_model->data(m_model->index(row), EventTimeZoneListModel::selectedRole).toBool())
                current = row;
    }
    // Starting at row 0 skips the header. When only the header and the message are left this is
    // -1, and the list stays without a current row.
    if (current < 0) current = m_model->zoneRowFrom(0, 1);
    if (current >= 0) {
        m_list->setCurrentIndex(m_model->index(current));
        // Making a row current can scroll to it. While browsing the view goes back to the top, so
        // the suggestions are what the user sees first.
        if (text.isEmpty()) m_list->scrollToTop();
    }
}

// Moves to the next zone in the direction of `step` and jumps over headers: from row 3 with a
// header at 4, Down lands on 5. Past the first or last zone nothing is found and the current row
// stays; without a current row the search starts at row 0.
void EventTimeZonePicker::moveCurrent(int step) {
    const int from = m_list->currentIndex().isValid() ? m_list->currentIndex().row() + step : 0;
    const int row = m_model->zoneRowFrom(from, step);
    if (row < 0) return;
    m_list->setCurrentIndex(m_model->index(row));
    m_list->scrollTo(m_model->index(row));
}

// Headers, the message and -1 have no zone id and end here without closing anything. picked goes
// out before finished, so the choice is taken over before the popover closes.
void EventTimeZonePicker::pick(int row) {
    const std::optional<QString> id = m_model->zoneID(row);
    if (!id) return;
    Q_EMIT picked(*id);
    Q_EMIT finished();
}

// The keys handled here are swallowed, so neither the search field nor a parent acts on them a
// second time; all others go on as usual.
bool EventTimeZonePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Down:
                moveCurrent(1);
                return true;
            case Qt::Key_Up:
                moveCurrent(-1);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter: {
                // Without a current row Return takes the first zone. With no results that is -1 as
                // well, which pick ignores, so the popover stays open.
                const int current = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
                pick(current >= 0 ? current : m_model->zoneRowFrom(0, 1));
                return true;
            }
            case Qt::Key_Escape:
                Q_EMIT finished();
                return true;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- EventTimeZoneField ---------------------------------------------------------

namespace {

// The field's button: the whole name when its row has room (up to `widest`),
// else cut in the middle, the whole name then its tool tip. Its hint is the
// whole (capped) name and its minimum a few letters, so a narrow row cuts
// the name instead of pushing past its edge.
class ZoneFieldButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    void setFullText(const QString& full, int widest) {
        // The field refreshes often with the same name: nothing to measure again.
        if (full == m_full && widest == m_widest && !m_full.isEmpty()) return;
        m_full = full;
        m_widest = widest;
        relabel();
        // The size hint follows the full name, so the layout has to ask again even if the visible,
        // cut text came out the same.
        updateGeometry();
    }
    // The base hint fits the text now shown, which may be cut; that width is swapped for the full,
    // capped one. A base hint of 110 with 70 of shown text and a name 160 wide gives 110 + 160 -
    // 70 = 200. The hint thus does not shrink with the label, and cutting cannot feed on itself.
    QSize sizeHint() const override {
        QSize hint = QPushButton::sizeHint();
        hint.rwidth() += capped() - advance(text());
        return hint;
    }
    // Continuing with 200 and a name of 160: if the short sample is 30 wide, the minimum is 200 -
    // 130 = 70. A name shorter than the sample keeps its full hint.
    QSize minimumSizeHint() const override {
        QSize hint = sizeHint();
        hint.rwidth() -= std::max(0, capped() - advance(QStringLiteral("Mon\u2026")));
        return hint;
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QPushButton::resizeEvent(event);
        relabel();
    }
    // While hidden the button does not cut for its real width, so the text is fitted again once it
    // is shown.
    void showEvent(QShowEvent* event) override {
        QPushButton::showEvent(event);
        relabel();
    }
    // Widths measured in the old font are dropped before the base class reacts, as it may ask for
    // a hint; the label is fitted again after it, with the new style in force.
    void changeEvent(QEvent* event) override {
        const bool restyled = event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange;
        if (restyled) m_advances.clear();
        QPushButton::changeEvent(event);
        if (restyled) relabel();
    }

private:
    // Layouts ask for both hints many times: each text is measured once per font.
    int advance(const QString& text) const {
        for (const auto& [known, width] : m_advances)
            if (known == text) return width;
        const int width = fontMetrics().horizontalAdvance(text);
        // Holds four texts at most and drops the oldest, enough for the full name, the shown one
        // and the sample.
        if (m_advances.size() == 4) m_advances.removeFirst();
        m_advances.append({text, width});
        return width;
    }
    int capped() const { return std::min(advance(m_full), m_widest); }
    // Fits the label to the real width. With a hint of 200, a width of 150 and a name of 160, 50
    // are missing and the name is cut to 110. Before the button is visible its width may not be
    // the layout's yet, so only the cap applies.
    void relabel() {
        int room = m_widest;
        const int missing = sizeHint().width() - width();
        if (isVisible() && missing > 0) room = std::max(0, capped() - missing);
        const QString shown = fontMetrics().elidedText(m_full, Qt::ElideMiddle, room);
        // Setting a text asks for a new layout, so an unchanged label is left alone.
        if (text() != shown) setText(shown);
        setToolTip(shown == m_full ? QString() : m_full);
    }

    QString m_full;
    int m_widest = 0;
    mutable QList<std::pair<QString, int>> m_advances;
};

}  // namespace

EventTimeZoneField::EventTimeZoneField(const QString& label, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(label, this);
    m_label->setObjectName(QStringLiteral("zoneFieldLabel"));
    // Without a caption the row it stands in names it.
    m_label->setVisible(!label.isEmpty());
    m_button = new ZoneFieldButton(this);
    m_button->setObjectName(QStringLiteral("zoneFieldButton"));
    m_button->setAccessibleName(tr("Time zone"));
    m_button->setLayoutDirection(Qt::RightToLeft);  // the chevron after the name
    row->addWidget(m_label);
    row->addStretch(1);
    row->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, &EventTimeZoneField::openPicker);
    // Comes after the button is made, because setTheme ends in refresh, which writes to it.
    setTheme(AppTheme::fallback());
}

void EventTimeZoneField::setTheme(const AppTheme& theme) {
    m_theme = theme;
    const double chevron = theme.typography.scaledBaseSize(10);
    // Up and down chevrons stacked, the usual mark of a pop-up button.
    const QImage up = symbolImage(u"chevron.up", chevron * 0.8, theme.palette.textSecondary, 2.0);
    const QImage down = symbolImage(u"chevron.down", chevron * 0.8, theme.palette.textSecondary, 2.0);
    // Should either glyph be missing, the button keeps the icon it had.
    if (!up.isNull() && !down.isNull()) {
        // The lower image starts three quarters down the upper one: with both 16 high, the canvas
        // is 16 + 16 - 4 = 28 and the second begins at 12.
        QImage both(up.width(), up.height() + down.height() - up.height() / 4,
                    QImage::Format_ARGB32_Premultiplied);
        both.fill(Qt::transparent);
        QPainter painter(&both);
        painter.drawImage(0, 0, up);
        painter.drawImage(0, up.height() - up.height() / 4, down);
        painter.end();
        // Set only after painting: earlier it would have scaled the painter's coordinates, which
        // are meant in pixels here. The icon size is halved to match.
        both.setDevicePixelRatio(2.0);
        m_button->setIcon(QIcon(QPixmap::fromImage(both)));
        m_button->setIconSize((both.size() / 2));
    }
    m_button->setFont(theme.typography.fontForBaseSize(12, QFont::Normal));
    refresh();
}

// Changes the shown zone without emitting selectionChanged; that signal is kept for a choice made
// in the picker, so an owner can set the value without hearing it back.
void EventTimeZoneField::setSelection(const QString& zoneID) {
    m_selection = zoneID;
    refresh();
}

// The button's text is made from the zone and the date together, so a new date needs a refresh
// too.
void EventTimeZoneField::setEventDate(Date date) {
    m_date = date;
    refresh();
}

QString EventTimeZoneField::buttonText() const {
    return eventTimeZoneText(m_selection, m_date);
}

// The cast relies on the constructor, which makes m_button a ZoneFieldButton; another kind of
// button there would break it. The zone id goes into the accessible description, since the visible
// name may be cut.
void EventTimeZoneField::refresh() {
    const int widest = int(m_theme.typography.scaledBaseSize(220));
    static_cast<ZoneFieldButton*>(m_button)->setFullText(buttonText(), widest);
    m_button->setAccessibleDescription(m_selection);
}

// Builds a new picker for each opening, from the selection, date and theme of that moment; later
// changes to the field do not reach an open picker. A click while the popover is open does
// nothing.
void EventTimeZoneField::openPicker() {
    if (m_popover && m_popover->isOpen()) return;
    auto* host = new PopoverHost(m_registry);
    host->setTheme(m_theme);
    auto* picker = new EventTimeZonePicker(m_selection, m_date, m_onSeparate);
    // The theme fixes the picker's size, so it is applied before the host receives the picker.
    picker->setTheme(m_theme);
    host->setContent(picker);
    m_popover = host;
    // The id is stored and the button updated before the signal goes out, so a slot that reads the
    // field finds the new zone.
    connect(picker, &EventTimeZonePicker::picked, this, [this](const QString& id) {
        m_selection = id;
        refresh();
        Q_EMIT selectionChanged(id);
    });
    // The host is the context object, so the connection ends with it and the captured pointer is
    // not used after its death.
    connect(picker, &EventTimeZonePicker::finished, host,
            [host] { host->closeAs(PopoverCloseReason::program); });
    // The popover is placed in screen coordinates, so the button's corner is mapped to global ones
    // first.
    const QRect anchor(m_button->mapToGlobal(QPoint(0, 0)), m_button->size());
    host->showFor(anchor, PopoverEdge::trailing, screen());
}

}  // namespace orvu
