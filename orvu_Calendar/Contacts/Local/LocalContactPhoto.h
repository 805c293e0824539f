#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QSize>
#include <QtGui/QImage>

namespace orvu {

// A card's photo bytes become an image only when one is drawn: decoded
// under QImageReader's allocation limit, and refused before decoding when
// the header announces an image larger than kMaximumSide on a side (a small
// file can claim a huge canvas). Scaled to fit `size` when one is given.
// A null image for anything that cannot be decoded. Any thread.
struct LocalContactPhoto {
    static constexpr int kMaximumSide = 4096;

    static QImage decode(const QByteArray& bytes, QSize size = {});
};

}  // namespace orvu
