#include <QtCore/QTemporaryDir>
#include <QtWidgets/QScrollArea>

#include "ScheduleSectionFixture.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleSections.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu::test {
namespace {

// The schedule sections of a stored event with guests, alerts and a weekly
// rule, made through the section registry as the form makes them, drawn in
// light and dark as "inspector-schedule-<scheme>@2x.png". Also the status
// sections of a focus-time block.
class InspectorScheduleScreenshots : public ScheduleSectionTest {
protected:
    void SetUp() override {
        ScheduleSectionTest::SetUp();
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
    }
    void TearDown() override {
        ScheduleSectionTest::TearDown();
        setCurrentLocaleForTesting(std::nullopt);
    }

    // The made sections of `ids` in one 320-point column, in the theme.
    QImage shoot(const QList<InspectorSectionID>& ids, const AppTheme& theme) {
        InspectorSectionMakers makers;
        addScheduleSections(makers);
        InspectorSectionEnvironment environment;
        environment.controller = controller.get();
        environment.form = form.get();
        environment.clock = clock;
        environment.defaults = m_defaults;
        environment.onOpenInEditor = [] {};
        window = std::make_unique<QWidget>();
        window->setPalette(themedPalette(window->palette(), theme, theme.palette.canvas));
        window->setAutoFillBackground(true);
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(3, 12, 14, 14);
        column->setSpacing(0);
        form->setTheme(theme);
        for (const InspectorSectionID id : ids) {
            EXPECT_TRUE(makers.contains(id)) << inspectorSectionName(id).toStdString();
            if (QWidget* section = makers.value(id)(environment, window.get())) column->addWidget(section);
        }
        column->addStretch(1);
        window->resize(320, window->sizeHint().height());
        window->show();
        QApplication::processEvents();
        window->resize(320, window->sizeHint().height());
        QApplication::processEvents();
        return renderAtScale(*window, 2);
    }
};

TEST_F(InspectorScheduleScreenshots, EventAndFocusTimeInLightAndDark) {
    QTemporaryDir temporary;
    const QString folder = screenshotFolder(temporary);
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        const QString name = scheme == ColorScheme::dark ? text("dark") : text("light");

        auto init = timed(scheme == ColorScheme::dark ? "shot-d" : "shot-l", warsaw("2026-03-02T23:00:00"),
                          warsaw("2026-03-03T01:00:00"));
        init.recurrenceRule = QStringLiteral("RRULE:FREQ=WEEKLY;COUNT=10");
        auto event = storeEvent(init);
        event->setReminderMinutes(QList<int>{30, 10});
        event->setAttendees({EventAttendee(text("boss@x"), {}, {}, text("accepted"), true, {}, {}, {}),
                             EventAttendee(text("a@x"), {}, {}, text("tentative"), {}, {}, {}, true)});
        mainContext->save();
        inspect(event);
        const QImage shot = shoot({InspectorSectionID::attendance, InspectorSectionID::dateTime,
                                   InspectorSectionID::calendar, InspectorSectionID::alerts},
                                  theme);
        EXPECT_TRUE(shot.save(folder + QStringLiteral("/inspector-schedule-") + name + QStringLiteral("@2x.png")));
        window.reset();
        form.reset();
        controller.reset();

        auto focus = timed(scheme == ColorScheme::dark ? "focus-d" : "focus-l", warsaw("2026-03-02T09:00:00"),
                           warsaw("2026-03-02T11:00:00"));
        focus.eventType = QStringLiteral("focusTime");
        focus.focusTimeAutoDeclineMode = QStringLiteral("declineOnlyNewConflictingInvitations");
        focus.focusTimeDeclineMessage = QStringLiteral("Heads down until 11");
        focus.googleStatusPropertiesHydrated = true;
        inspect(storeEvent(focus));
        const QImage status = shoot({InspectorSectionID::dateTime, InspectorSectionID::autoDecline,
                                     InspectorSectionID::calendar},
                                    theme);
        EXPECT_TRUE(
            status.save(folder + QStringLiteral("/inspector-focus-time-") + name + QStringLiteral("@2x.png")));
        window.reset();
        form.reset();
        controller.reset();
    }
    if (qEnvironmentVariableIsEmpty("ORVU_SCREENSHOT_DIR")) temporary.setAutoRemove(true);
}

}  // namespace
}  // namespace orvu::test
