#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <optional>

namespace orvu {

// Where the tiles' artwork and fonts come from: the images and fonts
// embedded in this library (":/orvu/dateicon"), or a folder laid out the
// same way ("backgrounds/<name>.png", "previews/<name>.png", "fonts/<file>")
// for trying new artwork. A preview image is its background at a quarter of
// the size (kPreviewSize pixels), for drawing small tiles without decoding
// the whole artwork; a folder may have none.
//
// The date tiles set their text in Inter: the day number of the classic tile
// in Inter Bold, the modern tile's weekday in Inter Bold and its day in Inter
// SemiBold (static weights; Qt cannot set a variable font's weight).
struct DateIconResources {
    static inline const QString kEmbeddedRoot = QStringLiteral(":/orvu/dateicon");
    static constexpr int kPreviewSize = 206;

    QString root = kEmbeddedRoot;
    QString digitsFontFile = QStringLiteral("Inter-Bold.otf");
    QString weekdayFontFile = QStringLiteral("Inter-Bold.otf");
    QString dayFontFile = QStringLiteral("Inter-SemiBold.otf");

    // The background of that name; `dark` picks the image's dark variant
    // ("<name>~dark.png") where it has one, else the name itself. None when
    // the file is missing or is not an image.
    std::optional<QImage> background(const QString& name, bool dark = false) const;
    // The same at kPreviewSize pixels, from "previews/"; none when missing.
    std::optional<QImage> previewBackground(const QString& name, bool dark = false) const;
    // The bytes of a font file under "fonts/"; none when it cannot be read.
    std::optional<QByteArray> fontBytes(const QString& file) const;
};

}  // namespace orvu
