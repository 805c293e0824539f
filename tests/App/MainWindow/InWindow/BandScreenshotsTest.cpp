// The pinned band of the demo week as a person sees it while using it: the
// location row hovered over a day without a location (its add chip), an
// all-day pill mid-move, and a day's overflow list in its popover; light and
// dark, scales 1 and 2. The committed images come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests --gtest_filter='BandScreenshots.*'
// (without the variable they go to a temporary folder and are only probed).
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QEnterEvent>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Grids/AllDayOverflowList.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/Grids/WeekGridStyle.h"
#include "orvu_Calendar/Grids/WeekLocationView.h"
#include "orvu_Calendar/MainWindow/AllDayBandRoutes.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/ViewData/CalendarEventReader.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

constexpr int kWidth = 1200;
// Leaves 1200 - 172 = 1028 pixels for seven days, about 146.9 for each column.
constexpr double kGutter = 172;  // the local column and three extra zones

// Declared early because the fixture's shootOverflow takes a reference to it, while the struct is
// defined after the fixture.
struct DemoBand;

class BandScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        // Makes the current zone the demo calendar's zone, so that code asking for either agrees
        // on where a day begins.
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        // The fonts must be registered before any widget measures text. A fatal failure in SetUp
        // also keeps the test body from running, so no picture is drawn with fallback fonts.
        ASSERT_FALSE(AppFontRegistry::shared().registerBundledFonts().isEmpty());
        const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
        // An unset variable and an empty one both lead to the temporary folder.
        m_folder = target.isEmpty() ? m_temporary.path() : QString::fromLocal8Bit(target);
        QDir().mkpath(m_folder);
    }
    // Runs even when SetUp stops at a failed check, so the zone never leaks into later tests.
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }

    QString save(const QImage& image, const QString& name) {
        const QString path = m_folder + QLatin1Char('/') + name;
        // Does not stop the test: one failed save is reported with its path and the remaining
        // pictures are still tried.
        EXPECT_TRUE(image.save(path)) << path.toStdString();
        return path;
    }

    // Thursday's overflow list, opened from its more label, with `rows` rows, into `file`.
    void shootOverflow(DemoBand& f, int scale, qsizetype rows, const QString& file);

    QTemporaryDir m_temporary;
    QString m_folder;
};

