/*
 * Registers embedded fonts with Qt's font database and turns families and designs into names that
 * the font configuration really answers to. A family goes from its table row to candidate resource
 * paths, is registered from memory, and its reported names are then checked with installedFontName
 * before one is cached. A system design first makes sure the bundled faces are registered, then
 * tries installed candidates and falls back to the bundled family. One non-recursive mutex guards
 * the four caches, so methods that take it must not be called while it is held.
 */
#include "OrvuUI/Typography/AppFontRegistry.h"

#include <QtCore/QFile>
#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>

namespace orvu {
namespace {

const char* const kBundledFontResources[] = {
    ":/orvu/fonts/Inter-Regular.otf",
    ":/orvu/fonts/Inter-Medium.otf",
    ":/orvu/fonts/Inter-SemiBold.otf",
    ":/orvu/fonts/Inter-Bold.otf",
};

struct ResourceFont {
    AppFontFamily family;
    const char* name;
    const char* folder;
};

// Each row gives a family, its file name without extension and its subfolder. A family without a
// row has no embedded font, and resolvedName answers nullopt for it.
const ResourceFont kResourceFonts[] = {
    {AppFontFamily::googleSans, "GoogleSans-Regular", "GoogleSans"},
    {AppFontFamily::jetBrainsMono, "JetBrainsMonoNerdFontMono-Regular", "JetBrainsMono"},
    {AppFontFamily::firaCode, "FiraCodeNerdFontMono-Regular", "FiraCode"},
    {AppFontFamily::bitstreamVeraSansMono, "BitstromWeraNerdFontMono-Regular", "BitstreamVeraSansMono"},
    {AppFontFamily::victorMono, "VictorMonoNerdFontMono-Regular", "VictorMono"},
    {AppFontFamily::meslo, "MesloLGMNerdFontMono-Regular", "Meslo"},
    {AppFontFamily::iosevka, "IosevkaNerdFontMono-Regular", "Iosevka"},
    {AppFontFamily::cascadiaMono, "CaskaydiaMonoNerdFontMono-Regular", "CascadiaMono"},
};

}  // namespace

const QString AppFontRegistry::kSystemFamilyName = QStringLiteral("Inter");

AppFontRegistry& AppFontRegistry::shared() {
    static AppFontRegistry registry;
    return registry;
}

// Both callers hold m_mutex when they call this, so it must not lock it. An unreadable or empty
// resource and a rejected font all give an empty list.
QStringList AppFontRegistry::registerResource(const QString& resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = file.readAll();
    if (data.isEmpty()) return {};
    // The database keeps the bytes for the process's life: a copy of the
    // file's size, not the read's larger buffer.
    const int id = QFontDatabase::addApplicationFontFromData(QByteArray(data.constData(), data.size()));
    if (id < 0) return {};
    return QFontDatabase::applicationFontFamilies(id);
}

QStringList AppFontRegistry::registerBundledFonts() {
    std::lock_guard lock(m_mutex);
    // The optional separates "not tried yet" from "tried, nothing registered": an empty list is
    // remembered too, and registration is not attempted again.
    if (m_bundledFamilies) return *m_bundledFamilies;
    QStringList families;
    for (const char* path : kBundledFontResources) {
        for (const QString& family : registerResource(QString::fromLatin1(path))) {
            // Several weights of one typeface usually report the same family name, so it is added
            // once.
            if (!families.contains(family)) families.append(family);
        }
    }
    m_bundledFamilies = families;
    return families;
}

QString AppFontRegistry::systemFamilyName(FontDesign design) {
    // Must run before the lock below is taken, because it locks the same mutex.
    registerBundledFonts();
    {
        std::lock_guard lock(m_mutex);
        if (const auto it = m_systemFamilies.find(design); it != m_systemFamilies.end()) return it->second;
    }
    QStringList candidates;
    switch (design) {
        case FontDesign::standard:
        case FontDesign::rounded:
            break;
        case FontDesign::serif:
            candidates = {QStringLiteral("Noto Serif"), QStringLiteral("DejaVu Serif")};
            break;
        case FontDesign::monospaced:
            candidates = {QStringLiteral("JetBrains Mono"), QStringLiteral("DejaVu Sans Mono")};
            break;
    }
    // Stays in place for the standard and rounded designs, which have no candidates, and when no
    // candidate is installed.
    QString family = kSystemFamilyName;
    for (const QString& candidate : candidates) {
        if (auto installed = installedFontName(candidate)) {
            family = *installed;
            break;
        }
    }
    std::lock_guard lock(m_mutex);
    // The lock was released during the search, so another thread may have stored an answer
    // meanwhile; try_emplace keeps that one and both threads return the same name.
    return m_systemFamilies.try_emplace(design, family).first->second;
}

std::optional<QString> AppFontRegistry::resolvedName(AppFontFamily family) {
    {
        std::lock_guard lock(m_mutex);
        if (const auto it = m_cachedNames.find(family); it != m_cachedNames.end()) return it->second;
    }
    for (const QString& path : fontResourcePaths(family)) {
        if (!QFile::exists(path)) continue;
        QStringList families;
        {
            std::lock_guard lock(m_mutex);
            auto it = m_registeredResources.find(path);
            if (it == m_registeredResources.end())
                it = m_registeredResources.emplace(path, registerResource(path)).first;
            families = it->second;
        }
        for (const QString& candidate : families) {
            if (auto installed = installedFontName(candidate)) {
                std::lock_guard lock(m_mutex);
                return m_cachedNames.try_emplace(family, *installed).first->second;
            }
        }
    }
    return std::nullopt;
}

std::optional<QString> AppFontRegistry::installedFontName(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    QFont font(trimmed);
    font.setPixelSize(13);
    const QString matched = QFontInfo(font).family();
    // The configuration answers an unknown name with a substitute, which shows up here as a
    // different family: asking for "Helvetica" and getting "Arial" gives nullopt. A match returns
    // the database's spelling, so " helvetica " can give "Helvetica".
    if (matched.compare(trimmed, Qt::CaseInsensitive) != 0) return std::nullopt;
    return matched;
}

QStringList AppFontRegistry::fontResourcePaths(AppFontFamily family) {
    for (const ResourceFont& font : kResourceFonts) {
        if (font.family != family) continue;
        const QString name = QString::fromLatin1(font.name);
        const QString folder = QString::fromLatin1(font.folder);
        // The flat path comes first, then the one in the subfolder. For meslo:
        // ":/orvu/fonts/MesloLGMNerdFontMono-Regular.ttf", then
        // ":/orvu/fonts/Meslo/MesloLGMNerdFontMono-Regular.ttf".
        return {QStringLiteral(":/orvu/fonts/%1.ttf").arg(name),
                QStringLiteral(":/orvu/fonts/%1/%2.ttf").arg(folder, name)};
    }
    return {};
}

}  // namespace orvu
