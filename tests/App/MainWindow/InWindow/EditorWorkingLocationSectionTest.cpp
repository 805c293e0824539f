// The place chooser of a working-location event, offscreen.

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <algorithm>

#include "App/Editor/EditorModelFixture.h"
#include "orvu_Calendar/Editor/EditorWorkingLocationSection.h"
#include "orvu_Calendar/MainWindow/EditorSheetSections.h"

namespace orvu::test {
namespace {

using Type = EventEditorWorkingLocationType;
using Field = EventEditorModel::Field;

// Puts the section over a working-location model. The tests change one side, by clicks and typed
// text or by model setters, and check that the other side follows.
class EditorWorkingLocationSectionTest : public EditorSectionTest<EditorWorkingLocationSection> {
protected:
    void SetUp() override {
        EditorModelTest::SetUp();
        model = newModel(warsaw("2026-03-02T10:00:00"), std::nullopt, false,
                         EventEditorEventType::workingLocation);
        model->load();
        // The section is built from the model, so the model has to exist and be loaded first.
        section = std::make_unique<EditorWorkingLocationSection>(*model, AppTheme::fallback());
        section->resize(420, 160);
        // Qt reports a child of a hidden widget as not visible, so the isVisible checks in
        // expectShows need the section itself shown.
        section->show();
    }