// The demo week's band: days Monday to Sunday of the anchor's week, with
// Wednesday's working location left out (so it offers to add one) and
// Thursday holding extra all-day events past the row's room.
struct DemoBand {
    // Members are initialised in the order they are declared, and that order matters: the
    // container needs the clock, and the context needs the container.
    explicit DemoBand(ColorScheme scheme, int scale)
        : clock(std::make_shared<ManualClock>(demo::demoAnchor())),
          container(demo::makeContainer(*clock)),
          context(container->makeContext()),
          theme(
              AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard)) {
        band.resize(kWidth, 160);
        QPalette palette = band.palette();
        palette.setColor(QPalette::Window, theme.palette.canvas);
        band.setPalette(palette);
        band.setAutoFillBackground(true);
        auto* column = new QVBoxLayout(&band);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // Both views are children of the band, which deletes them; the struct's pointers do not
        // own them.
        location = new WeekLocationView(&band);
        allDay = new WeekAllDayView(&band);
        column->addWidget(location);
        column->addWidget(allDay);
        // Takes up the spare height, so the two rows stay at the top at their own heights.
        column->addStretch(1);

        AllDayBandRoutes::Environment environment;
        environment.clock = clock;
        // Settings are held in memory, so a run neither reads nor changes the user's own.
        environment.defaults = UserDefaults::inMemory();
        environment.modelContext = context.get();
        routes = std::make_unique<AllDayBandRoutes>(std::move(environment), location, allDay);

        const GregorianCalendar calendar = demo::demoCalendar();
        const Date anchor = calendar.startOfDay(demo::demoAnchor());
        // Counts the days since Monday, with weekdays numbered from 1 for Sunday: Monday gives (2
        // + 5) % 7 = 0, Thursday (5 + 5) % 7 = 3 and Sunday (1 + 5) % 7 = 6.
        const int fromMonday = (calendar.component(CalendarComponent::Weekday, anchor) + 5) % 7;
        const Date monday = *calendar.adding(CalendarComponent::Day, -fromMonday, anchor);
        CalendarEventReader::Request request;
        // The end is found by calendar days rather than by adding hours, so it stays on a day
        // boundary even in a week when the clocks change.
        request.window = {monday, *calendar.adding(CalendarComponent::Day, 7, monday)};
        request.calendar = calendar;
        data = CalendarEventReader::read(*context, request, 500, {}).data;

        inputs.calendars = context->fetch<Calendar>();
        inputs.accountEmails = {demo::workEmail(), demo::personalEmail(), demo::familyEmail()};
        // Days go in from Monday, so an index is the weekday's offset: 2 is Wednesday and 3 is
        // Thursday here and in the tests. A day without data is still added, with a null entry, or
        // the later indexes would shift.
        for (int i = 0; i < 7; ++i) {
            const Date day = *calendar.adding(CalendarComponent::Day, i, monday);
            const auto entry = data.days.find(day);
            inputs.addDay(day, entry == data.days.end() ? nullptr : &entry->second, nullptr);
        }
        // Has to follow the loop, because addDay is what fills the day's lists.
        inputs.locationsByDay[2].clear();
        // Thursday: more than the row has room for.
        const QStringList extra = {"Offsite prep",  "Company holiday", "Visitors in office", "Release freeze",
                                   "Quarter close", "Team photo day",  "Hack week",          "Board visit"};
        // The fallback for extras beyond the number of calendars; it is an empty ID if the demo
        // store has none.
        const auto firstCalendar =
            inputs.calendars.empty() ? QString() : inputs.calendars.front()->googleID();
        for (qsizetype i = 0; i < extra.size(); ++i) {
            CalendarRenderEvent event;
            event.id = QStringLiteral("extra-%1").arg(i);
            // The first extras each take a calendar of their own, which varies their colours; the
            // rest share the first calendar.
            event.calendarID =
                i < qsizetype(inputs.calendars.size()) ? inputs.calendars[i]->googleID() : firstCalendar;
            event.title = event.displayTitle = extra[i];
            // Starts at Thursday's first instant and ends at Friday's, so the event covers
            // Thursday alone.
            event.startDate = inputs.days[3];
            event.endDate = event.calendarSpanEndDate =
                *calendar.adding(CalendarComponent::Day, 1, inputs.days[3]);
            event.isAllDay = event.presentsAsAllDay = true;
            // Google colours of their own on some ("12" names none: the calendar's).
            const char* const colours[] = {"", "5", "", "11", "12", "7", "", "3"};
            event.colorID = QString::fromLatin1(colours[i % 8]);
            inputs.allDayByDay[3].append(event);
        }
        inputs.timeColumnWidth = kGutter;
        inputs.theme = theme;
        // The style depends on the scale as well as the theme, so the tests build a new band for
        // each scale instead of rendering one band twice.
        inputs.style = WeekGridStyle::style(theme, scheme, QStringLiteral("24h"), scale);
        inputs.showsLocationRow = true;
        inputs.calendar = calendar;
        // The routes get the inputs before the band is shown, and the events are then processed,
        // so the views have a laid-out scene by the time a test searches it.
        routes->update(inputs);
        band.show();
        QCoreApplication::processEvents();
    }

    QImage render(QWidget& widget, int scale, QColor fill) const {
        // The image has size times scale pixels but is painted in widget coordinates: at scale 2
        // the 1200-wide band fills 2400 pixels. The device pixel ratio set below makes that
        // mapping.
        QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        // The fill comes first so that translucent parts of a widget blend with a known colour
        // rather than with uninitialised pixels.
        image.fill(fill);
        widget.render(&image);
        return image;
    }

    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ModelContext> context;
    AppTheme theme;
    CalendarRenderData data;
    // Kept after construction so that a test can change it and pass it to the routes again.
    AllDayBandRoutes::Inputs inputs;
    QWidget band;
    WeekLocationView* location = nullptr;
    WeekAllDayView* allDay = nullptr;
    // Declared last and so destroyed first, while the views it was given still exist.
    std::unique_ptr<AllDayBandRoutes> routes;
};

// Finds the "more" label in the drawn scene and asks the routes directly for Thursday's list,
// index 3, handing over the label's frame. Ends early if there is no label, which would mean that
// nothing overflowed.
void BandScreenshots::shootOverflow(DemoBand& f, int scale, qsizetype rows, const QString& file) {
    std::optional<GridElement> more;
    for (const GridElement& e : f.allDay->scene().elements)
        if (e.kind == GridElementKind::moreLabel) more = e;
    ASSERT_TRUE(more);
    f.routes->showOverflow(3, more->frame);
    ASSERT_TRUE(f.routes->overflowList());
    // A wrong row count is reported, but the picture is still made, which helps to see what went
    // wrong.
    EXPECT_EQ(f.routes->overflowList()->rowCount(), rows) << file.toStdString();
    PopoverHost* host = f.routes->presenter().popover();
    ASSERT_TRUE(host);
    // Replaces the host's own check with a fixed yes, so the look does not depend on the machine
    // that runs the test.
    host->setTranslucencyCheck([] { return true; });
    QCoreApplication::processEvents();
    save(f.render(*host, scale, f.theme.palette.canvas), file);
    // Closed before returning, while the band and its routes are still alive.
    f.routes->presenter().closeSilently();
}

// Delivers the event straight to the widget and returns when it has been handled. `button` is the
// one that changed and `buttons` those held down, so a drag step passes NoButton together with
// LeftButton.
void send(QWidget& widget, QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, p, widget.mapToGlobal(p), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &e);
}

