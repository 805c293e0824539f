/*
 * Sends key presses to widgets and checks which commands a key monitor posts and which keys still
 * reach the widget. The monitor is an event filter on the application, so it sees a key before the
 * focused widget does. What it does depends on the kind of window and on the kind of focus. The
 * fixture tests cover the whole path from key press to notification, and the table at the end asks
 * the decision function directly. Posting and consuming are separate results: Escape, for one, can
 * do the first without the second.
 */
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <memory>
#include <string_view>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"

namespace orvu {
namespace {

using Monitor = ShortcutKeyMonitor;

// A widget that notes the keys that reach it.
template <typename Base>
class Recording : public Base {
public:
    using Base::Base;
    // Stays empty when the monitor has consumed the key, as the press then never arrives here.
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        // QTest sends the modifier keys as presses of their own before the key itself, so Ctrl+C
        // would otherwise be noted as two keys.
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta)
            keys.append(key);
        // The base class still handles the key, so a line edit inserts text as usual.
        Base::keyPressEvent(event);
    }
};

// One notification received, in the order of posting.
struct Posted {
    QString name;
    QVariantMap userInfo;
};

// Sets up a main window with a plain area, a text field and a button, which stand for the kinds of
// focus the monitor tells apart.
class ShortcutKeyMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only these commands are recorded. A test that expects another one has to add its name
        // here first, or it will see nothing.
        for (const QString& name :
             {QStringLiteral("orvu.dismissOverlay"), QStringLiteral("orvu.editSelectedEvent"),
              QStringLiteral("orvu.undo"), QStringLiteral("orvu.redo"), QStringLiteral("orvu.navigateToday"),
              QStringLiteral("orvu.setWeekViewDays"), QStringLiteral("orvu.switchToWeek"),
              QStringLiteral("orvu.newEvent")})
            tokens.push_back(center.addObserver(name, [this, name](const Notification& n) {
                // The name is captured by value because the loop variable is gone when the
                // notification arrives.
                posted.append({name, n.userInfo});
            }));
        qApp->installEventFilter(&monitor);

        main.setObjectName(QStringLiteral("main"));
        auto* layout = new QVBoxLayout(&main);
        calendar = new Recording<QWidget>(&main);
        calendar->setFocusPolicy(Qt::StrongFocus);
        search = new Recording<QLineEdit>(&main);
        button = new Recording<QPushButton>(QStringLiteral("Today"), &main);
        layout->addWidget(calendar);
        layout->addWidget(search);
        layout->addWidget(button);
        main.show();
        // Without an active window no widget would have the keyboard focus that the helpers rely
        // on.
        QApplication::setActiveWindow(&main);
    }

    // The application outlives the fixture, so the filter is taken off before the monitor is
    // destroyed.
    void TearDown() override { qApp->removeEventFilter(&monitor); }

    // Presses a key on the focused widget of the active window.
    void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        target->setFocus();
        // A failure here leaves only this helper; the test goes on with the records of the
        // previous key.
        ASSERT_EQ(QApplication::focusWidget(), target);
        // Cleared after the focus change, so the records hold the effects of this one key.
        posted.clear();
        clearKeys();
        QTest::keyClick(target, key, modifiers);
    }

    // Presses the key that types `character` (Shift+t types "T").
    void type(QWidget* target, char character, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        target->setFocus();
        posted.clear();
        clearKeys();
        // The character overload makes the character itself the text of the event, so 'T' and 't'
        // differ even though both are the same key.
        QTest::keyClick(target, character, modifiers);
    }

    void clearKeys() {
        calendar->keys.clear();
        search->keys.clear();
        button->keys.clear();
    }

    QStringList postedNames() const {
        QStringList names;
        for (const Posted& p : posted) names.append(p.name);
        return names;
    }

    NotificationCenter center;
    // The monitor posts to the centre declared above it, which therefore outlives it.
    Monitor monitor{center};
    std::vector<NotificationCenter::Token> tokens;
    QList<Posted> posted;
    QWidget main;
    Recording<QWidget>* calendar = nullptr;
    Recording<QLineEdit>* search = nullptr;
    Recording<QPushButton>* button = nullptr;
};

TEST_F(ShortcutKeyMonitorTest, TypingInATextFieldInsertsAndPostsNothing) {
    press(search, Qt::Key_W);
    // The letter belongs to a single-key command elsewhere, but in a text field it is plain input.
    EXPECT_EQ(search->text(), QStringLiteral("w"));
    EXPECT_TRUE(posted.isEmpty());
}

