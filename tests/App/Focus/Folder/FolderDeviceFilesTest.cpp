/*
 * Exercises the per-device files of a focus folder on a real temporary directory. Records are
 * written below devices/<device>/records/<type>/ as <name>.rec, and deletion markers are kept
 * apart from them. The tests put foreign files, links and bad names beside or in place of these
 * and check that reads pass over them and that writes and removals refuse them. A second fixture
 * covers listing entries without going through a full read, telling a rewritten file from its
 * earlier self, and making a device's folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "orvu_Calendar/Focus/Folder/FolderDeviceFiles.h"

namespace orvu {
namespace {

// Uses lstat, so a link would show its own mode and not that of its target. The mask drops the
// file type bits and leaves the permissions, such as 0600.
mode_t modeOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 0777;
}

// Writes directly, past FolderDeviceFiles, so a test can plant files the class would not write
// itself. Parent folders are made as needed.
void put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Joins type and name, as in "FocusSession:S1". A deletion marker has no type, so it reads ":S0".
QStringList namesOf(const QList<FolderDeviceFiles::Entry>& entries) {
    QStringList names;
    for (const auto& entry : entries) names.append(entry.type + u':' + entry.name);
    return names;
}

class FolderDeviceFilesTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Built from the directory above, so it has to be declared after it. Nothing creates this
    // folder beforehand: it exists only once a test or a write makes it.
    QString root = folder.path() + QStringLiteral("/orvu-focus");
    FolderDeviceFiles files{root};
};

TEST_F(FolderDeviceFilesTest, ADeviceWritesItsRecordsAndMarkersPrivatelyAndReadsThemBack) {
    ASSERT_TRUE(files.writeRecord(QStringLiteral("DEV-A"), QStringLiteral("FocusSession"),
                                  QStringLiteral("S1"), "one"));
    // The same device, type and name again: this replaces the first text, and the read below must
    // find one record holding "two".
    ASSERT_TRUE(files.writeRecord(QStringLiteral("DEV-A"), QStringLiteral("FocusSession"),
                                  QStringLiteral("S1"), "two"));
    ASSERT_TRUE(files.writeRecord(QStringLiteral("DEV-A"), QStringLiteral("DevicePresence"),
                                  QStringLiteral("presence-DEV-A"), "here"));
    ASSERT_TRUE(files.writeDeletion(QStringLiteral("DEV-A"), QStringLiteral("S0"), "gone"));

    EXPECT_EQ(files.devices(), QStringList{QStringLiteral("DEV-A")});
    const auto records = files.records(QStringLiteral("DEV-A"));
    // The order matters here as well: DevicePresence comes before FocusSession, and the next check
    // takes the session as the last entry.
    EXPECT_EQ(namesOf(records), (QStringList{"DevicePresence:presence-DEV-A", "FocusSession:S1"}));
    EXPECT_EQ(records.last().bytes, QByteArray("two"));
    EXPECT_EQ(namesOf(files.deletions(QStringLiteral("DEV-A"))), QStringList{QStringLiteral(":S0")});

    const QString device = root + QStringLiteral("/devices/DEV-A");
    // Folders are open to their owner alone and files can be read and written by the owner alone,
    // whatever the umask would allow.
    EXPECT_EQ(modeOf(device), 0700u);
    EXPECT_EQ(modeOf(device + QStringLiteral("/records/FocusSession")), 0700u);
    EXPECT_EQ(modeOf(device + QStringLiteral("/records/FocusSession/S1.rec")), 0600u);

    EXPECT_TRUE(
        files.removeRecord(QStringLiteral("DEV-A"), QStringLiteral("FocusSession"), QStringLiteral("S1")));
    // The record is already gone, and removing it again still succeeds, so a removal can be
    // repeated without harm.
    EXPECT_TRUE(
        files.removeRecord(QStringLiteral("DEV-A"), QStringLiteral("FocusSession"), QStringLiteral("S1")));
    EXPECT_EQ(namesOf(files.records(QStringLiteral("DEV-A"))), QStringList{"DevicePresence:presence-DEV-A"});
}

TEST_F(FolderDeviceFilesTest, WhatSyncProgramsAndOthersLeaveBesideTheFilesIsNotRead) {
    ASSERT_TRUE(files.writeRecord(QStringLiteral("DEV-A"), QStringLiteral("FocusSession"),
                                  QStringLiteral("S1"), "mine"));
    const QString sessions = root + QStringLiteral("/devices/DEV-A/records/FocusSession");
    // It has the right suffix, so only the name before it, with a space and brackets, marks it as
    // foreign.
    put(sessions + QStringLiteral("/S1 (1).rec"), "conflict copy");
    put(sessions + QStringLiteral("/.S1.rec.tmp-a1b2c3"), "half written");
    put(sessions + QStringLiteral("/S2.rec~"), "backup");
    // One byte over the limit, under a name that would otherwise be accepted.
    put(sessions + QStringLiteral("/S3.rec"), QByteArray(FolderDeviceFiles::kMaxFileBytes + 1, 'x'));
    put(folder.path() + QStringLiteral("/outside.rec"), "outside");
    // The name S4.rec is in order and the target is a regular file; being a link is the only
    // reason to skip it.
    ASSERT_EQ(::symlink(QFile::encodeName(folder.path() + QStringLiteral("/outside.rec")).constData(),
                        QFile::encodeName(sessions + QStringLiteral("/S4.rec")).constData()),
              0);
    // Opening a pipe for reading normally waits for a writer, so a reader that did not rule it out
    // would hang here instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(sessions + QStringLiteral("/S5.rec")).constData(), 0600), 0);
    // A linked device folder and a linked type folder are not followed.
    ASSERT_EQ(::symlink(QFile::encodeName(root + QStringLiteral("/devices/DEV-A")).constData(),
                        QFile::encodeName(root + QStringLiteral("/devices/DEV-B")).constData()),
              0);
    ASSERT_EQ(
        ::symlink(QFile::encodeName(sessions).constData(),
                  QFile::encodeName(root + QStringLiteral("/devices/DEV-A/records/Linked")).constData()),
        0);
    put(root + QStringLiteral("/devices/.hidden/records/FocusSession/S9.rec"), "hidden device");

    // Neither the linked DEV-B nor the folder starting with a dot counts as a device.
    EXPECT_EQ(files.devices(), QStringList{QStringLiteral("DEV-A")});
    EXPECT_EQ(namesOf(files.records(QStringLiteral("DEV-A"))), QStringList{"FocusSession:S1"});
    // Asking for the linked device by name gets no further than the listing: the result is empty,
    // although the link leads to a folder with a valid record.
    EXPECT_TRUE(files.records(QStringLiteral("DEV-B")).isEmpty());
    EXPECT_TRUE(files.records(QStringLiteral("../DEV-A")).isEmpty());
}

TEST_F(FolderDeviceFilesTest, NamesOutsideTheFolderSetAreRefusedAndNothingIsWritten) {
    QString error;
    // A step upwards, a separator, a leading dot and an empty name: each would lead out of the
    // folder, into another one, or to a file that reads skip.
    for (const char* bad : {"../S1", "a/b", ".S1", ""}) {
        EXPECT_FALSE(files.writeRecord(QStringLiteral("DEV-A"), QStringLiteral("FocusSession"),
                                       QString::fromLatin1(bad), "x", &error))
            << bad;
        EXPECT_FALSE(files.writeDeletion(QStringLiteral("DEV-A"), QString::fromLatin1(bad), "x")) << bad;
    }
    // The device and the type become parts of the path too, so they are held to the same rule as
    // the record name.
    EXPECT_FALSE(files.writeRecord(QStringLiteral("../up"), QStringLiteral("FocusSession"),
                                   QStringLiteral("S1"), "x"));
    EXPECT_FALSE(
        files.writeRecord(QStringLiteral("DEV-A"), QStringLiteral("../t"), QStringLiteral("S1"), "x"));
    // Names are checked before any folder is made: after all these attempts not even the root
    // exists.
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(FolderDeviceFilesTest, AWriteNeverGoesThroughALinkPutInPlaceOfAFolder) {
    QTemporaryDir elsewhere;
    // The parent is a real folder, so the link at DEV-A is the only thing that can stop the write.
    QDir().mkpath(root + QStringLiteral("/devices"));
    ASSERT_EQ(::symlink(QFile::encodeName(elsewhere.path()).constData(),
                        QFile::encodeName(root + QStringLiteral("/devices/DEV-A")).constData()),
              0);
    QString error;
    EXPECT_FALSE(files.writeRecord(QStringLiteral("DEV-A"), QStringLiteral("FocusSession"),
                                   QStringLiteral("S1"), "x", &error));
    EXPECT_FALSE(files.writeDeletion(QStringLiteral("DEV-A"), QStringLiteral("S1"), "x"));
    // Looks at the link's target: a refusal that had already made a records folder there would
    // show up here.
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    EXPECT_FALSE(error.isEmpty());

    // Nor does a removal: the file behind the link stays.
    put(elsewhere.path() + QStringLiteral("/records/FocusSession/S1.rec"), "theirs");
    // A record that is merely absent counts as removed, but a path through a link is a failure, so
    // the caller learns that nothing was done.
    EXPECT_FALSE(
        files.removeRecord(QStringLiteral("DEV-A"), QStringLiteral("FocusSession"), QStringLiteral("S1")));
    EXPECT_TRUE(QFileInfo::exists(elsewhere.path() + QStringLiteral("/records/FocusSession/S1.rec")));
}

}  // namespace
}  // namespace orvu

namespace orvu {
namespace {

// The same layout as the fixture above, with a new directory for each test.
class FolderDeviceFilesListingTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString root = folder.path() + QStringLiteral("/orvu-focus");
    FolderDeviceFiles files{root};
};

TEST_F(FolderDeviceFilesListingTest, AListingFindsWhatAReadFindsAndTellsARewrittenFileApart) {
    ASSERT_TRUE(files.writeRecord(QStringLiteral("DEV-A"), QStringLiteral("FocusSession"),
                                  QStringLiteral("S1"), "one"));
    ASSERT_TRUE(files.writeDeletion(QStringLiteral("DEV-A"), QStringLiteral("S0"), "gone"));
    const QString type = root + QStringLiteral("/devices/DEV-A/records/FocusSession");
    // All three are regular files with the bytes of a real record, so the name alone must keep
    // them out of the listing.
    for (const QString& copy :
         {QStringLiteral("S1 (1).rec"), QStringLiteral("S1.rec.tmp"), QStringLiteral(".S2.rec")})
        ASSERT_TRUE(QFile::copy(type + QStringLiteral("/S1.rec"), type + u'/' + copy));
    // The opposite case: a well-formed name, but a link, even though it points to a valid record
    // in the same folder.
    ASSERT_EQ(::symlink(QFile::encodeName(type + QStringLiteral("/S1.rec")).constData(),
                        QFile::encodeName(type + QStringLiteral("/S3.rec")).constData()),
              0);

    const auto listed = files.listRecords(QStringLiteral("DEV-A"));
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].type + u':' + listed[0].name, QStringLiteral("FocusSession:S1"));
    // The listed entry is enough to fetch the bytes afterwards.
    EXPECT_EQ(files.read(listed[0]), QByteArray("one"));
    ASSERT_EQ(files.listDeletions(QStringLiteral("DEV-A")).size(), 1);
    EXPECT_EQ(files.types(QStringLiteral("DEV-A")), QStringList{QStringLiteral("FocusSession")});

    // One file by name: only the exact, regular one.
    const auto found =
        files.findRecord(QStringLiteral("DEV-A"), QStringLiteral("FocusSession"), QStringLiteral("S1"));
    ASSERT_TRUE(found.has_value());
    // Finding by name and listing must describe an untouched file alike; otherwise it would look
    // changed depending on how it was found.
    EXPECT_TRUE(found->sameFileAs(listed[0]));
    // S3.rec is there, but as a link, so the lookup treats it as absent, just as the listing does.
    EXPECT_FALSE(
        files.findRecord(QStringLiteral("DEV-A"), QStringLiteral("FocusSession"), QStringLiteral("S3")));
    EXPECT_FALSE(
        files.findRecord(QStringLiteral("DEV-A"), QStringLiteral("FocusSession"), QStringLiteral("../S1")));
    EXPECT_TRUE(files.findDeletion(QStringLiteral("DEV-A"), QStringLiteral("S0")).has_value());

    // A rewrite of the same size is another file (renamed into place).
    ASSERT_TRUE(files.writeRecord(QStringLiteral("DEV-A"), QStringLiteral("FocusSession"),
                                  QStringLiteral("S1"), "two"));
    const auto rewritten = files.listRecords(QStringLiteral("DEV-A"));
    ASSERT_EQ(rewritten.size(), 1);
    // The entry listed before the rewrite no longer matches, which tells a caller holding it that
    // the file must be read again.
    EXPECT_FALSE(rewritten[0].sameFileAs(listed[0]));
}

TEST_F(FolderDeviceFilesListingTest, ADevicesFolderIsMadeOnlyBelowAnExistingRoot) {
    // Unlike writeRecord, which makes the missing folders itself, this fails without a root and
    // leaves none behind.
    EXPECT_FALSE(files.makeDevice(QStringLiteral("DEV-A")));
    EXPECT_FALSE(QFileInfo::exists(root));
    ASSERT_TRUE(QDir().mkpath(root));
    // The root exists by now, so it is the name that is refused; it would point to the folder
    // above.
    EXPECT_FALSE(files.makeDevice(QStringLiteral("..")));
    ASSERT_TRUE(files.makeDevice(QStringLiteral("DEV-A")));
    EXPECT_TRUE(files.hasDevice(QStringLiteral("DEV-A")));
    EXPECT_TRUE(files.makeDevice(QStringLiteral("DEV-A")));  // again: no failure
    EXPECT_FALSE(files.hasDevice(QStringLiteral("DEV-B")));
}

}  // namespace
}  // namespace orvu
