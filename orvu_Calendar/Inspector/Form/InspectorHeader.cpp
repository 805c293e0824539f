/*
 * Lays out the inspector's top line and switches its status slot between a plain label and a
 * clickable button. Everything status-dependent goes through setStatus, which reads the stored
 * theme for its colours. setTheme therefore stores the new theme, restyles the widgets and then
 * runs setStatus again with the stored status. Clicks on the retry and close buttons are passed to
 * the callbacks given at construction; the header's own status does not change on a click.
 */
#include "orvu_Calendar/Inspector/Form/InspectorHeader.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {
QColor tertiary(const AppTheme& theme) {
    QColor color = theme.palette.textSecondary;
    color.setAlphaF(color.alphaF() * 0.7);
    return color;
}

// Edits a copy of the widget's palette so its other roles survive. Both text roles are set because
// labels draw with WindowText and buttons with ButtonText.
void paint(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}
}  // namespace

InspectorHeader::InspectorHeader(const QString& caption, InspectorSaveStatus status,
                                 std::function<void()> onRetry, std::function<void()> onClose,
                                 QWidget* parent)
    : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, kInsetBelow);
    outer->setSpacing(0);
    auto* line = new QWidget(this);
    line->setFixedHeight(kHeight);
    outer->addWidget(line);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    m_caption = new QLabel(caption, line);
    m_caption->setObjectName(QStringLiteral("inspectorCaption"));
    m_caption->setTextFormat(Qt::PlainText);
    // The caption gives way: it may shrink to nothing before the status does.
    m_caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_caption->setMinimumWidth(0);
    row->addWidget(m_caption, 1);
    row->addSpacing(8);

    m_statusText = new QLabel(line);
    m_statusText->setObjectName(QStringLiteral("inspectorStatus"));
    m_statusText->setTextFormat(Qt::PlainText);
    m_statusText->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(m_statusText);

    m_retry = new QPushButton(tr("Not saved — Retry"), line);
    m_retry->setObjectName(QStringLiteral("inspectorRetry"));
    m_retry->setFlat(true);
    m_retry->setCursor(Qt::PointingHandCursor);
    m_retry->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The lambda owns the callback, so it lives as long as the connection. An empty std::function
    // throws when called, hence the check.
    connect(m_retry, &QPushButton::clicked, this, [onRetry = std::move(onRetry)] {
        if (onRetry) onRetry();
    });
    row->addWidget(m_retry);

    m_close = new QToolButton(line);
    m_close->setObjectName(QStringLiteral("inspectorClose"));
    m_close->setAutoRaise(true);
    m_close->setToolTip(tr("Close"));
    m_close->setAccessibleName(tr("Close"));
    m_close->setCursor(Qt::PointingHandCursor);
    connect(m_close, &QToolButton::clicked, this, [onClose = std::move(onClose)] {
        if (onClose) onClose();
    });
    row->addWidget(m_close);

    // Order matters: setTheme needs all the child widgets, and it ends by applying m_status, which
    // is still idle here. The requested status is applied after it.
    setTheme(AppTheme::fallback());
    setStatus(status);
}

void InspectorHeader::setCaption(const QString& caption) {
    m_caption->setText(caption);
    m_caption->setToolTip(caption);
}

QString InspectorHeader::caption() const {
    return m_caption->text();
}

// The retry button takes its wording from here too, so label and button share one mapping. The
// return after the switch covers a value outside the listed enumerators.
QString InspectorHeader::statusText(InspectorSaveStatus status) {
    switch (status) {
        case InspectorSaveStatus::idle:
            return {};
        case InspectorSaveStatus::saving:
            return tr("Saving…");
        case InspectorSaveStatus::saved:
            return tr("Saved");
        case InspectorSaveStatus::needsTitle:
            return tr("Title required");
        case InspectorSaveStatus::failed:
            return tr("Not saved — Retry");
        case InspectorSaveStatus::waiting:
            return tr("Waiting for Google");
    }
    return {};
}

void InspectorHeader::setStatus(InspectorSaveStatus status) {
    m_status = status;
    // A failure and a change that waits for Google both offer to send again;
    // only the failure is told in the danger colour.
    const bool offersRetry = status == InspectorSaveStatus::failed || status == InspectorSaveStatus::waiting;
    // The button and the text label are never both meant to be visible: failed and waiting show
    // the button, saving, saved and needsTitle show the label, and idle shows neither.
    m_retry->setVisible(offersRetry);
    if (offersRetry) m_retry->setText(statusText(status));
    m_retry->setToolTip(status == InspectorSaveStatus::waiting
                            ? tr("Kept on this computer. Click to send it now.")
                            : QString());
    // The colour is written into the style sheet as numbers, so it does not follow a theme change
    // by itself; setTheme has to call this method again.
    const QColor colour = status == InspectorSaveStatus::waiting ? tertiary(m_theme) : m_theme.palette.danger;
    m_retry->setStyleSheet(
        QStringLiteral(
            "QPushButton { color: rgba(%1, %2, %3, %4); border: none; padding: 0; background: transparent; }")
            .arg(colour.red())
            .arg(colour.green())
            .arg(colour.blue())
            .arg(colour.alpha()));
    m_statusText->setVisible(!offersRetry && status != InspectorSaveStatus::idle);
    m_statusText->setText(offersRetry ? QString() : statusText(status));
    // Measured after the new text is set, so the minimum matches the present wording and a narrow
    // header takes width from the caption instead.
    m_statusText->setMinimumWidth(m_statusText->sizeHint().width());
}

// The theme is stored first because setStatus reads m_theme for the button colour.
void InspectorHeader::setTheme(const AppTheme& theme) {
    m_theme = theme;
    const QFont small = theme.typography.font(12, QFont::Normal);
    m_caption->setFont(small);
    paint(m_caption, theme.palette.textSecondary);
    m_statusText->setFont(small);
    paint(m_statusText, tertiary(theme));
    m_retry->setFont(small);
    const double closeSize = theme.typography.scaled(11);
    m_close->setIcon(symbolIcon(u"xmark", closeSize, tertiary(theme)));
    // Icon sizes are whole pixels, so the fraction is cut off: 13.75 gives 13.
    m_close->setIconSize(QSize(int(closeSize), int(closeSize)));
    m_close->setStyleSheet(
        QStringLiteral("QToolButton { border: none; padding: 2px; background: transparent; }"));
    // Runs last so the status width is measured in the font set above, and the button colour is
    // rebuilt from the new theme.
    setStatus(m_status);
}

}  // namespace orvu