TEST_F(ShortcutKeyMonitorTest, EscapeInTheSearchFieldPostsAndStillReachesIt) {
    press(search, Qt::Key_Escape);
    EXPECT_EQ(postedNames(), QStringList{QStringLiteral("orvu.dismissOverlay")});
    // Escape is posted without being consumed, so the field can react to it too.
    EXPECT_EQ(search->keys, QList<int>{Qt::Key_Escape});
}

TEST_F(ShortcutKeyMonitorTest, ReturnEditsTheSelectionUnlessAButtonHasFocusOrShiftIsHeld) {
    press(calendar, Qt::Key_Return);
    EXPECT_EQ(postedNames(), QStringList{QStringLiteral("orvu.editSelectedEvent")});
    EXPECT_TRUE(calendar->keys.isEmpty()) << "the key goes no further";

    // A focused button keeps Return for itself, and the key arrives there instead of becoming a
    // command.
    press(button, Qt::Key_Return);
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(button->keys, QList<int>{Qt::Key_Return});

    press(calendar, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(calendar->keys, QList<int>{Qt::Key_Return});
}

TEST_F(ShortcutKeyMonitorTest, SingleKeysOnTheCalendarPostTheirCommand) {
    press(calendar, Qt::Key_T);
    EXPECT_EQ(postedNames(), QStringList{QStringLiteral("orvu.navigateToday")});
    press(calendar, Qt::Key_5);
    ASSERT_EQ(postedNames(), QStringList{QStringLiteral("orvu.setWeekViewDays")});
    // The digit is passed along as the number of days, so 5 gives days = 5.
    EXPECT_EQ(posted.at(0).userInfo, (QVariantMap{{QStringLiteral("days"), 5}}));
    EXPECT_TRUE(calendar->keys.isEmpty());

    press(calendar, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(postedNames(), QStringList{QStringLiteral("orvu.undo")});
    EXPECT_TRUE(calendar->keys.isEmpty());
    press(calendar, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(postedNames(), QStringList{QStringLiteral("orvu.redo")});
    EXPECT_TRUE(calendar->keys.isEmpty());

    // Commands are matched by the typed text, and an upper-case letter is different text.
    type(calendar, 'T', Qt::ShiftModifier);
    EXPECT_TRUE(posted.isEmpty()) << "T is not the today key";
    EXPECT_EQ(calendar->keys.size(), 1);
    // Alt or Meta turns the same lower-case letter into a key that is not a command and is left to
    // the widget.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers(Qt::MetaModifier)}) {
        type(calendar, 't', modifiers);
        EXPECT_TRUE(posted.isEmpty()) << modifiers.toInt();
        EXPECT_EQ(calendar->keys.size(), 1) << modifiers.toInt();
    }
    press(calendar, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(calendar->keys, QList<int>{Qt::Key_C}) << "Ctrl+C travels on";
}

// A field that lets go of the focus while it handles its key (Return that
// submits and leaves, Escape that gives up): the key travels up to the
// window with no widget focused, and the window is not its first widget,
// so it gives the window's command no second time. The keys the window
// gets next, with nothing focused, are its own.
TEST_F(ShortcutKeyMonitorTest, AKeyWhoseFieldLetsGoOfTheFocusIsDecidedOnceAtTheField) {
    class LettingGo : public QLineEdit {
    public:
        using QLineEdit::QLineEdit;

    protected:
        void keyPressEvent(QKeyEvent* event) override {
            // The focus is dropped before the base class handles the key, so the key moves on to
            // the parent while nothing is focused.
            if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Escape) clearFocus();
            QLineEdit::keyPressEvent(event);
        }
    };
    auto* field = new LettingGo(&main);
    field->show();
    // Return in a text field is no command, so nothing is expected. Escape is posted at the field,
    // and exactly one entry shows that the window did not post it again.
    const std::pair<Qt::Key, QStringList> keys[] = {
        {Qt::Key_Return, {}},
        {Qt::Key_Escape, {QStringLiteral("orvu.dismissOverlay")}},
    };
    for (const auto& [key, expected] : keys) {
        press(field, key);
        EXPECT_EQ(postedNames(), expected) << key;
        EXPECT_EQ(QApplication::focusWidget(), nullptr) << key;
        posted.clear();
        // Sent straight to the window with nothing focused. The records are not cleared between
        // the two keys, so both commands are expected in this order.
        QTest::keyClick(&main, Qt::Key_T);
        QTest::keyClick(&main, Qt::Key_Return);
        EXPECT_EQ(postedNames(), (QStringList{QStringLiteral("orvu.navigateToday"),
                                              QStringLiteral("orvu.editSelectedEvent")}))
            << key;
    }
}

TEST_F(ShortcutKeyMonitorTest, InADialogInsideTheWindowOnlyEscapePosts) {
    // The go-to-date box's way: a layer of the main window marked as a sheet.
    auto* layer = new QWidget(&main);
    // The property makes the monitor treat everything under this layer as a dialog, although it is
    // no window of its own.
    layer->setProperty(Monitor::kInWindowSheetProperty, true);
    auto* card = new QWidget(layer);
    // Sits two levels below the marked layer, so the mark has to be found by going up through the
    // parents.
    auto* inside = new Recording<QPushButton>(QStringLiteral("Go"), card);
    layer->show();
    // Single keys, several of which are commands on the calendar, such as t for today and 5 for
    // five days.
    for (const char key : std::string_view("tjnkp1d2w3mf5a7xcqg/?")) {
        type(inside, key);
        EXPECT_TRUE(posted.isEmpty()) << key;
    }
    press(inside, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(posted.isEmpty());
    press(inside, Qt::Key_Escape);
    EXPECT_EQ(postedNames(), QStringList{QStringLiteral("orvu.dismissOverlay")});
    // The rest of the window keeps its shortcuts.
    press(calendar, Qt::Key_5);
    EXPECT_EQ(postedNames(), QStringList{QStringLiteral("orvu.setWeekViewDays")});
}

TEST_F(ShortcutKeyMonitorTest, InAModalDialogOnlyEscapePosts) {
    QDialog dialog(&main);
    dialog.setModal(true);
    auto* field = new Recording<QWidget>(&dialog);
    // A plain widget rather than a text field, so the keys are held back because of the dialog and
    // not because of text input.
    field->setFocusPolicy(Qt::StrongFocus);
    dialog.show();
    // The dialog has to be the active window, or the focus check in the helper fails.
    QApplication::setActiveWindow(&dialog);
    for (const Qt::Key key : {Qt::Key_W, Qt::Key_Return, Qt::Key_T}) {
        press(field, key);
        EXPECT_TRUE(posted.isEmpty()) << key;
    }
    press(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(posted.isEmpty());
    press(field, Qt::Key_Escape);
    EXPECT_EQ(postedNames(), QStringList{QStringLiteral("orvu.dismissOverlay")});
}

// A menu or a drop-down's list has every key: Return and Space choose its
// highlighted item, Escape closes it, and none of them is a command of the
// window (Return was taken for the selected event, Escape for the overlays).
TEST_F(ShortcutKeyMonitorTest, KeysInAnOpenMenuOrDropDownListAreTheirs) {
    QMenu menu(&main);
    QStringList chosen;
    for (const char* text : {"First", "Second"})
        QObject::connect(menu.addAction(QString::fromLatin1(text)), &QAction::triggered,
                         [&chosen, text] { chosen << QString::fromLatin1(text); });
    // Choosing an item closes the menu, so it is opened again for each key.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        calendar->setFocus();
        menu.popup(main.mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(menu.isVisible());
        // The second item is highlighted so that the result shows the key chose the highlighted
        // one and not simply the first.
        menu.setActiveAction(menu.actions().at(1));
        posted.clear();
        chosen.clear();
        // The desktop hands a key to the open popup, whatever has the focus.
        QTest::keyClick(&menu, key);
        EXPECT_EQ(chosen.join(u' ').toStdString(), "Second") << "key " << key;
        EXPECT_TRUE(posted.isEmpty()) << "key " << key << ": " << postedNames().join(u' ').toStdString();
        EXPECT_FALSE(menu.isVisible()) << "key " << key;
    }
    menu.popup(main.mapToGlobal(QPoint(10, 10)));
    posted.clear();
    QTest::keyClick(&menu, Qt::Key_Escape);
    // Escape closes the menu and is not posted, unlike Escape in a field or a dialog.
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(posted.isEmpty()) << postedNames().join(u' ').toStdString();

    auto* dropDown = new QComboBox(&main);
    dropDown->addItems({QStringLiteral("Meetings"), QStringLiteral("Family")});
    dropDown->show();
    dropDown->setFocus();
    dropDown->showPopup();
    QWidget* list = dropDown->view();
    ASSERT_TRUE(list->isVisible());
    // The keys go to the list itself, which lies in a popup of its own and not in the main window.
    list->setFocus();
    posted.clear();
    // Down moves from Meetings to Family and Return takes it; had the monitor kept Return, the
    // text would still be Meetings.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(dropDown->currentText(), QStringLiteral("Family"));
    EXPECT_TRUE(posted.isEmpty()) << postedNames().join(u' ').toStdString();
}

TEST(ShortcutKeyDecision, FollowsTheRulesInOrder) {
    using W = Monitor::Window;
    using F = Monitor::Focus;
    // The key consists of key code, modifiers and typed text. No command together with not
    // consumed means that the key passes on untouched.
    struct Case {
        const char* name;
        Monitor::Key key;
        W window;
        F focus;
        std::optional<QString> command;
        bool consumed;
    };
    // Some rows differ in a single input to show what decides. Return edits in the main window and
    // in a popover but passes in another window, and a menu keeps its keys even with nothing
    // focused. Ctrl+Backspace and Delete carry no text and are recognised by their code, while
    // Delete and q also work in another kind of window as long as nothing has the focus.
    const Case cases[] = {
        {"? opens the shortcuts",
         {Qt::Key_Question, Qt::ShiftModifier, "?"},
         W::Main,
         F::Other,
         QStringLiteral("orvu.showKeyboardShortcuts"),
         true},
        {"/ searches",
         {Qt::Key_Slash, {}, "/"},
         W::Main,
         F::Other,
         QStringLiteral("orvu.searchEvents"),
         true},
        {"Backspace deletes",
         {Qt::Key_Backspace, {}, "\b"},
         W::Main,
         F::Other,
         QStringLiteral("orvu.deleteSelectedEvent"),
         true},
        {"Delete deletes",
         {Qt::Key_Delete, {}, ""},
         W::Other,
         F::None,
         QStringLiteral("orvu.deleteSelectedEvent"),
         true},
        {"Ctrl+Backspace deletes",
         {Qt::Key_Backspace, Qt::ControlModifier, ""},
         W::Main,
         F::Other,
         QStringLiteral("orvu.deleteSelectedEvent"),
         true},
        {"keypad Enter edits",
         {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
         W::Main,
         F::Other,
         QStringLiteral("orvu.editSelectedEvent"),
         true},
        {"Return in a popover edits",
         {Qt::Key_Return, {}, "\r"},
         W::Popover,
         F::Other,
         QStringLiteral("orvu.editSelectedEvent"),
         true},
        {"Return in another window passes",
         {Qt::Key_Return, {}, "\r"},
         W::Other,
         F::Other,
         std::nullopt,
         false},
        {"a letter in a popover passes", {Qt::Key_W, {}, "w"}, W::Popover, F::Other, std::nullopt, false},
        {"Return in a menu is the menu's",
         {Qt::Key_Return, {}, "\r"},
         W::Menu,
         F::Other,
         std::nullopt,
         false},
        {"Escape in a menu is the menu's", {Qt::Key_Escape, {}, ""}, W::Menu, F::Other, std::nullopt, false},
        {"a letter in a menu is the menu's", {Qt::Key_T, {}, "t"}, W::Menu, F::None, std::nullopt, false},
        {"3 in a spin box edits it", {Qt::Key_3, {}, "3"}, W::Main, F::ValueEditor, std::nullopt, false},
        {"x shows seven days",
         {Qt::Key_X, {}, "x"},
         W::Main,
         F::Other,
         QStringLiteral("orvu.setWeekViewDays"),
         true},
        {"q makes an event", {Qt::Key_Q, {}, "q"}, W::Other, F::None, QStringLiteral("orvu.newEvent"), true},
        {"an unmapped letter passes", {Qt::Key_B, {}, "b"}, W::Main, F::Other, std::nullopt, false},
        {"a key without text passes", {Qt::Key_F5, {}, ""}, W::Main, F::Other, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // The decision needs neither a monitor object nor real widgets, so combinations that are
        // awkward to set up can be given directly.
        const Monitor::Decision decision = Monitor::decide(c.key, c.window, c.focus);
        EXPECT_EQ(decision.command, c.command) << c.name;
        EXPECT_EQ(decision.consumed, c.consumed) << c.name;
    }
    // The table does not compare the user info, so the day count of x is checked here: a letter
    // that stands for a fixed 7.
    EXPECT_EQ(Monitor::decide({Qt::Key_X, {}, "x"}, W::Main, F::Other).userInfo,
              (QVariantMap{{QStringLiteral("days"), 7}}));
}

}  // namespace
}  // namespace orvu
