#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>

#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Popovers/EventTimeZonePicker.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu {
namespace {

const Date kSummer = *Date::fromIso8601(QStringLiteral("2026-07-01T12:00:00Z"));
const Date kWinter = *Date::fromIso8601(QStringLiteral("2026-01-15T12:00:00Z"));

// The list as text: "# header", a zone's identifier, "- line" for the no-match line.
QStringList rows(const EventTimeZoneListModel& model) {
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        switch (model.kind(row)) {
            case EventTimeZoneListModel::RowKind::header:
                out << u"# " + index.data().toString();
                break;
            case EventTimeZoneListModel::RowKind::empty:
                out << u"- " + index.data().toString();
                break;
            case EventTimeZoneListModel::RowKind::zone:
                out << index.data(EventTimeZoneListModel::zoneIDRole).toString();
                break;
        }
    }
    return out;
}

class EventTimeZonePickerTest : public ::testing::Test {
protected:
    EventTimeZonePickerTest() { TimeZone::setCurrentForTesting(TimeZone::named("Europe/Warsaw")); }
    ~EventTimeZonePickerTest() override { TimeZone::setCurrentForTesting(std::nullopt); }
};

TEST_F(EventTimeZonePickerTest, ListsSuggestionsFirstThenEveryZoneOrTheResults) {
    const qsizetype zoneCount = qsizetype(EventTimeZoneOption::all().size());
    const QStringList suggestedForTokyo{
        "# Suggested",      "Asia/Tokyo",       "Europe/Warsaw",   "UTC",
        "Europe/London",    "America/New_York", "America/Chicago", "America/Los_Angeles",
        "Australia/Sydney", "# All time zones"};
    struct Case {
        const char* selection;
        const char* search;
        QStringList head;    // the first rows
        qsizetype zoneRows;  // zone rows after the head; -1: at least one
    };
    const Case cases[] = {
        {"Asia/Tokyo", "", suggestedForTokyo, zoneCount},
        {"Mars/Base", "", {"# Suggested", "Europe/Warsaw", "UTC", "Europe/London"}, -1},
        {"UTC", "", {"# Suggested", "UTC", "Europe/Warsaw", "Europe/London"}, -1},
        {"Asia/Tokyo", "  ", {"# Results"}, zoneCount},
        {"Asia/Tokyo", "york america", {"# Results", "America/New_York"}, 0},
        {"Asia/Tokyo", "zzqx", {"# Results", "- No matching time zones"}, 0},
    };
    for (const Case& c : cases) {
        EventTimeZonePicker picker(c.selection, kSummer);
        QTest::keyClicks(picker.searchField(), c.search);
        const QStringList list = rows(*picker.listModel());
        ASSERT_GE(list.size(), c.head.size()) << c.search;
        EXPECT_EQ(list.mid(0, c.head.size()), c.head) << c.selection << " / '" << c.search << "'";
        if (c.zoneRows >= 0)
            EXPECT_EQ(list.size() - c.head.size(), c.zoneRows) << c.search;
        else
            EXPECT_GT(list.size(), c.head.size());
        EXPECT_EQ(picker.findChild<QWidget*>("zoneClearSearch")->isVisibleTo(&picker), *c.search != 0);
    }
}

TEST_F(EventTimeZonePickerTest, RowsShowTheOffsetAtTheEventsDateAndMarkTheSelection) {
    struct Case {
        Date date;
        const char* offset;
    };
    for (const Case& c : {Case{kSummer, "GMT-04:00"}, Case{kWinter, "GMT-05:00"}}) {
        EventTimeZonePicker picker("America/New_York", c.date);
        const EventTimeZoneListModel& model = *picker.listModel();
        const QModelIndex row = model.index(1);
        EXPECT_EQ(row.data(EventTimeZoneListModel::zoneIDRole).toString(), "America/New_York");
        EXPECT_EQ(row.data(EventTimeZoneListModel::offsetRole).toString(), c.offset);
        EXPECT_TRUE(row.data(EventTimeZoneListModel::selectedRole).toBool());
        EXPECT_EQ(row.data(Qt::AccessibleTextRole).toString(), QString("New York (%1)").arg(c.offset));
        EXPECT_FALSE(model.index(2).data(EventTimeZoneListModel::selectedRole).toBool());
        EXPECT_FALSE(model.flags(model.index(0)) & Qt::ItemIsSelectable) << "headers cannot be chosen";
    }
}

