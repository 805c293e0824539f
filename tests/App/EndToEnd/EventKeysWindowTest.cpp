// The keys on an event's menu and on its card, in the composed window of
// the demo and of a profile signed in to the fake Google, delivered as the
// desktop delivers them (to the program's window, which hands them to the
// open popup) with the application's key monitor installed: Return and
// Space choose the item Down highlighted, an item's own key runs it, and
// while the card shows its event the clipboard keys act on that event.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <map>

#include "App/ProfileWindow.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventClipboard.h"
#include "Support/ScreenGeometry.h"
#include "Support/SettleEvents.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MainWindow/MainWindowPopovers.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using test::ProfileWindow;
using test::WindowProfile;

// Takes the links the program hands to the desktop (the browser, the mail program).
class OpenedLinks : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
    OpenedLinks() {
        for (const char* scheme : {"https", "http", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~OpenedLinks() override {
        for (const char* scheme : {"https", "http", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

class EventKeysWindow : public ::testing::TestWithParam<WindowProfile> {
protected:
    // A screen that holds the window at its own size.
    test::ScreenGeometry screen{QRect(0, 0, 1920, 1080)};
    OpenedLinks links;
    ProfileWindow shown{GetParam()};

    void SetUp() override {
        ASSERT_TRUE(shown.showsEvent()) << "the week never showed Design review";
        settle();
        id = shown.eventID();
        start = shown.stored(id)->startDate();
    }

    void settle() {
        ASSERT_TRUE(test::settleEvents());
        // A closing popover's follow-up waits 0.3 s on the clock.
        shown.clock->advance(400ms);
        ASSERT_TRUE(test::settleEvents());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EventClipboard& clipboard() const { return *shown.window().clipboard(); }
    EventEditorSheet* editor() const {
        EventEditorSheet* sheet = shown.window().editorSheet()->sheet();
        return sheet && sheet->isVisible() ? sheet : nullptr;
    }
    UndoManager& undo() const { return shown.window().model().repository()->undoManager(); }
    // The stored "Design review" events at the event's own time (the demo
    // has one each day).
    std::vector<std::shared_ptr<Event>> reviews() const {
        std::vector<std::shared_ptr<Event>> found;
        for (const auto& event : shown.storedWithTitle(QStringLiteral("Design review")))
            if (event->startDate() == start) found.push_back(event);
        return found;
    }
    std::size_t copies() const { return reviews().size(); }

    // What the editor, a duplicate or a deletion left is taken back, and the
    // clipboard emptied; the event's id is the one stored now.
    void toRest() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        if (EventEditorSheet* sheet = editor()) sheet->reject();
        shown.window().model().setPendingOp(PendingOp::None{});
        settle();
        if (copies() != 1u && undo().canUndo()) undo().undo();
        settle();
        // Signed in, a deletion taken back is made anew: its id is the
        // local one until Google's answer gives it Google's.
        ASSERT_TRUE(test::spinUntil([&] {
            const auto back = reviews();
            if (back.size() != 1u) return false;
            id = back.front()->id();
            return shown.tileCentre(id).has_value() &&
                   !back.front()->googleEventID().startsWith(u"orvu-temp-");
        })) << "Design review is not back on the grid";
        clipboard().setCopiedEvent(std::nullopt);
        clipboard().setIsCut(false);
    }

    // Every item of `menu` that ran since the call, by its text.
    struct Ran {
        QStringList items;
        std::vector<QMetaObject::Connection> connections;
        explicit Ran(QMenu& menu) {
            for (QAction* action : menu.actions())
                connections.push_back(QObject::connect(action, &QAction::triggered,
                                                       [this, action] { items << action->text(); }));
        }
        ~Ran() {
            for (const auto& connection : connections) QObject::disconnect(connection);
        }
    };

    // What the item titled `item` did, read after it ran; empty when it did
    // what it says.
    std::string missingEffect(const QString& item) {
        const bool edits = editor() != nullptr;
        if (item == u"Edit") return edits ? "" : "no editor opened";
        if (edits) return "the editor opened";
        if (item == u"Cut" || item == u"Copy") {
            const auto& held = clipboard().copiedEvent();
            if (!held || held->sourceEventID != id) return "the clipboard does not hold the event";
            return clipboard().isCut() == (item == u"Cut") ? "" : "cut and copy mixed up";
        }
        if (item == u"Duplicate")
            return test::spinUntil([&] { return copies() == 2u; }) ? "" : "no duplicate was made";
        if (item == u"Delete") {
            // The demo's meeting has guests: Google is to be told or not first.
            const bool asks =
                std::holds_alternative<PendingOp::DeleteAskNotify>(shown.window().model().pendingOp());
            return asks || test::spinUntil([&] { return !shown.stored(id); }) ? "" : "it stayed";
        }
        if (item == u"Propose new time" || item == u"Email attendees") {
            const bool opened = !links.opened.isEmpty();
            links.opened.clear();
            return opened ? "" : "no link was opened";
        }
        return "";
    }

    QString id;
    Date start;
};

// Down to an item, then Return or Space: that item runs, and only it. Cut
// with Return opened the editor signed in (Return is Edit's key) and did
// nothing in the demo (the key monitor took Return for the selected event);
// the event was not cut either way. A submenu's item opens its submenu.
TEST_P(EventKeysWindow, ReturnAndSpaceRunTheItemDownHighlightedInTheEventsMenu) {
    QStringList walked;
    QMenu* first = shown.openEventMenu(id);
    ASSERT_NE(first, nullptr) << "no menu for the event";
    QStringList items;
    for (QAction* action : first->actions())
        if (!action->isSeparator() && action->isEnabled() && action->isVisible()) items << action->text();
    for (const QString& item : items) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            const std::string what =
                item.toStdString() + (key == Qt::Key_Return ? " by Return" : " by Space");
            QMenu* menu = shown.openEventMenu(id);
            ASSERT_NE(menu, nullptr) << what;
            QPointer<QAction> target;
            for (QAction* action : menu->actions())
                if (action->text() == item) target = action;
            ASSERT_NE(target, nullptr) << what;
            const QPointer<QMenu> submenu = target->menu();
            for (int presses = 0; menu->activeAction() != target && presses < 20; ++presses)
                ProfileWindow::press(Qt::Key_Down);
            ASSERT_EQ(menu->activeAction(), target) << what << ": Down never reached it";
            Ran ran(*menu);
            ProfileWindow::press(key);
            settle();
            if (submenu) {
                EXPECT_EQ(QApplication::activePopupWidget(), submenu.data())
                    << what << ": its submenu did not open";
                EXPECT_EQ(ran.items.join(", ").toStdString(), "") << what;
            } else {
                EXPECT_EQ(ran.items.join(", ").toStdString(), item.toStdString()) << what;
                EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << what << ": the menu stayed open";
                EXPECT_EQ(missingEffect(item), "") << what;
            }
            walked << QString::fromStdString(what);
            toRest();
        }
    }
    for (const char* needed : {"Cut", "Copy", "Duplicate", "Delete"})
        EXPECT_TRUE(items.contains(QString::fromLatin1(needed))) << needed << " is not in the menu";
    // The demo's meeting is another organiser's: only signed in may it be edited.
    EXPECT_EQ(items.contains(QStringLiteral("Edit")), GetParam() == WindowProfile::signedIn);
}

// An item's own key runs it in the open menu, with nothing highlighted and
// with another item highlighted: Ctrl+X, Ctrl+C, Ctrl+D, Delete and Return
// (Edit's). Return and Space choose a highlighted item only.
TEST_P(EventKeysWindow, AnItemsOwnKeyRunsItInTheOpenEventMenu) {
    struct Case {
        const char* item;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"Cut", Qt::Key_X, Qt::ControlModifier},       {"Copy", Qt::Key_C, Qt::ControlModifier},
        {"Duplicate", Qt::Key_D, Qt::ControlModifier}, {"Edit", Qt::Key_Return, Qt::NoModifier},
        {"Delete", Qt::Key_Delete, Qt::NoModifier},
    };
    for (const bool highlighted : {false, true}) {
        for (const Case& c : cases) {
            const QString item = QString::fromLatin1(c.item);
            // With an item highlighted, Return chooses that item (the test above).
            if (highlighted && c.key == Qt::Key_Return) continue;
            const std::string what = std::string(c.item) + (highlighted ? ", another item highlighted" : "");
            QMenu* menu = shown.openEventMenu(id);
            ASSERT_NE(menu, nullptr) << what;
            ASSERT_EQ(menu->activeAction(), nullptr) << what;
            bool offered = false;
            for (QAction* action : menu->actions()) offered = offered || action->text() == item;
            // The demo's meeting is another organiser's: it offers no Edit.
            if (!offered && GetParam() == WindowProfile::demo && item == u"Edit") continue;
            ASSERT_TRUE(offered) << what << ": not in the menu";
            if (highlighted) {
                ProfileWindow::press(Qt::Key_Down);
                ASSERT_NE(menu->activeAction(), nullptr) << what;
                ASSERT_NE(menu->activeAction()->text(), item) << what;
            }
            Ran ran(*menu);
            ProfileWindow::press(c.key, c.modifiers);
            settle();
            EXPECT_EQ(ran.items.join(", ").toStdString(), c.item) << what;
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << what << ": the menu stayed open";
            EXPECT_EQ(missingEffect(item), "") << what;
            toRest();
        }
    }
}

// A click on the tile opens the event's card; while it shows, Ctrl+C copies
// the event and Ctrl+X cuts it (the card stays), Ctrl+D duplicates it and
// Ctrl+V pastes the clipboard's event as Edit › Paste does (the card
// closes). They did nothing while the card showed, and worked after Escape.
TEST_P(EventKeysWindow, TheClipboardKeysActOnTheEventTheCardShows) {
    MainWindowPopovers* popovers = shown.window().popovers();
    ASSERT_NE(popovers, nullptr);
    const auto openCard = [&]() -> PopoverHost* {
        toRest();
        QTest::mouseClick(shown.grid(), Qt::LeftButton, {}, *shown.tileCentre(id));
        settle();
        PopoverHost* card = popovers->eventCard();
        return card && card->isOpen() ? card : nullptr;
    };
    const auto cardOpen = [&] { return popovers->eventCard() && popovers->eventCard()->isOpen(); };

    for (const bool cut : {false, true}) {
        const char* what = cut ? "Ctrl+X" : "Ctrl+C";
        ASSERT_NE(openCard(), nullptr) << what << ": no card";
        ProfileWindow::press(cut ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
        settle();
        ASSERT_TRUE(clipboard().copiedEvent().has_value()) << what << " held nothing";
        EXPECT_EQ(clipboard().copiedEvent()->sourceEventID, id) << what;
        EXPECT_EQ(clipboard().isCut(), cut) << what;
        EXPECT_TRUE(cardOpen()) << what << " closed the card";
        EXPECT_EQ(editor(), nullptr) << what;
    }

    ASSERT_NE(openCard(), nullptr) << "Ctrl+D: no card";
    ProfileWindow::press(Qt::Key_D, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(test::spinUntil([&] { return copies() == 2u; })) << "Ctrl+D made no duplicate";
    EXPECT_FALSE(cardOpen()) << "the card stayed after Ctrl+D";

    // A copy held, Ctrl+V on the card pastes it as Edit › Paste does.
    ASSERT_NE(openCard(), nullptr) << "Ctrl+V: no card";
    clipboard().copy(*shown.stored(id));
    const std::size_t before = shown.storedWithTitle(QStringLiteral("Design review")).size();
    ProfileWindow::press(Qt::Key_V, Qt::ControlModifier);
    settle();
    // At the page's paste target, as Edit › Paste pastes.
    EXPECT_TRUE(test::spinUntil([&] {
        return shown.storedWithTitle(QStringLiteral("Design review")).size() == before + 1;
    })) << "Ctrl+V pasted nothing";
    EXPECT_FALSE(cardOpen()) << "the card stayed after Ctrl+V";

    // After Escape the keys are the window's, on the selected event.
    ASSERT_NE(openCard(), nullptr) << "Escape: no card";
    ProfileWindow::press(Qt::Key_Escape);
    settle();
    ASSERT_FALSE(cardOpen()) << "Escape left the card";
    ProfileWindow::press(Qt::Key_C, Qt::ControlModifier);
    settle();
    ASSERT_TRUE(clipboard().copiedEvent().has_value()) << "Ctrl+C after Escape";
    EXPECT_EQ(clipboard().copiedEvent()->sourceEventID, id);
}

INSTANTIATE_TEST_SUITE_P(Profiles, EventKeysWindow,
                         ::testing::Values(WindowProfile::demo, WindowProfile::signedIn),
                         [](const ::testing::TestParamInfo<WindowProfile>& info) {
                             return std::string(test::profileName(info.param));
                         });

}  // namespace
}  // namespace orvu

#include "EventKeysWindowTest.moc"
