#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroReadyContextLine.h"

#include <QtGui/QResizeEvent>

namespace orvu {

PomodoroReadyContextLine::PomodoroReadyContextLine(QString text, const AppTheme& theme, QWidget* parent)
    : QLabel(parent) {
    setObjectName(QStringLiteral("pomodoroReadyContext"));
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTheme(theme);
    setFullText(text);
}

void PomodoroReadyContextLine::setFullText(const QString& text) {
    m_fullText = text;
    setAccessibleName(text);
    setToolTip(text);
    elide();
    updateGeometry();
}

void PomodoroReadyContextLine::setTheme(const AppTheme& theme) {
    setFont(theme.typography.font(kFontSize, QFont::Normal));
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, theme.palette.textSecondary);
    setPalette(colors);
    elide();
    updateGeometry();
}

QSize PomodoroReadyContextLine::sizeHint() const {
    return {fontMetrics().horizontalAdvance(m_fullText), fontMetrics().height()};
}

QSize PomodoroReadyContextLine::minimumSizeHint() const {
    return {0, fontMetrics().height()};
}

void PomodoroReadyContextLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void PomodoroReadyContextLine::elide() {
    const int width = contentsRect().width();
    setText(width > 0 ? fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, width) : m_fullText);
}

}  // namespace orvu
