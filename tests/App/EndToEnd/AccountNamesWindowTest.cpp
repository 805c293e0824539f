// The name a user gives an account is what every place that shows the
// account shows, in the composed window of the demo (whose accounts have
// names of their own) and of a profile signed in to two accounts of the fake
// Google, named in the account service as the accounts settings name them
// (stored as data under "accountDisplayNames"): the calendar list's groups,
// the headings of an event menu's calendar submenus and of its card's More
// menu, the inspector's calendar menu, the focus schedule popover's and the
// focus plan form's calendar pickers.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QStyleHints>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include "App/ProfileWindow.h"
#include "OrvuCore/Store/Calendar.h"
#include "Support/ScreenGeometry.h"
#include "Support/SettleEvents.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Grids/FocusPlanForm.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/MonthGridController.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Inspector/Shell/EventInspectorView.h"
#include "orvu_Calendar/MainWindow/ContinuousMonthGrid.h"
#include "orvu_Calendar/MainWindow/DayView.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/MainWindowPopovers.h"
#include "orvu_Calendar/MainWindow/MainWindowToolbar.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/Popovers/EventDetailPopover.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Shared/MenuEntry.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListSidebar.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineList.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineModel.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"
#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePopover.h"
#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePopoverModel.h"
#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePresentation.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/ViewData/RightSidebarState.h"

namespace orvu {
namespace {

using test::ProfileWindow;
using test::WindowProfile;

// The name "Lab Keys" differs from the "Lab & Bench" that namedAccounts gives the same address, so
// a place that shows the former matches none of the expected names.
test::FakeGoogleOAuth::User labAccount() {
    return {"1090000777109", "lab@example.com", "Lab Keys", "", "lab.example"};
}

// The demo gets no extra accounts and no names here, because names() takes its expectations from
// DemoMode instead. For the signed-in profile the result holds the second account and a map from
// address to given name; names() returns that same map, so what is stored and what is expected
// cannot drift apart.
ProfileWindow::Accounts namedAccounts(WindowProfile profile) {
    if (profile == WindowProfile::demo) return {};
    // The ampersand in the second name is deliberate: Qt reads a single "&" in an action's text as
    // a mnemonic mark, so a menu that does not escape it would show another text than the one
    // expected.
    return {{labAccount()},
            {{QString::fromStdString(ProfileWindow::user().email), QStringLiteral("Studio")},
             {QString::fromStdString(labAccount().email), QStringLiteral("Lab & Bench")}}};
}

// The texts of the heading rows in `entries` and their submenus.
void collectHeadings(const QList<MenuEntry>& entries, QSet<QString>& into) {
    // Headings may sit at any depth, so each entry's children are walked too. The set is added to
    // and not cleared, so a caller starts with an empty one; the same heading in two submenus
    // counts once.
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Kind::heading) into.insert(entry.title);
        collectHeadings(entry.children, into);
    }
}

// The texts of the heading rows of `menu` and its submenus, as shown (an
// escaped "&&" reads "&").
void collectHeadings(const QMenu& menu, QSet<QString>& into) {
    for (QAction* action : menu.actions()) {
        // Heading rows are recognised by their property, not by their looks. The replacement works
        // on the copy that text() returns, so "Lab && Bench" is compared as "Lab & Bench" while
        // the action keeps its escaped text.
        if (action->property(kMenuHeadingProperty).toBool())
            into.insert(action->text().replace(QStringLiteral("&&"), QStringLiteral("&")));
        if (action->menu()) collectHeadings(*action->menu(), into);
    }
}

// Runs each test once per profile. The expected names come from names(), keyed by address, and the
// tests compare them as sets with the headings they read from the window. Where a surface need not
// show every account, the check is that its headings are a subset of allNames(); since an empty
// set is a subset of anything, those tests also check that some heading was found.
class AccountNamesWindow : public ::testing::TestWithParam<WindowProfile> {
protected:
    // Declared before the window, so the screen's geometry is in place when the window is built
    // and is given back only after the window is gone.
    test::ScreenGeometry screen{QRect(0, 0, 1920, 1080)};
    ProfileWindow shown{GetParam(), namedAccounts(GetParam())};

