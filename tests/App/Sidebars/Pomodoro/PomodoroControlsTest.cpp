// The timer panel's small controls: the phase capsule button, the length
// picker, the end and extend buttons and the action row, offscreen.

#include <gtest/gtest.h>

#include <QtGui/QAccessible>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <vector>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroPrimaryAction.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroActionRow.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroEndButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroExtendButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroLengthPicker.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseButton.h"

namespace orvu {
namespace {

const QColor kFocusOrange = QColor::fromRgbF(1.0f, 0.62f, 0.04f);
const QColor kBreakGreen = QColor::fromRgbF(0.19f, 0.82f, 0.35f);

AppTheme theme(ColorScheme scheme = ColorScheme::light) {
    return AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
}

QImage grab(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(PomodoroPhaseButton, PaintsACapsuleOfTheFillWithDarkInkAndRunsTheAction) {
    int runs = 0;
    PomodoroPhaseButton button(PomodoroPhaseButton::Form::titled, theme());
    button.setAction(PomodoroPrimaryAction{QStringLiteral("Start Focus"), QStringLiteral("play.fill"),
                                           kFocusOrange, [&runs] { ++runs; }});
    button.resize(180, button.sizeHint().height());
    EXPECT_EQ(button.accessibleName(), QStringLiteral("Start Focus"));
    EXPECT_EQ(button.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding) << "as wide as offered";

    const QImage image = grab(button);
    const int midY = image.height() / 2;
    EXPECT_EQ(image.pixelColor(8, midY).rgb(), kFocusOrange.rgb()) << "the capsule's fill near its left end";
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "the corner lies outside the capsule";

    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(90, midY));
    EXPECT_EQ(runs, 1);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(runs, 1) << "a click outside the capsule is no press";

    for (const QColor& fill : {kFocusOrange, kBreakGreen})
        EXPECT_EQ(PomodoroPhaseButton::labelColor(fill).rgb(), QColor::fromRgbF(0.08f, 0.08f, 0.09f).rgb())
            << "never white on a phase colour";
}

TEST(PomodoroPhaseButton, PressedAndDisabledLooks) {
    EXPECT_EQ(PomodoroPhaseButton::fillOpacity(true), 0.8);
    EXPECT_EQ(PomodoroPhaseButton::fillOpacity(false), 1.0);

    PomodoroPhaseButton button(PomodoroPhaseButton::Form::titled, theme());
    button.setLabel(QStringLiteral("Resume"), QStringLiteral("play.fill"), kBreakGreen);
    button.resize(160, button.sizeHint().height());
    const int midY = button.height() / 2;
    button.setDown(true);
    const QColor pressed = grab(button).pixelColor(8, midY);
    EXPECT_NEAR(pressed.alphaF(), 0.8, 0.01);
    button.setDown(false);
    button.setEnabled(false);
    const QColor disabled = grab(button).pixelColor(8, midY);
    EXPECT_NEAR(disabled.alphaF(), 0.5, 0.01) << "fill and text at half opacity";
}

TEST(PomodoroPhaseButton, TheIconFormShowsNoTitleButIsSpokenByIt) {
    PomodoroPhaseButton icon(PomodoroPhaseButton::Form::iconOnly, theme());
    icon.setLabel(QStringLiteral("Pause"), QStringLiteral("pause.fill"), kFocusOrange);
    PomodoroPhaseButton titled(PomodoroPhaseButton::Form::titled, theme());
    titled.setLabel(QStringLiteral("Pause"), QStringLiteral("pause.fill"), kFocusOrange);

    EXPECT_EQ(icon.accessibleName(), QStringLiteral("Pause"));
    EXPECT_EQ(icon.sizeHint().width(),
              static_cast<int>(2 * PomodoroPhaseButton::kHorizontalPadding + PomodoroPhaseButton::kIconSide));
    EXPECT_LT(icon.sizeHint().width(), titled.sizeHint().width());
    EXPECT_EQ(icon.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

TEST(PomodoroLengthPicker, OffersTheFourLengthsAndReportsEveryPressWithoutSelectingItself) {
    PomodoroLengthPicker picker(theme());
    picker.setSelection(PomodoroMode::standard);
    std::vector<PomodoroMode> chosen;
    picker.onSelect = [&chosen](PomodoroMode mode) { chosen.push_back(mode); };
    picker.resize(220, picker.sizeHint().height());
    picker.show();

    EXPECT_EQ(picker.accessibleName(), QStringLiteral("Focus length"));
    ASSERT_EQ(picker.segments().size(), 4);
    QStringList texts;
    QStringList spoken;
    QList<bool> checked;
    for (QAbstractButton* segment : picker.segments()) {
        texts << segment->text();
        spoken << segment->accessibleName();
        checked << segment->isChecked();
        EXPECT_GE(segment->height(), PomodoroLengthPicker::kSegmentMinimumHeight);
    }
    EXPECT_EQ(texts, (QStringList{"5", "15", "25", "45"}));
    EXPECT_EQ(spoken, (QStringList{"5 minutes", "15 minutes", "25 minutes", "45 minutes"}));
    EXPECT_EQ(checked, (QList<bool>{false, false, true, false}));
    QAccessibleInterface* selected = QAccessible::queryAccessibleInterface(picker.segments()[2]);
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(selected->state().checked);

    QTest::mouseClick(picker.segments()[2], Qt::LeftButton);
    QTest::mouseClick(picker.segments()[0], Qt::LeftButton);
    EXPECT_EQ(chosen, (std::vector<PomodoroMode>{PomodoroMode::standard, PomodoroMode::quick}))
        << "the selected segment reports its own mode too";
    EXPECT_TRUE(picker.segments()[2]->isChecked()) << "the selection follows the model, not the press";
    EXPECT_FALSE(picker.segments()[0]->isChecked());

    picker.setSelection(PomodoroMode::quick);
    EXPECT_TRUE(picker.segments()[0]->isChecked());
    EXPECT_FALSE(picker.segments()[2]->isChecked());
}

TEST(PomodoroLengthPicker, WritesTheLengthsInTheLocalesDigits) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    PomodoroLengthPicker picker(theme());
    QLocale::setDefault(previous);
    EXPECT_EQ(picker.segments()[1]->text(), QLocale(QLocale::Arabic, QLocale::Egypt).toString(15));
    EXPECT_NE(picker.segments()[1]->text(), QStringLiteral("15"));
}

TEST(PomodoroEndButton, ReadsEndBlockWithABlock) {
    PomodoroEndButton button(false, theme());
    EXPECT_EQ(button.text(), QStringLiteral("End"));
    EXPECT_EQ(button.accessibleName(), QStringLiteral("End"));
    const int plainWidth = button.sizeHint().width();
    button.setHasBlock(true);
    EXPECT_EQ(button.text(), QStringLiteral("End Block"));
    EXPECT_EQ(button.accessibleName(), QStringLiteral("End Block"));
    EXPECT_GT(button.sizeHint().width(), plainWidth);
}

TEST(PomodoroExtendButton, WithAConflictIsDisabledAndSaysWhy) {
    struct Case {
        int minutes;
        const char* symbol;
        const char* title;
        const char* spoken;
    };
    const Case cases[] = {
        {5, "goforward.5", "+5 min", "Add 5 minutes"},
        {15, "goforward.15", "+15 min", "Add 15 minutes"},
    };
    const QString conflict = QStringLiteral("Ends at 10:50 — Standup next");
    for (const Case& c : cases) {
        int presses = 0;
        PomodoroExtendButton button(c.minutes, theme());
        QObject::connect(&button, &QAbstractButton::clicked, [&presses] { ++presses; });
        button.resize(button.sizeHint());
        EXPECT_EQ(PomodoroExtendButton::symbolFor(c.minutes), QLatin1String(c.symbol));
        EXPECT_EQ(button.text(), QLatin1String(c.title));
        EXPECT_EQ(button.accessibleName(), QLatin1String(c.spoken));
        EXPECT_TRUE(button.isEnabled());
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(presses, 1);

        button.setConflictText(conflict);
        button.resize(button.sizeHint());
        EXPECT_FALSE(button.isEnabled()) << c.minutes;
        EXPECT_EQ(button.text(), conflict) << "shown as given, not looked up again";
        EXPECT_EQ(button.accessibleName(), conflict);
        EXPECT_EQ(button.toolTip(), conflict);
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(presses, 1) << "a disabled extension extends nothing";

        button.setConflictText(std::nullopt);
        EXPECT_TRUE(button.isEnabled());
        EXPECT_EQ(button.text(), QLatin1String(c.title));
        EXPECT_EQ(button.accessibleName(), QLatin1String(c.spoken));
        EXPECT_TRUE(button.toolTip().isEmpty());
    }
}

// A primary capsule with the extend and end buttons beside it.
struct RowFixture {
    RowFixture() {
        primary = new PomodoroPhaseButton(PomodoroPhaseButton::Form::titled, theme());
        primary->setLabel(QStringLiteral("Pause"), QStringLiteral("pause.fill"), kFocusOrange);
        extend = new PomodoroExtendButton(5, theme());
        end = new PomodoroEndButton(false, theme());
        row = std::make_unique<PomodoroActionRow>(primary, QList<QWidget*>{extend, end});
    }
    void resizeTo(int width) {
        row->resize(width, row->heightForWidth(width));
        row->show();
        QCoreApplication::processEvents();
    }

    PomodoroPhaseButton* primary;
    PomodoroExtendButton* extend;
    PomodoroEndButton* end;
    std::unique_ptr<PomodoroActionRow> row;
};

TEST(PomodoroActionRow, ARowWhileItFitsThenAColumnWithTheSmallerControlsSideBySide) {
    RowFixture wide;
    const int needed = wide.row->rowWidth();
    EXPECT_EQ(needed, wide.primary->sizeHint().width() + wide.extend->sizeHint().width() +
                          wide.end->sizeHint().width() + 2 * PomodoroActionRow::kSpacing);
    wide.resizeTo(needed + 60);
    EXPECT_EQ(wide.row->arrangement(), PomodoroActionRow::Arrangement::row);
    EXPECT_EQ(wide.end->geometry().right(), wide.row->width() - 1);
    EXPECT_EQ(wide.extend->geometry().right() + 1 + PomodoroActionRow::kSpacing, wide.end->x());
    EXPECT_EQ(wide.primary->x(), 0);
    EXPECT_EQ(wide.primary->width(), wide.extend->x() - PomodoroActionRow::kSpacing)
        << "the primary control takes the rest";
    EXPECT_EQ(wide.extend->size(), wide.extend->sizeHint()) << "the smaller controls keep their size";
    EXPECT_EQ(wide.primary->geometry().center().y(), wide.end->geometry().center().y());

    RowFixture narrow;
    narrow.resizeTo(needed - 1);
    EXPECT_EQ(narrow.row->arrangement(), PomodoroActionRow::Arrangement::column);
    EXPECT_EQ(narrow.primary->geometry(), QRect(0, 0, needed - 1, narrow.primary->sizeHint().height()));
    EXPECT_EQ(narrow.extend->y(), narrow.primary->height() + PomodoroActionRow::kSpacing);
    EXPECT_EQ(narrow.extend->y(), narrow.end->y()) << "side by side under the primary control";
    EXPECT_EQ(narrow.extend->geometry().right() + 1 + PomodoroActionRow::kSpacing, narrow.end->x());
    const int left = narrow.extend->x();
    const int right = narrow.row->width() - 1 - narrow.end->geometry().right();
    EXPECT_LE(std::abs(left - right), 1) << "centred";
    EXPECT_EQ(narrow.row->heightForWidth(needed - 1),
              narrow.primary->height() + PomodoroActionRow::kSpacing + narrow.end->sizeHint().height());
    EXPECT_GT(narrow.row->heightForWidth(needed - 1), narrow.row->heightForWidth(needed));
}

TEST(PomodoroActionRow, AControlThatGrowsWhileShownRearrangesTheRow) {
    RowFixture fixture;
    const int width = fixture.row->rowWidth() + 20;
    fixture.resizeTo(width);
    ASSERT_EQ(fixture.row->arrangement(), PomodoroActionRow::Arrangement::row);
    fixture.extend->setConflictText(QStringLiteral("Ends at 10:50 — Quarterly planning review next"));
    QCoreApplication::processEvents();
    EXPECT_GT(fixture.row->rowWidth(), width);
    EXPECT_EQ(fixture.row->arrangement(), PomodoroActionRow::Arrangement::column);
    EXPECT_EQ(fixture.extend->y(), fixture.primary->height() + PomodoroActionRow::kSpacing)
        << "placed again without a resize";
    EXPECT_EQ(fixture.extend->size(), fixture.extend->sizeHint());
}

TEST(PomodoroActionRow, AHiddenControlTakesNoRoom) {
    RowFixture fixture;
    const int both = fixture.row->rowWidth();
    fixture.extend->hide();
    EXPECT_EQ(fixture.row->rowWidth(),
              both - fixture.extend->sizeHint().width() - PomodoroActionRow::kSpacing);
    fixture.resizeTo(fixture.row->rowWidth());
    EXPECT_EQ(fixture.row->arrangement(), PomodoroActionRow::Arrangement::row);
    EXPECT_EQ(fixture.end->geometry().right(), fixture.row->width() - 1);
}

}  // namespace
}  // namespace orvu
