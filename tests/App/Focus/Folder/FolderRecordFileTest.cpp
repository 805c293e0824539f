#include <gtest/gtest.h>

#include "orvu_Calendar/Focus/Folder/FolderCipher.h"
#include "orvu_Calendar/Focus/Folder/FolderNames.h"
#include "orvu_Calendar/Focus/Folder/FolderRecordFile.h"

namespace orvu {
namespace {

TEST(FolderNames, OnlyPlainNamesOfUpTo128CharactersWithoutALeadingDot) {
    for (const char* good : {"FocusSession", "3F2504E0-4F89-11D3-9A0C-0305E82C3301", "a.b_c-d", "x"})
        EXPECT_TRUE(FolderNames::isValid(QString::fromLatin1(good))) << good;
    for (const char* bad : {"", ".", "..", ".hidden", "a/b", "../up", "a b", "naïve", "a\\b", "a:b"})
        EXPECT_FALSE(FolderNames::isValid(QString::fromUtf8(bad))) << bad;
    EXPECT_TRUE(FolderNames::isValid(QString(128, QLatin1Char('a'))));
    EXPECT_FALSE(FolderNames::isValid(QString(129, QLatin1Char('a'))));

    const QString rec = QStringLiteral(".rec");
    EXPECT_EQ(FolderNames::nameOfFile(QStringLiteral("ABC.rec"), rec), QStringLiteral("ABC"));
    for (const char* other :
         {"ABC (1).rec", "ABC.rec.tmp-x1y2z3", ".ABC.rec.tmp-x1y2z3", "ABC.rec~", "ABC.del", ".rec"})
        EXPECT_EQ(FolderNames::nameOfFile(QString::fromLatin1(other), rec), std::nullopt) << other;
}

class FolderRecordFileTest : public ::testing::Test {
protected:
    QByteArray key = *FolderCipher::randomBytes(FolderCipher::kKeyBytes);
    QByteArray values = R"({"focusSeconds":1500,"title":"Quarterly plan"})";
};

TEST_F(FolderRecordFileTest, AFileOpensToItsHeaderAndValuesAndHidesTheValues) {
    const std::optional<QByteArray> file =
        FolderRecordFile::seal(QStringLiteral("FocusSession"), QStringLiteral("S1"),
                               QStringLiteral("DEVICE-A"), QStringLiteral("E1"), key, values);
    ASSERT_TRUE(file.has_value());
    EXPECT_FALSE(file->contains("Quarterly"));
    const auto opened = FolderRecordFile::open(*file, key);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->values, values);
    EXPECT_EQ(opened->header.type, QStringLiteral("FocusSession"));
    EXPECT_EQ(opened->header.name, QStringLiteral("S1"));
    EXPECT_EQ(opened->header.writer, QStringLiteral("DEVICE-A"));
    EXPECT_EQ(opened->header.epoch, QStringLiteral("E1"));
    EXPECT_EQ(FolderRecordFile::peek(*file)->name, QStringLiteral("S1"));
    EXPECT_EQ(FolderRecordFile::changeTag(*file).size(), 64);

    // Two writes of the same values differ (a fresh nonce each), so their
    // change tags do too.
    const auto again = FolderRecordFile::seal(QStringLiteral("FocusSession"), QStringLiteral("S1"),
                                              QStringLiteral("DEVICE-A"), QStringLiteral("E1"), key, values);
    EXPECT_NE(FolderRecordFile::changeTag(*again), FolderRecordFile::changeTag(*file));
}

TEST_F(FolderRecordFileTest, AnEditedRenamedOrForeignFileDoesNotOpen) {
    const QByteArray file =
        *FolderRecordFile::seal(QStringLiteral("FocusSession"), QStringLiteral("S1"),
                                QStringLiteral("DEVICE-A"), QStringLiteral("E1"), key, values);
    for (qsizetype i = 0; i < file.size(); ++i) {
        QByteArray flipped = file;
        flipped[i] = static_cast<char>(flipped[i] ^ 0x04);
        EXPECT_EQ(FolderRecordFile::open(flipped, key), std::nullopt) << i;
    }
    // The header says another name: it no longer authenticates.
    QByteArray renamed = file;
    renamed.replace("\"name\":\"S1\"", "\"name\":\"S2\"");
    ASSERT_NE(renamed, file);
    EXPECT_EQ(FolderRecordFile::open(renamed, key), std::nullopt);
    EXPECT_EQ(FolderRecordFile::open(file, *FolderCipher::randomBytes(FolderCipher::kKeyBytes)),
              std::nullopt);
    for (const QByteArray& junk : {QByteArray(), QByteArray("orvu-focus-record-1 {}\n"), file.left(20),
                                   QByteArray(QByteArray(4096, 'x') + '\n')})
        EXPECT_EQ(FolderRecordFile::open(junk, key), std::nullopt);
}

TEST_F(FolderRecordFileTest, NamesOutsideTheFolderSetAreRefusedBeforeAnythingIsWritten) {
    for (const char* bad : {"../S1", "a/b", ".S1", ""})
        EXPECT_EQ(FolderRecordFile::seal(QStringLiteral("FocusSession"), QString::fromLatin1(bad),
                                         QStringLiteral("DEVICE-A"), QStringLiteral("E1"), key, values),
                  std::nullopt)
            << bad;
    EXPECT_EQ(FolderRecordFile::seal(QStringLiteral("FocusSession"), QStringLiteral("S1"),
                                     QStringLiteral("../dev"), QStringLiteral("E1"), key, values),
              std::nullopt);
    EXPECT_EQ(FolderRecordFile::seal(QStringLiteral("FocusSession"), QStringLiteral("S1"),
                                     QStringLiteral("DEVICE-A"), QStringLiteral("E1"), key.left(16), values),
              std::nullopt);
}

}  // namespace
}  // namespace orvu
