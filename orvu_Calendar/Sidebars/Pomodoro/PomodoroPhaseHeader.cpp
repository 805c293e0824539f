#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseHeader.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <cmath>

#include "OrvuUI/Symbols/SymbolRenderer.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroTexts.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarSectionTitle.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroMoreButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/TabularDigitText.h"

namespace orvu {

namespace {

constexpr double kSymbolSize = 12;
constexpr double kOvertimeSize = 12;
constexpr double kBounceHeight = 3;

// The phase symbol, tinted, lifted by `lift` points while it bounces.
class PhaseIcon final : public QWidget {
public:
    explicit PhaseIcon(QWidget* parent) : QWidget(parent) {}

    void setLook(const QString& symbol, const QColor& tint, double side) {
        m_symbol = symbol;
        m_tint = tint;
        m_side = side;
        const int extent = static_cast<int>(std::ceil(side));
        setFixedSize(extent, extent + static_cast<int>(kBounceHeight));
        update();
    }
    void setLift(double lift) {
        m_lift = lift;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (m_symbol.isEmpty()) return;
        QPainter painter(this);
        SymbolRenderer::draw(painter, m_symbol, m_side, QPointF(0, kBounceHeight - m_lift), m_tint);
    }

private:
    QString m_symbol;
    QColor m_tint;
    double m_side = kSymbolSize;
    double m_lift = 0;
};

// The check-in's waiting time, its digits in cells of one width so the line
// keeps its place as the minutes count up.
class OvertimeLabel final : public QLabel {
public:
    explicit OvertimeLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

    QSize sizeHint() const override { return TabularDigitText(font()).size(text()).toSize(); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        const TabularDigitText line(font());
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        line.draw(painter, QPointF(0, (height() - line.lineHeight()) / 2), text());
    }
};

}  // namespace

PomodoroPhaseHeader::Content PomodoroPhaseHeader::Content::of(const PomodoroWidgetModel& model) {
    Content content;
    content.title = model.headerTitle();
    content.symbol = model.phaseSymbol();
    content.tint = model.phaseTint();
    const PomodoroDisplayState state = model.displayState();
    if (const auto* checkIn = state.asCheckIn()) {
        content.checkIn = true;
        content.overtimeText = PomodoroTexts::overtime(checkIn->overtime);
    }
    return content;
}

PomodoroPhaseHeader::PomodoroPhaseHeader(bool showsMenu, const AppTheme& theme,
                                         const ReduceMotionSetting& reduceMotion, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_reduceMotion(reduceMotion) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kSpacing);
    auto* titleRow = new QHBoxLayout();
    titleRow->setSpacing(kTitleSpacing);
    m_title = new SidebarSectionTitle(QString(), theme, this);
    m_title->setWordWrap(false);
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_title->setMinimumWidth(0);
    titleRow->addWidget(m_title, 1);
    m_icon = new PhaseIcon(this);
    titleRow->addWidget(m_icon, 0, Qt::AlignVCenter);
    row->addLayout(titleRow, 1);
    row->addSpacing(kMinimumGap);
    m_overtime = new OvertimeLabel(this);
    m_overtime->hide();
    row->addWidget(m_overtime);
    if (showsMenu) {
        m_more = new PomodoroMoreButton(theme, this);
        m_more->setIncludesExtend(false);
        row->addWidget(m_more);
    }
    applyTheme();
}

void PomodoroPhaseHeader::setModel(const PomodoroWidgetModel& model) {
    if (m_more) m_more->setModel(model);
    setContent(Content::of(model));
}

void PomodoroPhaseHeader::setContent(const Content& content) {
    if (content == m_content) return;
    const bool enteringCheckIn = content.checkIn && !m_content.checkIn;
    m_content = content;
    m_title->setTitle(content.title);
    m_title->setToolTip(content.title);
    m_overtime->setText(content.overtimeText.value_or(QString()));
    m_overtime->setVisible(content.checkIn && content.overtimeText.has_value());
    applyTheme();
    if (enteringCheckIn && isVisible()) bounce();
}

void PomodoroPhaseHeader::setTheme(const AppTheme& theme) {
    m_theme = theme;
    m_title->setTheme(theme);
    if (m_more) m_more->setTheme(theme);
    applyTheme();
}

void PomodoroPhaseHeader::applyTheme() {
    static_cast<PhaseIcon*>(m_icon)->setLook(m_content.symbol, m_content.tint,
                                             m_theme.typography.scaled(kSymbolSize));
    m_overtime->setFont(m_theme.typography.font(kOvertimeSize, QFont::Normal));
    QPalette colors = m_overtime->palette();
    colors.setColor(QPalette::WindowText, m_theme.palette.textSecondary);
    m_overtime->setPalette(colors);
}

void PomodoroPhaseHeader::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_content.checkIn) bounce();
}

void PomodoroPhaseHeader::bounce() {
    if (m_reduceMotion.isReduceMotionOn()) return;
    ++m_bounces;
    if (m_bounce) m_bounce->stop();
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(kBounceMilliseconds);
    animation->setStartValue(0.0);
    animation->setKeyValueAt(0.35, kBounceHeight);
    animation->setKeyValueAt(0.7, 0.0);
    animation->setKeyValueAt(0.85, kBounceHeight / 3);
    animation->setEndValue(0.0);
    auto* icon = static_cast<PhaseIcon*>(m_icon);
    connect(animation, &QVariantAnimation::valueChanged, icon,
            [icon](const QVariant& value) { icon->setLift(value.toDouble()); });
    m_bounce = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace orvu
