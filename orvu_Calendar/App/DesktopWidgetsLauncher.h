#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace orvu {

// Starts the desktop widgets program on its gallery, the Window menu's
// Desktop Widgets item. The program runs once per user: a second start
// hands the gallery to the running one and exits.
class DesktopWidgetsLauncher {
public:
    static constexpr const char* kProgramName = "orvu-widgets";

    // The program next to Orvu's own (an installed prefix), in the build
    // tree's tools folder, else on PATH; nullopt when none is executable.
    static std::optional<QString> findProgram();
    // The first executable program file among `folders`, then on PATH when
    // `searchPath`.
    static std::optional<QString> findProgram(const QStringList& folders, bool searchPath);

    // Starts `program --gallery` detached, with `--over X,Y,W,H` when `over`
    // (the main window's frame, in the desktop's coordinates) is given, so
    // the gallery opens centred on it; false (logged) when it cannot start.
    static bool openGallery(const QString& program, const std::optional<QRect>& over = std::nullopt);
    // The arguments of that start.
    static QStringList galleryArguments(const std::optional<QRect>& over);
};

}  // namespace orvu
