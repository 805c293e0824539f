/*
 * Drives the sheet that asks how much of a calendar to block, from the model's item to the copies
 * that land in the store. A test sets a block sheet item on the model, the presenter answers by
 * showing a sheet, and a key press or a click on the sheet either creates copies in the "team"
 * calendar or drops the item. The fixture keeps the model, the blocking and the presenter over one
 * store, so a test can check what the sheet shows and what was written. The last test enters
 * through the event's context menu instead of setting the item itself.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "MainWindowStoreTest.h"
#include "orvu_Calendar/MainWindow/BlockEventSheet.h"
#include "orvu_Calendar/MainWindow/BlockSheetPresenter.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/MainWindow/EventActionWiring.h"
#include "orvu_Calendar/MainWindow/EventDeleteConfirmations.h"
#include "orvu_Calendar/MainWindow/EventMoveConfirmations.h"
#include "orvu_Calendar/Shared/MainWindowBlocking.h"
#include "orvu_Calendar/MainWindow/MainWindowEventActions.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/Shared/EventContextMenu.h"

namespace orvu {
namespace {

// The window's model, blocking and block sheet over the real store, with
// the menu's actions wired as the window wires them, in a shown window.
class BlockEventSheetTest : public test::MainWindowStoreTest {
protected:
    // The base runs first because the defaults, the clock, the calendars and the context used here
    // come from it. After that the order follows the dependencies: the blocking needs the model,
    // and the presenter needs both as well as the window.
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        model = std::make_unique<MainWindowModel>(
            MainWindowModel::Dependencies{.defaults = m_defaults, .clock = clock});
        model->setRepository(sharedRepository());
        model->setAllCalendars({work, team, home});
        // Each question is answered with yes at once, so blocking a whole calendar never waits for
        // a dialog nobody would close.
        blocking = std::make_unique<MainWindowBlocking>(
            *model, [](const BlockQuestion&, std::function<void(bool)> answer) { answer(true); });
        window.resize(700, 500);
        window.show();
        QApplication::setActiveWindow(&window);
        presenter = new BlockSheetPresenter(*model, *blocking, &window, [] { return AppTheme::fallback(); });
    }
    // Takes things down in reverse order, so the presenter goes while the model and the blocking
    // it was built on still exist. Deleting it by hand is fine although it was given the window:
    // the window is a fixture member and lives longer than this call.
    void TearDown() override {
        delete presenter;
        blocking.reset();
        model.reset();
        MainWindowStoreTest::TearDown();
    }

    // Stores a one-hour event (3600 seconds) in "work", the calendar that is blocked from in these
    // tests.
    std::shared_ptr<Event> single(const QString& googleID, Date start) {
        return storeEvent(googleID, QStringLiteral("work"), QStringLiteral("Review"), start,
                          start.addingSeconds(3600));
    }
    // Opens the sheet by setting the model's item, not by calling the presenter. No events are
    // processed before the asserts, so the presenter has to react within the setter. The target is
    // always "team"; the source name is looked up in the model's calendars, which is where "Work"
    // in the last row comes from.
    void open(const std::shared_ptr<Event>& event) {
        model->setBlockSheetItem(BlockSheetItem(
            event, team, BlockSheetItem::sourceCalendarNameFor(*event, model->allCalendars())));
        ASSERT_TRUE(presenter->sheet());
        ASSERT_TRUE(presenter->sheet()->isVisible());
    }
    static QStringList rowLabels(const BlockEventSheet& sheet) {
        QStringList labels;
        for (const auto& [scope, row] : sheet.scopeRows()) labels.append(row->text());
        return labels;
    }

    QWidget window;
    std::unique_ptr<MainWindowModel> model;
    std::unique_ptr<MainWindowBlocking> blocking;
    BlockSheetPresenter* presenter = nullptr;
};

// The series row depends on the event having a rule or a series ID. The occurrence has only the
// ID, and that must be enough to offer three rows instead of two.
TEST_F(BlockEventSheetTest, OffersTheSeriesRowOnlyForARecurringEventOrAnOccurrence) {
    const auto plain = single(QStringLiteral("e1"), at("2027-04-02T10:00:00+02:00"));
    const auto occurrence = single(QStringLiteral("s1_20270403"), at("2027-04-03T10:00:00+02:00"));
    occurrence->setRecurringEventID(QStringLiteral("s1"));  // no rule of its own
    mainContext->save();

    open(plain);
    const BlockEventSheet* sheet = presenter->sheet();
    EXPECT_EQ(rowLabels(*sheet), (QStringList{"This event", "All events from \"Work\""}));
    EXPECT_EQ(sheet->selectedScope(), BlockScope::thisEvent);
    EXPECT_EQ(sheet->width(), BlockEventSheet::kWidth);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);

    // The first sheet's pointer is only compared from here on, not followed, because that sheet
    // may be gone once the item has changed.
    open(occurrence);  // a new item: a new sheet, "This event" chosen again
    EXPECT_NE(presenter->sheet(), sheet);
    EXPECT_EQ(rowLabels(*presenter->sheet()),
              (QStringList{"This event", "All events in this series", "All events from \"Work\""}));
}

TEST_F(BlockEventSheetTest, ReturnBlocksAsBusyWithTheChosenScopeAndEscapeCreatesNothing) {
    const auto event = single(QStringLiteral("e1"), at("2027-04-02T10:00:00+02:00"));
    event->setLocation(QStringLiteral("Room 4"));
    single(QStringLiteral("e2"), at("2027-04-03T10:00:00+02:00"));
    single(QStringLiteral("past"), at("2027-03-30T10:00:00+02:00"));  // ended: not copied
    mainContext->save();

    open(event);
    // Escape has to clear the model's item as well as the sheet; an item left behind would keep
    // the model saying that a sheet is open.
    QTest::keyClick(presenter->sheet(), Qt::Key_Escape);
    EXPECT_FALSE(model->blockSheetItem());
    EXPECT_FALSE(presenter->sheet());
    EXPECT_TRUE(eventsOf(QStringLiteral("team")).empty());

    open(event);
    BlockEventSheet* sheet = presenter->sheet();
    // The row for the whole calendar is the last one, with or without a series row before it, so
    // back() finds it in both cases.
    sheet->scopeRows().back().second->click();  // all events from "Work"
    // The click may have moved the focus to the row, so Return goes to whatever has the focus, as
    // a real key press would. The sheet is the fallback when no widget has it.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : sheet, Qt::Key_Return);
    EXPECT_FALSE(model->blockSheetItem());
    EXPECT_FALSE(presenter->sheet());
    const auto copies = eventsOf(QStringLiteral("team"));
    // "work" holds three events, e1, e2 and "past"; the ended one is left out, so two copies
    // remain.
    ASSERT_EQ(copies.size(), 2u);
    for (const auto& copy : copies) {
        EXPECT_EQ(copy->title(), QStringLiteral("Busy"));
        // The source event has the location "Room 4"; a copy shown as busy must not carry it into
        // the other calendar.
        EXPECT_FALSE(copy->location());
        EXPECT_EQ(copy->blockedFromCalendarID(), QStringLiteral("work"));
    }
}

TEST_F(BlockEventSheetTest, TheMenusBlockOnCalendarLandsOneCopy) {
    MainWindowEventActions actions({.model = model.get(),
                                    .notificationCenter = &center,
                                    .defaults = m_defaults,
                                    .clock = clock,
                                    .modelContext = mainContext.get(),
                                    .demoMode = false});
    EventMoveConfirmations moves(actions);
    EventDeleteConfirmations deletes(actions);
    EventActionWiring wiring(actions, moves, deletes, nullptr);
    // Has to run before the block action is read from the model below, since the menu keeps the
    // action it got at that moment.
    wiring.installEventActions(sharedRepository());
    const auto event = single(QStringLiteral("e1"), at("2027-04-02T10:00:00+02:00"));

    EventContextMenuContent menu;
    menu.event = event;
    menu.calendars = {work, team, home};
    const auto block = model->actions().blockOnCalendar();
    // The menu hands over a shared pointer while the model's action takes a reference, so this
    // only adapts the one to the other.
    menu.onBlockOnCalendar = [block](Event& e, const std::shared_ptr<Calendar>& target) {
        block(e, *target);
    };
    const QList<MenuEntry> entries = menu.entries();
    const auto blockEntry = std::find_if(entries.begin(), entries.end(), [](const MenuEntry& e) {
        return e.title == QStringLiteral("Block on calendar");
    });
    // Both searches are asserted before use, because an end iterator must not be followed.
    ASSERT_NE(blockEntry, entries.end());
    const auto teamRow = std::find_if(blockEntry->children.begin(), blockEntry->children.end(),
                                      [](const MenuEntry& e) { return e.title == QStringLiteral("Team"); });
    ASSERT_NE(teamRow, blockEntry->children.end());
    // Triggering the row creates no copy yet: it leads to the sheet, which is checked next, and
    // the copy comes from the sheet's button.
    teamRow->trigger();

    ASSERT_TRUE(presenter->sheet());
    EXPECT_EQ(rowLabels(*presenter->sheet()).back(), QStringLiteral("All events from \"Work\""));
    // No row was clicked, so the scope is still "This event" and exactly one copy is expected.
    presenter->sheet()->showAsBusyButton()->click();
    const auto copies = eventsOf(QStringLiteral("team"));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.front()->startDate(), event->startDate());
    EXPECT_FALSE(presenter->sheet());
}

}  // namespace
}  // namespace orvu
