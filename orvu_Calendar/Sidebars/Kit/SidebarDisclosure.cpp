/*
 * Builds a collapsible section from a clickable header and a content widget below it. The header's
 * checked state is the one record of whether the section is open: the chevron, the accessible
 * state, isExpanded() and the content's visibility all follow from it. Clicks, setExpanded() and
 * the accessible press action all end in the button's toggled signal, which shows or hides the
 * content and then reports the change.
 */
#include "orvu_Calendar/Sidebars/Kit/SidebarDisclosure.h"

#include <QtGui/QAccessible>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

constexpr double kTitleSize = 12;

// The header as assistive technology reads it: a button whose value says
// whether the section is open.
class DisclosureHeaderAccessible : public QAccessibleWidget {
public:
    explicit DisclosureHeaderAccessible(SidebarDisclosureHeader* header)
        : QAccessibleWidget(header, QAccessible::Button) {}

    // The name and value are read from the live button at each request, so they cannot lag behind
    // a toggle. Other kinds of text come from the base class.
    QString text(QAccessible::Text kind) const override {
        auto* header = static_cast<SidebarDisclosureHeader*>(widget());
        if (kind == QAccessible::Name) return header->text();
        if (kind == QAccessible::Value) return SidebarDisclosureHeader::accessibleValue(header->isChecked());
        return QAccessibleWidget::text(kind);
    }

    // Adds to the base state; exactly one of expanded and collapsed is set at a time.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = static_cast<SidebarDisclosureHeader*>(widget())->isChecked();
        state.collapsed = !state.expanded;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // click() runs the button's normal path, so the press toggles the section and emits the same
    // signals as the mouse. Other action names are ignored.
    void doAction(const QString& name) override {
        if (name == pressAction()) static_cast<SidebarDisclosureHeader*>(widget())->click();
    }
};

// Qt offers objects of many classes to a factory; returning null passes those on to other
// factories. The string must match the class name in the meta-object, namespace included, or the
// header loses its expanded state for assistive technology.
QAccessibleInterface* disclosureAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("orvu::SidebarDisclosureHeader") && object && object->isWidgetType())
        return new DisclosureHeaderAccessible(static_cast<SidebarDisclosureHeader*>(object));
    return nullptr;
}

}  // namespace

// An infinite or NaN inset becomes 0, because it later enters the size hint, where such a value
// cannot be converted to int.
SidebarDisclosureHeader::SidebarDisclosureHeader(const QString& title, double titleInset,
                                                 const AppTheme& theme, QWidget* parent)
    : QAbstractButton(parent), m_titleInset(std::isfinite(titleInset) ? titleInset : 0.0), m_theme(theme) {
    // A function-local static runs once however many headers are made, so the factory is not
    // installed again for each.
    static const bool installed = [] {
        QAccessible::installFactory(disclosureAccessibleFactory);
        return true;
    }();
    (void)installed;
    setCheckable(true);
    setText(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::toggled, this, [this] { update(); });
}

QString SidebarDisclosureHeader::accessibleValue(bool expanded) {
    return expanded ? tr("Expanded") : tr("Collapsed");
}

void SidebarDisclosureHeader::setTheme(const AppTheme& theme) {
    m_theme = theme;
    updateGeometry();
    update();
}

QFont SidebarDisclosureHeader::titleFont() const {
    return m_theme.typography.paintFont(kTitleSize, QFont::Medium);
}

QSize SidebarDisclosureHeader::sizeHint() const {
    const QFontMetricsF metrics(titleFont());
    // The inset counts towards the width, as paintEvent() starts the chevron after it and the
    // title after chevron and spacing.
    const double width = m_titleInset + kChevronSize + kSpacing + metrics.horizontalAdvance(text());
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(metrics.height() + 4))};
}

void SidebarDisclosureHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double midY = height() / 2.0;
    const QPointF centre(m_titleInset + kChevronSize / 2, midY);
    // The origin moves to the chevron's centre so that the rotation turns it in place. Restoring
    // the painter afterwards keeps the title upright and in widget coordinates.
    painter.save();
    painter.translate(centre);
    painter.rotate(chevronRotation(isChecked()));
    symbolIcon(QStringLiteral("chevron.right"), kChevronSize, m_theme.palette.textSecondary)
        .paint(&painter,
               QRectF(-kChevronSize / 2, -kChevronSize / 2, kChevronSize, kChevronSize).toAlignedRect());
    painter.restore();
    painter.setFont(titleFont());
    painter.setPen(m_theme.palette.textSecondary);
    const double x = m_titleInset + kChevronSize + kSpacing;
    // The title is not elided; the rectangle's width is clamped at 0 when the header is narrower
    // than the inset and chevron.
    painter.drawText(QRectF(x, 0, std::max(0.0, width() - x), height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

// The content may be null, which leaves a header that still toggles and reports. Otherwise this
// widget becomes its parent and so deletes it.
SidebarDisclosure::SidebarDisclosure(const QString& title, double titleInset, QWidget* content,
                                     const AppTheme& theme, QWidget* parent)
    : QWidget(parent),
      m_header(new SidebarDisclosureHeader(title, titleInset, theme, this)),
      m_content(content) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(m_header);
    if (m_content) {
        m_content->setParent(this);
        column->addWidget(m_content);
        // Hidden at the start to match the header, which begins unchecked; no toggled signal comes
        // to do it.
        m_content->setVisible(false);
    }
    // The content is shown or hidden before the signal goes out, so receivers find the section
    // already in its new state.
    connect(m_header, &QAbstractButton::toggled, this, [this](bool expanded) {
        if (m_content) m_content->setVisible(expanded);
        Q_EMIT expandedChanged(expanded);
    });
}

bool SidebarDisclosure::isExpanded() const {
    return m_header->isChecked();
}

// Setting the state it already has emits nothing, since toggled fires on a change alone.
void SidebarDisclosure::setExpanded(bool expanded) {
    m_header->setChecked(expanded);
}

// Reaches the header alone; the content widget is not told of the new theme here.
void SidebarDisclosure::setTheme(const AppTheme& theme) {
    m_header->setTheme(theme);
}

}  // namespace orvu
