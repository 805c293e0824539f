/*
 * Shows a list of quick-add chips as capsules that wrap over rows inside one widget. Handing over
 * a new list discards the old capsules, builds one per chip and positions them at once; later
 * resizes only reposition them. The size hints, the height for a given width and the final
 * positions all come from the same flow layout fed with the capsules' own size hints, so the
 * height asked for matches the rows drawn. A click on a chip's undo button leaves the list
 * untouched and only emits a signal carrying the chip's id.
 */
#include "orvu_Calendar/Editor/EventEditorSmartInputChips.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <cmath>
#include <vector>

#include "OrvuUI/Layout/FlowLayout.h"
#include "OrvuUI/Symbols/SymbolRenderer.h"
#include "orvu_Calendar/Editor/EventEditorSmartInputMark.h"

namespace orvu {

namespace {

// Used for AI chips only; the other icons take their size from the font's ascent.
constexpr double kChipBadgeSize = 10;

// Scales the colour's existing alpha instead of replacing it, so a translucent theme colour stays
// proportionally fainter: alpha 0.5 scaled by 0.08 gives 0.04.
QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(color.alphaF() * alpha);
    return color;
}

// A chip's capsule: the quaternary fill behind its row.
class ChipCapsule : public QWidget {
public:
    ChipCapsule(const QColor& fill, QWidget* parent) : QWidget(parent), m_fill(fill) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath capsule;
        const QRectF bounds = QRectF(rect());
        // Half the height makes both ends full semicircles: a 20 px high chip gets a radius of 10.
        const double radius = bounds.height() / 2;
        capsule.addRoundedRect(bounds, radius, radius);
        painter.fillPath(capsule, m_fill);
    }

private:
    QColor m_fill;
};

// Keeps the order of the widgets, so item i always describes widget i. place() depends on this
// when it assigns frames by index.
std::vector<FlowLayout::Item> flowItems(const QList<QWidget*>& widgets) {
    std::vector<FlowLayout::Item> items;
    items.reserve(static_cast<std::size_t>(widgets.size()));
    for (QWidget* widget : widgets) items.push_back({QSizeF(widget->sizeHint()), {}});
    return items;
}

// One shared instance serves both measuring and placing, so the two can't drift apart in spacing.
// It is built on first use.
const FlowLayout& chipFlow() {
    static const FlowLayout flow{EventEditorSmartInputChips::kSpacing, EventEditorSmartInputChips::kSpacing};
    return flow;
}

}  // namespace

// ---- EditorSymbolView ----

EditorSymbolView::EditorSymbolView(const QString& symbolName, double pointSize, const QColor& color,
                                   QWidget* parent)
    : QWidget(parent), m_name(symbolName), m_pointSize(pointSize), m_color(color) {
    setProperty("symbolName", symbolName);
    // Rounded up so that a fractional size isn't clipped: 12.4 gives a 13 px square, and
    // paintEvent() then centres the symbol with an offset of 0.3 on each side.
    const int side = static_cast<int>(std::ceil(pointSize));
    setFixedSize(side, side);
}

// The size is fixed in the constructor, so the current size is also the hint; a plain QWidget
// without a layout would report an invalid one.
QSize EditorSymbolView::sizeHint() const {
    return size();
}

void EditorSymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double offset = (width() - m_pointSize) / 2;
    SymbolRenderer::draw(painter, m_name, m_pointSize, QPointF(offset, (height() - m_pointSize) / 2),
                         m_color);
}

// ---- EventEditorSmartInputChips ----

QString EventEditorSmartInputChips::symbolName(QuickAddChip::Symbol symbol) {
    switch (symbol) {
        case QuickAddChip::Symbol::place:
            return QStringLiteral("mappin.circle.fill");
        case QuickAddChip::Symbol::calendar:
            return QStringLiteral("calendar");
        case QuickAddChip::Symbol::guest:
            return QStringLiteral("person.crop.circle");
        case QuickAddChip::Symbol::conflict:
            return QStringLiteral("exclamationmark.triangle.fill");
    }
    // Reached only for a value outside the listed enumerators, which yields an empty name.
    return {};
}

