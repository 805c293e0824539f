// Opening the event card: a meeting with 30 guests and a 10 KB HTML
// description, built, shown in its popover, laid out and painted once (its
// calendar facts still loading, as when a person first sees it):
//   build/release/bench/PopoverBench --benchmark_filter=BM_DetailOpen
//   --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// The median should stay under 16 ms warm.
#include <benchmark/benchmark.h>

#include <QCoro/QCoroTask>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Async/OneShotCompletion.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Popovers/EventDetailPopover.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace {

using namespace orvu;

// About 10 KB of the HTML calendar invitations carry: paragraphs, bold
// runs, anchors and bare links.
QString invitationHTML() {
    QString html;
    int paragraph = 0;
    while (html.size() < 10 * 1024) {
        html += QStringLiteral(
                    "<p>Item %1: <b>review the launch checklist</b> with the team, then see "
                    "<a href=\"https://docs.example.com/plan/%1\">the plan</a> and "
                    "https://tracker.example.com/issues/%1 before we meet.</p>")
                    .arg(paragraph++);
    }
    return html;
}

std::shared_ptr<Event> meeting(int guests) {
    Event::Init init;
    init.id = QStringLiteral("work__bench");
    init.googleEventID = QStringLiteral("bench");
    init.calendarID = QStringLiteral("work");
    init.title = QStringLiteral("Launch readiness review");
    init.startDate = *Date::fromIso8601(QStringLiteral("2027-03-10T13:00:00Z"));
    init.endDate = *Date::fromIso8601(QStringLiteral("2027-03-10T14:00:00Z"));
    init.eventType = QStringLiteral("default");
    init.location = QStringLiteral("Harbour House, Room 4");
    init.eventDescription = invitationHTML();
    auto event = std::make_shared<Event>(init);
    event->setConferenceLink(QStringLiteral("https://us02web.zoom.us/j/84512345678?pwd=Qm9hdA"));
    event->setOrganizerEmail(QStringLiteral("guest0@example.com"));
    event->setReminderMinutes(QList<int>{10, 30});
    QList<EventAttendee> list;
    const char* statuses[] = {"accepted", "declined", "tentative", "needsAction"};
    for (int index = 0; index < guests; ++index)
        list.append(EventAttendee(QStringLiteral("guest%1@example.com").arg(index), std::nullopt,
                                  QStringLiteral("Guest %1").arg(index),
                                  QString::fromLatin1(statuses[index % 4]), index == 0, index % 6 == 5,
                                  false, false));
    list.append(EventAttendee(QStringLiteral("me@example.com"), std::nullopt, QStringLiteral("Me"),
                              QStringLiteral("needsAction"), false, false, false, false));
    event->setAttendees(list);
    return event;
}

QCoro::Task<std::optional<EventDetailCalendarContext>> factsAfter(std::shared_ptr<OneShotCompletion> gate) {
    OneShotCompletion::Awaiter opened{gate};  // named: g++ 12 frees a temporary awaiter twice
    co_await opened;
    co_return EventDetailCalendarContext{QStringLiteral("Work"), QStringLiteral("me@example.com"),
                                         QStringLiteral("owner"), {}, {}};
}

void BM_DetailOpen(benchmark::State& state) {
    TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
    const auto event = meeting(int(state.range(0)));
    EventDetailCardEnvironment env;
    env.clock = std::make_shared<ManualClock>(*Date::fromIso8601(QStringLiteral("2027-03-10T08:00:00Z")));
    env.accounts = [] { return QStringList{QStringLiteral("me@example.com")}; };
    env.windowMetrics = [] { return EventDetailWindowMetrics{864, 1000}; };
    // In the app the calendar facts come from a worker after the first
    // paint: here they come once the card has closed, so they cost nothing.
    std::shared_ptr<OneShotCompletion> facts;
    env.loadCalendarContext = [&facts](QString, QString, CancellationToken) { return factsAfter(facts); };
    EventDetailPopover::Inputs inputs;
    inputs.event = event;
    inputs.calendarColor = QColor(0x3f, 0x51, 0xb5);
    inputs.onEdit = [] {};
    inputs.onDelete = [] {};
    inputs.onRSVP = [](const QString&, RecurrentScope) {};
    for (auto _ : state) {
        facts = std::make_shared<OneShotCompletion>();
        PopoverHost host;
        host.setDeleteOnClose(false);
        host.setContent(new EventDetailPopover(inputs, env));
        host.showFor(QRect(40, 200, 10, 40), PopoverEdge::leading);
        QApplication::sendPostedEvents();  // the rows made while shown, and their layout
        host.adjustSize();
        QImage image(host.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        host.render(&image);
        benchmark::DoNotOptimize(image.constBits());
        host.closeAs(PopoverCloseReason::program);
        facts->finish();
    }
    TimeZone::setCurrentForTesting(std::nullopt);
}
BENCHMARK(BM_DetailOpen)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
