#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroClockFont.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtGui/QFontInfo>

namespace orvu {

namespace {

bool onGuiThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// The families that are a design of the system font rather than a font of their own.
bool hasOwnFont(AppFontFamily family) {
    return family != AppFontFamily::system && AppFontFamilies::design(family) == FontDesign::standard;
}

}  // namespace

PomodoroClockFont::PomodoroClockFont() : PomodoroClockFont(Environment{}) {}

PomodoroClockFont::PomodoroClockFont(Environment environment) : m_environment(std::move(environment)) {}

PomodoroClockFont& PomodoroClockFont::shared() {
    static PomodoroClockFont cache;
    return cache;
}

PomodoroClockFont::Key PomodoroClockFont::keyOf(const AppTypography& typography, bool rounded, double size,
                                                QFont::Weight weight) {
    return Key{AppFontFamilies::rawValue(typography.family),
               AppTypography::pixelSizeOf(typography.scaled(size)), static_cast<int>(weight),
               rounded && typography.family == AppFontFamily::system};
}

QFont PomodoroClockFont::font(const AppTypography& typography, bool rounded, double size,
                              QFont::Weight weight) {
    Q_ASSERT_X(onGuiThread(), "PomodoroClockFont", "the clock font cache is used on the GUI thread only");
    const Key key = keyOf(typography, rounded, size, weight);
    if (const auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
    bool found = true;
    const QFont built = build(typography, key.rounded, key.pixelSize, weight, found);
    if (!found) return built;
    return m_fonts.emplace(key, built).first->second;
}

QFont PomodoroClockFont::build(const AppTypography& typography, bool rounded, int pixelSize,
                               QFont::Weight weight, bool& found) const {
    found = true;
    const bool ownFont = hasOwnFont(typography.family);
    if (ownFont) {
        const std::optional<QString> name =
            m_environment.resolvedFontName ? m_environment.resolvedFontName(typography.family) : std::nullopt;
        if (name) {
            QFont named(*name);
            named.setPixelSize(pixelSize);
            named.setWeight(weight);
            if (QFontInfo(named).family().compare(*name, Qt::CaseInsensitive) == 0) return named;
        }
        found = false;
    }
    // The system font (or a design family's) in the wanted design, at the size of the key.
    const AppTypography base{ownFont ? AppFontFamily::system : typography.family, typography.textScale};
    QFont font = base.font(1, weight, rounded ? FontDesign::rounded : FontDesign::standard);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace orvu
