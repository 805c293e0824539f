// The notifications pane and its custom alert dialog for a person to look
// at, light and dark, at scales 1 and 2. With ORVU_SCREENSHOT_DIR set the
// PNGs land in its settings/ folder as "notifications-<what>-<light|dark>@<scale>x.png":
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_settings_tests
//   --gtest_filter='NotificationsScreenshots*'
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Store/ReminderPreferences.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/RecordingNotificationCenter.h"
#include "Support/Screenshots.h"
#include "Support/WindowWaits.h"
#include "orvu_Calendar/Notifications/NotificationService.h"
#include "orvu_Calendar/Settings/Notifications/CustomTimedAlertDialog.h"
#include "orvu_Calendar/Settings/Notifications/NotificationsSettingsTab.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {
namespace {

// Renders the notifications pane and its custom alert dialog in both schemes from one set of
// stored preferences. The fixture writes those preferences before each test, makePane puts a pane
// over them on a page, and save shows a widget, waits until it is drawn and writes its pictures.
// The fixture's clock is never advanced, so anything the pane shows for a limited time stays in
// the picture. A few checks after each picture confirm that it showed the intended state.
struct Shot {
    const char* name;
    ColorScheme scheme;
};
const Shot kShots[] = {{"light", ColorScheme::light}, {"dark", ColorScheme::dark}};

class NotificationsScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        AppFontRegistry::shared().registerBundledFonts();
        // Two default alerts, the all-day alert and the meeting nudge on.
        QVariantList alerts{QVariant::fromValue(qint64(10)), QVariant::fromValue(qint64(60))};
        // Stored smallest first; the pane makes one picker row for each of the two values. They
        // are wrapped as qint64, the type the list is read back in.
        defaults->set(QString::fromLatin1(ReminderPreferences::kTimedEventMinutesKey), alerts);
        defaults->set(QStringLiteral("allDayAlertMinutesBefore"), qint64(540));
        // The meeting picker appears only while this switch is on, so both this key and the
        // minutes below are needed to get it into the picture.
        defaults->set(QStringLiteral("meetingEndingAlert"), true);
        defaults->set(QStringLiteral("meetingEndingMinutes"), qint64(5));
        defaults->set(QStringLiteral("remindOnlyRespondedEvents"), true);
    }

    static QPalette paletteFor(const QPalette& base, ColorScheme scheme) {
        // The scheme is fixed by the caller, so the desktop's own appearance does not choose it.
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        return themedPalette(base, theme, theme.palette.canvas);
    }

    // A page of the window's width holding the pane, tall enough for all of it.
    NotificationsSettingsTab* makePane(QWidget& page, ColorScheme scheme, bool hasServer) {
        page.setPalette(paletteFor(page.palette(), scheme));
        page.setAutoFillBackground(true);
        // Without a server the pane has an extra section saying so, hence the 80 additional
        // pixels.
        page.resize(680, hasServer ? 800 : 880);
        auto* column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        NotificationsSettingsTab::Environment environment;
        environment.defaults = defaults;
        environment.clock = clock;
        environment.service = service;
        // Captured by value, because the pane keeps calling this after makePane has returned.
        environment.hasNotificationServer = [hasServer] { return hasServer; };
        // The page owns the pane as its child, so the returned pointer is valid only as long as
        // the page.
        auto* pane = new NotificationsSettingsTab(std::move(environment), &page);
        column->addWidget(pane);
        return pane;
    }

    // The widget must be shown and drawn before it is rendered. A failed ASSERT leaves this helper
    // alone, and the checks after the call in the test still run.
    void save(QWidget& widget, const QString& name) {
        widget.show();
        ASSERT_TRUE(test::waitUntilDrawn(widget));
        const QString failed = test::saveAtScales(widget, folder, name);
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
    }

    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    test::RecordingNotificationCenter center{clock};
    NotificationCenter posts;
    // Built from the clock, centre, defaults and posts above, so it has to be declared after them.
    // Destruction runs in reverse, which ends the fixture's hold on the service before the centre
    // and posts whose addresses it was given go away.
    std::shared_ptr<NotificationService> service =
        std::make_shared<NotificationService>(NotificationService::Environment{
            .center = &center, .clock = clock, .defaults = defaults, .notifications = &posts});
    QTemporaryDir temporary;
    // Its initialiser uses temporary, so the order of these two members matters.
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("settings"));
};

TEST_F(NotificationsScreenshots, ThePaneWithAndWithoutANotificationService) {
    for (const Shot& shot : kShots) {
        for (const bool hasServer : {true, false}) {
            QWidget page;
            NotificationsSettingsTab* pane = makePane(page, shot.scheme, hasServer);
            // Clearing the badge brings up the note that should be in the picture. The note is
            // timed by the manual clock, which stands still here, so it cannot disappear before
            // the save.
            if (hasServer) pane->model().clearNotificationBadge();
            save(page,
                 QStringLiteral("notifications-%1-%2")
                     .arg(hasServer ? QStringLiteral("pane") : QStringLiteral("no-service"), shot.name));
            // The rows come from the stored 10 and 60 and do not depend on a server being there.
            EXPECT_EQ(pane->alertPickers().size(), 2);
            // The badge was cleared only in the pass with a server, so the note belongs in that
            // picture alone.
            EXPECT_EQ(pane->isShownInPane(pane->badgeNote()), hasServer);
        }
    }
}

TEST_F(NotificationsScreenshots, TheCustomAlertDialog) {
    for (const Shot& shot : kShots) {
        QWidget page;
        NotificationsSettingsTab* pane = makePane(page, shot.scheme, true);
        page.show();
        // Amount and unit are put into the model before the dialog is asked for; the checks after
        // the save confirm that the dialog's fields took them over.
        pane->model().setCustomAmount(QStringLiteral("3"));
        pane->model().setCustomUnit(ReminderIntervalUnit::hours);
        CustomTimedAlertDialog* dialog = pane->customAlertDialog();
        // By default Qt does not pass a parent's palette on to separate windows, so the page's
        // colours have to be set on the dialog again.
        dialog->setPalette(paletteFor(dialog->palette(), shot.scheme));
        dialog->setAutoFillBackground(true);
        // Fixed width, with the height the contents ask for, so the picture has no empty space
        // below.
        dialog->resize(360, dialog->sizeHint().height());
        save(*dialog, QStringLiteral("notifications-custom-alert-%1").arg(shot.name));
        EXPECT_EQ(dialog->amountField()->text(), QStringLiteral("3"));
        EXPECT_EQ(dialog->unitPicker()->currentText(), QStringLiteral("Hours"));
    }
}

}  // namespace
}  // namespace orvu