EventEditorSmartInputChips::EventEditorSmartInputChips(const AppTheme& theme, QFont font, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_font(std::move(font)) {
    setObjectName(QStringLiteral("smartInputChips"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Qt layouts consult heightForWidth() only when the policy carries this flag; without it,
    // wrapped rows would not get extra height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void EventEditorSmartInputChips::setChips(const QList<QuickAddChip>& chips) {
    // An unchanged list keeps its widgets, which avoids rebuilding them. The count check also
    // makes sure the widgets really match the stored list.
    if (chips == m_chips && m_chipWidgets.size() == chips.size()) return;
    m_chips = chips;
    qDeleteAll(m_chipWidgets);
    m_chipWidgets.clear();
    for (const QuickAddChip& chip : std::as_const(m_chips)) {
        QWidget* widget = makeChip(chip);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        widget->show();
        m_chipWidgets.append(widget);
    }
    // The parent layout must learn of the new hints, but it may leave this widget's size as it
    // was, and then no resize event follows. Placing directly covers that case.
    updateGeometry();
    place();
}

// Builds icon, text and optional undo button in a row. The capsule is a child of this widget but
// joins no layout here; place() sets its geometry, while its inner row layout supplies the size
// hint that the flow measures.
QWidget* EventEditorSmartInputChips::makeChip(const QuickAddChip& chip) {
    const auto& palette = m_theme.palette;
    auto* capsule = new ChipCapsule(withAlpha(palette.textPrimary, 0.08), this);
    capsule->setObjectName(QStringLiteral("smartInputChip-") + chip.id);
    capsule->setAccessibleName(chip.text);
    auto* row = new QHBoxLayout(capsule);
    row->setContentsMargins(8, 3, 8, 3);
    row->setSpacing(4);
    const double iconSide = QFontMetricsF(m_font).ascent();
    QWidget* icon = nullptr;
    if (chip.isAI) {
        icon = new IntelligenceBadgeView(kChipBadgeSize, false, capsule);
        // The property is set empty here so that both kinds of icon carry it.
        icon->setProperty("symbolName", QString());
    } else {
        const bool conflict = chip.symbol == QuickAddChip::Symbol::conflict;
        icon = new EditorSymbolView(symbolName(chip.symbol), iconSide,
                                    conflict ? palette.warning : palette.textSecondary, capsule);
    }
    icon->setObjectName(QStringLiteral("smartInputChipIcon"));
    row->addWidget(icon, 0, Qt::AlignVCenter);

    auto* text = new QLabel(chip.text, capsule);
    text->setObjectName(QStringLiteral("smartInputChipText"));
    text->setFont(m_font);
    text->setWordWrap(false);
    QPalette colours = text->palette();
    // QLabel draws its plain text with the WindowText role.
    colours.setColor(QPalette::WindowText, palette.textSecondary);
    text->setPalette(colours);
    row->addWidget(text, 0, Qt::AlignVCenter);

    if (chip.undo) {
        auto* undo = new QPushButton(tr("Undo"), capsule);
        undo->setObjectName(QStringLiteral("smartInputChipUndo"));
        undo->setAccessibleName(tr("Undo %1").arg(chip.text));
        undo->setFlat(true);
        // In a dialog, an auto-default button could be triggered by Enter while the user is
        // typing.
        undo->setAutoDefault(false);
        undo->setCursor(Qt::PointingHandCursor);
        undo->setFont(m_font);
        // HexArgb keeps the alpha in the colour string; the default name format would drop it and
        // paint the text opaque.
        undo->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; background: transparent;"
                                           " color: %1; }")
                                .arg(withAlpha(palette.textSecondary, 0.7).name(QColor::HexArgb)));
        // The lambda outlives this call, so it holds its own copy of the id instead of the chip
        // reference, whose list element the next setChips() can replace.
        const QString id = chip.id;
        connect(undo, &QPushButton::clicked, this, [this, id] { Q_EMIT undoRequested(id); });
        row->addWidget(undo, 0, Qt::AlignVCenter);
    }
    return capsule;
}

QSize EventEditorSmartInputChips::sizeHint() const {
    // No width limit is passed, so this is the size the chips would like when nothing forces them
    // to wrap.
    const QSizeF needed = chipFlow().sizeThatFits(std::nullopt, flowItems(m_chipWidgets));
    return QSize(static_cast<int>(std::ceil(needed.width())), static_cast<int>(std::ceil(needed.height())));
}

QSize EventEditorSmartInputChips::minimumSizeHint() const {
    // A zero minimum width lets the parent shrink this widget freely, while the height still
    // covers the rows at the current width. Before any width is assigned, the preferred width
    // stands in.
    return QSize(0, heightForWidth(width() > 0 ? width() : sizeHint().width()));
}

int EventEditorSmartInputChips::heightForWidth(int width) const {
    const QSizeF needed = chipFlow().sizeThatFits(static_cast<double>(width), flowItems(m_chipWidgets));
    return static_cast<int>(std::ceil(needed.height()));
}

void EventEditorSmartInputChips::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

// Measures first, because the height needed at the current width defines the bounds in which the
// frames are laid out. Frame i goes to widget i, and rounding outward to whole pixels keeps a chip
// from losing a fraction of its edge: a span from 10.2 to 20.5 becomes 10 to 21.
void EventEditorSmartInputChips::place() {
    const auto items = flowItems(m_chipWidgets);
    const QSizeF needed = chipFlow().sizeThatFits(static_cast<double>(width()), items);
    const auto frames = chipFlow().placements(QRectF(QPointF(), QSizeF(width(), needed.height())), items);
    for (std::size_t i = 0; i < frames.size(); ++i)
        m_chipWidgets[static_cast<qsizetype>(i)]->setGeometry(frames[i].toAlignedRect());
}

}  // namespace orvu
