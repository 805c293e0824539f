// The location and description sections over the model, offscreen.

#include <QCoro/QCoroTask>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "EditorModelFixture.h"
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
