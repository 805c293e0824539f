// The agenda for a person to look at, light and dark, at scales 1 and 2:
// the large layout (card under way with Join, chips, earlier events, a gap
// row, tomorrow), the medium and the collapsed layouts, and gap rows in
// their wide, short and stacked arrangements. With ORVU_SCREENSHOT_DIR set
// the PNGs land in its "agenda" folder:
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests --gtest_filter='AgendaScreenshots*'
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

#include "AgendaFixture.h"
#include "Support/Coro.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaGapRow.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaLayouts.h"

namespace orvu {
namespace {

// Monday 23 March 2026 in Warsaw; 10:12 is now.
const Date kMonday = test::at("2026-03-22T23:00:00Z");
const Date kNow = test::at("2026-03-23T09:12:00Z");

struct Shot {
    const char* name;
    ColorScheme scheme;
};
const Shot kShots[] = {{"light", ColorScheme::light}, {"dark", ColorScheme::dark}};

AppTheme themeFor(ColorScheme scheme) {
    return AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
}

class AgendaScreenshots : public test::AgendaFixture {
protected:
    AgendaScreenshots() : AgendaFixture(kNow) {
        addEvent("gym", kMonday, 420, 480, [](Event::Init& init) { init.title = QStringLiteral("Gym"); });
        addEvent("standup", kMonday, 570, 585,
                 [](Event::Init& init) { init.title = QStringLiteral("Standup"); });
        auto review = addEvent("review", kMonday, 600, 645, [](Event::Init& init) {
            init.title = QStringLiteral("Design review");
            init.location = QStringLiteral("Room 4");
        });
        addEvent("sync", kMonday, 630, 660,
                 [](Event::Init& init) { init.title = QStringLiteral("Vendor sync"); });
        addEvent("lunch", kMonday, 780, 840,
                 [](Event::Init& init) { init.title = QStringLiteral("Lunch with Ana"); });
        addEvent("holiday", kMonday, 0, 1440, [](Event::Init& init) {
            init.title = QStringLiteral("Spring offsite");
            init.isAllDay = true;
        });
        addEvent("planning", kMonday, 1440 + 540, 1440 + 600,
                 [](Event::Init& init) { init.title = QStringLiteral("Sprint planning"); });
        auto context = container->makeContext();
        auto live =
            context->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == QStringLiteral("review"));
        live->setConferenceLink(QStringLiteral("https://meet.google.com/abc-defg-hij"));
        context->save();
    }

    void save(QWidget& widget, const QString& name) {
        widget.show();
        // Nested layouts settle one level per pass, until none is left.
        ASSERT_TRUE(test::settleEvents());
        const QString failed = test::saveAtScales(widget, folder, name);
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
    }

    // The agenda in a page of the theme's canvas colour, `height` high.
    void shootAgenda(const Shot& shot, int height, const QString& name) {
        const AppTheme theme = themeFor(shot.scheme);
        AgendaWidget::Dependencies deps = dependencies();
        deps.theme = theme;
        QWidget page;
        page.setPalette(themedPalette(page.palette(), theme, theme.palette.canvas));
        page.setAutoFillBackground(true);
        page.resize(300, height + 24);
        auto* column = new QVBoxLayout(&page);
        column->setContentsMargins(12, 12, 12, 12);
        widget = std::make_unique<AgendaWidget>(std::move(deps));
        column->addWidget(widget.get());
        page.show();
        settle();
        save(page, name + QLatin1Char('-') + QLatin1String(shot.name));
        column->removeWidget(widget.get());
        widget->setParent(nullptr);
        widget.reset();
    }

    QTemporaryDir temporary;
    QString folder = test::screenshotFolder(temporary, QStringLiteral("agenda"));
};

TEST_F(AgendaScreenshots, Layouts) {
    for (const Shot& shot : kShots) {
        shootAgenda(shot, 560, QStringLiteral("agenda-large"));
        shootAgenda(shot, 240, QStringLiteral("agenda-medium"));
        shootAgenda(shot, 30, QStringLiteral("agenda-collapsed"));
    }
}

TEST_F(AgendaScreenshots, GapRows) {
    const AgendaContext context{kNow, TimeDisplayMode::twentyFourHour, {}, {}, {}, {}};
    const FocusTimeSlot shortGap{
        QUuid::createUuid(), {}, test::at("2026-03-23T12:00:00Z"), test::at("2026-03-23T13:30:00Z")};
    const FocusTimeSlot longGap{
        QUuid::createUuid(), {}, test::at("2026-03-23T12:00:00Z"), test::at("2026-03-23T15:00:00Z")};
    auto services = std::make_shared<AgendaServices>();
    for (const Shot& shot : kShots) {
        const AppTheme theme = themeFor(shot.scheme);
        QWidget page;
        page.setPalette(themedPalette(page.palette(), theme, theme.palette.canvas));
        page.setAutoFillBackground(true);
        auto* column = new QVBoxLayout(&page);
        column->setContentsMargins(12, 12, 12, 12);
        column->setSpacing(8);
        for (const int width : {300, 190, 130}) {
            for (const FocusTimeSlot& gap : {shortGap, longGap}) {
                auto* row = new AgendaGapRow(services, theme);
                row->setGap(gap, context);
                row->setFixedSize(width, row->heightForWidth(width));
                column->addWidget(row, 0, Qt::AlignLeft);
            }
        }
        page.resize(324, page.sizeHint().height());
        save(page, QStringLiteral("agenda-gaps-") + QLatin1String(shot.name));
    }
}

}  // namespace
}  // namespace orvu
