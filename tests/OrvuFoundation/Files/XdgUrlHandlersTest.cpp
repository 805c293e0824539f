/*
 * Builds small trees of desktop entries and mimeapps.list files and checks which entries
 * XdgUrlHandlers reports for a URL scheme. The fixture writes the files, and its handlers() makes
 * a new XdgUrlHandlers for each query, so a file added between two checks is taken into account.
 * The tests go from one declaring entry, through entries that must not count, to association lists
 * that add, remove and order handlers, and end with malformed names.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include "OrvuFoundation/Files/XdgUrlHandlers.h"

namespace orvu {
namespace {

// A small XDG tree: one config home, a data home and one system data dir.
class XdgUrlHandlersTest : public ::testing::Test {
protected:
    // Missing parent folders are created, and an existing file is truncated, so a second write to
    // the same path replaces the content. A failed ASSERT here returns from this helper only; the
    // calling test goes on.
    void write(const QString& relative, const QByteArray& content) {
        const QString path = m_root.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Writes the least an entry needs to be launchable. The extra text lands at the end of the
    // [Desktop Entry] group, so it can add keys such as MimeType directly.
    void app(const QString& relative, const QByteArray& extra = "") {
        write(relative, "[Desktop Entry]\nType=Application\nName=App\nExec=app %u\n" + extra);
    }
    // The user's data folder is listed before the system one. The desktops argument names the
    // desktops whose own lists are read too.
    XdgUrlHandlers handlers(QStringList desktops = {}) const {
        return XdgUrlHandlers({{m_root.filePath("config")},
                               {m_root.filePath("home"), m_root.filePath("system")},
                               desktops});
    }

    // GoogleTest creates a new fixture object for each test, so a test starts with an empty tree.
    QTemporaryDir m_root;
};

TEST_F(XdgUrlHandlersTest, AnEntryDeclaringTheSchemeIsAHandler) {
    EXPECT_FALSE(handlers().hasHandler("zoommtg")) << "an empty tree has none";
    app("system/applications/Zoom.desktop", "MimeType=application/x-zoom;x-scheme-handler/zoommtg;\n");
    // The entry declares the scheme in lower case, so this also shows that case is ignored in the
    // query.
    EXPECT_EQ(handlers().handlersFor("ZOOMMTG"), QStringList{"Zoom.desktop"});
    EXPECT_FALSE(handlers().hasHandler("msteams"));
}

TEST_F(XdgUrlHandlersTest, EntriesThatCannotLaunchDoNotCount) {
    struct Case {
        const char* name;
        QByteArray content;
    };
    const Case cases[] = {
        {"hidden", "[Desktop Entry]\nType=Application\nExec=a\nHidden=true\nMimeType=x-scheme-handler/zoommtg;\n"},
        {"a link entry", "[Desktop Entry]\nType=Link\nURL=https://x\nMimeType=x-scheme-handler/zoommtg;\n"},
        {"no Exec", "[Desktop Entry]\nType=Application\nMimeType=x-scheme-handler/zoommtg;\n"},
        {"another group", "[Other]\nType=Application\nExec=a\nMimeType=x-scheme-handler/zoommtg;\n"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so the entry under test is the only one in the tree.
        write("home/applications/zoom.desktop", c.content);
        EXPECT_FALSE(handlers().hasHandler("zoommtg")) << c.name;
    }
}

TEST_F(XdgUrlHandlersTest, AssociationListsAddRemoveAndOrder) {
    // Declares no MimeType, so only an association list can make it a handler.
    app("home/applications/first.desktop");
    app("system/applications/vendor/second.desktop", "MimeType=x-scheme-handler/msteams;\n");
    write("config/mimeapps.list",
          "[Default Applications]\nx-scheme-handler/msteams=first.desktop;missing.desktop;\n");
    // The subfolder becomes part of the id: vendor/second.desktop is known as
    // vendor-second.desktop. It follows first.desktop because it comes from its own MimeType line,
    // not from the list of defaults.
    EXPECT_EQ(handlers().handlersFor("msteams"), (QStringList{"first.desktop", "vendor-second.desktop"}))
        << "a default named by a list comes first; an id without an entry is dropped";

    write("system/applications/mimeapps.list",
          "[Removed Associations]\nx-scheme-handler/msteams=vendor-second.desktop;\n");
    // The removal is read from the list beside the system entries, while the default in the config
    // folder still holds.
    EXPECT_EQ(handlers().handlersFor("msteams"), QStringList{"first.desktop"});

    write("config/gnome-mimeapps.list", "[Added Associations]\nx-scheme-handler/zoommtg=first.desktop\n");
    EXPECT_FALSE(handlers().hasHandler("zoommtg")) << "another desktop's list is not read";
    // No entry in this tree declares zoommtg, so the handler can only come from
    // gnome-mimeapps.list.
    EXPECT_TRUE(handlers({"gnome"}).hasHandler("zoommtg"));
}

TEST_F(XdgUrlHandlersTest, UnsafeNamesFindNothing) {
    app("home/applications/a.desktop", "MimeType=x-scheme-handler/zoommtg;\n");
    write("config/mimeapps.list", "[Default Applications]\nx-scheme-handler/zoommtg=../../evil.desktop;\n");
    // The id with path parts is dropped without spoiling the lookup: a.desktop still counts
    // through its own MimeType line.
    EXPECT_EQ(handlers().handlersFor("zoommtg"), QStringList{"a.desktop"});
    // The last scheme differs from the declared one only by its newline, so a lookup that trimmed
    // its input would fail here.
    for (const char* scheme : {"", "zoom/../x", "a b", "zoommtg\n"})
        EXPECT_FALSE(handlers().hasHandler(scheme)) << scheme;
}

}  // namespace
}  // namespace orvu