    QPushButton* button(Type type) const {
        return child<QPushButton>(EditorWorkingLocationSection::buttonName(type));
    }
    QLineEdit* officeName() const { return child<QLineEdit>(text("working-location-office-name")); }
    QLineEdit* customName() const { return child<QLineEdit>(text("working-location-custom-name")); }
    // The name field a kind shows, if any.
    QLineEdit* nameFieldOf(Type type) const {
        // Home has no name field and gives null; a caller has to rule that kind out before using
        // the result.
        if (type == Type::officeLocation) return officeName();
        if (type == Type::customLocation) return customName();
        return nullptr;
    }
    // Checks the whole state, not just the chosen button: the other kinds must be unchecked,
    // without the "Selected" description, and with their name fields hidden. The name only labels
    // a failure.
    void expectShows(Type type, const char* name) const {
        for (const Type other : EventEditorWorkingLocationTypes::allCases) {
            EXPECT_EQ(button(other)->isChecked(), other == type) << name;
            EXPECT_EQ(button(other)->accessibleDescription(), other == type ? text("Selected") : QString())
                << name;
        }
        EXPECT_EQ(officeName()->isVisible(), type == Type::officeLocation) << name;
        EXPECT_EQ(customName()->isVisible(), type == Type::customLocation) << name;
    }

};

TEST_F(EditorWorkingLocationSectionTest, OffersTheThreeKindsInOrderUnderTheCaption) {
    EXPECT_EQ(child<QLabel>(text("working-location-caption"))->text(), text("Choose a location"));
    EXPECT_EQ(model->workingLocationType(), Type::homeOffice);
    expectShows(Type::homeOffice, "a new working location starts at home");
    struct Case {
        Type type;
        const char* label;
    };
    // Starting at -1 lets the first button sit at x = 0 and still pass the "greater than" check; a
    // width of -1 means there is no earlier button to compare with.
    int left = -1;
    int width = -1;
    for (const Case& c : {Case{Type::homeOffice, "Home"}, Case{Type::officeLocation, "Office"},
                          Case{Type::customLocation, "Other"}}) {
        QPushButton* kind = button(c.type);
        ASSERT_NE(kind, nullptr) << c.label;
        EXPECT_EQ(kind->text(), text(c.label));
        EXPECT_FALSE(kind->icon().isNull()) << c.label << " has its symbol";
        EXPECT_GT(kind->x(), left) << c.label << " comes after the kind before it";
        if (width >= 0) {
            // A row need not divide evenly by three, so neighbouring widths may differ by up to
            // two pixels.
            EXPECT_NEAR(kind->width(), width, 2) << "the buttons share the row";
        }
        left = kind->x();
        width = kind->width();
    }
    EXPECT_EQ(officeName()->placeholderText(), text("Office name (optional)"));
    EXPECT_EQ(customName()->placeholderText(), text("Location name"));
}

// Each kind writes the model and shows its own name field; only "Other"
// cannot be saved without a name.
TEST_F(EditorWorkingLocationSectionTest, EachKindWritesTheModelAndShowsItsNameField) {
    struct Case {
        const char* name;
        Type type;
        bool saveableWithoutName;
        const char* typed;  // into the kind's name field, when it has one
    };
    // The order matters: home comes last, so the checks after the loop can show that switching to
    // it left both typed names in the model.
    for (const Case& c : {Case{"office", Type::officeLocation, true, "HQ, floor 3"},
                          Case{"other", Type::customLocation, false, "Library"},
                          Case{"home", Type::homeOffice, true, nullptr}}) {
        button(c.type)->click();
        EXPECT_EQ(model->workingLocationType(), c.type) << c.name;
        expectShows(c.type, c.name);
        // Checked before any text is typed, while the kind's own name is still empty.
        EXPECT_EQ(!model->isSaveDisabled(), c.saveableWithoutName) << c.name;
        // Home stops here, because nameFieldOf would give null for it.
        if (!c.typed) continue;
        nameFieldOf(c.type)->insert(text(c.typed));
        const QString& stored = c.type == Type::officeLocation ? model->workingLocationOfficeLabel()
                                                               : model->workingLocationCustomLabel();
        EXPECT_EQ(stored, text(c.typed)) << c.name;
        EXPECT_FALSE(model->isSaveDisabled()) << c.name;
    }
    EXPECT_EQ(model->workingLocationOfficeLabel(), text("HQ, floor 3")) << "home keeps the other names";
    EXPECT_EQ(model->workingLocationCustomLabel(), text("Library"));
}

// Another place needs a name with more than white space; the name is stored
// exactly as typed.
TEST_F(EditorWorkingLocationSectionTest, OtherPlaceNeedsANameAndStoresItAsTyped) {
    button(Type::customLocation)->click();
    struct Case {
        const char* typed;
        bool saveable;
    };
    // The first three cases hold no visible character and block saving. The spaces around "
    // Library " are kept, so the blank test must not trim what is stored.
    for (const Case& c : {Case{"", false}, Case{"   ", false}, Case{" \t", false}, Case{" Library ", true},
                          Case{"Café Nord", true}}) {
        // insert adds at the caret, so without clearing, "Café Nord" would be appended to "
        // Library " from the case before.
        customName()->clear();
        customName()->insert(QString::fromUtf8(c.typed));
        EXPECT_EQ(model->workingLocationCustomLabel(), QString::fromUtf8(c.typed)) << '"' << c.typed << '"';
        EXPECT_EQ(!model->isSaveDisabled(), c.saveable) << '"' << c.typed << '"';
    }
}

TEST_F(EditorWorkingLocationSectionTest, ClickingTheChosenKindAgainChangesNothing) {
    button(Type::officeLocation)->click();
    // The spy starts after the first click, so the count covers the second click alone.
    QSignalSpy spy(model.get(), &EventEditorModel::changed);
    button(Type::officeLocation)->click();
    EXPECT_EQ(spy.count(), 0);
    // A plain checkable button would switch off on a second click, leaving no kind chosen.
    expectShows(Type::officeLocation, "the chosen button stays chosen");
}

TEST_F(EditorWorkingLocationSectionTest, FollowsTheModelAndKeepsEachKindsName) {
    // Both names are set while home is still the kind, so the model has to hold them before their
    // fields are on show.
    model->setWorkingLocationOfficeLabel(text("HQ"));
    model->setWorkingLocationCustomLabel(text("Library"));
    model->setWorkingLocationType(Type::officeLocation);
    expectShows(Type::officeLocation, "office from the model");
    EXPECT_EQ(officeName()->text(), text("HQ"));

    model->setWorkingLocationType(Type::customLocation);
    expectShows(Type::customLocation, "other from the model");
    EXPECT_EQ(customName()->text(), text("Library"));

    // From here the kind changes by clicks instead of model setters; both ways must lead to the
    // same state and leave the names alone.
    button(Type::homeOffice)->click();
    expectShows(Type::homeOffice, "home hides both names");
    button(Type::officeLocation)->click();
    EXPECT_EQ(officeName()->text(), text("HQ")) << "the office name comes back";

    // Moves the caret to the end without selecting, so the next insert appends instead of
    // replacing "HQ".
    officeName()->end(false);
    officeName()->insert(text(" North"));
    // Changes the hidden field's name while the office field has just been edited. The update must
    // reach the custom field and leave the office text as it is. "HQ" and " North" make 2 + 6 = 8
    // characters, so the caret belongs at 8.
    model->setWorkingLocationCustomLabel(text("Park"));
    EXPECT_EQ(officeName()->text(), text("HQ North"));
    EXPECT_EQ(officeName()->cursorPosition(), 8) << "a change elsewhere keeps the caret";
    EXPECT_EQ(customName()->text(), text("Park"));
}

TEST_F(EditorWorkingLocationSectionTest, LabelsGrowWithTheTextScale) {
    const AppTheme huge = AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system,
                                            AppTextScale::huge);
    // Shares the fixture's model, so the theme is the one difference between the two sections
    // compared.
    EditorWorkingLocationSection large(*model, huge);
    const auto size = [](const QWidget* widget) {
        // A QFont has its size in points or in pixels and reports -1 for the other, so the larger
        // value is the one that was set.
        return std::max(widget->font().pointSizeF(), static_cast<double>(widget->font().pixelSize()));
    };
    const auto buttonIn = [](const QWidget& owner) {
        return owner.findChild<QPushButton*>(EditorWorkingLocationSection::buttonName(Type::homeOffice));
    };
    EXPECT_GT(size(buttonIn(large)), size(buttonIn(*section)));
}

// The sheet's section list makes this section for a working location.
TEST_F(EditorWorkingLocationSectionTest, SheetMakesTheSectionForThePlace) {
    const EditorSectionFactories factories = editorSectionFactories({});
    // value() would hand back a default-made factory for a missing key, so presence is asserted
    // before the result is called.
    ASSERT_TRUE(factories.contains(EditorSectionID::workingLocationPlace));
    QWidget parent;
    QWidget* made = factories.value(EditorSectionID::workingLocationPlace)(*model, &parent);
    EXPECT_NE(qobject_cast<EditorWorkingLocationSection*>(made), nullptr);
}

}  // namespace
}  // namespace orvu::test
