// One keystroke in the inspector's guest field, seen by a person:
//   build/release/bench/InPlaceEditBench --benchmark_filter=GuestSuggest --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// BM_GuestSuggestKeystroke/500 types the next text of a round of queries
// into the Guests section of an inspector open on a stored meeting (500
// contacts, 60 directory rooms of the account): the rooms are ranked, the
// contacts searched, the six suggestion rows rebuilt, and the section
// painted once. Its median should stay under 16 ms (one frame).
// BM_GuestSuggestMergeOnly/500 is the same keystroke's search and merge
// without any widget, for comparison in the same run.
#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <array>

#include "OrvuCore/GoogleWire/GoogleCalendarResource.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "bench/EditorBench/EditorBenchStore.h"
#include "bench/Support/EventLoopTurn.h"
#include "orvu_Calendar/Contacts/Directory/DirectoryRoomCache.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorGuestSuggestion.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorGuestsSection.h"

namespace orvu {
namespace {

// Ten queries used in a ring, and neighbours differ even where the ring wraps from "board" to
// "ro", so each step is a real change of text. With 500 contacts "ro" finds 95 of them (50 named
// Robin, 50 named Rossi, 5 both) and "rob" finds 50. "board" fits no contact, only room names.
constexpr std::array kQueries = {"ro", "rob", "robi", "robin", "ma", "mar", "mari", "ka", "kar", "board"};

// Contacts held in memory, matched by name or address prefix of any word,
// as an address book answers.
class MemoryContacts : public ContactsService {
public:
    explicit MemoryContacts(int count) {
        const char* first[] = {"Robin", "Maria", "Karol", "Ada",   "Jonas",
                               "Lena",  "Piotr", "Sofia", "Tomas", "Eva"};
        const char* last[] = {"Nowak",  "Berg",  "Kowalski", "Lind", "Marsh",
                              "Keller", "Rossi", "Dahl",     "Kim",  "Ortiz"};
        for (int i = 0; i < count; ++i) {
            const QString name =
                QStringLiteral("%1 %2 %3")
                    .arg(QString::fromLatin1(first[i % 10]), QString::fromLatin1(last[(i / 10) % 10]))
                    .arg(i);
            m_people.append({QString::number(i), name,
                             QStringLiteral("%1.%2%3@example.com")
                                 .arg(QString::fromLatin1(first[i % 10]).toLower(),
                                      QString::fromLatin1(last[(i / 10) % 10]).toLower())
                                 .arg(i),
                             std::nullopt});
        }
    }
    AuthorizationStatus authorizationStatus() const override { return AuthorizationStatus::authorized; }

protected:
    // A plain scan in index order with no limit on the result; the second argument is ignored. The
    // body never awaits, so once started it runs to the end without suspending. An empty query is
    // a prefix of everything and returns all contacts.
    QCoro::Task<QList<ContactSuggestion>> lookUp(QString query, std::optional<QString>) override {
        QList<ContactSuggestion> found;
        for (const auto& person : m_people) {
            // An address match skips the name check, so Robin Rossi is added once for "ro"
            // although the address and both name words begin with it.
            if (person.email.startsWith(query, Qt::CaseInsensitive)) {
                found.append(person);
                continue;
            }
            // The trailing number is a word too: "12" finds contact 12 and contacts 120 to 129.
            // The break keeps a person with two matching words from being listed twice.
            for (const QStringView word : QStringView(person.name).split(u' '))
                if (word.startsWith(query, Qt::CaseInsensitive)) {
                    found.append(person);
                    break;
                }
        }
        co_return found;
    }

private:
    QList<ContactSuggestion> m_people;
};

// Setup shared by both benchmarks, built and torn down outside their timed loops. The hooks
// capture `this`, so the object must stay where it was constructed; its unique_ptr members rule
// out copying, and the declared destructor suppresses the implicit move.
struct GuestFieldBench {
    explicit GuestFieldBench(int contactCount) : contacts(std::make_shared<MemoryContacts>(contactCount)) {
        AppFontRegistry::shared().registerBundledFonts();
        rooms = std::make_shared<DirectoryRoomCache>(store.defaults, store.clock,
                                                     [](const QString&) { return nullptr; });
        QList<GoogleCalendarResource> resources;
        // Every fourth room is a "Board room" and the rest are "Robin hall", which makes 15 and 45
        // of the 60. Queries such as "robin" therefore have candidates among both rooms and
        // contacts, and the merge has two lists to combine.
        for (int i = 0; i < 60; ++i) {
            GoogleCalendarResource resource;
            resource.resourceEmail = QStringLiteral("room-%1@resource.calendar.google.com").arg(i);
            resource.resourceName =
                (i % 4 == 0 ? QStringLiteral("Board room %1") : QStringLiteral("Robin hall %1")).arg(i);
            resource.capacity = 4 + i % 10;
            resources.append(resource);
        }
        // The account string has to agree with accountEmail below and with the one
        // BM_GuestSuggestMergeOnly passes, since the rooms are stored under it.
        rooms->store(resources, QStringLiteral("a@x"), *store.mainContext);
        const auto event = store.storeWeeklyMeeting(5);

        EventInspectorController::Environment environment;
        environment.editor = store.modelEnvironment();
        // The editor model and the section's dependencies receive the same contacts and rooms
        // objects, so both benchmarks work on identical data.
        environment.editor.contacts = contacts;
        environment.editor.rooms = rooms;
        controller = std::make_unique<EventInspectorController>(
            event, QList<std::shared_ptr<Calendar>>{store.calendar}, store.repository, environment);
        controller->prepare({store.calendar});
        InspectorFormState::Hooks hooks;
        hooks.canEdit = [this] { return controller->canEdit(); };
        hooks.isDraft = [this] { return controller->isDraft(); };
        hooks.model = [this] { return &controller->model(); };
        hooks.commitNow = [this] { controller->commitNow(); };
        form = std::make_unique<InspectorFormState>(hooks);

        PeopleSectionDependencies dependencies;
        dependencies.form = form.get();
        dependencies.contacts = contacts;
        dependencies.rooms = rooms;
        dependencies.context = store.mainContext.get();
        dependencies.accountEmail = [] { return QStringLiteral("a@x"); };
        window = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(window.get());
        section = new InspectorGuestsSection(*controller, dependencies, window.get());
        column->addWidget(section);
        window->resize(320, 700);
        window->show();
        // Qt gives a widget keyboard focus only while its window is active, so the window is
        // activated before setFocus.
        QApplication::setActiveWindow(window.get());
        field = section->findChild<QLineEdit*>(QStringLiteral("inspectorGuestField"));
        field->setFocus(Qt::OtherFocusReason);
        // Showing and laying out the window posts events; they are handled here so that the
        // section has its real size when the image is made from it.
        bench::turnEventLoop();
        // Twice the logical size with a device pixel ratio of 2, as on a high-density screen: a
        // section 300 wide gets 600 pixels. The image is allocated once, which keeps its
        // allocation out of the keystroke time.
        image = QImage(section->size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
    }
    ~GuestFieldBench() {
        // The section refers to the controller and the form, and the form's hooks reach into the
        // controller, so they go in that order. Resetting them by hand lets the event loop turn
        // run after they are gone but while the store, contacts and rooms still exist.
        window.reset();
        form.reset();
        controller.reset();
        // The rows the last keystrokes replaced go with the case.
        bench::turnEventLoop();
    }

    // One keystroke that leaves `text` in the field, up to the painted rows.
    void type(const QString& text) {
        // setText emits textChanged but not textEdited; the model and the section are told of the
        // new text directly in the next two calls.
        field->setText(text);
        controller->model().setAttendeeEmail(text);
        section->guestQueryDidChange(text);
        bench::turnEventLoop();
        // render() paints synchronously into the image, so the measured time includes finished
        // painting and does not wait for the window system.
        section->render(&image);
    }

    // Declared first and so destroyed last: the members below use its context, calendar and
    // repository.
    bench::EditorStore store;
    std::shared_ptr<MemoryContacts> contacts;
    std::shared_ptr<DirectoryRoomCache> rooms;
    std::unique_ptr<EventInspectorController> controller;
    std::unique_ptr<InspectorFormState> form;
    std::unique_ptr<QWidget> window;
    // The section and its field belong to the widget tree under `window`; these plain pointers are
    // valid only until the window is reset.
    InspectorGuestsSection* section = nullptr;
    QLineEdit* field = nullptr;
    QImage image;
};

void BM_GuestSuggestKeystroke(benchmark::State& state) {
    GuestFieldBench bench(static_cast<int>(state.range(0)));
    size_t round = 0;
    for (auto _ : state) {
        // One iteration is one query, so the reported time is an average over short and long
        // queries, not the cost of a particular one.
        bench.type(QString::fromLatin1(kQueries[round++ % kQueries.size()]));
        benchmark::DoNotOptimize(bench.section->shownSuggestions().size());
    }
    // Looks only at the rows left by the last query, after timing has ended, so the check costs
    // the measurement nothing.
    if (bench.section->shownSuggestions().isEmpty()) state.SkipWithError("no suggestions were shown");
}
BENCHMARK(BM_GuestSuggestKeystroke)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_GuestSuggestMergeOnly(benchmark::State& state) {
    // Builds the whole fixture, widgets included, to get the same model and data; the loop then
    // leaves the widgets alone.
    GuestFieldBench bench(static_cast<int>(state.range(0)));
    EventEditorModel& model = bench.controller->model();
    size_t round = 0;
    for (auto _ : state) {
        const QString text = QString::fromLatin1(kQueries[round++ % kQueries.size()]);
        model.setAttendeeEmail(text);
        model.updateGuestSuggestions(text, QStringLiteral("a@x"), *bench.store.mainContext);
        // Uses the section's own limits, so a change to them reaches this benchmark as well.
        const auto merged = InspectorGuestSuggestion::merged(
            model.roomSuggestions(), model.contactSuggestions(), InspectorGuestsSection::kSuggestionLimit,
            InspectorGuestsSection::kRoomLimit);
        benchmark::DoNotOptimize(merged.size());
    }
}
BENCHMARK(BM_GuestSuggestMergeOnly)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
