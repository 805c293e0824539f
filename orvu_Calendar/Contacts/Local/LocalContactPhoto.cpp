#include "orvu_Calendar/Contacts/Local/LocalContactPhoto.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>

namespace orvu {

QImage LocalContactPhoto::decode(const QByteArray& bytes, QSize size) {
    if (bytes.isEmpty()) return {};
    QByteArray data = bytes;  // QBuffer wants a non-const array; this is a shared copy
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    // Beside the reader's own allocation limit (process-wide, on by default),
    // the announced size bounds a single photo before anything is allocated.
    const QSize announced = reader.size();
    if (!announced.isValid() || announced.width() > kMaximumSide || announced.height() > kMaximumSide)
        return {};
    if (size.isValid() && (announced.width() > size.width() || announced.height() > size.height()))
        reader.setScaledSize(announced.scaled(size, Qt::KeepAspectRatio));
    QImage image;
    if (!reader.read(&image)) return {};
    return image;
}

}  // namespace orvu
