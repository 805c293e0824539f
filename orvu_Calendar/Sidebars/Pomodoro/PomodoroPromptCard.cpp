#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPromptCard.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseButton.h"

namespace orvu {

PomodoroPromptCard::PomodoroPromptCard(const PomodoroPrompt& prompt, PomodoroActions actions,
                                       const AppTheme& theme, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_text(new QLabel(this)) {
    setObjectName(QStringLiteral("pomodoroPromptCard"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_text->setObjectName(QStringLiteral("pomodoroPromptText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(kSpacing);
    column->addWidget(m_text);
    setPrompt(prompt, std::move(actions));
}

PomodoroPromptCard::Content PomodoroPromptCard::contentFor(const PomodoroPrompt& prompt) {
    if (const auto* offer = prompt.asSwitchToBlock())
        return {tr("Focus block started: %1. Switch?").arg(offer->block.title), false, tr("Switch"),
                tr("Keep current")};
    // "Free" here is the verb of a button, not the free-or-busy status.
    if (prompt.asFreeRest())
        return {tr("Free the rest of the block?"), false, tr("Free", "button: release the rest of the block"),
                tr("Keep")};
    return {prompt.asNote() ? prompt.asNote()->text : QString(), true, {}, {}};
}

void PomodoroPromptCard::setPrompt(const PomodoroPrompt& prompt, PomodoroActions actions) {
    m_actions = std::move(actions);
    const Content content = contentFor(prompt);
    if (m_built && content == m_content) return;
    m_built = true;
    m_content = content;
    rebuild();
}

void PomodoroPromptCard::setTheme(const AppTheme& theme) {
    if (theme == m_theme) return;
    m_theme = theme;
    applyTheme();
}

void PomodoroPromptCard::rebuild() {
    auto* column = static_cast<QVBoxLayout*>(layout());
    // Freed later: the prompt may change from a click on these very buttons.
    for (QWidget* button : {static_cast<QWidget*>(m_confirm), static_cast<QWidget*>(m_decline)}) {
        if (!button) continue;
        button->hide();
        button->deleteLater();
    }
    m_confirm = nullptr;
    m_decline = nullptr;
    while (column->count() > 1) delete column->takeAt(1);
    m_text->setText(m_content.text);
    m_text->setAccessibleName(m_content.text);
    setAccessibleName(m_content.text);
    if (m_content.isNote) {
        column->setContentsMargins(0, 0, 0, 0);
    } else {
        column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
        m_confirm = new PomodoroPhaseButton(PomodoroPhaseButton::Form::titled, m_theme, this);
        m_confirm->setObjectName(QStringLiteral("pomodoroPromptConfirm"));
        m_confirm->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_decline = new SidebarActionButton(m_content.declineTitle, QString(), m_theme.palette.textPrimary,
                                            m_theme, this);
        m_decline->setObjectName(QStringLiteral("pomodoroPromptDecline"));
        m_decline->setAccessibleName(m_content.declineTitle);
        connect(m_confirm, &QAbstractButton::clicked, this, [this] {
            if (m_actions.confirmPrompt) m_actions.confirmPrompt();
        });
        connect(m_decline, &QAbstractButton::clicked, this, [this] {
            if (m_actions.declinePrompt) m_actions.declinePrompt();
        });
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(kSpacing);
        buttons->addWidget(m_confirm, 0, Qt::AlignVCenter);
        buttons->addWidget(m_decline, 0, Qt::AlignVCenter);
        buttons->addStretch(1);
        column->addLayout(buttons);
    }
    applyTheme();
}

void PomodoroPromptCard::applyTheme() {
    m_text->setFont(m_theme.typography.font(kFontSize, m_content.isNote ? QFont::Normal : QFont::DemiBold));
    QPalette colors = m_text->palette();
    colors.setColor(QPalette::WindowText,
                    m_content.isNote ? m_theme.palette.textSecondary : m_theme.palette.textPrimary);
    m_text->setPalette(colors);
    if (m_confirm) {
        m_confirm->setTheme(m_theme);
        m_confirm->setLabel(m_content.confirmTitle, QString(), PomodoroWidgetModel::focusColor());
    }
    if (m_decline) m_decline->setTheme(m_theme);
    updateGeometry();
    update();
}

void PomodoroPromptCard::paintEvent(QPaintEvent*) {
    if (m_content.isNote) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_theme.palette.textSecondary;
    fill.setAlphaF(static_cast<float>(fill.alphaF() * kFillOpacity));
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    painter.fillPath(card, fill);
}

}  // namespace orvu
