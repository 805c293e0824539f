#pragma once

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>
#include <memory>

#include "App/Editor/EditorModelFixture.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleSectionContext.h"

namespace orvu::test {

// A text written in UTF-8 (dashes, arrows and dots of the summaries).
inline QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

// A schedule section of the event inspector over a real controller: the
// app's store in a temp dir, the repository talking to the fake Google on
// 127.0.0.1, the manual clock, all in Warsaw. The section sits in an
// offscreen window; children are found by object name.
class ScheduleSectionTest : public EditorModelTest {
protected:
    void TearDown() override {
        window.reset();
        form.reset();
        controller.reset();
        EditorModelTest::TearDown();
        if (m_setsLocale) setCurrentLocaleForTesting(std::nullopt);
    }

    // Dates and times in this locale ("en_GB") until the test ends.
    void useLocale(const char* locale) {
        setCurrentLocaleForTesting(QString::fromLatin1(locale));
        m_setsLocale = true;
    }

    // The child is on screen in the window (itself and its parents shown).
    bool shown(const char* name) const {
        QWidget* widget = child(name);
        return widget && widget->isVisibleTo(window.get());
    }

    // Drops the inspector of one case of a table.
    void closeInspector() {
        window.reset();
        form.reset();
        controller.reset();
    }

    void inspect(const std::shared_ptr<Event>& event) {
        controller = std::make_unique<EventInspectorController>(event, calendarList(), shared,
                                                                EventInspectorController::Environment{environment(), {}});
        controller->prepare(calendarList());
        makeForm();
    }

    void inspectDraft(Date start, std::optional<Date> end = std::nullopt, bool allDay = false) {
        controller = std::make_unique<EventInspectorController>(EventInspectorController::Draft{start, end, allDay},
                                                                calendarList(), shared,
                                                                EventInspectorController::Environment{environment(), {}});
        controller->prepare(calendarList());
        makeForm();
    }

    void makeForm() {
        EventInspectorController* c = controller.get();
        InspectorFormState::Hooks hooks;
        hooks.canEdit = [c] { return c->canEdit(); };
        hooks.isDraft = [c] { return c->isDraft(); };
        hooks.model = [c] { return &c->model(); };
        hooks.scheduleDebouncedCommit = [c] { c->scheduleSave(); };
        hooks.commitNow = [c] { c->commitNow(); };
        form = std::make_unique<InspectorFormState>(std::move(hooks));
    }

    ScheduleSectionContext context() {
        ScheduleSectionContext context;
        context.controller = controller.get();
        context.form = form.get();
        context.clock = clock;
        context.defaults = m_defaults;
        return context;
    }

    // The section, made once in a shown offscreen window 320 points wide.
    template <typename Section, typename... Extra>
    Section* show(Extra&&... extra) {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        auto* section = new Section(context(), std::forward<Extra>(extra)..., window.get());
        layout->addWidget(section);
        layout->addStretch(1);
        window->resize(320, 600);
        window->show();
        QApplication::processEvents();
        return section;
    }

    template <typename T = QWidget>
    T* child(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    // Writes that reached Google for the event, answers included.
    int sendsFor(const std::string& googleID) { return static_cast<int>(sentModes(googleID).size()); }

    // Runs the debounced save's time and the sends it started.
    void pass(std::chrono::seconds seconds) {
        clock->advance(seconds);
        QApplication::processEvents();
        settle();
    }

    std::unique_ptr<EventInspectorController> controller;
    std::unique_ptr<InspectorFormState> form;
    std::unique_ptr<QWidget> window;

private:
    bool m_setsLocale = false;
};

}  // namespace orvu::test
