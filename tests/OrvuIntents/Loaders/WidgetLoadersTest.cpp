#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <functional>

#include "OrvuCore/WidgetContract/WidgetSnapshotSamples.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuFoundation/Files/ScopedEnvironment.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuIntents/Loaders/SnapshotFileReader.h"
#include "OrvuIntents/Loaders/WidgetAppGroup.h"
#include "OrvuIntents/Loaders/WidgetAppearanceLoader.h"
#include "OrvuIntents/Loaders/WidgetCalendarsLoader.h"
#include "OrvuIntents/Loaders/WidgetEventsLoader.h"
#include "OrvuIntents/Loaders/WidgetFocusLoader.h"
#include "OrvuIntents/Loaders/WidgetTasksLoader.h"
#include "Support/ChildProcess.h"

namespace orvu {
namespace {

// Which of the five loaders answered `available`, in the order events,
// calendars, appearance, focus, tasks ("EC-F-": all but appearance and tasks).
QByteArray availability(const std::function<bool(int)>& isAvailable) {
    QByteArray letters;
    const char names[] = "ECAFT";
    for (int i = 0; i < 5; ++i) letters += isAvailable(i) ? names[i] : '-';
    return letters;
}

QByteArray containerAvailability() {
    return availability([](int loader) {
        switch (loader) {
            case 0:
                return WidgetEventsLoader::loadResult().isAvailable();
            case 1:
                return WidgetCalendarsLoader::loadResult().isAvailable();
            case 2:
                return WidgetAppearanceLoader::loadResult().isAvailable();
            case 3:
                return WidgetFocusLoader::loadResult().isAvailable();
            default:
                return WidgetTasksLoader::loadResult().isAvailable();
        }
    });
}

QByteArray directoryAvailability(const QString& directory) {
    return availability([&](int loader) {
        switch (loader) {
            case 0:
                return WidgetEventsLoader::loadResult(directory).isAvailable();
            case 1:
                return WidgetCalendarsLoader::loadResult(directory).isAvailable();
            case 2:
                return WidgetAppearanceLoader::loadResult(directory).isAvailable();
            case 3:
                return WidgetFocusLoader::loadResult(directory).isAvailable();
            default:
                return WidgetTasksLoader::loadResult(directory).isAvailable();
        }
    });
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A temporary XDG data home whose shared folder does not exist until a test
// makes it.
class WidgetLoadersTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        m_environment.set("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
        m_folder = XdgPaths::appGroupDir();
    }
    void writeAllFiles() const {
        ASSERT_TRUE(writeSnapshot(m_folder, test::sampleEventsPayload()));
        ASSERT_TRUE(writeSnapshot(m_folder, test::sampleCalendarsPayload()));
        ASSERT_TRUE(writeSnapshot(m_folder, test::sampleAppearancePayload()));
        ASSERT_TRUE(writeSnapshot(m_folder, test::sampleFocusPayload()));
        ASSERT_TRUE(writeSnapshot(m_folder, test::sampleTasksPayload()));
    }
    QString file(const char* name) const { return m_folder + u'/' + QLatin1String(name); }
    QStringList filesOnDisk() const {
        return QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_home;
    ScopedEnvironment m_environment;
    QString m_folder;
};

TEST_F(WidgetLoadersTest, TheFailureTableRowByRow) {
    struct Row {
        const char* situation;
        std::function<void(const WidgetLoadersTest&)> arrange;
        const char* expected;
    };
    const Row rows[] = {
        {"no shared folder", [](const WidgetLoadersTest&) {}, "-----"},
        {"folder, no files",
         [](const WidgetLoadersTest& t) { ASSERT_TRUE(XdgPaths::ensureDirectory(t.m_folder)); }, "-----"},
        {"files not decodable",
         [](const WidgetLoadersTest& t) {
             ASSERT_TRUE(XdgPaths::ensureDirectory(t.m_folder));
             for (const char* name : {"widget-events.json", "widget-calendars.json", "widget-appearance.json",
                                      "widget-focus.json", "widget-tasks.json"})
                 writeBytes(t.file(name), R"({"events":[],"calendars":[],"tasks":[],"exportedAt":"today"})");
         },
         "-----"},
        {"files decoded", [](const WidgetLoadersTest& t) { t.writeAllFiles(); }, "ECAFT"},
    };
    for (const Row& row : rows) {
        QDir(m_folder).removeRecursively();
        row.arrange(*this);
        const bool folderExisted = QFileInfo::exists(m_folder);
        const QStringList before = folderExisted ? filesOnDisk() : QStringList();

        EXPECT_EQ(containerAvailability(), row.expected) << row.situation;
        EXPECT_EQ(directoryAvailability(m_folder), row.expected) << row.situation;
        const bool decoded = QByteArray(row.expected) == "ECAFT";
        EXPECT_EQ(WidgetEventsLoader::load().size(), decoded ? 1u : 0u) << row.situation;
        EXPECT_EQ(WidgetCalendarsLoader::load(m_folder).size(), decoded ? 1u : 0u) << row.situation;
        EXPECT_EQ(WidgetAppearanceLoader::load(),
                  decoded ? test::sampleAppearancePayload().appearance : WidgetAppearanceSnapshot::fallback())
            << row.situation;

        // Readers change nothing: no folder made, no file added or removed.
        EXPECT_EQ(QFileInfo::exists(m_folder), folderExisted) << row.situation;
        if (folderExisted) {
            EXPECT_EQ(filesOnDisk(), before) << row.situation;
        }
    }
}

TEST_F(WidgetLoadersTest, AFileWithoutReadPermissionIsMissing) {
    writeAllFiles();
    ASSERT_EQ(::chmod(QFile::encodeName(file("widget-events.json")).constData(), 0000), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file("widget-calendars.json")).constData(), 0644), 0);
    // Root reads any file whatever its mode, so under root the loaders run in a
    // child that has become "nobody"; the folders on the way are opened to it
    // and the calendars file (0644) shows that the child can read at all.
    const QByteArray outcome = test::runInChild([&]() -> QByteArray {
        if (::geteuid() == 0) {
            for (const QString& folder : QStringList{m_home.path(), m_home.path() + "/orvu", m_folder})
                if (::chmod(QFile::encodeName(folder).constData(), 0755) != 0)
                    return QByteArray("chmod failed");
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                return QByteArray("cannot drop privileges");
        }
        return QByteArray(WidgetEventsLoader::loadResult().isAvailable() ? "events " : "no events ") +
               QByteArray(WidgetCalendarsLoader::loadResult().isAvailable() ? "calendars" : "no calendars");
    });
    EXPECT_EQ(outcome, "no events calendars");
}

TEST_F(WidgetLoadersTest, AnEmptyEventsListIsAvailableWithItsExportTime) {
    ASSERT_TRUE(writeSnapshot(m_folder, WidgetPayload{{}, Date(86'400)}));
    const WidgetLoadResult<std::vector<WidgetEvent>> result = WidgetEventsLoader::loadResult();
    ASSERT_TRUE(result.isAvailable());
    ASSERT_NE(result.value(), nullptr);
    EXPECT_TRUE(result.value()->empty());
    EXPECT_EQ(result.exportedAt(), Date(86'400));

    const WidgetLoadResult<std::vector<WidgetEvent>> missing = WidgetEventsLoader::loadResult(m_home.path());
    EXPECT_FALSE(missing.isAvailable());
    EXPECT_EQ(missing.value(), nullptr);
    EXPECT_EQ(missing.exportedAt(), std::nullopt);
}

TEST_F(WidgetLoadersTest, UnusableEventsFilesAreMissing) {
    const QByteArray valid = WidgetSnapshotCodec<WidgetPayload>::encode(test::sampleEventsPayload());
    // Valid JSON after white space: only the size keeps it from being read.
    const auto padded = [&](qint64 size) -> QByteArray {
        return QByteArray(size - valid.size(), ' ') + valid;
    };
    struct Row {
        const char* situation;
        std::function<void(const WidgetLoadersTest&)> arrange;
        bool available;
    };
    const Row rows[] = {
        {"zero bytes", [](const WidgetLoadersTest& t) { writeBytes(t.file("widget-events.json"), {}); },
         false},
        {"an empty object",
         [](const WidgetLoadersTest& t) { writeBytes(t.file("widget-events.json"), "{}"); }, false},
        {"one required key missing",
         [&](const WidgetLoadersTest& t) {
             json::Value document = test::documentOf(test::sampleEventsPayload());
             document["events"][0].erase("calendarID");
             writeBytes(t.file("widget-events.json"), json::encode(document));
         },
         false},
        {"exactly 8 MiB",
         [&](const WidgetLoadersTest& t) { writeBytes(t.file("widget-events.json"), padded(8 << 20)); },
         true},
        {"one byte over 8 MiB",
         [&](const WidgetLoadersTest& t) { writeBytes(t.file("widget-events.json"), padded((8 << 20) + 1)); },
         false},
        {"9 MiB",
         [&](const WidgetLoadersTest& t) { writeBytes(t.file("widget-events.json"), padded(9 << 20)); },
         false},
        // Without a writer a blocking open would wait for ever.
        {"a FIFO",
         [](const WidgetLoadersTest& t) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(t.file("widget-events.json")).constData(), 0600), 0);
         },
         false},
        {"a folder",
         [](const WidgetLoadersTest& t) { ASSERT_TRUE(QDir(t.m_folder).mkdir("widget-events.json")); },
         false},
        {"a symbolic link to a valid file",
         [&](const WidgetLoadersTest& t) {
             writeBytes(t.m_home.path() + "/elsewhere.json", valid);
             ASSERT_TRUE(QFile::link(t.m_home.path() + "/elsewhere.json", t.file("widget-events.json")));
         },
         false},
        {"the shared folder a symbolic link",
         [&](const WidgetLoadersTest& t) {
             ASSERT_TRUE(QDir(t.m_home.path()).mkdir("real"));
             writeBytes(t.m_home.path() + "/real/widget-events.json", valid);
             ASSERT_TRUE(QDir(t.m_folder).removeRecursively());
             ASSERT_TRUE(QFile::link(t.m_home.path() + "/real", t.m_folder));
         },
         false},
        {"a valid file", [&](const WidgetLoadersTest& t) { writeBytes(t.file("widget-events.json"), valid); },
         true},
    };
    for (const Row& row : rows) {
        QFile::remove(m_folder);  // a link left by the row before
        QDir(m_folder).removeRecursively();
        ASSERT_TRUE(XdgPaths::ensureDirectory(m_folder));
        row.arrange(*this);
        EXPECT_EQ(WidgetEventsLoader::loadResult().isAvailable(), row.available) << row.situation;
    }
    static_assert(SnapshotFileReader::kMaxBytes == 8 << 20);
}

TEST_F(WidgetLoadersTest, FromTakesTheFolderNeverTheFileAndLooksUpNoAppGroup) {
    const QString elsewhere = m_home.path() + "/elsewhere";
    ASSERT_TRUE(writeSnapshot(elsewhere, test::sampleEventsPayload()));
    ASSERT_TRUE(writeSnapshot(elsewhere, test::sampleAppearancePayload()));
    EXPECT_EQ(directoryAvailability(elsewhere), "E-A--");
    EXPECT_EQ(containerAvailability(), "-----");
    EXPECT_FALSE(WidgetEventsLoader::loadResult(elsewhere + "/widget-events.json").isAvailable());
    EXPECT_FALSE(WidgetAppearanceLoader::loadResult(elsewhere + "/widget-appearance.json").isAvailable());
}

TEST_F(WidgetLoadersTest, EachCallReadsTheFileAfresh) {
    ASSERT_TRUE(writeSnapshot(m_folder, test::sampleEventsPayload()));
    EXPECT_EQ(WidgetEventsLoader::load().size(), 1u);
    ASSERT_TRUE(writeSnapshot(m_folder, WidgetPayload{{}, Date(99)}));
    EXPECT_EQ(WidgetEventsLoader::load().size(), 0u);
    EXPECT_EQ(WidgetEventsLoader::loadResult().exportedAt(), Date(99));
}

TEST_F(WidgetLoadersTest, EachLoaderCarriesItsPartOfTheRecordAndTheRecordsExportTime) {
    WidgetCalendarPayload calendars = test::sampleCalendarsPayload();
    calendars.exportedAt = Date(11);
    WidgetTasksPayload tasks = test::sampleTasksPayload();
    tasks.exportedAt = Date(12);
    WidgetAppearancePayload appearance = test::sampleAppearancePayload();
    appearance.exportedAt = Date(13);
    WidgetFocusPayload focus = test::sampleFocusPayload();
    focus.exportedAt = Date(14);
    WidgetPayload events = test::sampleEventsPayload();
    events.exportedAt = Date(15);
    ASSERT_TRUE(writeSnapshot(m_folder, calendars) && writeSnapshot(m_folder, tasks) &&
                writeSnapshot(m_folder, appearance) && writeSnapshot(m_folder, focus) &&
                writeSnapshot(m_folder, events));

    EXPECT_EQ(*WidgetCalendarsLoader::loadResult().value(), calendars.calendars);
    EXPECT_EQ(WidgetCalendarsLoader::loadResult().exportedAt(), Date(11));
    EXPECT_EQ(*WidgetTasksLoader::loadResult().value(), tasks.tasks);
    EXPECT_EQ(WidgetTasksLoader::loadResult().exportedAt(), Date(12));
    EXPECT_EQ(*WidgetAppearanceLoader::loadResult().value(), appearance.appearance);
    EXPECT_EQ(WidgetAppearanceLoader::loadResult().exportedAt(), Date(13));
    EXPECT_EQ(*WidgetFocusLoader::loadResult().value(), focus);
    EXPECT_EQ(WidgetFocusLoader::loadResult().exportedAt(), Date(14));
    EXPECT_EQ(WidgetEventsLoader::load().at(0).title, QStringLiteral("Design review"));
    EXPECT_EQ(WidgetEventsLoader::loadResult().exportedAt(), Date(15));
    EXPECT_STREQ(WidgetFocusLoader::kFileName, "widget-focus.json");
}

TEST(WidgetAppGroup, TheIdentifierIsTheBuildsAndNoPartOfTheFolder) {
    EXPECT_EQ(widgetAppGroupIdentifier(), QStringLiteral("group.kestrowan.Orvu"));
    EXPECT_FALSE(XdgPaths::appGroupDir().contains(widgetAppGroupIdentifier()));
}

}  // namespace
}  // namespace orvu
