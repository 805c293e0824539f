// The .ics import reached the way a user reaches it in the main window:
// File › Import .ics File… and its shortcut, the file chosen in the real
// file dialog, then the destination sheet and the result, in the demo
// window, in a window signed in against the fake Google on 127.0.0.1 and
// in a composed window with no account; and what an import of many
// batches makes the window's views read.
#include <gtest/gtest.h>

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <functional>
#include <vector>

#include "App/AppComposition.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "App/MainWindow/MainWindowStoreTest.h"
#include "App/MainWindow/QuietWindowEnvironment.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventClipboard.h"
#include "Support/Coro.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"
#include "orvu_Calendar/MainWindow/ICSImport.h"
#include "orvu_Calendar/MainWindow/ICSImportDestinationSheet.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Shared/EventQueryView.h"
#include "orvu_Calendar/ViewData/CalendarQueryLoader.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

template <typename Widget>
Widget* shownIn(QWidget& window) {
    for (Widget* widget : window.findChildren<Widget*>())
        if (widget->isVisible()) return widget;
    return nullptr;
}

class ICSImportRoutesWindowTest : public test::MainWindowStoreTest {
protected:
    void TearDown() override {
        signedIn.reset();
        demo.reset();
        if (withoutAccount) withoutAccount->release();
        withoutAccount.reset();
        QApplication::setActiveWindow(nullptr);
        MainWindowStoreTest::TearDown();
    }

    // The window of the profile signed in to "a@x" and "b@y" over the fake Google.
    MainWindow& signedInWindow() {
        MainWindow::Environment environment = test::quietWindowEnvironment(
            clock, m_defaults, center, delegate, clipboard, {QStringLiteral("a@x"), QStringLiteral("b@y")});
        signedIn = std::make_unique<MainWindow>(std::move(environment));
        test::openOnStore(*signedIn, {m_container, mainContext, [this] { return sharedRepository(); }});
        EXPECT_TRUE(test::spinUntil([this] { return !signedIn->model().allCalendars().empty(); }));
        return *signedIn;
    }
    MainWindow& demoWindow() {
        demo = std::make_unique<test::DemoWindow>(ColorScheme::light);
        return *demo->window;
    }
    // The composed window of a profile with no Google account, over an empty store file.
    MainWindow& windowWithoutAccount() {
        withoutAccount = std::make_unique<test::AppComposition>();
        ServiceStartupEnvironment environment;
        environment.clock = clock;
        environment.defaults = UserDefaults::inMemory();
        environment.tokens = std::make_shared<test::NoTokens>();
        environment.accounts = std::make_shared<test::NoAccounts>();
        environment.storePath = folder.filePath(QStringLiteral("no-account.store"));
        environment.unitTestRun = true;
        const QString path = environment.storePath;
        const Date now = clock->now();
        withoutAccount->compose(
            [path, now] { return OrvuModelContainerFactory::makePersistentContainer(path, now); },
            environment);
        MainWindow& window = withoutAccount->window();
        window.resize(1200, 760);
        window.show();
        QApplication::setActiveWindow(&window);
        return window;
    }

    // A file of one event titled `title`.
    QString fileOf(const QString& title) {
        const QString path = folder.filePath(title + QStringLiteral(".ics"));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:" + title.toUtf8() +
            "\r\nSUMMARY:" + title.toUtf8() +
            "\r\nDTSTART:20270409T080000Z\r\nDTEND:20270409T090000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        return path;
    }

    // Names `path` in the file dialog the window shows and clicks "Open".
    static void choose(MainWindow& window, const QString& path) {
        QFileDialog* picker = nullptr;
        ASSERT_TRUE(test::spinUntil([&] { return (picker = shownIn<QFileDialog>(window)) != nullptr; }))
            << "the file dialog opens";
        // The name set whole, not typed: typing opens the name's completion
        // list, which would take the click.
        auto* name = picker->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = picker->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(name && buttons);
        name->setText(path);
        QPushButton* open = buttons->button(QDialogButtonBox::Open);
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(open->isEnabled());
        QTest::mouseClick(open, Qt::LeftButton);
        ASSERT_TRUE(test::spinUntil([&] { return shownIn<QFileDialog>(window) == nullptr; }))
            << "the file dialog closes";
    }

    QTemporaryDir folder;
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::unique_ptr<MainWindow> signedIn;
    std::unique_ptr<test::DemoWindow> demo;
    std::unique_ptr<test::AppComposition> withoutAccount;
};

