// Pictures of the event inspector for a person to look at, light and dark:
// the header in its five states, its questions and alerts, and the layouts of
// an event, an invitation, an event from Gmail, focus time, out of office and
// a new event, with the sections the running application has. Written under
// docs/screenshots/inspector/ by scripts/screenshots (a temp dir otherwise).

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "App/Inspector/Shell/InspectorWindowFixture.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Inspector/Form/InspectorHeader.h"
#include "orvu_Calendar/Inspector/Shell/EventInspectorPane.h"
#include "orvu_Calendar/Inspector/Shell/InspectorQuestionDialogs.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu::test {
namespace {

// Brings inspector widgets into a chosen state and writes them as PNG files, in light and dark and
// at two scales. For most pictures makeView builds a themed view over the fixture's store, the
// test drives its model, controller or form, and save draws the view with, where there is one, the
// message box above it. The checks cover that the view or box appeared and that the image was
// written; how it looks is left to the person viewing it. A box is dismissed with Escape after its
// picture, so the next round does not find it still open.
constexpr int kPaneWidth = 320;
// A widget drawn into an image has no window frame, so save paints a strip of this height with the
// box's title in its place.
constexpr int kTitleStrip = 24;

// Adds to the inspector window fixture a fixed locale, the bundled fonts, an output folder and the
// helpers that build and draw a themed view.
class InspectorScreenshots : public InspectorWindowTest {
protected:
    void SetUp() override {
        InspectorWindowTest::SetUp();
        AppFontRegistry::shared().registerBundledFonts();
        // Dates and times in the pictures then read the same on every machine. The default locale
        // is process-wide, so TearDown puts the system's back for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        folder = screenshotFolder(temporary, QStringLiteral("inspector"));
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::system());
        InspectorWindowTest::TearDown();
    }

    // Only the colour scheme varies; theme, font family and text scale are fixed, so a light and a
    // dark picture differ in nothing else.
    static AppTheme themeFor(ColorScheme scheme) {
        return AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
    }
    static QString schemeName(ColorScheme scheme) {
        return scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
    }
    // Gives the widget the theme's canvas colour and has Qt fill the background with it before the
    // contents are drawn.
    static void paint(QWidget& widget, const AppTheme& theme) {
        widget.setPalette(themedPalette(widget.palette(), theme, theme.palette.canvas));
        widget.setAutoFillBackground(true);
    }

    // Returns a view that is already shown and has had its first events handled. The caller owns
    // it and must drop it before the fixture goes, because its dependencies point at the fixture's
    // calendars, repository and centre.
    std::unique_ptr<EventInspectorView> makeView(const InspectedItem& item, const AppTheme& theme) {
        EventInspectorView::Dependencies deps;
        deps.calendars = [this] { return calendarList(); };
        deps.repository = shared;
        deps.controller.editor = environment();
        deps.center = &center;
        deps.makers = eventInspectorSectionMakers();
        // The theme reaches the view by three ways: here for the sections, through the palette,
        // and through the sidebar environment. All three must get the same one, or parts of a
        // picture would differ in colour.
        deps.sections.theme = theme;
        auto view = std::make_unique<EventInspectorView>(item, std::move(deps));
        paint(*view, theme);
        RightSidebarEnvironment sidebar;
        sidebar.theme = theme;
        view->setEnvironment(sidebar);
        view->resize(kPaneWidth, 560);
        view->show();
        QCoreApplication::processEvents();
        return view;
    }

    // `widget` (with `over`, a box above it, drawn at `at`) at scales 1 and 2.
    void save(const QString& name, ColorScheme scheme, QWidget& widget, QWidget* over = nullptr,
              QPoint at = {}) {
        // One file for each scale. The overlay is painted again each time, in the same widget
        // coordinates at both scales.
        for (const int scale : {1, 2}) {
            QImage image = renderAtScale(widget, scale);
            if (over) {
                QPainter painter(&image);
                // Black at 60 of 255, a little under a quarter, dims the view behind the box.
                painter.fillRect(QRect(QPoint(0, 0), widget.size()), QColor(0, 0, 0, 60));
                // Directly above the box: with the box at y = 120 and a strip of 24, it covers 96
                // to 119. A box placed less than 24 from the top would lose part of its title.
                const QRect strip(at.x(), at.y() - kTitleStrip, over->width(), kTitleStrip);
                painter.fillRect(strip, over->palette().color(QPalette::Window).darker(108));
                QFont bold = over->font();
                bold.setBold(true);
                painter.setFont(bold);
                painter.setPen(over->palette().color(QPalette::WindowText));
                painter.drawText(strip, Qt::AlignCenter, over->windowTitle());
                // The box is a window of its own and so is not part of the view's image; it has to
                // be drawn in separately.
                over->render(&painter, at);
            }
            const QString path =
                folder + QStringLiteral("/%1-%2@%3x.png").arg(name, schemeName(scheme)).arg(scale);
            // A failed ASSERT leaves only this helper; the calling test is marked as failed but
            // goes on with its next picture.
            ASSERT_TRUE(image.save(path)) << path.toStdString();
        }
    }

