// The event inspector's form as a person sees it, in the store of 100,000
// events, offscreen, with the sections the application has:
//
//   BM_InspectSwitch     inspecting another event: the inspector of the one
//                        before goes (saving nothing), the new one is made,
//                        loaded and painted once, by its window's own paint
//   BM_FormOpen          the inspector of an event with 20 guests, 5 alerts
//                        and a 10 KB HTML description, to its first paint
//                        (the window's own, as above)
//   BM_FormFieldChange   one key typed into the title of an open inspector,
//                        to the form's next paint
//
// Target: a median of 16 ms each (one frame at 60 Hz).
//
//   build/release/bench/InPlaceEditBench --benchmark_filter='InspectSwitch|FormOpen|FormFieldChange'
//   --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QtCore/QHash>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "EditBenchStore.h"
#include "OrvuCore/Event/EventAttendee.h"
#include "bench/Support/EventLoopTurn.h"
#include "orvu_Calendar/Inspector/Form/EventInspectorForm.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"
#include "orvu_Calendar/Inspector/Form/InspectorTitleSection.h"
#include "orvu_Calendar/Inspector/Shell/EventInspectorPane.h"
#include "orvu_Calendar/Inspector/Shell/EventInspectorView.h"

namespace orvu {
namespace {

using namespace bench;

constexpr QSize kPaneSize{320, 900};

EventInspectorView::Dependencies dependencies(EditBenchStore& store) {
    EventInspectorView::Dependencies deps;
    auto calendar = store.calendar;
    deps.calendars = [calendar] { return QList<std::shared_ptr<Calendar>>{calendar}; };
    deps.repository = store.repository;
    deps.controller.editor.clock = store.clock;
    deps.controller.editor.defaults = store.defaults;
    deps.controller.editor.notificationCenter = &store.center;
    deps.center = &store.center;
    deps.makers = eventInspectorSectionMakers();
    return deps;
}

// The view of `event`, shown and painted once: the window's own paint, which
// the events processed after show() deliver (as a person first sees it). No
// second paint into an image: that is a paint nobody sees.
std::unique_ptr<EventInspectorView> openView(EditBenchStore& store, const std::shared_ptr<Event>& event) {
    auto view = std::make_unique<EventInspectorView>(InspectedEvent{event, std::nullopt, QUuid::createUuid()},
                                                     dependencies(store));
    view->resize(kPaneSize);
    view->show();
    turnEventLoop();
    return view;
}

// An event of many parts, stored once under `googleID`: 20 guests, 5 alerts,
// 10 KB of HTML. Each case has one of its own, so that what one case does
// to it (a typed title saved, say) is not what the next one opens.
std::shared_ptr<Event> richEvent(EditBenchStore& store, const QString& googleID) {
    static QHash<QString, std::shared_ptr<Event>> stored;
    std::shared_ptr<Event>& made = stored[googleID];
    if (made) return made;
    Event::Init init;
    init.id = Event::compoundID(QStringLiteral("primary"), googleID);
    init.googleEventID = googleID;
    init.calendarID = QStringLiteral("primary");
    init.title = QStringLiteral("Quarterly planning");
    init.startDate = store.clock->now().addingSeconds(86400);
    init.endDate = init.startDate.addingSeconds(3600);
    init.timeZone = QStringLiteral("Europe/Warsaw");
    init.eventType = QStringLiteral("default");
    init.location = QStringLiteral("Main hall, 4th floor");
    QString html;
    for (int i = 0; html.size() < 10 * 1024; ++i)
        html +=
            QStringLiteral("<p>Item %1: <b>review</b> the <a href=\"https://example.com/%1\">notes</a>.</p>")
                .arg(i);
    init.eventDescription = html;
    init.lastModified = store.clock->now();
    made = std::make_shared<Event>(init);
    made->setCalendar(store.calendar);
    QList<EventAttendee> guests{EventAttendee(QStringLiteral("a@x"), std::nullopt, std::nullopt,
                                              QStringLiteral("accepted"), true, std::nullopt, std::nullopt,
                                              true)};
    for (int i = 1; i < 20; ++i)
        guests.append(EventAttendee(QStringLiteral("guest%1@example.com").arg(i), std::nullopt,
                                    QStringLiteral("Guest %1").arg(i), QStringLiteral("needsAction"), false,
                                    std::nullopt, std::nullopt, std::nullopt));
    made->setAttendees(guests);
    made->setReminderMinutes(QList<int>{5, 10, 30, 60, 1440});
    store.mainContext->insert(made);
    store.mainContext->save();
    return made;
}

void BM_InspectSwitch(benchmark::State& state) {
    EditBenchStore& store = sharedEditBenchStore();
    std::unique_ptr<EventInspectorView> view = openView(store, store.event(0));
    int next = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto event = store.event(next++ % 1000);
        state.ResumeTiming();
        view.reset();
        view = openView(store, event);
    }
    view.reset();
    store.drain();
    turnEventLoop();
}
BENCHMARK(BM_InspectSwitch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FormOpen(benchmark::State& state) {
    EditBenchStore& store = sharedEditBenchStore();
    auto event = richEvent(store, QStringLiteral("rich"));
    for (auto _ : state) {
        auto view = openView(store, event);
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    store.drain();
    turnEventLoop();
}
BENCHMARK(BM_FormOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FormFieldChange(benchmark::State& state) {
    EditBenchStore& store = sharedEditBenchStore();
    QImage canvas(kPaneSize, QImage::Format_ARGB32_Premultiplied);
    auto view = openView(store, richEvent(store, QStringLiteral("rich-typed")));
    auto* field = view->form()->findChild<InspectorTitleEdit*>(QStringLiteral("inspectorTitleField"));
    view->form()->state().setFocus(EventInspectorFormField::title);
    int typed = 0;
    for (auto _ : state) {
        // A key and its delete, so the title stays short.
        QTest::keyClick(field, (typed++ % 2) ? Qt::Key_Backspace : Qt::Key_A);
        turnEventLoop();
        view->render(&canvas);
    }
    // The delayed save is dropped with the inspector's pending edit.
    view->controller()->debouncer().cancel();
    view->controller()->discardDraft();
    view.reset();
    store.drain();
    turnEventLoop();
}
BENCHMARK(BM_FormFieldChange)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orvu
