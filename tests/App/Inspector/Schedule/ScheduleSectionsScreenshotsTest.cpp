#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QScrollArea>

#include "ScheduleSectionFixture.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Inspector/Form/EventInspectorForm.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleSections.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu::test {
namespace {

// The inspector form with the shell's and the schedule sections, made
// through the section registry as the right pane makes them, drawn in light
// and dark as "inspector-<item>-<scheme>@2x.png": an event of the user's own
// with alerts and a weekly rule, an invitation, and a focus-time block.
class InspectorScheduleScreenshots : public ScheduleSectionTest {
protected:
    void SetUp() override {
        ScheduleSectionTest::SetUp();
        useLocale("en_US");
    }

    // The form with the sections `shown` showing, drawn at scale 2.
    QImage shoot(const AppTheme& theme, const QList<InspectorSectionID>& shown) {
        InspectorSectionMakers makers;
        EventInspectorForm::addShellSections(makers);
        addScheduleSections(makers);
        InspectorSectionEnvironment environment;
        environment.clock = clock;
        environment.defaults = m_defaults;
        environment.onOpenInEditor = [] {};
        window = std::make_unique<QWidget>();
        window->setPalette(themedPalette(window->palette(), theme, theme.palette.canvas));
        window->setAutoFillBackground(true);
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        auto* form = new EventInspectorForm(*controller, environment, makers, window.get());
        form->setTheme(theme);
        column->addWidget(form);
        window->resize(340, 900);
        window->show();
        QApplication::processEvents();
        for (const InspectorSectionID id : shown) {
            EXPECT_NE(form->section(id), nullptr) << inspectorSectionName(id).toStdString();
            EXPECT_TRUE(form->showsSection(id)) << inspectorSectionName(id).toStdString();
        }
        return renderAtScale(*window, 2);
    }

    std::shared_ptr<Event> event(const char* googleID, bool invited) {
        auto init = timed(googleID, warsaw("2026-03-02T23:00:00"), warsaw("2026-03-03T01:00:00"));
        init.title = invited ? QStringLiteral("Quarterly planning") : QStringLiteral("Release night");
        init.recurrenceRule = QStringLiteral("RRULE:FREQ=WEEKLY;COUNT=10");
        auto stored = storeEvent(init);
        stored->setReminderMinutes(QList<int>{30, 10});
        if (invited) {
            stored->setAttendees({EventAttendee(text("boss@x"), {}, {}, text("accepted"), true, {}, {}, {}),
                                  EventAttendee(text("a@x"), {}, {}, text("tentative"), {}, {}, {}, true)});
            stored->setOrganizerEmail(text("boss@x"));
        }
        mainContext->save();
        return stored;
    }

    std::shared_ptr<Event> focusBlock(const char* googleID) {
        auto init = timed(googleID, warsaw("2026-03-02T09:00:00"), warsaw("2026-03-02T11:00:00"));
        init.title = QStringLiteral("Deep work");
        init.eventType = QStringLiteral("focusTime");
        init.focusTimeAutoDeclineMode = QStringLiteral("declineOnlyNewConflictingInvitations");
        init.focusTimeDeclineMessage = QStringLiteral("Heads down until 11");
        init.googleStatusPropertiesHydrated = true;
        return storeEvent(init);
    }
};

TEST_F(InspectorScheduleScreenshots, EventInvitationAndFocusTimeInLightAndDark) {
    QTemporaryDir temporary;
    const QString folder = screenshotFolder(temporary);
    ASSERT_TRUE(QDir(folder).mkpath(text("inspector")));
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        const QString suffix =
            (scheme == ColorScheme::dark ? text("-dark") : text("-light")) + text("@2x.png");
        const bool dark = scheme == ColorScheme::dark;
        using ID = InspectorSectionID;
        const struct {
            const char* name;
            std::shared_ptr<Event> item;
            QList<InspectorSectionID> shown;
        } items[] = {
            {"event", event(dark ? "own-d" : "own-l", false), {ID::dateTime, ID::calendar, ID::alerts}},
            {"invitation",
             event(dark ? "inv-d" : "inv-l", true),
             {ID::attendance, ID::dateTime, ID::calendar, ID::alerts}},
            {"focus-time",
             focusBlock(dark ? "focus-d" : "focus-l"),
             {ID::dateTime, ID::autoDecline, ID::calendar}},
        };
        for (const auto& [name, item, shown] : items) {
            inspect(item);
            const QImage shot = shoot(theme, shown);
            EXPECT_TRUE(shot.save(folder + text("/inspector/schedule-") + text(name) + suffix)) << name;
            closeInspector();
        }
    }
}

}  // namespace
}  // namespace orvu::test
