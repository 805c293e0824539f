// The location and description sections over the model, offscreen.

#include <QCoro/QCoroTask>
#include <QtNetwork/QNetworkAccessManager>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "EditorModelFixture.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "Support/Coro.h"
#include "Support/FakeGeocoder/FakeGeocoder.h"
#include "orvu_Calendar/Editor/EditorDescriptionSection.h"
#include "orvu_Calendar/Editor/EditorLocationSection.h"

namespace orvu::test {
namespace {

class EditorLocationSectionTest : public EditorSectionTest<EditorLocationSection> {
protected:
    void SetUp() override {
        EditorModelTest::SetUp();
        auto environment = EditorModelTest::environment();
        environment.geocode =
            [this](QString address) -> QCoro::Task<std::optional<EventEditorMapCoordinate>> {
            looked.append(address);
            co_return EventEditorMapCoordinate{double(address.size()), 0};
        };
        model = std::make_unique<EventEditorModel>(nullptr, warsaw("2026-03-02T10:00:00"), std::nullopt,
                                                   false, EventEditorEventType::event, text("Sync"),
                                                   calendarList(), shared, environment);
        model->load();
        section =
            std::make_unique<EditorLocationSection>(*model, EditorLocationSection::Environment{{}, clock});
        section->show();
    }
    void type(const char* keys) {
        QTest::keyClicks(section->findChild<QLineEdit*>(text("location-field")), text(keys));
    }
    void advanceMs(int ms) { clock->advance(std::chrono::milliseconds(ms)); }

    QStringList looked;
};

TEST_F(EditorLocationSectionTest, TypedPlaceIsLookedUpOnceTypingPauses) {
    type("Os");
    advanceMs(200);
    type("lo");
    EXPECT_EQ(model->location(), text("Oslo"));
    advanceMs(249);
    EXPECT_TRUE(looked.isEmpty()) << "looked up before the pause";
    advanceMs(1);
    EXPECT_EQ(looked, QStringList{text("Oslo")});
    EXPECT_EQ(model->mapCoordinate(), std::optional(EventEditorMapCoordinate{4, 0}));
}

TEST_F(EditorLocationSectionTest, LookupPendingWhenTheSectionGoesWritesNothing) {
    type("Oslo");
    section.reset();
    advanceMs(250);
    EXPECT_TRUE(looked.isEmpty());
    EXPECT_EQ(model->mapCoordinate(), std::nullopt);
}

TEST_F(EditorLocationSectionTest, ModelLocationShowsInTheField) {
    model->setLocation(text("Bergen"));
    EXPECT_EQ(section->findChild<QLineEdit*>(text("location-field"))->text(), text("Bergen"));
    EXPECT_TRUE(looked.isEmpty()) << "only typing looks places up";
}

TEST_F(EditorLocationSectionTest, TypingListsPlaceSuggestionsAndAClickedOneIsTheLocationAtOnce) {
    FakeGeocoder geocoder;
    geocoder.addPlaces("Har", {{"Harbour Cafe", "1 Quay St", 50.1, 1.1}, {"Harrow Inn", "", 50.2, 1.2}});
    QNetworkAccessManager manager;
    section = std::make_unique<EditorLocationSection>(
        *model, EditorLocationSection::Environment{{},
                                                   clock,
                                                   {},
                                                   std::make_shared<NominatimPlaceSearch>(
                                                       geocoder.baseURL(), makeNetworkTransport(&manager))});
    section->show();
    const auto rows = [this] {
        QStringList shown;
        for (auto* row : section->findChildren<QPushButton*>(text("location-suggestion")))
            if (row->isVisibleTo(section.get())) shown << row->accessibleName();
        return shown;
    };
    type("H");
    EXPECT_FALSE(section->showsLocationSuggestions()) << "one character lists nothing";
    type("ar");
    ASSERT_TRUE(spinUntil([&] { return rows().size() == 2; }));
    EXPECT_EQ(rows(), (QStringList{text("Harbour Cafe, 1 Quay St"), text("Harrow Inn")}));
    EXPECT_EQ(geocoder.searchesFor("H"), 0);
    section->findChildren<QPushButton*>(text("location-suggestion")).first()->click();
    EXPECT_EQ(model->location(), text("Harbour Cafe, 1 Quay St"));
    EXPECT_EQ(section->findChild<QLineEdit*>(text("location-field"))->text(),
              text("Harbour Cafe, 1 Quay St"));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(looked, QStringList{text("Harbour Cafe, 1 Quay St")}) << "looked up without the typing pause";
    advanceMs(250);
    EXPECT_EQ(looked.size(), 1) << "the pending lookup of the typed text is dropped";
}

TEST_F(EditorLocationSectionTest, DescriptionOpensFromItsRowAndWritesNotes) {
    EditorDescriptionSection description(*model, AppTheme::fallback());
    description.show();
    auto title = [&] { return description.findChild<QLabel*>(text("editor-disclosure-title"))->text(); };
    EXPECT_EQ(title(), text("Add description"));
    model->setNotes(text("Agenda\nfirst"));
    EXPECT_EQ(title(), text("Description"));
    EXPECT_EQ(description.findChild<QLabel*>(text("editor-disclosure-detail"))->text(), text("Agenda first"));
    description.findChild<QWidget*>(text("description-collapsed"))->findChild<QPushButton*>()->click();
    EXPECT_TRUE(description.isEditorShown());
    auto* editor = description.findChild<QPlainTextEdit*>(text("description-editor"));
    EXPECT_FALSE(editor->isHidden());
    EXPECT_EQ(editor->toPlainText(), text("Agenda\nfirst"));
    editor->appendPlainText(text("second"));
    EXPECT_EQ(model->notes(), text("Agenda\nfirst\nsecond"));
}

}  // namespace
}  // namespace orvu::test
