/*
 * Lays out one alert as a text label and, if a callback is given, a remove button at the far end.
 * The constructor builds the children and then applies the fallback theme, so the row is styled
 * before its owner sets another.
 */
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorAlertRow.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include "orvu_Calendar/Inspector/Form/InspectorRemoveButton.h"

namespace orvu {

InspectorAlertRow::InspectorAlertRow(const QString& text, std::function<void()> onRemove, bool isMuted,
                                     QWidget* parent)
    : QWidget(parent), m_isMuted(isMuted), m_text(new QLabel(text, this)) {
    setMinimumHeight(26);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_text->setObjectName(QStringLiteral("alertRowText"));
    // Keeps characters such as "<b>" in the text from being read as markup.
    m_text->setTextFormat(Qt::PlainText);
    row->addWidget(m_text);
    row->addSpacing(4);
    row->addStretch(1);
    // An empty function means no button: `m_remove` stays null, which setTheme() checks for.
    if (onRemove) {
        m_remove = new InspectorRemoveButton(tr("Remove %1").arg(text), std::move(onRemove), this);
        m_remove->setObjectName(QStringLiteral("alertRowRemove"));
        row->addWidget(m_remove);
    }
    setTheme(AppTheme::fallback());
}

QString InspectorAlertRow::text() const {
    return m_text->text();
}

void InspectorAlertRow::setTheme(const AppTheme& theme) {
    m_text->setFont(theme.typography.font(13, QFont::Normal));
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, m_isMuted ? theme.palette.textSecondary : theme.palette.textPrimary);
    m_text->setPalette(palette);
    if (m_remove) m_remove->setTheme(theme);
}

}  // namespace orvu
