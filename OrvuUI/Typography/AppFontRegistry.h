#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <map>
#include <mutex>
#include <optional>

#include "OrvuUI/Typography/AppFontFamily.h"

namespace orvu {

// Finds the font of each family for this process. The fonts that ship with
// Orvu are embedded in the program and registered with the font database
// from memory: nothing is ever written to disk for them, and no font file
// found on disk (in the temporary folder or elsewhere) is ever registered.
// Installed families are looked up through the font configuration; one that
// the configuration substitutes by another counts as missing.
//
// One registry serves the process (`shared()`); tests may build their own.
// Any thread may call it; the registry's lock guards its own maps only.
// Failures are silent: a missing or unreadable font leaves its family
// unresolved, and callers fall back to the system family.
class AppFontRegistry {
public:
    // The family of the bundled system font (four static weights: regular,
    // medium, semibold and bold).
    static const QString kSystemFamilyName;

    AppFontRegistry() = default;
    AppFontRegistry(const AppFontRegistry&) = delete;
    AppFontRegistry& operator=(const AppFontRegistry&) = delete;

    static AppFontRegistry& shared();

    // Registers the bundled fonts once per registry; later calls return the
    // same answer without registering again. Returns the families the
    // font database reported for them (empty when none could be registered).
    QStringList registerBundledFonts();

    // The family name the system font takes in a design: the bundled family
    // for the standard and rounded designs, an installed serif ("Noto Serif",
    // else "DejaVu Serif") and monospaced ("JetBrains Mono", else "DejaVu
    // Sans Mono") face, else the bundled family. Registers the bundled fonts
    // first.
    QString systemFamilyName(FontDesign design);

    // The family name of a resource family's embedded font, registering it
    // on first use; cached once found, retried on every call while missing.
    // nullopt for families without a font of their own.
    std::optional<QString> resolvedName(AppFontFamily family);

    // The family name of an installed font whose family matches `name`
    // (trimmed, letter case ignored), or nullopt for a blank name and for a
    // name the font configuration answers with another family.
    static std::optional<QString> installedFontName(const QString& name);

    // The embedded resources that may hold a family's own font, in the order
    // they are tried; empty for families without one.
    static QStringList fontResourcePaths(AppFontFamily family);

private:
    // Registers embedded font bytes; the families the database reports.
    QStringList registerResource(const QString& resourcePath);

    std::mutex m_mutex;
    std::optional<QStringList> m_bundledFamilies;
    std::map<AppFontFamily, QString> m_cachedNames;
    std::map<QString, QStringList> m_registeredResources;
    std::map<FontDesign, QString> m_systemFamilies;
};

}  // namespace orvu
