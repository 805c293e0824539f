/*
 * Draws a header button and shows or hides the content under it according to one stored Boolean. A
 * click does not flip the button itself: it stores the opposite state, and follow() then reads the
 * preference and sets both toggle and content. A write made elsewhere takes the same path through
 * the changed signal. The accessible interface reports the toggle's state to assistive tools and
 * lets them press it.
 */
#include "orvu_Calendar/Settings/SettingsAdvanced.h"

#include <QtGui/QAccessible>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Symbols/SymbolRenderer.h"
#include "OrvuUI/Typography/AppTypography.h"

namespace orvu {

namespace {

constexpr double kTitleSize = 13;
constexpr int kHorizontalInset = 10;
constexpr int kHeight = 28;
constexpr int kContentSpacing = 16;

// Keeps no state of its own: each answer is read from the widget. The casts hold because the
// factory below makes this interface only for the toggle's class.
class AdvancedToggleAccessible : public QAccessibleWidget {
public:
    explicit AdvancedToggleAccessible(SettingsAdvancedToggle* toggle)
        : QAccessibleWidget(toggle, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        auto* toggle = static_cast<SettingsAdvancedToggle*>(widget());
        if (kind == QAccessible::Name) return toggle->text();
        if (kind == QAccessible::Value) return SettingsAdvancedToggle::accessibleValue(toggle->isExpanded());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = static_cast<SettingsAdvancedToggle*>(widget())->isExpanded();
        state.collapsed = !state.expanded;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // click() emits clicked() as a mouse click does, so a press by an assistive tool is stored
        // too.
        if (name == pressAction()) static_cast<SettingsAdvancedToggle*>(widget())->click();
    }
};

// Null tells Qt to look further for an interface. The name compared must be the full class name
// with its namespace; after a rename that misses this string, the toggle would lose its expanded
// and collapsed states.
QAccessibleInterface* advancedToggleAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("orvu::SettingsAdvancedToggle") && object && object->isWidgetType())
        return new AdvancedToggleAccessible(static_cast<SettingsAdvancedToggle*>(object));
    return nullptr;
}

}  // namespace

SettingsAdvancedToggle::SettingsAdvancedToggle(QWidget* parent) : QAbstractButton(parent) {
    // A static local is initialised once, so the factory is installed with the first toggle and
    // not again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(advancedToggleAccessibleFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("settings-advanced-toggle"));
    setText(tr("Advanced"));
    setFont(AppTypography::standard().font(kTitleSize, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void SettingsAdvancedToggle::setExpanded(bool expanded) {
    if (m_expanded == expanded) return;
    m_expanded = expanded;
    update();
    // Sent after m_expanded is set, so a tool that asks back on this event already gets the new
    // state.
    QAccessibleValueChangeEvent event(this, accessibleValue(expanded));
    QAccessible::updateAccessibility(&event);
}

QString SettingsAdvancedToggle::accessibleValue(bool expanded) {
    return expanded ? tr("Expanded") : tr("Collapsed");
}

QSize SettingsAdvancedToggle::sizeHint() const {
    // Rounded up so that a fraction of a pixel does not cut the text: an advance of 58.3 becomes
    // 59, and the hint's width 59 + 20 + 24 = 103.
    const int text = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(this->text())));
    return {text + 2 * kHorizontalInset + 24, kHeight};
}

void SettingsAdvancedToggle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect inner = rect().adjusted(kHorizontalInset, 0, -kHorizontalInset, 0);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, text());
    const auto bitmap = SymbolRenderer::render(u"chevron.right", kChevronSize, devicePixelRatioF());
    // Without the symbol the row still has its text, drawn above.
    if (!bitmap) return;
    const QImage glyph = SymbolRenderer::tinted(*bitmap, palette().color(QPalette::PlaceholderText));
    // Converts device pixels to logical ones: a glyph 22 pixels wide at a ratio of 2 takes up 11.
    const QSizeF size = QSizeF(glyph.size()) / glyph.devicePixelRatio();
    const QPointF centre(inner.right() - size.width() / 2, inner.center().y() + 0.5);
    // The origin moves to the chevron's centre before the rotation, so the glyph turns in place;
    // drawn from a corner, it would swing away from the edge.
    painter.translate(centre);
    painter.rotate(chevronRotation(m_expanded));
    painter.drawImage(QPointF(-size.width() / 2, -size.height() / 2), glyph);
}

QString SettingsAdvanced::storageKey(const QString& pane) {
    return QStringLiteral("settingsAdvancedExpanded.") + pane;
}

SettingsAdvanced::SettingsAdvanced(std::shared_ptr<UserDefaults> defaults, const QString& pane,
                                   QWidget* content, QWidget* parent)
    : QWidget(parent),
      m_defaults(std::move(defaults)),
      m_key(storageKey(pane)),
      m_toggle(new SettingsAdvancedToggle(this)),
      m_content(content ? content : new QWidget) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kContentSpacing);
    column->addWidget(m_toggle);
    // The layout makes this widget the parent of `content`, which is then deleted with the group.
    column->addWidget(m_content);
    connect(m_toggle, &QAbstractButton::clicked, this, [this] {
        // With null defaults nothing is stored and isExpanded() stays false, so a click leaves the
        // group closed.
        if (m_defaults) m_defaults->set(m_key, !isExpanded());
        follow();
    });
    if (m_defaults)
        connect(m_defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
            // The signal reports other keys as well, so writes that do not concern this group are
            // ignored.
            if (key == m_key) follow();
        });
    follow();
}

bool SettingsAdvanced::isExpanded() const {
    return m_defaults && m_defaults->boolean(m_key).value_or(false);
}

void SettingsAdvanced::follow() {
    // The comparison below uses isHidden(), the widget's own flag, so it also works while the pane
    // is off screen. Collapsed but not yet hidden is false == false, which leads to
    // setVisible(false).
    const bool expanded = isExpanded();
    m_toggle->setExpanded(expanded);
    // Showing a widget lays it out at once: only a change is passed on.
    if (m_content->isHidden() == expanded) m_content->setVisible(expanded);
}

}  // namespace orvu