TEST_F(BandScreenshots, HoveredAddChipAndAPillMidMove) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (const int scale : {1, 2}) {
            DemoBand f(scheme, scale);
            const QString name =
                scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");

            // The pointer rests on Wednesday's location column.
            const double columnWidth = (kWidth - kGutter) / 7;
            // Two and a half columns past the gutter is the middle of column 2: 172 + 2.5 * 146.9
            // is about 539.
            const QPointF wednesday(kGutter + 2.5 * columnWidth, 10);
            // The enter event goes before the move, as it would with a real pointer.
            QEnterEvent enter(wednesday, wednesday, f.location->mapToGlobal(wednesday));
            QCoreApplication::sendEvent(f.location, &enter);
            send(*f.location, QEvent::MouseMove, wednesday, Qt::NoButton, Qt::NoButton);
            // Moves the band's manual clock, so a hover delay that runs on it can pass without
            // real waiting.
            f.clock->advance(std::chrono::milliseconds(300));
            bool chip = false;
            // The number in the ID is the column, so only a chip on Wednesday satisfies the check.
            for (const GridElement& e : f.location->scene().elements) chip |= e.id == "add-location-2";
            EXPECT_TRUE(chip) << name.toStdString();

            // An editable pill pressed and dragged 0.4 columns to the right.
            std::optional<GridElement> pill;
            // Only pills whose events are editable can be dragged, so the others are skipped. The
            // element is copied, since dragging may rebuild the scene it came from.
            for (const GridElement& e : f.allDay->scene().elements)
                if (e.kind == GridElementKind::allDayPill &&
                    f.allDay->data().editableEventIDs.contains(e.id)) {
                    pill = e;
                    break;
                }
            ASSERT_TRUE(pill) << "the demo week has a movable all-day event";
            const QPointF from = pill->frame.center();
            send(*f.allDay, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
            // 0.4 of a column is about 59 pixels to the right, with no vertical movement. The
            // button stays down, so the pill is still in the air when the picture is taken.
            send(*f.allDay, QEvent::MouseMove, from + QPointF(columnWidth * 0.4, 0), Qt::NoButton,
                 Qt::LeftButton);
            // Without this check a drag that never began would give a picture of a pill at rest.
            ASSERT_TRUE(f.allDay->moving());

            const QImage image = f.render(f.band, scale, f.theme.palette.canvas);
            f.band.setFixedHeight(f.location->height() + f.allDay->height());
            // QImage::copy counts real pixels, not widget units, so both sides are multiplied by
            // the scale. The crop drops the empty space below the two rows.
            const QImage cropped =
                image.copy(0, 0, kWidth * scale, (f.location->height() + f.allDay->height()) * scale);
            save(cropped, QStringLiteral("band-add-chip-and-move-%1@%2x.png").arg(name).arg(scale));
            // Lets go where the press began, so the drag ends with no net movement.
            send(*f.allDay, QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
        }
    }
}

TEST_F(BandScreenshots, OverflowList) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (const int scale : {1, 2}) {
            DemoBand f(scheme, scale);
            const QString name =
                scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
            // Eight extras past the row's four.
            shootOverflow(f, scale, 4, QStringLiteral("band-overflow-list-%1@%2x.png").arg(name).arg(scale));
        }
    }
}


// The overflow list with the day's tasks after its events, one of the
// hidden events a focus block drawn as the task it serves.
TEST_F(BandScreenshots, OverflowListWithTasks) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (const int scale : {1, 2}) {
            DemoBand f(scheme, scale);
            const QString name =
                scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
            TaskChip open;
            open.id = QStringLiteral("t-open");
            open.title = QStringLiteral("Book the venue");
            // Copied from the open task, so the two differ only in ID, title and the completed
            // mark.
            TaskChip done = open;
            done.id = QStringLiteral("t-done");
            done.title = QStringLiteral("Send the agenda");
            done.isCompleted = true;
            f.inputs.tasksByDay[3] = {open, done};
            // extra-6 is "Hack week", and the same ID is both the map key and the item's first
            // field. The focus block takes the place of its event's row, so it adds nothing to the
            // row count.
            f.inputs.focusTasks[QStringLiteral("extra-6")] = FocusTaskMerge::Item{
                QStringLiteral("extra-6"), QStringLiteral("t-focus"), {}, {}, {}, QStringLiteral("Draft the roadmap"),
                false};
            // The constructor has already passed the inputs on once; the tasks and the focus block
            // show only after this second update.
            f.routes->update(f.inputs);
            // Four hidden events, then two tasks.
            shootOverflow(f, scale, 6, QStringLiteral("band-overflow-tasks-%1@%2x.png").arg(name).arg(scale));
        }
    }
}

}  // namespace
}  // namespace orvu
