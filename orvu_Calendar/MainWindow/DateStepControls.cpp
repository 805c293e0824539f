/*
 * Lays out three glass buttons, turns their clicks into the step and today signals, and redraws
 * the chevrons when the theme or layout direction changes. The constructor ends by applying the
 * fallback theme, so the buttons have icons and a font before a host calls setTheme. Both setTheme
 * and changeEvent go through setChevrons, which reads the stored theme.
 */
#include "orvu_Calendar/MainWindow/DateStepControls.h"

#include <QtCore/QEvent>

#include "orvu_Calendar/MainWindow/GlassButton.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

constexpr double kChevronSize = 12;
constexpr double kTodaySize = 13;
constexpr double kCircleSide = 28;

}  // namespace

DateStepControls::DateStepControls(QWidget* parent) : GlassContainer(2, parent) {
    m_previous = GlassButton::circle(kCircleSide, GlassSurface::regular(), this);
    m_previous->setAccessibleName(tr("Previous"));
    m_today = GlassButton::capsule(16, 6, GlassSurface::regular(), this);
    m_today->setText(tr("Today"));
    m_next = GlassButton::circle(kCircleSide, GlassSurface::regular(), this);
    m_next->setAccessibleName(tr("Next"));
    addContent(m_previous);
    addContent(m_today);
    addContent(m_next);

    connect(m_previous, &QAbstractButton::clicked, this, [this] { Q_EMIT step(-1); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { Q_EMIT step(1); });
    connect(m_today, &QAbstractButton::clicked, this, [this] { Q_EMIT today(); });
    setTheme(AppTheme::fallback());
}

void DateStepControls::setTheme(const AppTheme& theme) {
    // Stored first, because setChevrons takes the glyph colour from m_theme and not from the
    // argument.
    m_theme = theme;
    setChevrons();
    m_today->setFont(theme.typography.font(kTodaySize, QFont::Medium));
    for (GlassButton* button : {m_previous, m_today, m_next}) button->setTheme(theme);
}

void DateStepControls::setChevrons() {
    const QColor glyph = m_theme.palette.textPrimary;
    const QSize glyphSize{int(kChevronSize), int(kChevronSize)};
    const bool rightToLeft = isRightToLeft();
    m_previous->setIcon(symbolIcon(rightToLeft ? u"chevron.right" : u"chevron.left", kChevronSize, glyph));
    m_previous->setIconSize(glyphSize);
    m_next->setIcon(symbolIcon(rightToLeft ? u"chevron.left" : u"chevron.right", kChevronSize, glyph));
    m_next->setIconSize(glyphSize);
}

void DateStepControls::changeEvent(QEvent* event) {
    GlassContainer::changeEvent(event);
    // The icons are fixed images that mirroring the row does not flip, so they are picked again
    // here; previous changes from chevron.left to chevron.right.
    if (event->type() == QEvent::LayoutDirectionChange) setChevrons();
}

}  // namespace orvu
