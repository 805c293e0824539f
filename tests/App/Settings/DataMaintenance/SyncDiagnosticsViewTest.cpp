#include <gtest/gtest.h>

#include <QCoro/QCoroSignal>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include "Support/Coro.h"
#include "Support/EnglishTable.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/SyncDiagnosticsReport.h"
#include "orvu_Calendar/Settings/DataMaintenance/SyncDiagnosticsTableModel.h"
#include "orvu_Calendar/Settings/DataMaintenance/SyncDiagnosticsView.h"

namespace orvu {
namespace {

SyncDiagnosticsRow row(const char* name, const char* account) {
    SyncDiagnosticsRow r;
    r.calendarID = QString::fromLatin1(name) + QStringLiteral("@group");
    r.accountEmail = QString::fromLatin1(account);
    r.name = QString::fromLatin1(name);
    r.isSynced = true;
    r.accessRole = QStringLiteral("owner");
    r.storedEventCount = 1234;
    return r;
}

// Rows handed out when the test opens the gate; each load waits for it.
struct RowSource {
    QCoro::Task<QList<SyncDiagnosticsRow>> load() {
        ++loads;
        co_await qCoro(&gate, &QAction::triggered);
        QList<SyncDiagnosticsRow> answered = rows;  // a copy: g++ 12 moves from a member named in co_return
        co_return answered;
    }
    void answer() {
        gate.trigger();
        ASSERT_TRUE(test::settleEvents());
    }
    QAction gate;
    QList<SyncDiagnosticsRow> rows;
    int loads = 0;
};

struct Fixture {
    Fixture() {
        view = std::make_unique<SyncDiagnosticsView>(SyncDiagnosticsView::Environment{
            [this] { return source.load(); }, [this] { return clock->now(); }});
    }
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    RowSource source;
    std::unique_ptr<SyncDiagnosticsView> view;
};

TEST(SyncDiagnosticsTableModel, TheOutcomeTextAndItsColourFollowTheRowsErrorFields) {
    struct Case {
        std::optional<QString> outcome, kind;
        std::optional<qint64> code;
        const char* text;
        bool red;
    };
    const Case cases[] = {
        {QStringLiteral("failed"), QStringLiteral("not_found"), 404, "failed: not_found 404", true},
        {QStringLiteral("failed"), QStringLiteral("server"), std::nullopt, "failed: server", true},
        {QStringLiteral("fetched"), std::nullopt, std::nullopt, "fetched", false},
        {QStringLiteral("fetched"), std::nullopt, 500, "fetched",
         false},  // a code without a kind is not shown
        {std::nullopt, QStringLiteral("server"), 500, "—", true},
    };
    auto clock = std::make_shared<ManualClock>();
    SyncDiagnosticsTableModel model([clock] { return clock->now(); });
    QList<SyncDiagnosticsRow> rows;
    for (const Case& c : cases) {
        SyncDiagnosticsRow r = row("Work", "a@x");
        r.lastOutcome = c.outcome;
        r.lastErrorKind = c.kind;
        r.lastErrorCode = c.code;
        rows.append(r);
    }
    model.setRows(rows);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const QModelIndex index = model.index(i, SyncDiagnosticsTableModel::thisRun);
        EXPECT_EQ(index.data().toString(), QString::fromUtf8(cases[i].text));
        EXPECT_EQ(index.data(Qt::ForegroundRole).value<QColor>() == SyncDiagnosticsTableModel::kErrorColor,
                  cases[i].red)
            << cases[i].text;
    }
    EXPECT_EQ(model.index(0, SyncDiagnosticsTableModel::lastSync).data().toString(), QStringLiteral("Never"));
    EXPECT_EQ(model.index(0, SyncDiagnosticsTableModel::sync).data().toString(), QStringLiteral("On"));
    EXPECT_EQ(model.index(0, SyncDiagnosticsTableModel::cursor).data().toString(), QStringLiteral("No"));
    EXPECT_EQ(model.index(0, SyncDiagnosticsTableModel::events).data().toString(), QLocale().toString(1234));
    const QStringList titles = {"Calendar", "Sync", "Access", "Events", "Cursor", "Last sync", "This run"};
    for (int column = 0; column < titles.size(); ++column)
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), titles[column]);
}

