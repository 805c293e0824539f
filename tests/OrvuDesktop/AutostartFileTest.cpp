// The XDG autostart writer the programs share: each program's entry in the
// user's autostart folder (a temporary XDG tree), checked by the desktop
// entry validator.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include "OrvuDesktop/AutostartFile.h"
#include "Support/ChildProcess.h"
#include "Support/WaitLimits.h"

namespace orvu {
namespace {

class AutostartFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("config"))));
    }
    void TearDown() override {
        if (m_savedConfigHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
    }

    QString folder() const { return m_root.filePath(QStringLiteral("config/autostart")); }

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static AutostartFile::Entry application() {
        return {QStringLiteral("app.quillet.orvu.desktop"), QStringLiteral("Orvu"),
                QStringLiteral("Delivers event reminders while no window is open"),
                QStringLiteral("orvu --background"), QStringLiteral("app.quillet.orvu")};
    }
    static AutostartFile::Entry widgets() {
        return {QStringLiteral("app.quillet.orvu.Widgets.desktop"), QStringLiteral("Orvu Widgets"), QString(),
                QStringLiteral("orvu-widgets"), QString()};
    }

    QTemporaryDir m_root;
    QByteArray m_savedConfigHome;
};

TEST_F(AutostartFileTest, TwoProgramsEntriesAreWrittenValidAndRemovedEachOnItsOwn) {
    AutostartFile app(application());
    AutostartFile other(widgets());
    EXPECT_EQ(app.path(), folder() + u"/app.quillet.orvu.desktop");
    EXPECT_EQ(other.path(), folder() + u"/app.quillet.orvu.Widgets.desktop");
    EXPECT_FALSE(app.isEnabled());
    ASSERT_TRUE(app.setEnabled(true));
    ASSERT_TRUE(other.setEnabled(true));
    EXPECT_TRUE(read(app.path()).contains("\nExec=orvu --background\n"));
    EXPECT_TRUE(read(app.path()).contains("\nIcon=app.quillet.orvu\n"));
    EXPECT_TRUE(read(other.path()).contains("\nExec=orvu-widgets\n"));
    EXPECT_FALSE(read(other.path()).contains("Icon="));
    EXPECT_FALSE(read(other.path()).contains("Comment="));
    // Only the two entries, readable by the session, and nothing left from writing them.
    QStringList files = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files, (QStringList{QStringLiteral("app.quillet.orvu.Widgets.desktop"),
                                  QStringLiteral("app.quillet.orvu.desktop")}));
    for (const QString& path : {app.path(), other.path()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadOther | QFileDevice::WriteOther),
                  QFileDevice::ReadOther);
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        ASSERT_FALSE(validator.isEmpty()) << "desktop-file-validate is missing: run scripts/deps --install";
        QProcess check;
        test::endWithThisProgram(check);
        check.start(validator, {path});
        ASSERT_TRUE(check.waitForFinished(test::scaledMs(30000)));
        EXPECT_EQ(check.exitCode(), 0);
        EXPECT_TRUE(check.readAllStandardOutput().trimmed().isEmpty());
    }

    ASSERT_TRUE(app.setEnabled(false));
    EXPECT_FALSE(QFile::exists(app.path()));
    EXPECT_TRUE(other.isEnabled());
    EXPECT_TRUE(app.setEnabled(false));  // already off
}

TEST_F(AutostartFileTest, AnEntryThatCannotBeSpelledOrPlacedIsNeverWritten) {
    const auto changed = [](auto change) {
        AutostartFile::Entry entry = widgets();
        change(entry);
        return entry;
    };
    const struct {
        const char* name;
        AutostartFile::Entry entry;
    } rows[] = {
        {"a folder in the file name",
         changed([](auto& e) { e.fileName = QStringLiteral("../orvu.desktop"); })},
        {"not a desktop entry", changed([](auto& e) { e.fileName = QStringLiteral("orvu-widgets.sh"); })},
        {"only the suffix", changed([](auto& e) { e.fileName = QStringLiteral(".desktop"); })},
        {"no name", changed([](auto& e) { e.name.clear(); })},
        {"a blank command", changed([](auto& e) { e.command = QStringLiteral("  "); })},
        {"a line break in the command",
         changed([](auto& e) { e.command = QStringLiteral("orvu-widgets\nExec=rm -rf ~"); })},
        {"a line break in the comment",
         changed([](auto& e) { e.comment = QStringLiteral("a\nHidden=true"); })},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AutostartFile::contents(row.entry), std::nullopt);
        EXPECT_FALSE(AutostartFile(row.entry).setEnabled(true));
    }
    EXPECT_FALSE(QFileInfo::exists(folder()));
    EXPECT_FALSE(QFileInfo::exists(m_root.filePath(QStringLiteral("config/orvu.desktop"))));

    // An autostart "folder" that is a file: refused, the file untouched.
    QDir().mkpath(m_root.filePath(QStringLiteral("config")));
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();
    EXPECT_FALSE(AutostartFile(widgets()).setEnabled(true));
    EXPECT_EQ(read(folder()), "not a folder");
}

}  // namespace
}  // namespace orvu
