// The tray panel's quick add over the real editor model, the real sentence
// parser and the app's store in a temp dir, under the manual clock: the
// pause before a parse, Return, what blocks Add, the store not being ready,
// and what a successful add leaves behind.

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "../../Editor/EditorModelFixture.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarPreviewView.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddView.h"

namespace orvu::test {
namespace {

using Notice = MenuBarQuickAddPreview::Notice;

// The real parser reads it as Thursday 5 March 19:30 to 20:30, titled "Book club".
const QString kSentence = QStringLiteral("Book club thursday 7:30pm");
const QString kTitle = QStringLiteral("Book club");
const QString kStoreOpening =
    QStringLiteral("Orvu is still opening its calendar store. Try again in a moment.");

// Each test calls open() itself, so it can first store events or choose the services the row gets.
// Time moves only when a test advances `clock`, which is why the pauses below can be checked to
// the millisecond.
class MenuBarQuickAdd : public EditorModelTest {
protected:
    void SetUp() override {
        EditorModelTest::SetUp();
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        // The store counts as open unless a test sets this to null before typing.
        repositoryForPanel = shared;
    }
    void TearDown() override {
        // The row's services capture this fixture and share its clock and defaults, so the row has
        // to be gone before the base class takes its own parts down.
        panel.reset();
        setCurrentLocaleForTesting(std::nullopt);
        EditorModelTest::TearDown();
    }

    // The panel stand-in: a window holding the row, closed by the row's signals.
    MenuBarQuickAddView& open(bool isReady = true, MenuBarQuickAddView::Services services = {}) {
        // Only the clock and the model factory can be replaced by a test; `defaults` is
        // overwritten below whatever the caller passed.
        if (!services.clock) services.clock = clock;
        if (!services.makeModel) {
            // The lambda reads repositoryForPanel when it is called, not when the row is built. A
            // test can therefore open or close the store after open() has returned.
            auto factory = MenuBarQuickAddView::editorModelFactory([this] { return repositoryForPanel; },
                                                                   [this] { return environment(); });
            // The wrapper counts calls, not results: a call that yields no model because the store
            // is not open still adds one to modelsMade.
            services.makeModel = [this, factory](const QString& sentence, Date day,
                                                 const QList<std::shared_ptr<Calendar>>& calendars) {
                ++modelsMade;
                return factory(sentence, day, calendars);
            };
        }
        services.defaults = m_defaults;
        // Assigning the new panel deletes an earlier one together with its row, so a test may call
        // open() more than once. References to the earlier row end here.
        panel = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(panel.get());
        layout->setContentsMargins(0, 0, 0, 0);
        view = new MenuBarQuickAddView(isReady, calendarList(), std::move(services), panel.get());
        layout->addWidget(view);
        // Closing only hides the panel, since it is not set to delete itself on close. Tests go on
        // reading `view` after an add or an Escape.
        QObject::connect(view, &MenuBarQuickAddView::eventAdded, panel.get(), &QWidget::close);
        QObject::connect(view, &MenuBarQuickAddView::dismissRequested, panel.get(), &QWidget::close);
        panel->resize(MenuBarQuickAddView::kDefaultWidth, 200);
        panel->show();
        view->field()->setFocus();
        return *view;
    }

    // The manual clock stands still while the keys are sent, so a whole text typed here is one
    // burst that ends at the current time.
    void type(const QString& text) { QTest::keyClicks(view->field(), text); }

    // Lets the row redraw after the model's queued news.
    static void settleEvents() { QApplication::processEvents(); }

    // The title must match exactly. An event stored from half a sentence, with a shorter or longer
    // title, is not counted, which is how a test can tell that the full text was used.
    std::vector<std::shared_ptr<Event>> eventsTitled(const QString& title) {
        std::vector<std::shared_ptr<Event>> found;
        for (const auto& event : storedEvents())
            if (event->title() == title) found.push_back(event);
        return found;
    }

