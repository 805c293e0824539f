/*
 * Shows one line of text that follows the model as time passes. The base class calls renderModel()
 * for each new model and tick; that stores the text and colour and asks for a repaint or a new
 * layout only where something changed, and paintEvent() draws just what is stored. Measuring and
 * drawing share one cached line object, which a change of style or typography must drop. Spoken
 * and help texts bypass the stored text and are worked out from the model when requested.
 */
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTickLabelView.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QToolTip>
#include <algorithm>
#include <cmath>

#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroClockFont.h"

namespace orvu {

namespace {

// Static text whose value is the spoken description; hidden from assistive
// technology while the line shows nothing.
class PomodoroTickLabelAccessible : public QAccessibleWidget {
public:
    explicit PomodoroTickLabelAccessible(PomodoroTickLabelView* view)
        : QAccessibleWidget(view, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        const auto* view = static_cast<const PomodoroTickLabelView*>(widget());
        // Name and value give the same words, computed at each query, so they match the clock at
        // that moment even between ticks.
        if (kind == QAccessible::Name) return view->spoken();
        if (kind == QAccessible::Value) return view->spoken();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (static_cast<const PomodoroTickLabelView*>(widget())->text().isEmpty()) state.invisible = true;
        return state;
    }
};

// Qt calls this with the name of an object's class and then of its base classes, so subclasses are
// served too. The string has to match the class name with its namespace; a null result leaves the
// object to other factories.
QAccessibleInterface* tickLabelAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("orvu::PomodoroTickLabelView") && object && object->isWidgetType())
        return new PomodoroTickLabelAccessible(static_cast<PomodoroTickLabelView*>(object));
    return nullptr;
}

}  // namespace

PomodoroTickLabelView::PomodoroTickLabelView(std::shared_ptr<Clock> clock, QWidget* parent,
                                             PomodoroClockFont* fonts)
    : PomodoroTickingView(std::move(clock), parent), m_fonts(fonts ? *fonts : PomodoroClockFont::shared()) {
    // A function-local static is initialised once, so the first view registers the factory and
    // later ones skip it.
    static const bool installed = [] {
        QAccessible::installFactory(tickLabelAccessibleFactory);
        return true;
    }();
    (void)installed;
    m_color = palette().color(QPalette::WindowText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PomodoroTickLabelView::setStyle(const Style& style) {
    // Unlike operator==, this compares the size of titles too, so style() returns exactly what was
    // last set.
    if (m_style.kind == style.kind && m_style.size == style.size) return;
    m_style = style;
    // Dropped before renderModel(), which measures through line() and would otherwise use the old
    // font. The geometry update below is unconditional because the same text can have a new size,
    // which renderModel() does not notice.
    m_line.reset();
    if (model()) renderModel(model()->at(clock()->now()));
    updateGeometry();
    update();
}

void PomodoroTickLabelView::setTypography(const AppTypography& typography) {
    if (m_typography == typography) return;
    m_typography = typography;
    // Text and colour do not depend on the typography, so nothing has to be rendered again; only
    // the cached line goes.
    m_line.reset();
    updateGeometry();
    update();
}

QString PomodoroTickLabelView::textOf(const PomodoroWidgetModel& model, const Style& style) {
    if (style.kind == Style::Kind::title) return model.clockTitle();
    return model.timeText().value_or(QString());
}

// Built on first use after a change and then kept, which spares each tick a font lookup. The
// returned reference is good only until the next setStyle() or setTypography() that changes
// something.
const TabularDigitText& PomodoroTickLabelView::line() const {
    if (!m_line) {
        const bool title = m_style.kind == Style::Kind::title;
        const QFont font =
            m_fonts.font(m_typography, !title, title ? kTitleSize : m_style.size, QFont::DemiBold);
        m_line.emplace(font, title ? kTitleLetterSpacing : 0);
    }
    return *m_line;
}

QSize PomodoroTickLabelView::measure(const QString& text) const {
    return line().size(text).toSize();
}

double PomodoroTickLabelView::shrinkScale(double textWidth, double width) {
    if (!(width > 0) || textWidth <= width) return 1;
    return std::max(width / textWidth, kSmallestScale);
}

QSize PomodoroTickLabelView::sizeHint() const {
    return measure(m_text);
}

// The width at the smallest scale, rounded up so that the text still fits: 101 becomes 70.7 and
// then 71. The height stays that of the full-size line.
QSize PomodoroTickLabelView::minimumSizeHint() const {
    const QSize full = sizeHint();
    return QSize(static_cast<int>(std::ceil(full.width() * kSmallestScale)), full.height());
}

void PomodoroTickLabelView::renderModel(const PomodoroWidgetModel& model) {
    const PomodoroDisplayState state = model.displayState();
    const QString text = textOf(model, m_style);
    const QColor color = m_style.kind == Style::Kind::time && state.asPaused()
                             ? model.secondaryColor
                             : palette().color(QPalette::WindowText);
    // The spoken and help texts format durations and clock times: they are
    // worked out when asked for, not on every tick.
    if (QAccessible::isActive()) {
        // The last spoken text is remembered so that assistive technology hears of a change once
        // and not on each tick that leaves the words alone.
        const QString spoken = model.spokenDescription();
        if (spoken != m_lastSpoken) {
            m_lastSpoken = spoken;
            QAccessibleEvent event(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
    if (text != m_text) {
        // Digits in cells of one width: a countdown mostly keeps its size, and then its layout.
        const bool resized = measure(text) != measure(m_text);
        m_text = text;
        if (resized) updateGeometry();
        update();
    }
    if (color != m_color) {
        m_color = color;
        update();
    }
}

QString PomodoroTickLabelView::spoken() const {
    // Moves the stored model to the present first, since the last tick may be up to a minute old,
    // or older if ticking has stopped.
    return model() ? model()->at(clock()->now()).spokenDescription() : QString();
}

QString PomodoroTickLabelView::helpText() const {
    return model() ? model()->at(clock()->now()).exactTimeHint() : QString();
}

bool PomodoroTickLabelView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return PomodoroTickingView::event(event);
    const QString help = helpText();
    if (help.isEmpty()) {
        QToolTip::hideText();
        // An ignored tool-tip event is offered to the parent widget by Qt, so a parent's own tip
        // can appear when this line has none.
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), help, this);
    }
    return true;
}

void PomodoroTickLabelView::changeEvent(QEvent* event) {
    PomodoroTickingView::changeEvent(event);
    // The colour is stored, not read while painting, so a palette change has to render again.
    // Without a model there is no text to colour.
    if (event->type() == QEvent::PaletteChange && model()) renderModel(model()->at(clock()->now()));
}

void PomodoroTickLabelView::paintEvent(QPaintEvent*) {
    if (m_text.isEmpty()) return;
    const TabularDigitText& drawn = line();
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(m_color);
    const double scale = shrinkScale(drawn.width(m_text), width());
    // Scales about the top-left corner, the same point the text is drawn from, so a shrunken text
    // stays put there.
    if (scale != 1) painter.scale(scale, scale);
    drawn.draw(painter, QPointF(0, 0), m_text);
}

}  // namespace orvu