TEST_F(EventTimeZonePickerTest, KeyboardMovesOverZonesPicksWithReturnAndEscapeDismisses) {
    EventTimeZonePicker picker("Europe/Warsaw", kSummer);
    picker.show();
    QSignalSpy picked(&picker, &EventTimeZonePicker::picked);
    QSignalSpy finished(&picker, &EventTimeZonePicker::finished);
    QListView* list = picker.findChild<QListView*>("zoneList");
    QLineEdit* search = picker.findChild<QLineEdit*>("zoneSearch");
    ASSERT_TRUE(list && search);
    EXPECT_EQ(list->currentIndex().row(), 1) << "browsing starts at the chosen zone";
    QTest::keyClick(search, Qt::Key_Up);
    EXPECT_EQ(list->currentIndex().row(), 1) << "the header above is skipped, nothing before it";
    QTest::keyClick(search, Qt::Key_Down);
    QTest::keyClick(search, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().data(EventTimeZoneListModel::zoneIDRole).toString(), "Europe/London");

    QTest::keyClicks(search, "tokyo");
    EXPECT_EQ(list->currentIndex().data(EventTimeZoneListModel::zoneIDRole).toString(), "Asia/Tokyo")
        << "searching starts at the first result";
    EXPECT_TRUE(picked.isEmpty()) << "searching never writes the selection";
    QTest::keyClick(search, Qt::Key_Return);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.front().front().toString(), "Asia/Tokyo");
    EXPECT_EQ(finished.size(), 1);

    EventTimeZonePicker other("Europe/Warsaw", kSummer);
    QSignalSpy otherPicked(&other, &EventTimeZonePicker::picked);
    QSignalSpy otherFinished(&other, &EventTimeZonePicker::finished);
    QTest::keyClicks(other.searchField(), "zzqx");
    QTest::keyClick(other.searchField(), Qt::Key_Return);
    EXPECT_TRUE(otherPicked.isEmpty()) << "Return with nothing listed picks nothing";
    EXPECT_TRUE(otherFinished.isEmpty());
    QTest::keyClick(other.searchField(), Qt::Key_Escape);
    EXPECT_TRUE(otherPicked.isEmpty());
    EXPECT_EQ(otherFinished.size(), 1);
}

TEST_F(EventTimeZonePickerTest, TheSeparateEndActionClosesFirstAndOnlyShowsWhenGiven) {
    EXPECT_EQ(EventTimeZonePicker("UTC", kSummer).findChild<QPushButton*>("zoneSeparate"), nullptr);
    QStringList order;
    EventTimeZonePicker picker("UTC", kSummer, [&] { order << "separate"; });
    QObject::connect(&picker, &EventTimeZonePicker::finished, [&] { order << "finished"; });
    auto* separate = picker.findChild<QPushButton*>("zoneSeparate");
    ASSERT_NE(separate, nullptr);
    separate->click();
    EXPECT_EQ(order, QStringList({"finished", "separate"}));
}

TEST_F(EventTimeZonePickerTest, TheFieldNamesTheZoneForItsDateAndOpensAFreshPickerThatWritesOnlyAPick) {
    struct Case {
        const char* zone;
        Date date;
        const char* text;
    };
    const Case cases[] = {
        {"America/New_York", kSummer, "New York (EDT)"},
        {"America/New_York", kWinter, "New York (EST)"},
        {"America/Argentina/Buenos_Aires", kWinter, "Buenos Aires (GMT-3)"},
        {"Mars/Base_Camp", kSummer, "Base Camp"},
    };
    setCurrentLocaleForTesting(QStringLiteral("en_US"));
    for (const Case& c : cases) {
        EventTimeZoneField field("Time zone");
        field.setSelection(c.zone);
        field.setEventDate(c.date);
        EXPECT_EQ(field.buttonText(), c.text) << c.zone;
        EXPECT_EQ(field.findChild<QPushButton*>("zoneFieldButton")->text(), c.text);
    }
    setCurrentLocaleForTesting(std::nullopt);

    QWidget window;
    auto* field = new EventTimeZoneField("Start time zone", &window);
    field->setSelection("Europe/Warsaw");
    field->setEventDate(kSummer);
    window.show();
    QSignalSpy changed(field, &EventTimeZoneField::selectionChanged);
    auto* button = field->findChild<QPushButton*>("zoneFieldButton");
    EXPECT_EQ(button->accessibleName(), "Time zone") << "whatever the caption";
    button->click();
    QPointer<PopoverHost> host = field->popover();
    ASSERT_TRUE(host && host->isOpen());
    auto* picker = host->findChild<EventTimeZonePicker*>("zonePicker");
    ASSERT_NE(picker, nullptr);
    QTest::keyClicks(picker->searchField(), "tokyo");
    EXPECT_TRUE(changed.isEmpty());
    QTest::keyClick(picker->searchField(), Qt::Key_Return);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(field->selection(), "Asia/Tokyo");
    EXPECT_EQ(button->text(), "Tokyo (GMT+9)");
    EXPECT_FALSE(host->isOpen());

    // A new opening starts over; clicking the chosen zone's row closes it and keeps the zone.
    button->click();
    host = field->popover();
    ASSERT_TRUE(host && host->isOpen());
    picker = host->findChild<EventTimeZonePicker*>("zonePicker");
    EXPECT_TRUE(picker->searchField()->text().isEmpty());
    QListView* list = picker->findChild<QListView*>("zoneList");
    QApplication::processEvents();
    const QRect chosen = list->visualRect(picker->listModel()->index(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, chosen.center());
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(field->selection(), "Asia/Tokyo");
    EXPECT_FALSE(host->isOpen());
}

}  // namespace
}  // namespace orvu