    std::shared_ptr<CalendarRepository> repositoryForPanel;  // none: the store is not open yet
    // Starts at zero in each test, because GoogleTest builds a new fixture object per test.
    int modelsMade = 0;
    std::unique_ptr<QWidget> panel;
    // Owned by `panel` as its child, so it is valid only as long as that panel lives.
    MenuBarQuickAddView* view = nullptr;
};

TEST_F(MenuBarQuickAdd, ABurstOfKeysMakesOneModelAQuarterSecondAfterTheLastKey) {
    open();
    for (const QChar c : kSentence) {
        QTest::keyClick(view->field(), c.toLatin1());
        // 200 ms is shorter than the 250 ms pause, so each key starts the wait again. The sentence
        // has 25 keys, so 5 s go by in total without a parse. The last step leaves 200 ms counted
        // since the last key; 49 more make 249, and one more reaches 250.
        clock->advance(std::chrono::milliseconds(200));
    }
    EXPECT_EQ(modelsMade, 0) << "no pause of 0.25 s yet";
    EXPECT_FALSE(view->addButton()->isHidden()) << "text shows the button, not yet enabled";
    EXPECT_FALSE(view->addButton()->isEnabled());
    clock->advance(std::chrono::milliseconds(49));
    EXPECT_EQ(modelsMade, 0);
    clock->advance(std::chrono::milliseconds(1));
    ASSERT_EQ(modelsMade, 1);
    ASSERT_NE(view->model(), nullptr);
    EXPECT_EQ(view->model()->title(), kTitle);
    EXPECT_TRUE(view->addButton()->isEnabled());
    ASSERT_TRUE(view->shownPreview());
    EXPECT_EQ(view->shownPreview()->title, kTitle);

    // Three more keys within 0.25 s of each other: exactly one more model, after the last.
    type(QStringLiteral(" a"));
    EXPECT_FALSE(view->shownPreview()) << "the old reading goes at once: it no longer matches the text";
    EXPECT_FALSE(view->addButton()->isEnabled());
    // The two keys of " a" come at once, then 240 ms, then "t", then 240 ms again. That is 480 ms
    // after the "a" but only 240 after the "t", so no second model exists until the 10 ms further
    // down complete the 250.
    clock->advance(std::chrono::milliseconds(240));
    type(QStringLiteral("t"));
    clock->advance(std::chrono::milliseconds(240));
    EXPECT_EQ(modelsMade, 1);
    clock->advance(std::chrono::milliseconds(10));
    EXPECT_EQ(modelsMade, 2);
    // A long wait with no new key shows that one pause gives one parse and does not repeat.
    clock->advance(std::chrono::seconds(5));
    EXPECT_EQ(modelsMade, 2);

    // Emptying the field (spaces count as empty) drops the model and the preview at once.
    view->field()->setText(QStringLiteral("   "));
    EXPECT_EQ(view->model(), nullptr);
    EXPECT_FALSE(view->shownPreview());
    EXPECT_TRUE(view->addButton()->isHidden());
    // A second is well past the pause, so an unchanged count shows that the blank text left no
    // parse waiting.
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(modelsMade, 2);
}

TEST_F(MenuBarQuickAdd, ReturnBeforeThePauseParsesAtOnceAndAddsTheWholeSentence) {
    open();
    QSignalSpy added(view, &MenuBarQuickAddView::eventAdded);
    type(kSentence);
    // 100 of the 250 ms have gone, so the model counted after Return can only come from Return
    // itself.
    clock->advance(std::chrono::milliseconds(100));
    ASSERT_EQ(modelsMade, 0);
    QTest::keyClick(view->field(), Qt::Key_Return);

    EXPECT_EQ(modelsMade, 1);
    ASSERT_EQ(added.size(), 1);
    const auto lunch = eventsTitled(kTitle);
    ASSERT_EQ(lunch.size(), 1u) << "stored once, from the full text";
    // The signal's first argument is the id of the stored event, so a listener can find what was
    // added.
    EXPECT_EQ(added.first().first().toString(), lunch.front()->id());
    EXPECT_EQ(lunch.front()->startDate(), warsaw("2026-03-05T19:30:00"));
    EXPECT_EQ(lunch.front()->calendarID(), QStringLiteral("primary"));
    const auto creates = pendingRows("create");
    ASSERT_EQ(creates.size(), 1u) << "queued for Google with the event";
    EXPECT_FALSE(panel->isVisible()) << "a successful add closes the panel";

    // The 150 ms left of the pause would run out within this second and make a second model if
    // Return had not ended it.
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(modelsMade, 1) << "the pending pause ended with the Return";

    // The next opening is empty.
    panel->show();
    // This is the same row shown again, not a new one, so the empty field and the missing model
    // come from the row resetting itself after the add.
    EXPECT_TRUE(view->field()->text().isEmpty());
    EXPECT_EQ(view->model(), nullptr);
    EXPECT_FALSE(view->shownPreview());
    EXPECT_TRUE(view->addButton()->isHidden());
    EXPECT_EQ(view->height(), MenuBarQuickAddView::kRowHeight);
}

// A model is made even though the sentence lacks a date; what the text lacks shows as a disabled
// button and a plain notice, whose last field is false where a warning has true.
TEST_F(MenuBarQuickAdd, ASentenceWithoutADateLeavesAddDisabledWithTheDateHint) {
    open();
    QSignalSpy added(view, &MenuBarQuickAddView::eventAdded);
    type(QStringLiteral("Team lunch"));
    clock->advance(MenuBarQuickAddView::kDebounce);
    ASSERT_NE(view->model(), nullptr);
    EXPECT_FALSE(view->addButton()->isHidden());
    EXPECT_FALSE(view->addButton()->isEnabled());
    ASSERT_TRUE(view->shownPreview());
    EXPECT_FALSE(view->shownPreview()->title);
    EXPECT_TRUE(view->shownPreview()->tokens.isEmpty());
    EXPECT_EQ(view->shownPreview()->notices,
              QList<Notice>({{QStringLiteral("clock"), MenuBarQuickAddPreview::dateHint(), false}}));

    // Both ways to add are tried. Qt ignores click() on a disabled button, so Return is the one
    // that depends on the row's own check.
    QTest::keyClick(view->field(), Qt::Key_Return);
    view->addButton()->click();
    EXPECT_TRUE(added.isEmpty());
    EXPECT_TRUE(eventsTitled(QStringLiteral("Team lunch")).empty());
    EXPECT_TRUE(pendingRows("create").empty());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(view->field()->text(), QStringLiteral("Team lunch")) << "the text stays for another try";
}

TEST_F(MenuBarQuickAdd, AStoreNotReadyShowsOnlyTheWarningAndAddsNothing) {
    const MenuBarQuickAddPreview warningOnly{
        std::nullopt, {}, {{QStringLiteral("exclamationmark.triangle.fill"), kStoreOpening, true}}};
    // The store's file exists but no repository takes writes yet, told by
    // the readiness the panel gives, or only by the factory making no model.
    for (const bool toldByReadiness : {true, false}) {
        SCOPED_TRACE(toldByReadiness ? "readiness" : "factory");
        repositoryForPanel = nullptr;
        MenuBarQuickAddView::Services services;
        if (toldByReadiness)
            services.writeReadiness = [this]() -> std::optional<QString> {
                if (repositoryForPanel) return std::nullopt;
                return kStoreOpening;
            };
        open(true, std::move(services));
        QSignalSpy added(view, &MenuBarQuickAddView::eventAdded);
        // The second pass starts with the event added by the first still stored, so the checks
        // compare with this count: 0 then 1 in the first pass, 1 then 2 in the second.
        const std::size_t stored = eventsTitled(kTitle).size();
        type(kSentence);
        // Without a readiness function the row learns of the closed store only when the factory
        // returns no model, which happens after the pause, so the early warning is checked for the
        // readiness case alone.
        if (toldByReadiness) {
            EXPECT_EQ(view->shownPreview(), warningOnly) << "while waiting for the pause";
        }
        clock->advance(MenuBarQuickAddView::kDebounce);
        EXPECT_EQ(view->model(), nullptr);
        EXPECT_EQ(view->shownPreview(), warningOnly);
        EXPECT_FALSE(view->addButton()->isEnabled());

        QTest::keyClick(view->field(), Qt::Key_Return);
        EXPECT_TRUE(added.isEmpty());
        EXPECT_EQ(eventsTitled(kTitle).size(), stored);
        EXPECT_EQ(view->shownPreview(), warningOnly) << "one warning, not two";

        // Once the store opens, the same text adds.
        repositoryForPanel = shared;
        // The text was not touched since the refused Return, so this Return has to ask for the
        // store and a model again instead of relying on the earlier refusal.
        QTest::keyClick(view->field(), Qt::Key_Return);
        EXPECT_EQ(added.size(), 1);
        EXPECT_EQ(eventsTitled(kTitle).size(), stored + 1);
    }
}

TEST_F(MenuBarQuickAdd, TheAutomationsReadinessHoldsAddsUntilItsStoreIsConfigured) {
    OrvuScripting::Environment scriptingEnvironment;
    scriptingEnvironment.clock = clock;
    OrvuScripting scripting(scriptingEnvironment);
    MenuBarQuickAddView::Services services;
    // The function is taken before configure() is called and moved into the row, so the add at the
    // end works only if it reports the state at the time of the call.
    services.writeReadiness = scripting.writeReadiness();
    open(true, std::move(services));
    QSignalSpy added(view, &MenuBarQuickAddView::eventAdded);
    const std::size_t stored = eventsTitled(kTitle).size();
    type(kSentence);
    clock->advance(MenuBarQuickAddView::kDebounce);
    // The warning is the automation's, and Add stays off.
    ASSERT_TRUE(view->shownPreview());
    const Notice warning{QStringLiteral("exclamationmark.triangle.fill"),
                         OrvuScripting::Failure::notReady().message(), true};
    // Checks for the one notice and not the whole preview: the factory has an open repository
    // here, so the preview may hold a reading of the sentence as well.
    EXPECT_TRUE(view->shownPreview()->notices.contains(warning));
    EXPECT_FALSE(view->addButton()->isEnabled());
    QTest::keyClick(view->field(), Qt::Key_Return);
    EXPECT_TRUE(added.isEmpty());
    EXPECT_EQ(eventsTitled(kTitle).size(), stored);

    scripting.configure(OrvuScripting::Configuration{shared, m_container, {}, {}});
    QTest::keyClick(view->field(), Qt::Key_Return);
    EXPECT_EQ(added.size(), 1);
    EXPECT_EQ(eventsTitled(kTitle).size(), stored + 1);
}

TEST_F(MenuBarQuickAdd, UntilTheStoreIsReadyTheFieldIsDisabled) {
    open(false);
    QSignalSpy added(view, &MenuBarQuickAddView::eventAdded);
    EXPECT_FALSE(view->field()->isEnabled());
    type(kSentence);
    EXPECT_TRUE(view->field()->text().isEmpty());
    // Calls the row directly, past the disabled field, to check that submit() itself refuses.
    view->submit();
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(modelsMade, 0);

    view->setStoreReady(true);
    EXPECT_TRUE(view->field()->isEnabled());
    type(kSentence);
    clock->advance(MenuBarQuickAddView::kDebounce);
    EXPECT_TRUE(view->addButton()->isEnabled());

    // Closed again while text is in it: Return and Add do nothing.
    view->setStoreReady(false);
    EXPECT_FALSE(view->addButton()->isEnabled());
    // This time there is a full sentence and a model was ready a moment ago, so only the store's
    // state can stop the add.
    view->submit();
    EXPECT_TRUE(added.isEmpty());
    EXPECT_TRUE(storedEvents().empty());
}

TEST_F(MenuBarQuickAdd, AnOverlapFoundInTheStoreShowsAsAWarningNotice) {
    // The sentence reads as 19:30 to 20:30 and this event runs from 20:00 to 21:00, so they share
    // the half hour from 20:00.
    auto standup = timed("standup", warsaw("2026-03-05T20:00:00"), warsaw("2026-03-05T21:00:00"));
    standup.title = QStringLiteral("Standup");
    storeEvent(standup);
    open();
    type(kSentence);
    clock->advance(MenuBarQuickAddView::kDebounce);
    settleEvents();
    ASSERT_TRUE(view->shownPreview());
    EXPECT_EQ(view->shownPreview()->notices, QList<Notice>({{QStringLiteral("exclamationmark.triangle.fill"),
                                                             QStringLiteral("Overlaps Standup"), true}}));
    EXPECT_TRUE(view->addButton()->isEnabled()) << "an overlap warns but does not block";
}

TEST_F(MenuBarQuickAdd, EscapeClosesThePanelWithoutAdding) {
    open();
    type(kSentence);
    clock->advance(MenuBarQuickAddView::kDebounce);
    // The sentence is complete and could be added at this point, so the empty store below shows
    // that Escape does not submit on its way out.
    QTest::keyClick(view->field(), Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(storedEvents().empty());
    EXPECT_EQ(view->model(), nullptr) << "closing discards the model";
}

TEST_F(MenuBarQuickAdd, TheFieldsOwnEditKeysWorkInsideThePanel) {
    open();
    // The clipboard is shared by the whole process, and the first step expects it to be empty.
    QGuiApplication::clipboard()->clear();
    type(QStringLiteral("Lunch"));
    struct Step {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        QString text;
        QString clipboard;
    };
    // The steps run in order on one field, each starting from what the last one left. Select all
    // makes the copy and cut work, two pastes give "LunchLunch", undo takes back one of them and
    // redo returns it. The last row holds Alt as well and must change nothing, so it is not taken
    // for a paste.
    const Step steps[] = {
        {Qt::ControlModifier, Qt::Key_A, QStringLiteral("Lunch"), QString()},
        {Qt::ControlModifier, Qt::Key_C, QStringLiteral("Lunch"), QStringLiteral("Lunch")},
        {Qt::ControlModifier, Qt::Key_X, QString(), QStringLiteral("Lunch")},
        {Qt::ControlModifier, Qt::Key_V, QStringLiteral("Lunch"), QStringLiteral("Lunch")},
        {Qt::ControlModifier, Qt::Key_V, QStringLiteral("LunchLunch"), QStringLiteral("Lunch")},
        {Qt::ControlModifier, Qt::Key_Z, QStringLiteral("Lunch"), QStringLiteral("Lunch")},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, QStringLiteral("LunchLunch"),
         QStringLiteral("Lunch")},
        {Qt::ControlModifier | Qt::AltModifier, Qt::Key_V, QStringLiteral("LunchLunch"),
         QStringLiteral("Lunch")},
    };
    for (const Step& step : steps) {
        const std::string keys =
            QKeySequence(QKeyCombination(step.modifiers, step.key)).toString().toStdString();
        QTest::keyClick(view->field(), step.key, step.modifiers);
        EXPECT_EQ(view->field()->text(), step.text) << keys;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), step.clipboard) << keys;
    }
    EXPECT_TRUE(panel->isVisible());
}

}  // namespace
}  // namespace orvu::test
