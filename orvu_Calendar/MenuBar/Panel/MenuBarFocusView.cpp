#include "orvu_Calendar/MenuBar/Panel/MenuBarFocusView.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <cmath>

#include "orvu_Calendar/MenuBar/Panel/MenuBarDrawing.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarFlatButton.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarProgressBar.h"

namespace orvu {

// One line of text drawn in code, cut with "…" when narrower than its text.
class MenuBarFocusView::Label : public QWidget {
public:
    enum class Tone { label, secondary };

    Label(QString text, QFont font, Tone tone, QWidget* parent)
        : QWidget(parent), m_text(std::move(text)), m_font(std::move(font)), m_tone(tone) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    const QString& text() const { return m_text; }
    bool setText(const QString& text) {
        if (text == m_text) return false;
        m_text = text;
        updateGeometry();
        QWidget::update();
        return true;
    }
    QSize sizeHint() const override {
        const QFontMetricsF metrics(m_font);
        return {int(std::ceil(metrics.horizontalAdvance(m_text))) + 1, int(std::ceil(metrics.height()))};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const ColorScheme scheme = menuScheme(this);
        painter.setFont(m_font);
        painter.setPen(m_tone == Tone::label ? MenuBarColors::label(scheme) : menuInk(0.55, scheme));
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(m_font).elidedText(m_text, Qt::ElideRight, width()));
    }

private:
    QString m_text;
    QFont m_font;
    Tone m_tone;
};

namespace {

MenuBarFlatButton* roundButton(const QString& symbol, double pointSize, int side, const QString& label,
                               std::function<void()> onPress, QWidget* parent, bool secondaryTint) {
    auto* button = new MenuBarFlatButton(parent);
    button->circle = true;
    button->symbol = symbol;
    button->symbolPointSize = pointSize;
    if (secondaryTint) button->symbolTint = menuInk(0.55, menuScheme(parent));
    button->setFixedSize(side, side);
    button->setAccessibleName(label);
    button->onPress = std::move(onPress);
    return button;
}

}  // namespace

MenuBarFocusView::MenuBarFocusView(bool isIdle, bool isRunning, bool isBreak, PomodoroMode mode,
                                   const QString& time, const Strings& strings, const Actions& actions,
                                   double progress, QWidget* parent)
    : QWidget(parent) {
    setFixedHeight(isIdle ? kIdleHeight : kStartedHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_title = new Label(isBreak ? strings.breakTitle : strings.focus, menuFont(12, QFont::Medium),
                        Label::Tone::secondary, this);
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_time = new Label(time, menuFont(13, QFont::Medium), Label::Tone::label, this);
    m_time->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_time->setAccessibleName(strings.timeRemaining);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(6);
    top->addWidget(m_title, 0);
    top->addWidget(m_time, 0);

    if (isIdle && !isBreak) {
        top->addStretch(1);
        auto* picker = new QHBoxLayout;
        picker->setSpacing(2);
        for (const PomodoroMode each : PomodoroModes::all) {
            const bool selected = each == mode;
            auto* button = new MenuBarFlatButton(this);
            button->setText(MenuBarPomodoroState::modeText(each));
            button->titleFont = menuFont(11, selected ? QFont::DemiBold : QFont::Normal);
            button->titleColor = selected ? MenuBarColors::label(menuScheme(parent))
                                          : MenuBarColors::tertiaryLabel(menuScheme(parent));
            if (selected) button->fill = menuInk(0.08, menuScheme(parent));
            button->padding = QSize(8, 4);
            button->setAccessibleName(strings.modeLabel ? strings.modeLabel(button->text()) : button->text());
            button->setAccessibleDescription(selected ? strings.selected : QString());
            button->onPress = [onSelect = actions.onSelectMode, each] {
                if (onSelect) onSelect(each);
            };
            picker->addWidget(button);
            m_buttons.push_back(button);
        }
        top->addLayout(picker);
        top->addStretch(1);
    } else {
        top->addStretch(1);
    }

    if (!isIdle) {
        auto* skip =
            roundButton(QStringLiteral("forward.fill"), 8, 20, strings.skip, actions.onSkip, this, true);
        top->addWidget(skip);
        m_buttons.push_back(skip);
    }
    auto* toggle = roundButton(isRunning ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"), 9, 22,
                               isRunning ? strings.pause : strings.start, actions.onToggle, this, false);
    if (!isRunning) toggle->symbolOffset = QPointF(0.75, 0);
    top->addWidget(toggle);
    m_buttons.push_back(toggle);
    if (!isIdle) {
        auto* reset = roundButton(QStringLiteral("arrow.counterclockwise"), 8, 20, strings.reset,
                                  actions.onReset, this, true);
        top->addWidget(reset);
        m_buttons.push_back(reset);
    }

    auto* content = new QVBoxLayout(this);
    content->setContentsMargins(24, 0, 24, 0);
    content->setSpacing(6);
    content->addStretch(1);
    content->addLayout(top);
    if (!isIdle) {
        m_progressBar = new MenuBarProgressBar(
            isBreak ? MenuBarColors::breakTint() : menuInk(0.6, menuScheme(parent)), this);
        m_progressBar->setAccessibleName(strings.progress);
        m_progressBar->setProgress(progress);
        content->addWidget(m_progressBar);
    }
    content->addStretch(1);
}

bool MenuBarFocusView::update(const QString& time, double progress) {
    bool changed = m_time->setText(time);
    if (m_progressBar) changed = m_progressBar->setProgress(progress) || changed;
    return changed;
}

QString MenuBarFocusView::title() const {
    return m_title->text();
}

QString MenuBarFocusView::time() const {
    return m_time->text();
}

void MenuBarFocusView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = menuScheme(this);
    const QRectF card = QRectF(14, 3, width() - 28, height() - 6).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(card, 10, 10);
    painter.fillPath(path, menuInk(0.04, scheme));
    painter.strokePath(path, QPen(menuInk(0.14, scheme), 1));
}

void MenuBarFocusView::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void MenuBarFocusView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace orvu
