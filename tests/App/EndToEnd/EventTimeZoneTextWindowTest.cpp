// One event's time zone as the main window names it: the inspector beside
// the grid and the editor sheet opened on the same event show the same zone
// label, for zones other than the computer's, with the short name of the
// event's date: summer and winter, both sides of a clock change, an older
// alias that the zone list holds under its canonical name, and one named
// only by its offset. The zone picker's column writes the same zone as a
// padded offset that lines up with its neighbours' ("GMT+02:00").
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "App/Inspector/Shell/InspectorWindowFixture.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "Support/WindowWaits.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/Popovers/EventTimeZonePicker.h"

namespace orvu::test {
namespace {

class EventTimeZoneTextWindow : public InspectorWindowTest {
protected:
    template <typename T>
    static T* visible(QWidget& root, const char* name) {
        for (T* widget : root.findChildren<T*>(QString::fromLatin1(name)))
            if (widget->isVisibleTo(&root)) return widget;
        return nullptr;
    }

    // An hour-long event at `start`, its times in `zone`.
    std::shared_ptr<Event> storeZonedEvent(const QString& id, const Date& start, const QString& zone,
                                           const QString& title = QString()) {
        auto init = timed(id.toLatin1().constData(), start, start.addingSeconds(3600));
        init.timeZone = zone;
        if (!title.isEmpty()) init.title = title;
        return storeEvent(init);
    }

    // The inspector on `event`, and its zone field.
    EventTimeZoneField* inspectZone(const std::shared_ptr<Event>& event) {
        inspect(event);
        pump();
        return visible<EventTimeZoneField>(form(), "timeZoneField");
    }

    static std::string zoneButtonText(EventTimeZoneField& field) {
        return field.findChild<QPushButton*>(QStringLiteral("zoneFieldButton"))->text().toStdString();
    }

    // The editor sheet on `event`; null when none opened.
    EventEditorSheet* openEditor(const std::shared_ptr<Event>& event) {
        window->model().setEditorItem(EventEditorItem(event, event->startDate(), std::nullopt, false,
                                                      EventEditorEventType::event, QString()));
        pump();
        return window->editorSheet()->sheet();
    }

    void closeEditor() {
        window->model().setEditorItem(std::nullopt);
        pump();
    }

    // The caption under the sheet's date fields, shown.
    std::string zoneCaption(EventEditorSheet& sheet) {
        sheet.setShowDateTimeDetails(true);
        pump();
        auto* caption = visible<QLabel>(sheet, "editorTimeZoneCaption");
        return caption ? caption->text().toStdString() : std::string("(no caption)");
    }
};

TEST_F(EventTimeZoneTextWindow, TheInspectorAndTheEditorNameTheEventsZoneAlikeForItsDate) {
    struct Case {
        const char* zone;
        const char* start;  // an hour long
        const char* name;   // as both show it
    };
    // New York's clock goes from 02:00 to 03:00 on 8 March 2026.
    const Case cases[] = {
        {"America/New_York", "2026-07-14T09:30:00-04:00", "New York (EDT)"},
        {"America/New_York", "2026-01-14T09:30:00-05:00", "New York (EST)"},
        {"America/New_York", "2026-03-08T01:30:00-05:00", "New York (EST)"},
        {"America/New_York", "2026-03-08T04:30:00-04:00", "New York (EDT)"},
        {"Asia/Kolkata", "2026-03-02T19:30:00+05:30", "Kolkata (GMT+5:30)"},
        {"America/Argentina/Buenos_Aires", "2026-03-02T11:00:00-03:00", "Buenos Aires (GMT-3)"},
    };
    setCurrentLocaleForTesting(QStringLiteral("en_US"));
    makeWindow();
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const std::shared_ptr<Event> event =
            storeZonedEvent(QStringLiteral("far%1").arg(serial++),
                            *Date::fromIso8601(QString::fromLatin1(c.start)), QString::fromLatin1(c.zone));

        EventTimeZoneField* field = inspectZone(event);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(zoneButtonText(*field), c.name);

        EventEditorSheet* sheet = openEditor(event);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(zoneCaption(*sheet), "Times are in " + std::string(c.name));
        visible<QToolButton>(*sheet, "editorMoreOptions")->click();
        pump();
        // One zone for both ends, or the start's of two: the inspector's field.
        auto* zone = visible<EventTimeZoneField>(*sheet, "editorTimeZone");
        if (!zone) zone = visible<EventTimeZoneField>(*sheet, "editorStartTimeZone");
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zoneButtonText(*zone), c.name);
        closeEditor();
    }
    setCurrentLocaleForTesting(std::nullopt);
}

