/*
 * Checks that names taken from data reach the screen unchanged, although Qt reads an ampersand in
 * a title as a mnemonic mark. Each test puts the same awkward names through real widgets, reads
 * back the text they were given and passes it to one shared check. That check compares what Qt
 * would draw with the original name. The first test covers menus built from entries, the second a
 * banner's context menu and a sheet's radio button.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/MainWindow/BlockEventSheet.h"
#include "orvu_Calendar/Shared/MenuEntry.h"
#include "orvu_Calendar/Shared/SyncBanners.h"

namespace orvu {
namespace {

// Names from the store that Qt would read as mnemonics if they were not escaped.
const QString kNames[] = {QStringLiteral("Focus & Planning"), QStringLiteral("A && B"), QStringLiteral("&"),
                          QString()};

// The text Qt shows for a title: QAction strips the mnemonic marks from its
// text for the icon text, as menus and buttons do when they draw it.
QString shown(const QString& title) {
    // With no icon text set, QAction derives it from the title: "A &&&& B" gives "A && B", while a
    // bare "A & B" loses its mark. It also drops "...", so a test name must not contain that.
    QAction probe(title);
    return probe.iconText();
}

// A title shows literally when Qt finds no mnemonic in it and draws `text`.
void expectShownLiterally(const QString& title, const QString& text, const char* where) {
    EXPECT_TRUE(QKeySequence::mnemonic(title).isEmpty()) << where << ": " << qPrintable(title);
    EXPECT_EQ(shown(title).toStdString(), text.toStdString()) << where;
}

TEST(MenuEntry, TitlesFromDataShowLiterallyInActionsSubmenusAndHeadings) {
    for (const QString& name : kNames) {
        // Built without a parent, so the test owns the menu.
        const std::unique_ptr<QMenu> menu(
            buildMenu({MenuEntry::heading(name), MenuEntry::action(name, QString(), [] {}),
                       MenuEntry::submenu(name, QString(), {MenuEntry::action(name, QString(), [] {})})},
                      nullptr));
        const QList<QAction*> actions = menu->actions();
        // Fatal, because the indexing below needs all three entries.
        ASSERT_EQ(actions.size(), 3);
        expectShownLiterally(actions.at(0)->text(), name, "heading");
        expectShownLiterally(actions.at(1)->text(), name, "action");
        QMenu* sub = actions.at(2)->menu();
        ASSERT_NE(sub, nullptr);
        expectShownLiterally(sub->title(), name, "submenu");
        expectShownLiterally(sub->actions().at(0)->text(), name, "submenu's action");
    }
}

TEST(MenuEntry, AccountAndCalendarNamesShowLiterallyInTheBannersMenuAndTheBlockSheet) {
    auto defaults = UserDefaults::inMemory();
    NotificationCenter center;
    auto store = std::make_shared<GrantedScopeStore>(defaults, &center);
    for (const QString& name : kNames) {
        if (name.isEmpty()) continue;  // no account without a name
        ScopeReconnectBanner banner({name}, QStringLiteral("calendar tasks"), false, store,
                                    [](std::function<void()>) {});
        const std::unique_ptr<QMenu> menu(banner.buildContextMenu(nullptr));
        ASSERT_EQ(menu->actions().size(), 1);
        expectShownLiterally(menu->actions().at(0)->text(), QStringLiteral("Don't ask again for ") + name,
                             "banner");
    }
    // Delivers what is still queued while the store and the center are alive.
    QCoreApplication::sendPostedEvents();

    Event::Init init;
    init.id = QStringLiteral("work__review");
    init.googleEventID = QStringLiteral("review");
    init.calendarID = QStringLiteral("work");
    init.title = QStringLiteral("Review");
    const Event event(init);
    for (const QString& name : kNames) {
        // The empty name is not skipped here: the row then reads All events from "".
        BlockEventSheet sheet(event, QStringLiteral("Team"), name, AppTheme::fallback(), {}, {});
        // Relies on the calendar's row being the last scope; the pair's second part is its button.
        const QRadioButton* calendarRow = sheet.scopeRows().back().second;
        expectShownLiterally(calendarRow->text(), QStringLiteral("All events from \"%1\"").arg(name),
                             "block sheet");
    }
}

}  // namespace
}  // namespace orvu
