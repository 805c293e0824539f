#include "orvu_Calendar/Settings/SettingsSection.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <cmath>
#include <map>
#include <tuple>

#include "OrvuUI/Typography/AppTypography.h"

namespace orvu {

namespace {

constexpr double kHeaderFontSize = 13;
constexpr int kHeaderInset = 10;

// The surface and its outline as one antialiased drawing of `size` at `scale`:
// the look every group has, whatever way it is put on screen.
void paintSurface(QPainter& painter, QSizeF size, const QColor& base, const QColor& rule) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(bounds, SettingsSection::kCornerRadius, SettingsSection::kCornerRadius);
    painter.fillPath(path, base);
    painter.setPen(QPen(rule, 1));
    painter.drawPath(path);
}

// The surface drawn once for each scale and pair of colours, in a square of
// two corners and one point of straight edge a side: a group of any larger
// size is its corners as they are and its middle row and column stretched,
// which are the same all along a straight edge. Main thread only; emptied
// as a whole before it would hold more than 16.
constexpr int kTileCorner = static_cast<int>(SettingsSection::kCornerRadius) + 2;
constexpr int kTileSide = 2 * kTileCorner + 1;

const QImage& surfaceTile(int scale, const QColor& base, const QColor& rule) {
    using Key = std::tuple<int, QRgb, QRgb>;
    static std::map<Key, QImage> tiles;
    const Key key{scale, base.rgba(), rule.rgba()};
    if (const auto found = tiles.find(key); found != tiles.end()) return found->second;
    if (tiles.size() >= 16) tiles.clear();
    QImage tile(kTileSide * scale, kTileSide * scale, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    {
        QPainter painter(&tile);
        painter.scale(scale, scale);
        paintSurface(painter, QSizeF(kTileSide, kTileSide), base, rule);
    }
    return tiles.emplace(key, std::move(tile)).first->second;
}

// The rounded surface behind the rows, with a rule between each two rows.
class RowGroup : public QWidget {
public:
    explicit RowGroup(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QColor rule = palette().color(QPalette::WindowText);
        rule.setAlphaF(0.1);
        const QColor base = palette().color(QPalette::Base);
        // The tile fits pixel for pixel where points are whole device pixels.
        const QTransform toDevice = painter.deviceTransform();
        const double ratio = toDevice.m11();
        const int scale = static_cast<int>(std::lround(ratio));
        const bool onPixels = toDevice.type() <= QTransform::TxScale && toDevice.m22() == ratio &&
                              scale >= 1 && scale == ratio && toDevice.dx() == std::round(toDevice.dx()) &&
                              toDevice.dy() == std::round(toDevice.dy());
        if (onPixels && width() > kTileSide && height() > kTileSide)
            paintTiled(painter, surfaceTile(scale, base, rule), scale);
        else
            paintSurface(painter, size(), base, rule);
        // Each rule covers one row of pixels from half a point before the
        // row's inset to half a point before the right edge.
        const QObjectList& children = this->children();
        bool first = true;
        for (QObject* child : children) {
            auto* row = qobject_cast<QWidget*>(child);
            if (!row || row->isHidden()) continue;
            if (!first) {
                painter.setRenderHint(QPainter::Antialiasing, false);
                const int y = row->geometry().top();
                const int left = SettingsSection::kRowMargins.left();
                painter.fillRect(QRect(left, y, width() - 1 - left, 1), rule);
                // The line's square caps reach half a point past its ends.
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.fillRect(QRectF(left - 0.5, y, 0.5, 1), rule);
                painter.fillRect(QRectF(width() - 1, y, 0.5, 1), rule);
            }
            first = false;
        }
    }

private:
    // The tile's nine parts over the group's rectangle, pixel for pixel.
    void paintTiled(QPainter& painter, const QImage& tile, int scale) {
        const int corner = kTileCorner;
        const int w = width(), h = height();
        const int xs[] = {0, corner, w - corner, w};
        const int ys[] = {0, corner, h - corner, h};
        const int sourceXs[] = {0, corner, corner + 1, kTileSide};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                const QRect target(QPoint(xs[column], ys[row]), QPoint(xs[column + 1] - 1, ys[row + 1] - 1));
                const QRect source(QPoint(sourceXs[column] * scale, sourceXs[row] * scale),
                                   QPoint(sourceXs[column + 1] * scale - 1, sourceXs[row + 1] * scale - 1));
                painter.drawImage(target, tile, source);
            }
    }
};

// A row of a label and its control, side by side while the row is wide
// enough for the label's text and the whole control, else the control under
// the label: a longer translation moves the control, it never cuts a text.
class ControlUnderLabelWhenNarrow : public QObject {
public:
    ControlUnderLabelWhenNarrow(QWidget* label, QWidget* control, QWidget* row)
        : QObject(row), m_label(label), m_control(control) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
            auto* row = static_cast<QWidget*>(watched);
            if (auto* line = qobject_cast<QBoxLayout*>(row->layout())) {
                const QMargins margins = line->contentsMargins();
                const int needed = margins.left() + m_label->minimumSizeHint().width() + line->spacing() +
                                   m_control->minimumSizeHint().width() + margins.right();
                const auto direction =
                    row->width() >= needed ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
                if (line->direction() != direction) line->setDirection(direction);
            }
        }
        return false;
    }

