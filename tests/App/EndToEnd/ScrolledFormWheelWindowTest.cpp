// The wheel over the scrolled forms of the composed application, in the
// demo and signed in to the fake Google, turned as the window system turns
// it (to the window under the pointer): the event editor's sheet, the
// inspector and every tab of Settings. The wheel scrolls the form; no
// drop-down, spin box, date field or slider the pointer passes changes.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>

#include "App/ProfileWindow.h"
#include "App/Settings/SettingsWindowHost.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "Support/ScreenGeometry.h"
#include "Support/SettleEvents.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Shell/EventInspectorView.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using test::ProfileWindow;
using test::WindowProfile;

// One notch of the wheel, away from the reader, with the pointer over
// `widget`'s centre.
void wheelDownOver(QWidget& widget) {
    QWidget* window = widget.window();
    const QPoint global = widget.mapToGlobal(widget.rect().center());
    QWindowSystemInterface::handleWheelEvent(window->windowHandle(), window->mapFromGlobal(global), global,
                                             QPoint(), QPoint(0, -120));
    QWindowSystemInterface::flushWindowSystemEvents();
    QApplication::processEvents();
}

bool takesAValueByWheel(const QWidget* widget) {
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           (qobject_cast<const QAbstractSlider*>(widget) && !qobject_cast<const QScrollBar*>(widget));
}

QString valueOf(const QWidget* control) {
    if (const auto* box = qobject_cast<const QComboBox*>(control)) return box->currentText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control)) return spin->text();
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(control))
        return QString::number(slider->value());
    return {};
}

QString nameOf(const QWidget* control) {
    return QString::fromLatin1(control->metaObject()->className()) + u' ' + control->objectName();
}

// The wheel turned once over each control of `form` on screen, each first
// brought to the middle of the form's view.
struct WheelWalk {
    int controls = 0;
    int scrolled = 0;     // of them, the wheels that scrolled the form
    QStringList changed;  // the controls whose value the wheel changed
    QStringList focused;  // those that took the keyboard focus

    void over(QScrollArea& form) {
        QScrollBar* bar = form.verticalScrollBar();
        // A changed setting may build its pane anew: its controls go.
        QList<QPointer<QWidget>> candidates;
        for (QWidget* widget : form.widget()->findChildren<QWidget*>())
            if (takesAValueByWheel(widget)) candidates.append(widget);
        for (const QPointer<QWidget>& control : candidates) {
            if (!control || !control->isVisible() || !control->isEnabled()) continue;
            form.ensureWidgetVisible(control, 0, form.viewport()->height() / 3);
            QApplication::processEvents();
            const QString value = valueOf(control);
            const int before = bar->value();
            wheelDownOver(*control);
            ++controls;
            if (bar->value() != before) ++scrolled;
            if (!control) {
                changed << QStringLiteral("a control that went: ") + value;
                continue;
            }
            if (valueOf(control) != value)
                changed << nameOf(control) + u": " + value + u" → " + valueOf(control);
            if (control->hasFocus()) focused << nameOf(control);
        }
    }
    std::string report() const {
        return QStringLiteral("%1 controls, %2 scrolled; changed: %3; took the focus: %4")
            .arg(controls)
            .arg(scrolled)
            .arg(changed.join(u"; "), focused.join(u", "))
            .toStdString();
    }
};

class ScrolledFormWheelWindow : public ::testing::TestWithParam<WindowProfile> {
protected:
    test::ScreenGeometry screen{QRect(0, 0, 1920, 1080)};
    ProfileWindow shown{GetParam()};

    void SetUp() override { ASSERT_TRUE(shown.showsEvent()) << "the week never showed Design review"; }

    // An event of the week the user may change: the demo's morning run, the
    // signed-in profile's review.
    std::shared_ptr<Event> ownEvent() const {
        if (GetParam() == WindowProfile::signedIn) return shown.stored(shown.eventID());
        for (const auto& event : shown.storedWithTitle(QStringLiteral("Morning run")))
            if (shown.tileCentre(event->id())) return event;
        return nullptr;
    }
    // View › Text Size › Bigger, twice: the editor's form outgrows its sheet.
    void biggerText() {
        AppMainMenu* menu = shown.window().mainMenu();
        for (int step = 0; step < 2; ++step) {
            menu->validate(menu->menu(QStringLiteral("textSize")));
            QAction* bigger = menu->action(QStringLiteral("biggerText"));
            ASSERT_TRUE(bigger->isEnabled());
            bigger->trigger();
            ASSERT_TRUE(test::settleEvents());
        }
    }
    void TearDown() override {
        if (EventEditorSheet* sheet = shown.window().editorSheet()->sheet()) sheet->reject();
        QApplication::processEvents();
    }
};