    // A fatal failure here keeps the test's body from running, so the tests may rely on the event
    // being on the week.
    void SetUp() override { ASSERT_TRUE(shown.showsEvent()) << "the week never showed Design review"; }
    // A failed assertion returns from this function only: the test is marked as failed, but its
    // body goes on after the call.
    static void settle() { ASSERT_TRUE(test::settleEvents()); }

    // Each signed-in account's name as the user gave it.
    QMap<QString, QString> names() const {
        // Keys are addresses, which lets namesOfAccountsOf look up a calendar's owner and lets the
        // calendar list test check that no address is shown in place of a name.
        QMap<QString, QString> expected;
        if (GetParam() == WindowProfile::demo) {
            for (const DemoMode::AccountProfile& profile : DemoMode::accountProfiles())
                expected.insert(profile.email, profile.displayName);
            return expected;
        }
        return namedAccounts(GetParam()).names;
    }
    // The names of the accounts that own one of `calendars`.
    QSet<QString> namesOfAccountsOf(const std::vector<std::shared_ptr<Calendar>>& calendars) const {
        // Several calendars of one account give one name. A calendar whose account has no given
        // name adds nothing, so a heading shown for such an account makes an equality check fail
        // instead of being silently accepted.
        const QMap<QString, QString> given = names();
        QSet<QString> expected;
        for (const auto& calendar : calendars)
            if (given.contains(calendar->accountEmail()))
                expected.insert(given.value(calendar->accountEmail()));
        return expected;
    }
    QSet<QString> allNames() const {
        const QStringList values = names().values();
        return QSet<QString>(values.begin(), values.end());
    }
    std::vector<std::shared_ptr<Calendar>> writableCalendars() const {
        std::vector<std::shared_ptr<Calendar>> writable;
        for (const auto& calendar : shown.context().fetch<Calendar>())
            if (calendar->canEdit()) writable.push_back(calendar);
        return writable;
    }
};

TEST_P(AccountNamesWindow, TheCalendarListGroupsGoByTheAccountsNames) {
    CalendarOutlineModel* outline = shown.window().calendarListSidebar()->outline()->outlineModel();
    QSet<QString> titles;
    // The titles are gathered afresh on each poll, so one that was shown earlier and has since
    // been replaced does not count. The list may hold further groups: the wait ends once every
    // account's name is among them.
    ASSERT_TRUE(test::spinUntil([&] {
        titles.clear();
        for (int g = 0; g < outline->rowCount(); ++g)
            if (const auto* group = outline->group(outline->index(g, 0))) titles.insert(group->title);
        return titles.contains(allNames());
    })) << QStringList(titles.begin(), titles.end()).join(u',').toStdString();
    const QMap<QString, QString> expected = names();
    // The wait above accepts extra titles, so an account listed both by name and by address would
    // pass it. This loop rules out the address.
    for (auto name = expected.cbegin(); name != expected.cend(); ++name)
        EXPECT_FALSE(titles.contains(name.key())) << name.key().toStdString() << " is shown by its address";
}

