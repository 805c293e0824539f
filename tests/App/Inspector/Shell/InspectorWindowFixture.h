/*
 * Puts a shown main window around the editor fixture's store, so inspector tests can open an event
 * or a draft in the right pane, type into it, answer its message boxes and read back what was
 * saved. A test calls makeWindow() first, then inspect() or inspectDraft(); the accessors look the
 * pane's widgets up afresh at each call and follow pointers that exist only after those steps.
 * Window and helpers work on one model, container and main context, so a change made through one
 * shows through the others once events have run.
 */
#pragma once

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "App/Editor/EditorModelFixture.h"
#include "App/MainWindow/QuietWindowEnvironment.h"
#include "OrvuSync/EventClipboard.h"
#include "Support/Coro.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/Inspector/Form/EventInspectorForm.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"
#include "orvu_Calendar/Inspector/Form/InspectorHeader.h"
#include "orvu_Calendar/Inspector/Form/InspectorTitleSection.h"
#include "orvu_Calendar/Inspector/Shell/EventInspectorView.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu::test {

// The real main window over the editor fixture's store, repository and fake
// Google (127.0.0.1), under the manual clock, with its right pane showing
// the inspector of what a test inspects. Everything is offscreen.
class InspectorWindowTest : public EditorModelTest {
protected:
    void SetUp() override {
        EditorModelTest::SetUp();
        // Written before makeWindow() hands m_defaults to the window, so the window finds the
        // setting on from its start.
        m_defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    }
    void TearDown() override {
        // deleteLater() destroys nothing inside the loop, so the listed pointers stay valid even
        // where one box owns another.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top)) box->deleteLater();
        // The window goes before the base tear-down, as it works on the base fixture's container,
        // context and repository.
        window.reset();
        QApplication::setActiveWindow(nullptr);
        // Handles what closing the window posted while the store is still there.
        QCoreApplication::processEvents();
        EditorModelTest::TearDown();
    }

    // The composed window over the fixture's store; `popovers` is the
    // registry the application's key monitor shares with it, where a test has one.
    MainWindow& makeWindow(PopoverRegistry* popovers = nullptr) {
        MainWindow::Environment environment =
            quietWindowEnvironment(clock, m_defaults, center, delegate, clipboard);
        if (popovers) environment.popovers = popovers;
        window = std::make_unique<MainWindow>(std::move(environment));
        MainWindow::Store store;
        store.container = m_container;
        store.mainContext = mainContext;
        // Each call gives the same repository, so the window and the test's own code act on one
        // object.
        store.makeRepository = [this] { return shared; };
        window->attachStore(std::move(store));
        window->resize(1440, 864);
        window->show();
        QApplication::setActiveWindow(window.get());
        window->showCalendar();
        // The store needs at least one calendar, or this wait fails. A failed wait does not end
        // the function, which still returns the window.
        EXPECT_TRUE(spinUntil(
            [&] { return window->model().repository() && !window->model().allCalendars().empty(); }));
        window->model().setShowRightSidebar(true);
        return *window;
    }

    RightPaneController& pane() { return *window->splitView()->inspectorController(); }
    // Null while the pane shows something other than the event inspector; controllerOf() and
    // form() need it non-null.
    EventInspectorView* view() { return qobject_cast<EventInspectorView*>(pane().island()); }
    EventInspectorController& controllerOf() { return *view()->controller(); }
    EventInspectorForm& form() { return *view()->form(); }
    InspectorTitleEdit* titleField() {
        return form().findChild<InspectorTitleEdit*>(QStringLiteral("inspectorTitleField"));
    }

    // A failed assertion here ends only this helper, and the test body goes on.
    void inspect(const std::shared_ptr<Event>& event, bool focusTitle = false) {
        window->model().updateRightSidebar(
            [&](RightSidebarState& state) { state.inspectEvent(event, focusTitle); });
        QCoreApplication::processEvents();
        ASSERT_NE(view(), nullptr);
    }
    void inspectDraft(Date start, Date end) {
        window->model().updateRightSidebar(
            [&](RightSidebarState& state) { state.inspectDraft(start, end, false); });
        QCoreApplication::processEvents();
        ASSERT_NE(view(), nullptr);
    }

    // Types into the title field as the keyboard does, the field focused.
    void typeTitle(const QString& text) {
        InspectorTitleEdit* field = titleField();
        ASSERT_NE(field, nullptr);
        form().state().setFocus(EventInspectorFormField::title);
        QTest::keyClicks(field, text);
    }

    const InspectedItem& sidebarItem() { return *window->model().rightSidebar().content.item(); }

    // The inspector's question box while one shows.
    static QMessageBox* shownBox(const char* objectName = "inspectorQuestion") {
        // A dialog is a top-level widget even when it has a parent, so this search finds boxes
        // opened over the window too.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top);
                box && box->objectName() == QLatin1String(objectName) && box->isVisible())
                return box;
        return nullptr;
    }
    // The text must match exactly, including any mnemonic ampersand; null when no button has it.
    static QAbstractButton* button(QMessageBox* box, const QString& text) {
        for (QAbstractButton* candidate : box->buttons())
            if (candidate->text() == text) return candidate;
        return nullptr;
    }

    // Until the store's pending change notices are handed out and what they
    // started in the window has run, round after round, until a round finds
    // nothing more.
    void pump() {
        ASSERT_TRUE(settleEvents([this] { mainContext->processPendingChanges(); }));
    }

    // A context of its own reads from the container rather than through mainContext.
    std::shared_ptr<Event> onDisk(const QString& eventID) {
        ModelContext reader(m_container);
        return reader.fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == eventID);
    }

    // Lasts one hour: hour 9 gives 09:00:00 to 10:00:00, padded to two digits. The hour can be at
    // most 22, since 23 would write the end as T24:00:00.
    std::shared_ptr<Event> storeMeeting(const char* googleID, const char* title = "Review", int hour = 10) {
        auto init = timed(
            googleID,
            warsaw(QStringLiteral("2026-03-02T%1:00:00").arg(hour, 2, 10, QLatin1Char('0')).toLatin1()),
            warsaw(QStringLiteral("2026-03-02T%1:00:00").arg(hour + 1, 2, 10, QLatin1Char('0')).toLatin1()));
        init.title = QString::fromUtf8(title);
        return storeEvent(init);
    }

    // Members are destroyed in reverse order, so a window still alive then goes before the
    // clipboard and delegate its environment was built from.
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::unique_ptr<MainWindow> window;
};

}  // namespace orvu::test
