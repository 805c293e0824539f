#include "orvu_Calendar/Settings/Calendars/CalendarSettingsListView.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyledItemDelegate>

namespace orvu {

namespace {

using View = CalendarSettingsListView;
constexpr int kIndicatorSize = 14;

bool isGroup(const QModelIndex& index) {
    return index.data(CalendarSettingsListModel::IsGroupRole).toBool();
}

QColor secondary(const QPalette& palette) {
    return palette.color(QPalette::PlaceholderText);
}

QColor tertiary(const QPalette& palette) {
    QColor color = palette.color(QPalette::PlaceholderText);
    color.setAlphaF(color.alphaF() * 0.7f);
    return color;
}

// The part of a switch column's cell its switch is centred in: the cell
// less the space before it.
QRect columnArea(const QRect& cell) {
    return cell.adjusted(View::kSpacing, 0, 0, 0);
}

QRect centredIndicator(const QRect& cell) {
    const QRect area = columnArea(cell);
    return QRect(area.center().x() - kIndicatorSize / 2 + 1, area.center().y() - kIndicatorSize / 2 + 1,
                 kIndicatorSize, kIndicatorSize);
}

class CalendarRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        return {0, isGroup(index) ? View::kGroupRowHeight : View::kCalendarRowHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QPalette& palette = option.palette;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (isGroup(index)) {
            paintGroupCell(painter, option, index);
        } else if (index.column() == 0) {
            const QRect cell = option.rect;
            const int y = cell.center().y() - View::kDotSize / 2;
            painter->setPen(Qt::NoPen);
            painter->setBrush(index.data(Qt::DecorationRole).value<QColor>());
            painter->drawEllipse(QRectF(cell.left(), y, View::kDotSize, View::kDotSize));
            const QRect text = cell.adjusted(View::kDotSize + 7, 0, 0, 0);
            painter->setPen(palette.color(QPalette::Text));
            painter->setFont(option.font);
            painter->drawText(
                text, Qt::AlignVCenter | Qt::AlignLeft,
                option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        } else {
            QStyleOptionViewItem box(option);
            box.rect = centredIndicator(option.rect);
            box.state &=
                ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Selected | QStyle::State_HasFocus);
            box.state |= index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked
                             ? QStyle::State_On
                             : QStyle::State_Off;
            if (!(index.flags() & Qt::ItemIsEnabled)) box.state &= ~QStyle::State_Enabled;
            const QWidget* widget = option.widget;
            QStyle* style = widget ? widget->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
            if ((option.state & QStyle::State_HasFocus) && (index.flags() & Qt::ItemIsEnabled)) {
                painter->setPen(QPen(palette.color(QPalette::Highlight), 1.5));
                painter->setBrush(Qt::NoBrush);
                painter->drawRoundedRect(QRectF(box.rect).adjusted(-2, -2, 2, 2), 3, 3);
            }
        }
        painter->restore();
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        const Qt::ItemFlags flags = index.flags();
        if (!(flags & Qt::ItemIsUserCheckable)) return false;
        const bool enabled = flags & Qt::ItemIsEnabled;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() != Qt::LeftButton) return false;
                const QRect target = centredIndicator(option.rect).adjusted(-4, -4, 4, 4);
                if (!target.contains(mouse->position().toPoint())) return false;
                if (event->type() == QEvent::MouseButtonRelease && enabled) toggle(model, index);
                return true;
            }
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(event)->key();
                if (key != Qt::Key_Space && key != Qt::Key_Select) return false;
                if (enabled) toggle(model, index);
                return true;
            }
            default:
                return false;
        }
    }

private:
    static void toggle(QAbstractItemModel* model, const QModelIndex& index) {
        const bool on = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
        model->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

    static void paintGroupCell(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
        QFont font = option.font;
        font.setPixelSize(10);
        font.setCapitalization(QFont::AllUppercase);
        const QRect cell = option.rect.adjusted(0, 4, 0, -2);
        if (index.column() == 0) {
            font.setWeight(QFont::DemiBold);
            painter->setFont(font);
            painter->setPen(secondary(option.palette));
            const QFontMetrics metrics(font);
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignBottom,
                              metrics.elidedText(index.data().toString(), Qt::ElideRight, cell.width()));
            return;
        }
        font.setWeight(QFont::Medium);
        painter->setFont(font);
        painter->setPen(tertiary(option.palette));
        painter->drawText(columnArea(cell),
                          Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap | Qt::TextDontClip,
                          index.data().toString());
    }
};

}  // namespace

CalendarSettingsListView::CalendarSettingsListView(QWidget* parent) : QTreeView(parent) {
    setObjectName(QStringLiteral("calendarSettingsList"));
    setItemDelegate(new CalendarRowDelegate(this));
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
}

void CalendarSettingsListView::setModel(QAbstractItemModel* model) {
    if (QAbstractItemModel* old = this->model()) disconnect(old, nullptr, this, nullptr);
    QTreeView::setModel(model);
    if (!model) return;
    connect(model, &QAbstractItemModel::modelReset, this, &CalendarSettingsListView::rowsChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &CalendarSettingsListView::rowsChanged);
    connect(model, &QAbstractItemModel::rowsInserted, this, &CalendarSettingsListView::rowsChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CalendarSettingsListView::rowsChanged);
    rowsChanged();
}

void CalendarSettingsListView::rowsChanged() {
    expandAll();
    layOutColumns();
    setFixedHeight(contentHeight());
    updateGeometry();
}

int CalendarSettingsListView::contentHeight() const {
    const QAbstractItemModel* rows = model();
    if (!rows) return 0;
    int height = 0;
    for (int group = 0; group < rows->rowCount(); ++group)
        height += kGroupRowHeight + kCalendarRowHeight * rows->rowCount(rows->index(group, 0));
    return height;
}

QSize CalendarSettingsListView::sizeHint() const {
    return {QTreeView::sizeHint().width(), contentHeight()};
}

QSize CalendarSettingsListView::minimumSizeHint() const {
    return {0, contentHeight()};
}

void CalendarSettingsListView::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    layOutColumns();
}

void CalendarSettingsListView::layOutColumns() {
    int switches = 0;
    for (int i = 0; i < 4; ++i) {
        setColumnWidth(i + 1, kColumnWidths[size_t(i)] + kSpacing);
        switches += kColumnWidths[size_t(i)] + kSpacing;
    }
    // The name takes what is left, less the least space before the switches.
    setColumnWidth(0, std::max(40, viewport()->width() - switches - kSpacing));
}

QRect CalendarSettingsListView::switchRect(const QModelIndex& index) const {
    return centredIndicator(visualRect(index));
}

}  // namespace orvu