    // Without `self` the last field stays unset rather than false; only the user's own entry
    // carries it.
    static EventAttendee person(const char* email, const char* answer, bool organizer = false,
                                bool self = false) {
        return EventAttendee(QString::fromLatin1(email), std::nullopt, std::nullopt,
                             QString::fromLatin1(answer), organizer, std::nullopt, std::nullopt,
                             self ? std::optional<bool>(true) : std::nullopt);
    }

    // Qt deletes this directory together with the fixture, so pictures written below it do not
    // outlive the test.
    QTemporaryDir temporary;
    QString folder;
};

// Stacks one header for each status in a single sheet, so that a picture shows them side by side
// for comparison.
TEST_F(InspectorScreenshots, TheHeaderInItsSixStates) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const AppTheme theme = themeFor(scheme);
        QWidget sheet;
        paint(sheet, theme);
        auto* column = new QVBoxLayout(&sheet);
        column->setContentsMargins(12, 12, 14, 12);
        for (const InspectorSaveStatus status :
             {InspectorSaveStatus::idle, InspectorSaveStatus::saving, InspectorSaveStatus::saved,
              InspectorSaveStatus::needsTitle, InspectorSaveStatus::waiting, InspectorSaveStatus::failed}) {
            // The sheet is the parent and deletes the headers when it leaves scope at the end of
            // the round.
            auto* header = new InspectorHeader(QStringLiteral("Event"), status, {}, {}, &sheet);
            header->setTheme(theme);
            column->addWidget(header);
        }
        sheet.resize(kPaneWidth, 180);
        sheet.show();
        QCoreApplication::processEvents();
        save(QStringLiteral("header-states"), scheme, sheet);
    }
}

// Six items in two schemes and at two scales give 24 files.
TEST_F(InspectorScreenshots, TheLayoutsOfEachKindOfItem) {
    struct Case {
        const char* name;
        std::function<InspectedItem()> item;
    };
    // Stores an event from 10:00 to 11:00 and wraps it for the inspector. Location and notes left
    // null keep their fields unset, so a layout without them can be shown.
    const auto stored = [this](const char* googleID, const char* title, const char* type,
                               QList<EventAttendee> people = {}, const char* location = nullptr,
                               const char* notes = nullptr) {
        auto init = timed(googleID, warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
        init.title = QString::fromUtf8(title);
        init.eventType = QString::fromLatin1(type);
        if (location) init.location = QString::fromUtf8(location);
        if (notes) init.eventDescription = QString::fromUtf8(notes);
        auto event = storeEvent(init);
        // The guests are added to the event after it was stored, which is why a second save is
        // needed.
        if (!people.isEmpty()) {
            event->setAttendees(people);
            mainContext->save();
        }
        return InspectedItem(InspectedEvent{event, std::nullopt, QUuid::createUuid()});
    };
    // Each item is a function, so its event enters the store only when its case is reached.
    const Case cases[] = {
        {"layout-event",
         [&] {
             return stored("e1", "Design review", "default",
                           {person("a@x", "accepted", true, true), person("kim@y.example", "accepted"),
                            person("lee@y.example", "tentative")},
                           "Room 4.2", "Agenda: the new sidebar.\nBring the sketches.");
         }},
        {"layout-invitation",
         [&] {
             return stored(
                 "i1", "Quarterly planning", "default",
                 {person("boss@y.example", "accepted", true), person("a@x", "needsAction", false, true)},
                 "Main hall");
         }},
        {"layout-gmail", [&] { return stored("g1", "Flight LO 281", "fromGmail", {}, "Chopin Airport"); }},
        {"layout-focus-time", [&] { return stored("f1", "Deep work", "focusTime"); }},
        {"layout-out-of-office", [&] { return stored("o1", "Holiday", "outOfOffice"); }},
        {"layout-new-event",
         [&] {
             // A draft has only its times and no stored event behind it, which gives the layout
             // for a new event.
             return InspectedItem(InspectedDraft{warsaw("2026-03-02T14:00:00"), warsaw("2026-03-02T15:00:00"),
                                                 false, std::nullopt, QUuid::createUuid()});
         }},
    };
    for (const Case& c : cases) {
        // Made once for both schemes: calling it inside the inner loop would store an event with
        // the same Google id twice.
        const InspectedItem item = c.item();
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            // A new view for each scheme, since the theme is handed over while the view is built.
            auto view = makeView(item, themeFor(scheme));
            ASSERT_NE(view->form(), nullptr) << c.name;
            // Rows shown once the event is loaded settle their layout first.
            settle();
            pump();
            save(QString::fromLatin1(c.name), scheme, *view);
        }
    }
}