// The file dialog closing with a file gave no sheet, no result and no
// event: the dialog's chosen files never reached the import.
TEST_F(ICSImportRoutesWindowTest, TheFileMenuAndItsShortcutImportTheChosenFileInEveryProfile) {
    struct Route {
        const char* name;
        std::function<void(MainWindow&)> open;
    };
    const Route routes[] = {
        {"File menu",
         [](MainWindow& window) {
             AppMainMenu* menu = window.mainMenu();
             ASSERT_NE(menu, nullptr);
             QMenu* file = menu->menu(QStringLiteral("file"));
             QAction* item = menu->action(QStringLiteral("importICS"));
             ASSERT_TRUE(file && item);
             QMenuBar* bar = menu->menuBar();
             file->popup(bar->mapToGlobal(bar->actionGeometry(file->menuAction()).bottomLeft()));
             ASSERT_TRUE(test::spinUntil([&] { return file->isVisible(); }));
             ASSERT_TRUE(item->isEnabled());
             QTest::mouseClick(file, Qt::LeftButton, Qt::NoModifier, file->actionGeometry(item).center());
         }},
        {"Ctrl+Shift+I",
         [](MainWindow& window) {
             QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
         }},
    };
    struct Profile {
        const char* name;
        std::function<MainWindow&()> open;
        // The result's text, when there is a calendar to import into: "%1"
        // stands for the calendar the sheet offers first.
        QString result;
        bool importable;
    };
    const Profile profiles[] = {
        {"demo", [this]() -> MainWindow& { return demoWindow(); }, QStringLiteral("Added 1 event to %1."),
         true},
        {"signed in", [this]() -> MainWindow& { return signedInWindow(); },
         QStringLiteral("Added 1 event to %1."), true},
        {"no account", [this]() -> MainWindow& { return windowWithoutAccount(); },
         QString::fromUtf8(ICSImport::kNoEditableCalendarMessage), false},
    };
    // One import through `route`, to its result closed again.
    const auto importThrough = [this](MainWindow& window, const Route& route, const Profile& profile) {
        const QString title =
            QStringLiteral("Chosen %1 %2").arg(profile.name, route.name).remove(QLatin1Char('+'));
        // Back to the window once the last result closed, as the window
        // manager gives it back the focus (the offscreen screen does not).
        QApplication::setActiveWindow(&window);
        route.open(window);
        choose(window, fileOf(title));
        QString expected = profile.result;
        if (profile.importable) {
            ICSImportDestinationSheet* sheet = nullptr;
            ASSERT_TRUE(test::spinUntil([&] {
                return (sheet = shownIn<ICSImportDestinationSheet>(window)) != nullptr;
            })) << "the destination sheet follows the dialog";
            expected = expected.arg(sheet->calendarChoice()->currentText());
            QTest::mouseClick(sheet->importButton(), Qt::LeftButton);
        }
        QMessageBox* box = nullptr;
        ASSERT_TRUE(test::spinUntil([&] { return (box = shownIn<QMessageBox>(window)) != nullptr; }))
            << "the result follows";
        EXPECT_EQ(box->text(), expected);
        if (profile.importable) {
            EXPECT_EQ(window.model().repository()->modelContext().fetchCount<Event>(
                          Predicate::field("title") == title),
                      1)
                << title.toStdString();
        }
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        ASSERT_TRUE(test::spinUntil([&] { return shownIn<QMessageBox>(window) == nullptr; }));
    };
    for (const Profile& profile : profiles) {
        SCOPED_TRACE(profile.name);
        MainWindow& window = profile.open();
        for (const Route& route : routes) {
            SCOPED_TRACE(route.name);
            importThrough(window, route, profile);
        }
    }
}

