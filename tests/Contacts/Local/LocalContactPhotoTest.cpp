#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>
#include <QtGui/QImage>

#include "Contacts/Local/VCardFixtures.h"
#include "orvu_Calendar/Contacts/Local/LocalContactPhoto.h"

namespace orvu {
namespace {

QByteArray png(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

quint32 crc32(const char* data, qsizetype size) {
    quint32 crc = 0xffffffffu;
    for (qsizetype i = 0; i < size; ++i) {
        crc ^= quint8(data[i]);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A well-formed PNG of one pixel whose header claims width × height.
QByteArray claimedPng(quint32 width, quint32 height) {
    QByteArray bytes = png(1, 1);
    qToBigEndian(width, bytes.data() + 16);
    qToBigEndian(height, bytes.data() + 20);
    qToBigEndian(crc32(bytes.constData() + 12, 17), bytes.data() + 29);  // IHDR's type and data
    return bytes;
}

TEST(LocalContactPhoto, DecodesOnlyWhatIsSmallAndWellFormed) {
    EXPECT_EQ(LocalContactPhoto::decode(test::fixturePhoto()).size(), QSize(1, 1));
    EXPECT_EQ(LocalContactPhoto::decode(png(400, 200), QSize(64, 64)).size(), QSize(64, 32));
    EXPECT_EQ(LocalContactPhoto::decode(png(40, 20), QSize(64, 64)).size(), QSize(40, 20));
    ASSERT_EQ(LocalContactPhoto::decode(claimedPng(1, 1)).size(), QSize(1, 1));  // the header surgery holds
    EXPECT_TRUE(LocalContactPhoto::decode(claimedPng(100000, 100000)).isNull());
    EXPECT_TRUE(LocalContactPhoto::decode(claimedPng(LocalContactPhoto::kMaximumSide + 1, 8)).isNull());
    EXPECT_TRUE(LocalContactPhoto::decode("not an image").isNull());
    EXPECT_TRUE(LocalContactPhoto::decode({}).isNull());
}

}  // namespace
}  // namespace orvu