TEST_P(AccountNamesWindow, AnEventsMenuAndItsCardHeadTheirCalendarsByTheAccountsNames) {
    QMenu* menu = shown.openEventMenu(shown.eventID());
    ASSERT_NE(menu, nullptr);
    QSet<QString> headings;
    // Read before the menu is closed, while its actions are sure to be there.
    collectHeadings(*menu, headings);
    menu->close();
    EXPECT_FALSE(headings.isEmpty()) << "no account headings in Move to Calendar / Block on calendar";
    // Subset, not equality: the menu may leave out an account, but a heading that is an address or
    // any other text fails.
    EXPECT_TRUE(allNames().contains(headings))
        << QStringList(headings.begin(), headings.end()).join(u',').toStdString();

    QTest::mouseClick(shown.grid(), Qt::LeftButton, {}, *shown.tileCentre(shown.eventID()));
    settle();
    // Advances the window's clock by the platform's double-click interval instead of sleeping, so
    // that a wait for a second click runs out and the single click can open the card.
    shown.clock->advance(
        std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
    settle();
    PopoverHost* card = shown.window().popovers()->eventCard();
    ASSERT_TRUE(card && card->isOpen());
    auto* detail = card->findChild<EventDetailPopover*>();
    ASSERT_NE(detail, nullptr);
    QSet<QString> cardHeadings;
    // The card's menu is read from its entries, not from a built QMenu, so its titles carry no
    // escaped ampersands and need no replacement. Both menus belong to the same event, hence the
    // equality below.
    collectHeadings(detail->moreMenuEntries(), cardHeadings);
    EXPECT_EQ(cardHeadings, headings) << "the card's More menu heads its calendars as the event's menu does";
    card->closeAs(PopoverCloseReason::program);
    settle();
}

// The day page's grid and the month's rows host the same menu, headed alike.
TEST_P(AccountNamesWindow, TheDayAndMonthPagesEventMenusHeadTheirCalendarsByTheAccountsNames) {
    const QString id = shown.eventID();
    for (const CalendarViewMode mode : {CalendarViewMode::day, CalendarViewMode::month}) {
        SCOPED_TRACE(mode == CalendarViewMode::day ? "day" : "month");
        shown.window().model().setViewMode(mode);
        settle();
        // Owns the menu that the month's controller returns and deletes it at the end of the pass.
        // On the day page it stays null, because there the menu is found as the active popup and
        // only closed.
        std::unique_ptr<QMenu> menu;
        if (mode == CalendarViewMode::day) {
            WeekTimedGridView* grid = shown.window().contentHost()->dayView()->timedGrid();
            std::optional<QPoint> at;
            // Switching the view does not put the tile in the scene at once, so the scene is
            // polled. Once the assertion has passed, the position is known to hold a value.
            ASSERT_TRUE(test::spinUntil([&] {
                for (const GridElement& element : grid->scene().elements)
                    if (element.kind == GridElementKind::timedTile && element.id == id)
                        at = element.frame.center().toPoint();
                return at.has_value();
            })) << "the day page never showed the event";
            // The event carries both the position within the grid and the same point on the
            // screen. It is delivered synchronously, and the menu is then looked up as the
            // application's active popup.
            QContextMenuEvent request(QContextMenuEvent::Mouse, *at, grid->mapToGlobal(*at));
            QApplication::sendEvent(grid, &request);
            QApplication::processEvents();
            auto* shownMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(shownMenu, nullptr) << "no menu on the day page";
            QSet<QString> headings;
            collectHeadings(*shownMenu, headings);
            shownMenu->close();
            EXPECT_FALSE(headings.isEmpty());
            EXPECT_TRUE(allNames().contains(headings))
                << QStringList(headings.begin(), headings.end()).join(u',').toStdString();
            continue;
        }
        auto* month = qobject_cast<MonthView*>(shown.window().contentHost()->page());
        ASSERT_NE(month, nullptr);
        // The event, or (where the demo's full day folds it into "+N more")
        // another the month shows of a calendar the user writes.
        QStringList wanted{id};
        // The event itself stays first in the list, so the others are only fallbacks.
        for (const auto& calendar : writableCalendars())
            for (const auto& event : shown.context().fetch<Event>())
                if (event->calendarID() == calendar->googleID()) wanted.append(event->id());
        MonthWeekRowView* row = nullptr;
        QString shownID;
        ASSERT_TRUE(test::spinUntil([&] {
            // Candidates are tried in order over all rows, and the check for an unset row keeps
            // the first hit. If no row shows the event but one shows the second candidate, that
            // row and that candidate's id are taken together, so the menu below is asked for a
            // target its row really has.
            for (const QString& candidate : wanted)
                for (MonthWeekRowView* view : month->grid()->rows())
                    if (!row && view->target(candidate)) {
                        row = view;
                        shownID = candidate;
                    }
            return row != nullptr;
        })) << "the month shows none of the events";
        // The menu is built straight from the controller and never popped up, so there is nothing
        // to close.
        menu.reset(month->controller().menu(row->target(shownID), *row));
        ASSERT_NE(menu, nullptr) << "no menu on the month";
        QSet<QString> headings;
        collectHeadings(*menu, headings);
        EXPECT_FALSE(headings.isEmpty());
        EXPECT_TRUE(allNames().contains(headings))
            << QStringList(headings.begin(), headings.end()).join(u',').toStdString();
    }
}

TEST_P(AccountNamesWindow, TheInspectorsCalendarMenuHeadsItsAccountsByTheirNames) {
    // A new event drafted in the inspector: any writable calendar may take it.
    const Date start = shown.clock->now();
    // The draft runs from the clock's present moment for 3600 seconds, one hour.
    shown.window().model().updateRightSidebar(
        [&](RightSidebarState& state) { state.inspectDraft(start, start.addingSeconds(3600), false); });
    EventInspectorView* inspector = nullptr;
    // The inspector is searched for again on each poll, as it may not exist yet. The conditions
    // run from left to right, so the controller is asked only once there is one.
    ASSERT_TRUE(test::spinUntil([&] {
        inspector = shown.window().findChild<EventInspectorView*>();
        return inspector && inspector->controller() && inspector->controller()->isLoaded() &&
               inspector->isVisible();
    })) << "no inspector";
    auto* popup = inspector->findChild<InspectorPopup*>(QStringLiteral("calendarPopup"));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(test::spinUntil([&] { return !popup->optionsMenu()->actions().isEmpty(); }))
        << "the calendar cannot be changed";
    QSet<QString> sections;
    // This menu marks its accounts with titled separators, not with the heading property, so
    // collectHeadings would miss them. Untitled separators are plain lines and are skipped.
    // iconText() drops the mnemonic marks, turning "Lab && Bench" into "Lab & Bench".
    for (QAction* action : popup->optionsMenu()->actions())
        if (action->isSeparator() && !action->text().isEmpty()) sections.insert(action->iconText());
    std::vector<std::shared_ptr<Calendar>> offered;
    for (const auto& calendar : inspector->controller()->model().editableCalendars())
        offered.push_back(calendar);
    // Equality both ways: each account with an offered calendar has its heading, and no heading
    // stands without one.
    EXPECT_EQ(sections, namesOfAccountsOf(offered));
}

TEST_P(AccountNamesWindow, TheFocusPickersNameTheAccountsAsTheUserNamedThem) {
    MainWindow& window = shown.window();
    FocusScheduleRequest request;
    request.id = QUuid::createUuid();
    window.focusSchedule()->present(request, window.calendarListSidebar());
    settle();
    FocusSchedulePopover* popover = window.focusSchedule()->popover();
    ASSERT_NE(popover, nullptr);
    ASSERT_TRUE(test::spinUntil([&] { return popover->model().isLoaded(); }));
    QSet<QString> headings;
    std::vector<std::shared_ptr<Calendar>> offered;
    for (const auto& group : popover->model().calendarGroups()) {
        headings.insert(group.heading);
        offered.insert(offered.end(), group.calendars.begin(), group.calendars.end());
    }
    // With a single account the comparison would prove little, so at least two different headings
    // are required.
    ASSERT_GE(headings.size(), 2) << "the picker offers one account's calendars";
    EXPECT_EQ(headings, namesOfAccountsOf(offered));
    const QString label = popover->model().calendarPickerLabel();
    // The picker's closed label must end in a separator and one of the names, as in "Keys ·
    // Studio".
    EXPECT_TRUE(std::any_of(headings.begin(), headings.end(), [&](const QString& name) {
        return label.endsWith(QStringLiteral(" \u00B7 ") + name);
    })) << label.toStdString();
    // Closed before the drag below, so that no popover is open over the week.
    window.focusSchedule()->host()->closeAs(PopoverCloseReason::program);
    settle();

    // The plan form of a focus plan drawn on the week.
    QToolButton* focus = window.toolbar()->focusButton();
    ASSERT_NE(focus, nullptr);
    QTest::mouseClick(focus, Qt::LeftButton);
    settle();
    WeekTimedGridView* grid = shown.grid();
    const WeekTimedGridData& data = grid->data();
    // Tomorrow's column, 14:00 to 16:00.
    const GregorianCalendar calendar = CalendarDemoFixtures::demoCalendar();
    // Adds a calendar day, not 86400 seconds, so a change of clocks overnight cannot land on the
    // wrong date.
    const Date tomorrow = *calendar.adding(CalendarComponent::Day, 1, shown.clock->now());
    qsizetype index = -1;
    for (qsizetype d = 0; d < data.inputs.days.size(); ++d)
        if (calendar.isDateInSameDay(data.inputs.days[d].day, tomorrow)) index = d;
    ASSERT_GE(index, 0) << "tomorrow is not on the shown week";
    // The days share the width left of the gutter's. With a width of 750, a gutter of 50 and 7
    // days, a column is 100 wide, and index 4 has its centre at 50 + 4.5 × 100 = 500.
    const double column =
        (grid->width() - data.inputs.gutterWidth) / static_cast<double>(data.inputs.days.size());
    // The extra pixel puts the point just inside the hour instead of on its line: at 48 pixels an
    // hour, 14:00 is y = 673.
    const auto at = [&](int hour) {
        return QPointF(data.inputs.gutterWidth + (static_cast<double>(index) + 0.5) * column,
                       hour * data.inputs.hourHeight + 1);
    };
    // Events sent directly get their time stamps by hand. Each is 5000 ms after the last, the
    // first at 105000, so time runs forward and no two presses look like a double click.
    quint64 time = 100000;
    const auto send = [&](QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, p, grid->mapToGlobal(p), button, buttons, Qt::NoModifier);
        e.setTimestamp(time += 5000);
        QCoreApplication::sendEvent(grid, &e);
    };
    // A whole drag in the order a mouse gives it. Moves name no button of their own but carry the
    // held one, and the release reports none as still held.
    send(QEvent::MouseMove, at(14), Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, at(14), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, at(15), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, at(16), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at(16), Qt::LeftButton, Qt::NoButton);
    settle();
    PopoverHost* host = window.contentHost()->weekView()->popoverPresenter().popover();
    auto* form = host ? qobject_cast<FocusPlanForm*>(host->content()) : nullptr;
    ASSERT_NE(form, nullptr) << "no plan form";
    QSet<QString> entryNames;
    for (int i = 0; i < form->calendarPicker()->count(); ++i) {
        const QString entry = form->calendarPicker()->itemText(i);
        // The last separator is the one that counts, since a calendar's own name could contain it
        // too. It is three characters long: in "Keys · Lab & Bench" it is found at 4, and the name
        // starts at 7.
        const auto dot = entry.lastIndexOf(QStringLiteral(" \u00B7 "));
        ASSERT_GE(dot, 0) << entry.toStdString();
        entryNames.insert(entry.mid(dot + 3));
    }
    EXPECT_FALSE(entryNames.isEmpty());
    EXPECT_TRUE(allNames().contains(entryNames))
        << QStringList(entryNames.begin(), entryNames.end()).join(u',').toStdString();
}

// The profile's name becomes the suffix of each test's name, which tells the two runs apart in a
// report or a filter.
INSTANTIATE_TEST_SUITE_P(Profiles, AccountNamesWindow,
                         ::testing::Values(WindowProfile::demo, WindowProfile::signedIn),
                         [](const ::testing::TestParamInfo<WindowProfile>& info) {
                             return std::string(test::profileName(info.param));
                         });

}  // namespace
}  // namespace orvu