TEST(SyncDiagnosticsTableModel, LastSyncCountsCalendarDaysAcrossTheSpringClockChange) {
    const GregorianCalendar warsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")),
                                   QStringLiteral("en_US"));
    TimeZone::setCurrentForTesting(warsaw.timeZone());
    const auto at = [&](int day, int hour) {
        DateComponents parts;
        parts.year = 2026;
        parts.month = 3;
        parts.day = day;
        parts.hour = hour;
        return *warsaw.date(parts);
    };
    const Date now = at(29, 12);  // the clocks went forward at 02:00 that night
    const test::EnglishTable english;  // one minute reads in the singular
    ASSERT_TRUE(english.loaded);
    struct Case {
        Date synced;
        const char* text;
    };
    const Case cases[] = {
        {now.addingSeconds(-30), "just now"},
        {now.addingSeconds(-60), "1 minute ago"},
        {now.addingSeconds(-59 * 60), "59 minutes ago"},
        {at(29, 0), "11 hours ago"},   // 12 wall-clock hours, one of them skipped
        {at(28, 12), "23 hours ago"},  // a day of the calendar, 23 hours long
        {at(28, 11), "yesterday"},
        {at(27, 13), "2 days ago"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SyncDiagnosticsTableModel::relativeText(c.synced, now), QString::fromLatin1(c.text))
            << c.text;
    TimeZone::setCurrentForTesting(std::nullopt);
}

TEST(SyncDiagnosticsView, OpensLoadingThenShowsTheEmptyTextWithCopyDisabled) {
    Fixture f;
    EXPECT_EQ(f.view->size(), SyncDiagnosticsView::kSize);
    EXPECT_EQ(f.view->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(f.view->doneButton()->isDefault());
    f.view->show();
    EXPECT_TRUE(f.view->isLoading());
    EXPECT_TRUE(f.view->loadingIndicator()->isVisible());
    EXPECT_TRUE(f.view->table()->isVisible()) << "the table shows, empty, while loading";
    EXPECT_FALSE(f.view->copyButton()->isEnabled());
    f.source.answer();
    EXPECT_FALSE(f.view->isLoading());
    EXPECT_FALSE(f.view->loadingIndicator()->isVisible());
    EXPECT_TRUE(f.view->emptyLabel()->isVisible());
    EXPECT_EQ(f.view->emptyLabel()->text(), QStringLiteral("No calendars are stored on this computer."));
    EXPECT_FALSE(f.view->copyButton()->isEnabled());
    EXPECT_EQ(f.source.loads, 1);
}

TEST(SyncDiagnosticsView, CopyPutsTheReportOnTheClipboardUntilTheNextRefreshStarts) {
    Fixture f;
    SyncDiagnosticsRow failed = row("Team", "b@x");
    failed.lastOutcome = QStringLiteral("failed");
    failed.lastErrorKind = QStringLiteral("server");
    f.source.rows = {row("Work", "a@x"), failed};
    f.view->show();
    f.source.answer();
    ASSERT_EQ(f.view->table()->model()->rowCount(), 2);
    ASSERT_TRUE(f.view->copyButton()->isEnabled());
    EXPECT_EQ(f.view->copyButton()->text(), QStringLiteral("Copy Report"));

    f.clock->advance(std::chrono::minutes(3));
    QTest::mouseClick(f.view->copyButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              SyncDiagnosticsReport::text(f.source.rows, f.clock->now()));
    EXPECT_EQ(f.view->copyButton()->text(), QStringLiteral("Copied"));

    QTest::mouseClick(f.view->refreshButton(), Qt::LeftButton);
    EXPECT_EQ(f.view->copyButton()->text(), QStringLiteral("Copy Report")) << "back as the refresh starts";
    EXPECT_TRUE(f.view->isLoading());
    EXPECT_EQ(f.view->table()->model()->rowCount(), 2) << "the old rows stay while loading";
    f.source.answer();
    EXPECT_EQ(f.source.loads, 2);
    const QModelIndex outcome = f.view->model()->index(1, SyncDiagnosticsTableModel::thisRun);
    EXPECT_EQ(outcome.data().toString(), QStringLiteral("failed: server"));
}

TEST(SyncDiagnosticsView, ALoadStillRunningWhenTheSheetGoesAwayIsDropped) {
    Fixture f;
    f.source.rows = {row("Work", "a@x")};
    f.view->show();
    QTest::keyClick(f.view.get(), Qt::Key_Return);
    EXPECT_FALSE(f.view->isVisible()) << "Return is Done";
    f.view.reset();
    f.source.answer();  // nothing to fill: no crash, no write
    EXPECT_EQ(f.source.loads, 1);
}

}  // namespace
}  // namespace orvu
