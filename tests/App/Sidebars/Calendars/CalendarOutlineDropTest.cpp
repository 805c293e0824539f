// Where drags over the calendar outline land: the half-row rule, section
// scopes, account moves and event drops as tables over the groups, then the
// same rules through the view with real mime data.
#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtWidgets/QApplication>

#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineDrop.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineModel.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"

namespace orvu {
namespace {

using namespace CalendarOutlineDrop;
using Kind = Target::Kind;

// a#owned (3 rows, scope a|owned), a#other (2 rows, a|other), b#owned (2 rows,
// b|owned), tasks (1 row, no scope, no drop).
std::vector<Root> fourGroups() {
    // Makes `count` rows that share one scope; `events` says whether they accept event drops.
    auto rows = [](int count, const char* scope, bool events = true) {
        std::vector<Root::Row> out;
        for (int i = 0; i < count; ++i) out.push_back({QString::fromLatin1(scope), events});
        return out;
    };
    // The test proposals address these groups as 0 to 3, so group 4 in them means the space below
    // the last one. The two groups of account a stand next to each other, which the account cases
    // depend on.
    return {{QString("a"), rows(3, "a|owned")},
            {QString("a"), rows(2, "a|other")},
            {QString("b"), rows(2, "b|owned")},
            {std::nullopt, {{std::nullopt, false}}}};
}

// The fields after the kind are the calendar ID, its scope, the account and the event text; each
// of these helpers fills in just what its kind uses.
Payload calendar(const char* scope) {
    return {Payload::Kind::calendar, "cal", QString::fromLatin1(scope), {}, {}};
}
Payload account(const char* name) {
    return {Payload::Kind::account, {}, {}, QString::fromLatin1(name), {}};
}
Payload text() {
    return {Payload::Kind::text, {}, {}, {}, "event-1"};
}

// A proposal is the group, the row and how far down that row the pointer is, from 0 at the top to
// 1 at the bottom, with row -1 for the header. With {0, 1, 0.7} the pointer is in the lower half
// of row 1, so the calendar goes before row 2 and the line is drawn at 2. With {0, 2, 0.9} there
// is no next row, so the target stays row 2 as a move to the end, with the line at 3.
TEST(CalendarOutlineDrop, CalendarsFollowTheHalfRowRuleInsideTheirScope) {
    struct Case {
        const char* name;
        Payload payload;
        Proposal proposal;
        Kind kind;
        int row;
        // The gap where the line is drawn, counted from the top of the group. It differs from
        // `row` when moving to the end: row 2 is the last of three, and the gap below it is 3.
        int insertion;
    };
    const Case cases[] = {
        {"upper half of R moves before R", calendar("a|owned"), {0, 1, 0.3}, Kind::moveCalendarBefore, 1, 1},
        {"lower half of R moves before the next", calendar("a|owned"), {0, 1, 0.7}, Kind::moveCalendarBefore, 2, 2},
        {"lower half of the last row moves to the end", calendar("a|owned"), {0, 2, 0.9}, Kind::moveCalendarToEnd, 2, 3},
        {"upper half of the first row", calendar("a|owned"), {0, 0, 0.0}, Kind::moveCalendarBefore, 0, 0},
        {"another scope offers nothing", calendar("a|owned"), {1, 0, 0.3}, Kind::none, -1, -1},
        {"another account's scope offers nothing", calendar("a|owned"), {2, 1, 0.7}, Kind::none, -1, -1},
        {"a header offers nothing", calendar("a|owned"), {0, -1, 0.5}, Kind::none, -1, -1},
        {"below every group offers nothing", calendar("a|owned"), {4, -1, 0.5}, Kind::none, -1, -1},
        {"a row without scope offers nothing", calendar("a|owned"), {3, 0, 0.5}, Kind::none, -1, -1},
    };
    for (const auto& c : cases) {
        const Target found = target(fourGroups(), c.payload, c.proposal);
        EXPECT_EQ(found.kind, c.kind) << c.name;
        // Where nothing is offered the kind alone matters, so the -1 values in those table rows
        // are fillers that are not compared.
        if (c.kind == Kind::none) continue;
        EXPECT_EQ(found.group, c.proposal.group) << c.name;
        EXPECT_EQ(found.row, c.row) << c.name;
        EXPECT_EQ(found.insertionRow, c.insertion) << c.name;
    }
}

// The group under the pointer decides where an account goes. Over group 2 account a moves before
// b. Over group 1 it would land between its own two groups, and over group 0 just before itself,
// so neither is offered. Group 3 has no account and none follows it, so dropping there means
// moving to the end.
TEST(CalendarOutlineDrop, AccountsMoveBeforeAnotherAccountsGroupsOrToTheEnd) {
    struct Case {
        const char* name;
        Payload payload;
        Proposal proposal;
        // Two levels of optional keep two answers apart: an empty outer value means no move is
        // offered, while an outer value holding an empty inner one means a move to the end. In the
        // table, std::nullopt gives the first and std::optional<QString>() the second.
        std::optional<std::optional<QString>> move;  // nullopt: nothing offered
    };
    const Case cases[] = {
        {"onto another account's row moves before that group", account("a"), {2, 1, 0.5}, std::optional<QString>("b")},
        {"onto another account's header", account("a"), {2, -1, 0.5}, std::optional<QString>("b")},
        {"between its own two groups", account("a"), {1, -1, 0.5}, std::nullopt},
        {"just before its own first group", account("a"), {0, -1, 0.5}, std::nullopt},
        {"onto one of its own rows", account("a"), {0, 1, 0.5}, std::nullopt},
        {"below the last group, another account last", account("a"), {4, -1, 0.5}, std::optional<QString>()},
        {"below everything, itself last", account("b"), {4, -1, 0.5}, std::nullopt},
        {"before the first group", account("b"), {0, 2, 0.5}, std::optional<QString>("a")},
        {"onto the task list, after the last account", account("a"), {3, 0, 0.5}, std::optional<QString>()},
    };
    for (const auto& c : cases) {
        const Target found = target(fourGroups(), c.payload, c.proposal);
        if (!c.move) {
            EXPECT_EQ(found.kind, Kind::none) << c.name;
            continue;
        }
        EXPECT_EQ(found.kind, Kind::moveAccount) << c.name;
        // For a move to the end both sides are an empty optional, so this line checks that case as
        // well.
        EXPECT_EQ(found.beforeAccount, *c.move) << c.name;
    }
    // Just below its own last group with another account after it: offered,
    // and the move before that account changes nothing.
    EXPECT_EQ(accountMove(fourGroups(), "a", 2), std::optional<std::optional<QString>>(QString("b")));
}

// Text is accepted at 0.5 and refused at 0.1 and 0.9, which is stricter than the half-row rule for
// calendars: an event goes onto a calendar, never between two. The task row is refused even at its
// middle because its events flag is false.
TEST(CalendarOutlineDrop, PlainTextDropsOnlyOntoARowsMiddle) {
    struct Case {
        const char* name;
        Proposal proposal;
        Kind kind;
    };
    const Case cases[] = {
        {"the middle of a row", {0, 1, 0.5}, Kind::dropEvent},
        {"the top edge is between rows", {0, 1, 0.1}, Kind::none},
        {"the bottom edge is between rows", {0, 1, 0.9}, Kind::none},
        {"a header", {1, -1, 0.5}, Kind::none},
        {"a row that takes no events", {3, 0, 0.5}, Kind::none},
        {"below everything", {4, -1, 0.5}, Kind::none},
    };
    for (const auto& c : cases) EXPECT_EQ(target(fourGroups(), text(), c.proposal).kind, c.kind) << c.name;
}

TEST(CalendarOutlineDrop, PrivateTypesCountOnlyFromTheOutline) {
    QMimeData mime;
    // Carries both the private type and plain text, so the flag passed to payload() alone decides
    // which one is read.
    mime.setData(kCalendarMimeType, encodeCalendar("cal", "a|owned"));
    mime.setText("event-1");
    EXPECT_EQ(payload(mime, true).kind, Payload::Kind::calendar);
    const Payload foreign = payload(mime, false);
    EXPECT_EQ(foreign.kind, Payload::Kind::text) << "a foreign calendar payload is only its text";
    QMimeData onlyPrivate;
    onlyPrivate.setData(kAccountMimeType, "a");
    // With no text to fall back on, a private type from outside the outline yields nothing at all.
    EXPECT_EQ(payload(onlyPrivate, false).kind, Payload::Kind::none);
    EXPECT_EQ(payload(onlyPrivate, true).account, "a");

    // A calendar payload has to be a JSON array of exactly two strings. The bad ones are too
    // short, too long, an object, an array of numbers and no JSON.
    for (const QByteArray& bad : {QByteArray("[\"one\"]"), QByteArray("[\"a\",\"b\",\"c\"]"), QByteArray("{}"),
                                 QByteArray("[1,2]"), QByteArray("not json")})
        EXPECT_FALSE(decodeCalendar(bad)) << bad.toStdString();
    // A quote in the ID and a bar in the scope come back unchanged, so callers need not escape
    // either part.
    EXPECT_EQ(decodeCalendar(encodeCalendar("x\"y", "s|t")), std::make_pair(QString("x\"y"), QString("s|t")));
}

// ---- Through the view ----

class OutlineViewDrops : public ::testing::Test {
protected:
    // Gives accounts a and b one group of two rows each. The functions on the rows and the list
    // just append a line to `calls`, so a test can compare which ones ran, with what arguments and
    // in what order.
    void SetUp() override {
        CalendarOutlineList list;
        for (const char* account : {"a", "b"}) {
            CalendarOutlineGroup group;
            group.id = QString::fromLatin1(account) + "#owned";
            group.title = group.id;
            group.accountID = QString::fromLatin1(account);
            for (int i = 0; i < 2; ++i) {
                CalendarOutlineRow row;
                row.id = QStringLiteral("%1-%2").arg(account).arg(i);
                row.title = row.id;
                row.calendarID = row.id;
                row.scope = QString::fromLatin1(account) + "|owned";
                // The ID is captured by value because `row` is a local of the loop body and is
                // gone long before a drop calls this.
                row.moveBefore = [this, id = row.id](const QString& dragged) {
                    calls.append("before " + id + " " + dragged);
                    return true;
                };
                row.moveToEnd = [this, id = row.id](const QString& dragged) {
                    calls.append("end " + id + " " + dragged);
                    return true;
                };
                row.dropEvent = [this, id = row.id](const QString& event) { calls.append("event " + id + " " + event); };
                group.rows.push_back(row);
            }
            list.groups.push_back(group);
        }
        // A missing `before` means the end of the list and is logged as "end".
        list.onMoveAccount = [this](const QString& account, const std::optional<QString>& before) {
            calls.append("account " + account + " " + before.value_or("end"));
        };
        view.resize(240, 400);
        view.setList(std::move(list));
        view.show();
    }
    // Turns a node and a fraction of its height into a view position. In a row 32 pixels high,
    // 0.25 is 8 pixels from the top, 0.75 is 24 and 0.05 is 1.
    QPoint at(const QString& node, double fraction) const {
        const QRect rect = view.rectForNode(node);
        return QPoint(rect.center().x(), rect.top() + int(rect.height() * fraction));
    }
    CalendarOutlineView view;
    QStringList calls;
};

TEST_F(OutlineViewDrops, DropsRunTheRowsAndListsFunctions) {
    QMimeData calendar;
    calendar.setData(kCalendarMimeType, encodeCalendar("a-1", "a|owned"));
    EXPECT_TRUE(view.performDrop(calendar, true, at("a-0", 0.25)));
    // Drops a-1 on its own lower half. It is the last row, so this still counts as a move to the
    // end and the row's function is called.
    EXPECT_TRUE(view.performDrop(calendar, true, at("a-1", 0.75)));
    // Refused because b-0 is in scope b|owned while the payload says a|owned; the next drop has a
    // fitting scope but comes from outside and carries no text.
    EXPECT_FALSE(view.performDrop(calendar, true, at("b-0", 0.5)));
    EXPECT_FALSE(view.performDrop(calendar, false, at("a-0", 0.25))) << "from outside the outline";

    QMimeData account;
    account.setData(kAccountMimeType, "a");
    EXPECT_TRUE(view.performDrop(account, true, at("b-1", 0.5)));
    EXPECT_FALSE(view.performDrop(account, false, at("b-1", 0.5)));

    QMimeData event;
    event.setText("evt-7");
    EXPECT_TRUE(view.performDrop(event, false, at("b-0", 0.5)));
    EXPECT_FALSE(view.performDrop(event, false, at("b-0", 0.05))) << "between rows";
    EXPECT_FALSE(view.performDrop(event, false, at("group:b#owned", 0.5)));

    // Four of the nine drops above are accepted. The exact list also proves that the refused ones
    // called nothing.
    EXPECT_EQ(calls, QStringList({"before a-0 a-1", "end a-1 a-1", "account a b", "event b-0 evt-7"}));
}

TEST_F(OutlineViewDrops, TheModelWritesThePrivateTypesForCalendarsAndAccounts) {
    auto* model = view.outlineModel();
    // mimeData returns a new object that belongs to the caller, so both results are put into a
    // unique_ptr.
    std::unique_ptr<QMimeData> row(model->mimeData({view.indexForNode("a-1")}));
    ASSERT_TRUE(row);
    EXPECT_EQ(decodeCalendar(row->data(kCalendarMimeType)), std::make_pair(QString("a-1"), QString("a|owned")));
    // A header is addressed as "group:" followed by the group's ID, and what it writes is the bare
    // account name, not that ID.
    std::unique_ptr<QMimeData> header(model->mimeData({view.indexForNode("group:b#owned")}));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->data(kAccountMimeType), "b");
}

}  // namespace
}  // namespace orvu