// Each batch of an import announced its change, and every open view read
// the calendar again after each: an import of 10,000 events in demo spent
// most of its time in the views. The import is announced once, when it
// ends, and each shown view (the demo's week and the sidebar's agenda, the
// signed-in window's month) reads the calendar once for it and shows the
// imported events; an edit the user makes while the import runs is
// announced at once.
TEST_F(ICSImportRoutesWindowTest, AnImportOfManyBatchesIsReadOnceByEachShownViewAndShowsAtTheEnd) {
    // More than two batches on either route (100 a batch in demo, 500 signed in).
    constexpr int kEvents = 1'100;
    struct Profile {
        const char* name;
        std::function<MainWindow&()> open;
        CalendarViewMode mode;
        // The user's own edit of a stored event, saved as the profile's writes save.
        std::function<void(MainWindow&, const std::shared_ptr<Event>&)> edit;
    };
    const Profile profiles[] = {
        {"demo", [this]() -> MainWindow& { return demoWindow(); }, CalendarViewMode::week,
         [this](MainWindow& window, const std::shared_ptr<Event>& event) {
             event->setTitle(QStringLiteral("Renamed meanwhile"));
             DemoLocalWrites(window.model().repository()->modelContext(),
                             {demo->clock, &demo->center, {}, {}})
                 .markEventsModified({event});
         }},
        {"signed in",
         [this]() -> MainWindow& {
             storeEvent(QStringLiteral("kept"), QStringLiteral("work"), QStringLiteral("Kept"),
                        at("2027-04-01T08:00:00Z"), at("2027-04-01T09:00:00Z"));
             return signedInWindow();
         },
         CalendarViewMode::month,
         [](MainWindow& window, const std::shared_ptr<Event>& event) {
             event->setTitle(QStringLiteral("Renamed meanwhile"));
             ASSERT_TRUE(window.model().repository()->saveChanges());
         }},
    };
    // One event a day from the week in view on, at 10:00 UTC, three rounds.
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    const QDate first(2027, 3, 29);
    for (int i = 0; i < kEvents; ++i) {
        const QByteArray day =
            first.addDays(i % (kEvents / 3 + 1)).toString(QStringLiteral("yyyyMMdd")).toLatin1();
        text += "BEGIN:VEVENT\r\nUID:batch-" + QByteArray::number(i) + "\r\nSUMMARY:Batch " +
                QByteArray::number(i) + "\r\nDTSTART:" + day + "T100000Z\r\nDTEND:" + day +
                "T110000Z\r\nEND:VEVENT\r\n";
    }
    const QString path = folder.filePath(QStringLiteral("batches.ics"));
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text + "END:VCALENDAR\r\n");
    }
    const auto showsImported = [](const EventQueryView* query) {
        if (query->data())
            for (const auto& event : query->data()->events)
                if (event.title.startsWith(QStringLiteral("Batch "))) return true;
        return false;
    };

    for (const Profile& profile : profiles) {
        SCOPED_TRACE(profile.name);
        MainWindow& window = profile.open();
        NotificationCenter& notifications = demo && &window == demo->window.get() ? demo->center : center;
        window.model().setViewMode(profile.mode);
        std::vector<EventQueryView*> views;
        // Every shown view has read and reads nothing more.
        ASSERT_TRUE(test::spinUntil([&] {
            views.clear();
            for (EventQueryView* query : window.findChildren<EventQueryView*>()) {
                if (!query->isVisible()) continue;
                if (!query->loader() || query->revision() == 0 || query->loader()->foregroundWork() ||
                    query->loader()->prefetchWork())
                    return false;
                views.push_back(query);
            }
            return !views.empty();
        }));
        int announcements = 0;
        const auto counting =
            notifications.addObserver(QString::fromLatin1(CalendarRepository::kCalendarDidMutate),
                                      [&](const Notification&) { ++announcements; });
        const auto shown = window.model().repository()->modelContext().fetch<Event>(FetchDescriptor{});
        ASSERT_FALSE(shown.empty());

        auto* import = window.findChild<ICSImport*>();
        ASSERT_NE(import, nullptr);
        int announcedByEdit = -1;
        QObject::connect(import, &ICSImport::progressChanged, &window, [&] {
            // Once, after the first batch: the user's own change meanwhile.
            if (announcedByEdit >= 0 || !import->progress() || import->progress()->written == 0) return;
            const int before = announcements;
            profile.edit(window, shown.front());
            announcedByEdit = announcements - before;
        });
        notifications.post(
            AppCommandNames::openICSFiles,
            {{AppCommandNames::urlsKey, QVariant::fromValue(QList<QUrl>{QUrl::fromLocalFile(path)})}});
        ICSImportDestinationSheet* sheet = nullptr;
        ASSERT_TRUE(
            test::spinUntil([&] { return (sheet = shownIn<ICSImportDestinationSheet>(window)) != nullptr; }));
        const QString calendar = sheet->calendarChoice()->currentText();
        announcements = 0;
        QTest::mouseClick(sheet->importButton(), Qt::LeftButton);
        ASSERT_TRUE(test::spinUntil([&] { return window.model().showICSImportResult(); }));
        EXPECT_EQ(window.model().icsImportResultMessage(),
                  QStringLiteral("Added 1,100 events to %1.").arg(calendar));
        EXPECT_EQ(announcedByEdit, 1) << "the user's edit is announced at once";
        // Each announcement has every shown view read the calendar again.
        EXPECT_EQ(announcements, 2) << "the edit's and the import's, not one a batch";
        for (EventQueryView* query : views) {
            SCOPED_TRACE(query->queryID().toStdString());
            EXPECT_TRUE(test::spinUntil([&] { return showsImported(query); })) << "the imported events show";
        }
    }
}

}  // namespace
}  // namespace orvu