// The inspector named the zone "Warsaw (GMT+2)" while the editor's date row
// said "GMT+2 · Does not repeat" for the same event: the card and the editor
// use one form, the picker's column its padded one, on both sides of each of
// Warsaw's clock changes in 2027 (28 March 02:00 -> 03:00, 31 October
// 03:00 -> 02:00).
TEST_F(EventTimeZoneTextWindow, TheCardAndTheEditorNameTheZoneOneWayAndThePickerPadsItsOffset) {
    struct Case {
        const char* start;   // an hour long, in Warsaw
        const char* name;    // the card's and the editor's
        const char* offset;  // the picker's column
    };
    const Case cases[] = {
        {"2027-03-28T01:00:00+01:00", "Warsaw (GMT+1)", "GMT+01:00"},
        {"2027-03-28T03:30:00+02:00", "Warsaw (GMT+2)", "GMT+02:00"},
        {"2027-10-31T01:30:00+02:00", "Warsaw (GMT+2)", "GMT+02:00"},
        {"2027-10-31T03:30:00+01:00", "Warsaw (GMT+1)", "GMT+01:00"},
    };
    setCurrentLocaleForTesting(QStringLiteral("en_US"));
    makeWindow();
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const std::shared_ptr<Event> event = storeZonedEvent(QStringLiteral("warsaw%1").arg(serial++),
                                                             *Date::fromIso8601(QString::fromLatin1(c.start)),
                                                             QStringLiteral("Europe/Warsaw"));

        EventTimeZoneField* field = inspectZone(event);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(zoneButtonText(*field), c.name);
        field->openPicker();
        pump();
        ASSERT_NE(field->popover(), nullptr);
        auto* picker = field->popover()->findChild<EventTimeZonePicker*>();
        ASSERT_NE(picker, nullptr);
        const EventTimeZoneListModel& rows = *picker->listModel();
        QStringList chosenOffsets;
        for (int row = 0; row < rows.rowCount(); ++row) {
            const QModelIndex index = rows.index(row);
            if (index.data(EventTimeZoneListModel::selectedRole).toBool())
                chosenOffsets << index.data(EventTimeZoneListModel::offsetRole).toString();
        }
        // The chosen zone's rows (among the suggestions and in the whole list).
        ASSERT_FALSE(chosenOffsets.isEmpty());
        for (const QString& offset : chosenOffsets) EXPECT_EQ(offset.toStdString(), c.offset);
        field->popover()->closeAs(PopoverCloseReason::program);
        pump();

        EventEditorSheet* sheet = openEditor(event);
        ASSERT_NE(sheet, nullptr);
        // The row the date fields fold into (as a new event's editor opens)
        // names the zone as the caption does.
        sheet->setShowDateTimeDetails(false);
        pump();
        auto* summary = visible<QAbstractButton>(*sheet, "editorDateSummaryRow");
        ASSERT_NE(summary, nullptr);
        const QStringList lines = summary->text().split(u'\n');
        ASSERT_EQ(lines.size(), 2) << summary->text().toStdString();
        EXPECT_EQ(lines.at(1).toStdString(), std::string(c.name) + " \u00B7 Does not repeat");
        EXPECT_EQ(zoneCaption(*sheet), "Times are in " + std::string(c.name));
        closeEditor();
    }
    setCurrentLocaleForTesting(std::nullopt);
}

// One Warsaw event after the March clock change as the card, the editor
// and the picker name its zone, light and dark:
//   scripts/screenshots 'EventTimeZoneTextWindow*'   (docs/screenshots/zone-names/)
TEST_F(EventTimeZoneTextWindow, ZoneTextsOfOneEventScreenshots) {
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("zone-names"));
    AppFontRegistry::shared().registerBundledFonts();
    setCurrentLocaleForTesting(QStringLiteral("en_US"));
    makeWindow();
    const std::shared_ptr<Event> event = storeZonedEvent(
        QStringLiteral("warsawShot"), *Date::fromIso8601(QStringLiteral("2027-03-28T10:00:00+02:00")),
        QStringLiteral("Europe/Warsaw"), QStringLiteral("Planning"));
    const auto save = [&](QWidget& widget, const QString& name) {
        ASSERT_TRUE(test::waitUntilDrawn(widget)) << name.toStdString() << " was never drawn";
        const QString failed = test::saveAtScales(widget, shots, name);
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    };
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QString look = scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
        window->setTheme(
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard));
        EventTimeZoneField* field = inspectZone(event);
        save(form(), QStringLiteral("card-") + look);
        ASSERT_NE(field, nullptr);
        field->openPicker();
        pump();
        ASSERT_NE(field->popover(), nullptr);
        save(*field->popover(), QStringLiteral("picker-") + look);
        field->popover()->closeAs(PopoverCloseReason::program);
        pump();
        EventEditorSheet* sheet = openEditor(event);
        ASSERT_NE(sheet, nullptr);
        sheet->setShowDateTimeDetails(false);
        save(*sheet, QStringLiteral("editor-") + look);
        closeEditor();
    }
    setCurrentLocaleForTesting(std::nullopt);
}

}  // namespace
}  // namespace orvu::test