private:
    QWidget* m_label;
    QWidget* m_control;
};

}  // namespace

SettingsSection::SettingsSection(const QString& title, QWidget* parent) : QWidget(parent) {
    QLabel* header = nullptr;
    if (!title.isEmpty()) {
        header = new QLabel(title, this);
        header->setFont(AppTypography::standard().font(kHeaderFontSize, QFont::DemiBold));
        header->setObjectName(QStringLiteral("settingsSectionHeader"));
    }
    build(header);
}

SettingsSection::SettingsSection(QWidget* header, QWidget* parent) : QWidget(parent) {
    build(header);
}

void SettingsSection::build(QWidget* header) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_header = header;
    if (header) {
        auto* inset = new QHBoxLayout;
        inset->setContentsMargins(kHeaderInset, 0, kHeaderInset, 0);
        inset->addWidget(header);
        column->addLayout(inset);
    }
    m_group = new RowGroup(this);
    m_rows = new QVBoxLayout(m_group);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    column->addWidget(m_group);
    m_group->hide();
}

// Rows are built in place, in the group: a widget that moves to another
// parent takes its font and palette again, and its children with it.
QWidget* SettingsSection::newRow() {
    auto* holder = new QWidget(m_group);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(kRowMargins);
    holder->setMinimumHeight(kRowHeight);
    return holder;
}

void SettingsSection::appendRow(QWidget* holder) {
    m_rows->addWidget(holder);
    if (m_group->isHidden()) m_group->show();
}

void SettingsSection::addRow(QWidget* row) {
    QWidget* holder = newRow();
    holder->layout()->addWidget(row);
    appendRow(holder);
}

void SettingsSection::addRow(const QString& label, QWidget* control) {
    QWidget* holder = newRow();
    auto* title = new QLabel(label, holder);
    title->setBuddy(control);
    fillRow(holder, title, control);
}

void SettingsSection::addRow(QWidget* label, QWidget* control) {
    fillRow(newRow(), label, control);
}

void SettingsSection::fillRow(QWidget* holder, QWidget* label, QWidget* control) {
    auto* layout = static_cast<QHBoxLayout*>(holder->layout());
    layout->addWidget(label, 1);
    layout->addWidget(control, 0, Qt::AlignRight | Qt::AlignVCenter);
    holder->installEventFilter(new ControlUnderLabelWhenNarrow(label, control, holder));
    appendRow(holder);
}

int SettingsSection::rowCount() const {
    return m_rows->count();
}

void SettingsSection::setRowVisible(QWidget* widget, bool visible) {
    // Each row sits in a holder made by addRow, a direct child of the group.
    QWidget* holder = widget;
    while (holder && holder->parentWidget() != m_group) holder = holder->parentWidget();
    // Showing a widget lays it out at once: only a change is passed on.
    if (holder && holder->isHidden() == visible) holder->setVisible(visible);
}

}  // namespace orvu
