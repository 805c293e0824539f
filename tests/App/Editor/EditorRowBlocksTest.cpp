/*
 * Builds the editor's row widgets directly, with no model or store behind them, and checks them
 * through geometry, child widgets found by object name, and counters raised by their callbacks.
 * The two width functions and the notes height rule are plain calculations and are checked from
 * tables of numbers. The widget tests first give a row its width and only then read heights or
 * line counts, since wrapped text depends on that width. The colour test goes further and reads
 * painted pixels, because a label's palette alone would not show what a style sheet draws.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Editor/EditorRowBlocks.h"
#include "orvu_Calendar/Editor/EditorSectionRows.h"

namespace orvu {
namespace {

TEST(EditorRowBlocks, TheIconColumnAndPromptIndentFollowTheTextScale) {
    struct Case {
        AppTextScale scale;
        double column;
        double indent;
    };
    const Case cases[] = {{AppTextScale::compact, 16, 26},     {AppTextScale::standard, 18, 28},
                          {AppTextScale::comfortable, 20, 31}, {AppTextScale::large, 22, 34},
                          {AppTextScale::extraLarge, 24, 37},  {AppTextScale::huge, 26, 40}};
    for (const Case& c : cases) {
        const AppTypography type{AppFontFamily::system, c.scale};
        EXPECT_EQ(editorIconColumnWidth(type), c.column) << int(c.scale);
        EXPECT_EQ(editorPromptIndent(type), c.indent) << int(c.scale);
    }
    // The larger value wins in either order: 60 then 120 gives 120, and 120 then 60 stays 120. The
    // result therefore does not depend on which of several notes rows reports first.
    EXPECT_EQ(NotesHeight::reduce(NotesHeight::reduce(NotesHeight::kDefault, 60), 120), 120);
    EXPECT_EQ(NotesHeight::reduce(120, 60), 120);
}

TEST(EditorRowBlocks, ADisclosureRowShowsAtMostTwoDetailLinesAndRunsItsAction) {
    int clicks = 0;
    const QString longDetail =
        QString("Busy, default visibility, calendar default notifications ").repeated(6);
    struct Case {
        std::optional<QString> detail;
        int lines;
    };
    // A missing detail and an empty string must both count as no detail. The long text is the
    // phrase six times over, far more than two lines at this width, so it exercises the cap.
    const Case cases[] = {{std::nullopt, 0}, {QString(), 0}, {QString("Busy"), 1}, {longDetail, 2}};
    // The reference height for a row without detail. It is never clicked, so it gets an empty
    // action.
    EventEditorDisclosureRow titleOnly("calendar", "Calendar and event options", std::nullopt,
                                       "Edit calendar and event options", {});
    titleOnly.resize(320, titleOnly.heightForWidth(320));
    for (const Case& c : cases) {
        EventEditorDisclosureRow row("calendar", "Calendar and event options", c.detail,
                                     "Edit calendar and event options", [&] { ++clicks; });
        // The height is asked for at 320 and applied with the same width, so the line count below
        // belongs to this wrapping.
        row.resize(320, row.heightForWidth(320));
        EXPECT_EQ(row.detailLineCount(), c.lines);
        if (c.lines == 0)
            EXPECT_EQ(row.height(), titleOnly.height()) << "an empty detail is a one-line row";
        else
            EXPECT_GT(row.height(), titleOnly.height());
        EXPECT_EQ(row.accessibleName(), "Edit calendar and event options");
        row.click();
    }
    EXPECT_EQ(clicks, 4);
}

// The labels of a section's collapsed row sit on a button with a style sheet,
// which draws them in the application's colours unless told otherwise: on a
// dark theme that was dark text on a dark row.
TEST(EditorRowBlocks, ACollapsedSectionRowDrawsItsTextsInTheThemesColours) {
    const AppTheme dark = AppTheme::resolve(AppThemeID::system, ColorScheme::dark, AppFontFamily::system,
                                            AppTextScale::standard);
    QWidget page;
    QPalette background = page.palette();
    // The page is filled with the dark theme's surface colour, so the row is painted over the
    // background it would have in that theme.
    background.setColor(QPalette::Window, dark.palette.surface);
    page.setPalette(background);
    page.setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(&page);
    auto* row = new EditorDisclosureRow(QStringLiteral("text.alignleft"), QStringLiteral("Add description"),
                                        QStringLiteral("Notes for the meeting"),
                                        QStringLiteral("Edit description"), dark, &page);
    layout->addWidget(row);
    page.resize(360, 80);
    page.show();
    const QImage shot = page.grab().toImage();
    for (const char* name : {"editor-disclosure-title", "editor-disclosure-detail"}) {
        const auto* label = row->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        const QRect area(label->mapTo(&page, QPoint(0, 0)), label->size());
        // The brightest pixel is used, not an average: most of a label's area is background, so
        // even light text would leave the average dark. One pixel above 0.5 is enough to show
        // light glyphs.
        float lightest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                lightest = std::max(lightest, QColor(shot.pixel(x, y)).lightnessF());
        EXPECT_GT(lightest, 0.5) << name << " is drawn dark on the dark theme's row";
    }
}

TEST(EditorRowBlocks, APermissionPromptGrowsWithItsTextAndKeepsTheButtonAtTheTop) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    int asked = 0;
    auto* prompt = new EventEditorPermissionPromptRow(
        "Allow access to Contacts",
        QString("Orvu suggests guests from your contacts as you type. ").repeated(8), "Allow",
        [&] { ++asked; }, &window);
    prompt->setTheme(
        AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system, AppTextScale::huge));
    column->addWidget(prompt);
    window.resize(360, 400);
    window.show();
    // Forces the layout to run now, so the positions read below are final without waiting for
    // events.
    window.layout()->activate();
    auto* title = prompt->findChild<QLabel*>("promptTitle");
    auto* detail = prompt->findChild<QLabel*>("promptDetail");
    auto* button = prompt->findChild<QPushButton*>("promptButton");
    ASSERT_TRUE(title && detail && button);
    // The same 40 that the first test expects from the prompt indent at the huge scale.
    EXPECT_EQ(title->x(), 40) << "indented to the icon rows' titles at the huge scale";
    EXPECT_GT(detail->height(), 3 * detail->fontMetrics().height()) << "the explanation wraps, never cut";
    EXPECT_LE(button->y(), title->y() + title->height()) << "the button stays by the title";
    button->click();
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace orvu