// The editor's Calendar went from "Meetings" to "Family" while the user
// only scrolled its form; so did every drop-down the pointer passed.
TEST_P(ScrolledFormWheelWindow, TheWheelOverTheEditorSheetScrollsItsFormAndChangesNoField) {
    biggerText();
    const std::shared_ptr<Event> event = ownEvent();
    ASSERT_NE(event, nullptr);
    shown.window().model().setEditorItem(
        EventEditorItem(event, event->startDate(), std::nullopt, false, EventEditorEventType::event, {}));
    ASSERT_TRUE(test::spinUntil([&] {
        EventEditorSheet* sheet = shown.window().editorSheet()->sheet();
        return sheet && sheet->isVisible();
    })) << "no editor opened";
    EventEditorSheet* sheet = shown.window().editorSheet()->sheet();
    ASSERT_TRUE(test::settleEvents());
    auto* form = sheet->findChild<QScrollArea*>(QStringLiteral("editorForm"));
    ASSERT_NE(form, nullptr);
    ASSERT_GT(form->verticalScrollBar()->maximum(), 0) << "the editor's form does not scroll";

    auto* picker = sheet->findChild<QComboBox*>(QStringLiteral("editorCalendarPicker"));
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->isVisible());
    ASSERT_GE(picker->count(), 2) << "a choice of calendars";
    form->ensureWidgetVisible(picker, 0, form->viewport()->height() / 3);
    QApplication::processEvents();
    const QString calendar = picker->currentText();
    const QString stored = sheet->model().selectedCalendarID();
    const int before = form->verticalScrollBar()->value();
    wheelDownOver(*picker);
    EXPECT_EQ(picker->currentText().toStdString(), calendar.toStdString());
    EXPECT_EQ(sheet->model().selectedCalendarID().toStdString(), stored.toStdString());
    EXPECT_GT(form->verticalScrollBar()->value(), before) << "the form did not scroll";

    form->verticalScrollBar()->setValue(0);
    WheelWalk walk;
    walk.over(*form);
    EXPECT_TRUE(walk.changed.isEmpty()) << walk.report();
    EXPECT_TRUE(walk.focused.isEmpty()) << walk.report();
    EXPECT_GT(walk.scrolled, 0) << walk.report();
    EXPECT_EQ(sheet->model().selectedCalendarID().toStdString(), stored.toStdString());
}

// The inspector's form, with its repeat rule ending after a count: the
// count's spin box sits in the form (its other choices open popovers).
TEST_P(ScrolledFormWheelWindow, TheWheelOverTheInspectorScrollsItsFormAndChangesNoField) {
    const std::shared_ptr<Event> event = ownEvent();
    ASSERT_NE(event, nullptr);
    shown.window().model().updateRightSidebar(
        [&](RightSidebarState& state) { state.inspectEvent(event, false); });
    EventInspectorView* inspector = nullptr;
    ASSERT_TRUE(test::spinUntil([&] {
        inspector = shown.window().findChild<EventInspectorView*>();
        // Editable once the window's calendars say so: they may be read
        // after the event shows.
        return inspector && inspector->controller() && inspector->controller()->isLoaded() &&
               inspector->controller()->canEdit() && inspector->isVisible();
    })) << "no inspector that edits the event";
    auto* form = inspector->findChild<QScrollArea*>(QStringLiteral("inspectorScroll"));
    ASSERT_NE(form, nullptr);
    // As low as a small screen leaves the window, so that the form scrolls.
    shown.window().resize(1440, 560);
    EventEditorRecurrenceDraft& repeat = inspector->controller()->model().recurrenceState();
    repeat.setMode(EventEditorRecurrenceMode::weekly);
    repeat.setEndType(EventEditorRecurrenceEndType::afterCount);
    ASSERT_TRUE(test::spinUntil([&] {
        const auto* count = form->widget()->findChild<QSpinBox*>();
        return count && count->isVisible() && count->isEnabled();
    })) << "the repeat rule shows no count";
    ASSERT_TRUE(test::settleEvents());
    const EventEditorFields fields = inspector->controller()->currentFields();
    WheelWalk walk;
    walk.over(*form);
    EXPECT_TRUE(inspector->controller()->currentFields() == fields) << "the wheel changed the form";
    EXPECT_GT(walk.controls, 0) << walk.report();
    EXPECT_TRUE(walk.changed.isEmpty()) << walk.report();
    EXPECT_TRUE(walk.focused.isEmpty()) << walk.report();
    EXPECT_GT(walk.scrolled, 0) << walk.report();
}

// Every tab of Settings, each page as low as a small screen leaves it.
TEST_P(ScrolledFormWheelWindow, TheWheelOverEverySettingsTabScrollsItsFormAndChangesNoSetting) {
    SettingsPaneServices panes;
    panes.defaults = shown.defaults;
    panes.authentication = shown.authentication;
    panes.notifications = &shown.app.center;
    panes.syncManager = shown.app.syncManager.get();
    panes.clock = shown.clock;
    panes.container = [this]() -> std::shared_ptr<ModelContainer> {
        return shown.app.bootstrap->container();
    };
    const std::unique_ptr<SettingsWindow> settings = test::openSettingsWindow(panes, SettingsTab::general);
    settings->resize(settings->width(), 420);
    WheelWalk walk;
    for (const SettingsTab tab : SettingsTabs::allCases) {
        settings->tabBar()->setCurrentIndex(static_cast<int>(tab));
        ASSERT_TRUE(test::settleEvents());
        const QVariantMap before = shown.defaults->snapshot();
        for (QScrollArea* form : settings->page(tab)->findChildren<QScrollArea*>())
            if (form->isVisible() && form->widget()) walk.over(*form);
        EXPECT_TRUE(shown.defaults->snapshot() == before)
            << SettingsTabs::rawValue(tab).toStdString() << ": the wheel changed a setting";
    }
    EXPECT_GT(walk.controls, 0) << walk.report();
    EXPECT_TRUE(walk.changed.isEmpty()) << walk.report();
    EXPECT_TRUE(walk.focused.isEmpty()) << walk.report();
    EXPECT_GT(walk.scrolled, 0) << walk.report();
}

INSTANTIATE_TEST_SUITE_P(Profiles, ScrolledFormWheelWindow,
                         ::testing::Values(WindowProfile::demo, WindowProfile::signedIn),
                         [](const ::testing::TestParamInfo<WindowProfile>& info) {
                             return std::string(test::profileName(info.param));
                         });

}  // namespace
}  // namespace orvu