// All four boxes are raised on the same occurrence of a weekly series. Each case says how to bring
// its box up and under which object name to find it.
TEST_F(InspectorScreenshots, TheQuestionsAndAlerts) {
    auto occurrence = storeWeeklyOccurrence();
    occurrence->setAttendees(
        {person("a@x", "needsAction", false, true), person("boss@y.example", "accepted", true)});
    mainContext->save();
    // `invited` chooses the guest list for the case: the user as a guest who has not answered,
    // with another person organizing, or nobody at all.
    struct Case {
        const char* name;
        bool invited;
        std::function<void(EventInspectorView&)> raise;
        const char* box;
    };
    const Case cases[] = {
        {"dialog-scope", false,
         [](EventInspectorView& view) {
             // A changed title committed on one occurrence of a series brings up the question
             // about its scope.
             view.controller()->model().setTitle(QStringLiteral("Weekly sync, moved"));
             view.controller()->commitNow();
         },
         "inspectorQuestion"},
        {"dialog-invitation-answer", true,
         [](EventInspectorView& view) { view.controller()->respondToInvitation(QStringLiteral("accepted")); },
         "inspectorQuestion"},
        {"dialog-series-error", false,
         [](EventInspectorView& view) {
             // The text is set before the flag, so the message is in place when the box is asked
             // for.
             view.controller()->model().setRecurringMasterErrorMessage(
                 QStringLiteral("Orvu couldn’t load the recurring series. No changes were saved."));
             view.controller()->model().setShowRecurringMasterError(true);
         },
         "inspectorSeriesError"},
        {"contacts-explanation", false,
         [](EventInspectorView& view) { view.form()->state().setShowsContactsSettingsExplanation(true); },
         "inspectorContactsAccess"},
    };
    for (const Case& c : cases) {
        // The occurrence is shared, so each case writes its own guest list; otherwise the guests
        // of the invitation case would remain for the cases after it.
        occurrence->setAttendees(c.invited ? QList<EventAttendee>{person("a@x", "needsAction", false, true),
                                                                  person("boss@y.example", "accepted", true)}
                                           : QList<EventAttendee>{});
        mainContext->save();
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            const AppTheme theme = themeFor(scheme);
            auto view = makeView(InspectedEvent{occurrence, std::nullopt, QUuid::createUuid()}, theme);
            settle();
            pump();
            c.raise(*view);
            pump();
            QMessageBox* box = shownBox(c.box);
            ASSERT_NE(box, nullptr) << c.name;
            // A dialog does not take over its parent's palette in Qt, so it is given the theme
            // itself, on the raised surface colour.
            box->setPalette(themedPalette(box->palette(), theme, theme.palette.surfaceElevated));
            box->setAutoFillBackground(true);
            box->adjustSize();
            QCoreApplication::processEvents();
            // Centred on the view's width before the widening below. A box 280 wide in a 320 view
            // sits at x = 20 and the view stays at 320. A box 400 wide gives max(0, -40) = 0, and
            // the view grows to 420, leaving 20 free on the right.
            const QPoint at(std::max(0, (view->width() - box->width()) / 2), 120);
            view->resize(std::max(kPaneWidth, box->width() + 20), view->height());
            save(QString::fromLatin1(c.name), scheme, *view, box, at);
            // Dismisses the box and lets that take effect before the view is destroyed at the end
            // of the round.
            QTest::keyClick(box, Qt::Key_Escape);
            pump();
        }
    }
}

// Moves a meeting that has another guest by one hour and commits it, which raises the question
// whether to tell the guests.
TEST_F(InspectorScreenshots, TheGuestNotificationQuestion) {
    auto event = storeMeeting("m1", "Design review");
    // The user organizes the meeting and somebody else is invited, so there is a guest to notify.
    event->setAttendees({person("a@x", "accepted", true, true), person("kim@y.example", "accepted")});
    mainContext->save();
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const AppTheme theme = themeFor(scheme);
        auto view = makeView(InspectedEvent{event, std::nullopt, QUuid::createUuid()}, theme);
        EventEditorModel& model = view->controller()->model();
        model.setStartDate(model.startDate().addingSeconds(3600));
        model.setEndDate(model.endDate().addingSeconds(3600));
        view->controller()->commitNow();
        pump();
        // Taken without a name, so the text is checked to make sure that it is the guest question
        // and not some other box.
        QMessageBox* box = shownBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Notify guests?"));
        box->setPalette(themedPalette(box->palette(), theme, theme.palette.surfaceElevated));
        box->setAutoFillBackground(true);
        box->adjustSize();
        QCoreApplication::processEvents();
        // Here the view is widened before the position is worked out, so the box is centred in the
        // new width: a box 400 wide gives a view of 420 and x = 10.
        view->resize(std::max(kPaneWidth, box->width() + 20), view->height());
        save(QStringLiteral("notify-guests-question"), scheme, *view, box,
             QPoint(std::max(0, (view->width() - box->width()) / 2), 120));
        QTest::keyClick(box, Qt::Key_Escape);
        pump();
    }
}

}  // namespace
}  // namespace orvu::test
