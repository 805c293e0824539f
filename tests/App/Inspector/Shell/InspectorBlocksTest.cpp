// The inspectors' blocks and header, as real offscreen widgets.

#include <gtest/gtest.h>

#include <QtCore/QTranslator>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "orvu_Calendar/Grids/TaskTimePicker.h"
#include "orvu_Calendar/Inspector/Form/InspectorDeleteFooter.h"
#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"
#include "orvu_Calendar/Inspector/Form/InspectorHeader.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Inspector/Form/InspectorSection.h"
#include "orvu_Calendar/Inspector/Form/InspectorSwatchTitle.h"
#include "orvu_Calendar/Shared/SettingsRows.h"

namespace orvu {
namespace {

// "Not saved" is said only of a change nothing kept; a change kept in the
// queue says it waits for Google, and both offer to send again.
TEST(InspectorHeader, ShowsEachStatusAndOnlyAFailureOrAWaitingChangeOffersToSendAgain) {
    struct Case {
        InspectorSaveStatus status;
        const char* text;  // the status text; none for idle and the buttons
        bool retry;
        const char* button = nullptr;
    };
    const Case cases[] = {
        {InspectorSaveStatus::idle, nullptr, false},
        {InspectorSaveStatus::saving, "Saving…", false},
        {InspectorSaveStatus::saved, "Saved", false},
        {InspectorSaveStatus::needsTitle, "Title required", false},
        {InspectorSaveStatus::waiting, nullptr, true, "Waiting for Google"},
        {InspectorSaveStatus::failed, nullptr, true, "Not saved — Retry"},
    };
    int retries = 0;
    int closes = 0;
    InspectorHeader header(
        QStringLiteral("Event"), InspectorSaveStatus::idle, [&] { ++retries; }, [&] { ++closes; });
    header.resize(300, 30);
    header.show();
    for (const Case& c : cases) {
        header.setStatus(c.status);
        QCoreApplication::processEvents();
        const std::string name = InspectorHeader::statusText(c.status).toStdString();
        EXPECT_EQ(header.statusLabel()->isVisible(), c.text != nullptr) << name;
        if (c.text) {
            EXPECT_EQ(header.statusLabel()->text(), QString::fromUtf8(c.text));
        }
        EXPECT_EQ(header.retryButton()->isVisible(), c.retry) << name;
        if (c.button) {
            EXPECT_EQ(header.retryButton()->text(), QString::fromUtf8(c.button));
        }
        EXPECT_TRUE(header.closeButton()->isVisible());
    }
    // The failure's retry is a button: one click, one retry, the header unchanged.
    header.retryButton()->click();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(header.status(), InspectorSaveStatus::failed);
    EXPECT_EQ(header.retryButton()->text(), QStringLiteral("Not saved — Retry"));
    header.closeButton()->click();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(header.closeButton()->toolTip(), QStringLiteral("Close"));
}

TEST(InspectorHeader, ALongCaptionGivesWayToTheStatusAndTheCloseButton) {
    InspectorHeader header(QString(200, QLatin1Char('W')), InspectorSaveStatus::needsTitle, {}, {});
    header.resize(220, 30);
    header.show();
    QCoreApplication::processEvents();
    const QLabel* status = header.statusLabel();
    EXPECT_GE(status->width(), status->fontMetrics().horizontalAdvance(status->text()));
    EXPECT_LE(header.closeButton()->geometry().right(), header.width());
    EXPECT_LT(header.captionLabel()->width(), header.captionLabel()->sizeHint().width());
}

TEST(InspectorBlocks, ASectionWithoutTitleHasNoHeaderRow) {
    InspectorSection untitled;
    EXPECT_EQ(untitled.titleLabel(), nullptr);
    InspectorSection titled(QStringLiteral("Guests"));
    ASSERT_NE(titled.titleLabel(), nullptr);
    EXPECT_EQ(titled.titleLabel()->text(), QStringLiteral("Guests"));
    EXPECT_TRUE(titled.titleLabel()->font().bold());
}

TEST(InspectorBlocks, ARowLabelIsEightyFourWideAndMovesDownForTopAlignment) {
    struct Case {
        Qt::Alignment alignment;
        std::optional<int> labelWidth;
        int topInset;
    };
    const Case cases[] = {{Qt::AlignVCenter, InspectorGridRow::kLabelWidth, 0},
                          {Qt::AlignTop, InspectorGridRow::kLabelWidth, 5},
                          {Qt::AlignVCenter, std::nullopt, 0}};
    for (const Case& c : cases) {
        InspectorGridRow row(QStringLiteral("Calendar"), new QLabel(QStringLiteral("Work")), c.alignment,
                             std::nullopt, c.labelWidth);
        row.resize(300, 40);
        row.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(row.labelBlock()->layout()->contentsMargins().top(), c.topInset);
        if (c.labelWidth) {
            EXPECT_EQ(row.labelBlock()->width(), *c.labelWidth);
        } else {
            EXPECT_LT(row.labelBlock()->width(), 84);
        }
        EXPECT_GE(row.height(), InspectorGridRow::kMinimumHeight);
        EXPECT_EQ(row.control()->geometry().right(), row.contentsRect().right())
            << "control at the trailing edge";
    }
    InspectorGridRow helped(QStringLiteral("Routine"), new QLabel, Qt::AlignVCenter, QStringLiteral("Why"));
    EXPECT_NE(helped.helpIcon(), nullptr);
    EXPECT_TRUE(helped.labelBlock()->isAncestorOf(helped.helpIcon()));
}

TEST(InspectorBlocks, TheLengthPopupShowsOtherMinutesAsTextAndWritesTheChoice) {
    InspectorLengthPopup popup(90);
    EXPECT_EQ(popup.face(), QStringLiteral("90 min"));
    for (QAction* option : popup.options()) EXPECT_FALSE(option->isChecked()) << option->text().toStdString();
    QStringList labels;
    for (QAction* option : popup.options()) labels << option->text();
    EXPECT_EQ(labels, (QStringList{"15 min", "30 min", "45 min", "1 hour", "2 hours"}));
    EXPECT_EQ(popup.popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(popup.menu(), popup.optionsMenu());

    std::optional<int> written;
    QObject::connect(&popup, &InspectorLengthPopup::minutesChosen, [&](int minutes) { written = minutes; });
    ASSERT_TRUE(popup.choose(60));
    EXPECT_EQ(written, 60);
    EXPECT_EQ(popup.face(), QStringLiteral("1 hour"));
    EXPECT_TRUE(popup.option(60)->isChecked());
    popup.setMinutes(90);
    EXPECT_FALSE(popup.option(60)->isChecked()) << "a value without option checks none";
}

TEST(InspectorBlocks, TheLengthPopupAndTheChipTimePickerOfferOneListInTheInterfaceLanguage) {
    // A language's table translates the lengths once for every control that
    // sets a task's time.
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("orvu_de"), QCoreApplication::applicationDirPath() +
                                                           QStringLiteral("/../orvu_Calendar/translations")))
        << "the build makes orvu_de.qm beside the programs";
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    InspectorLengthPopup popup(30);
    TaskTimePicker picker(TaskChip{}, TaskTimePicker::Dependencies{});
    QCoreApplication::removeTranslator(&german);

    QList<std::pair<QString, int>> popupChoices;
    for (QAction* option : popup.options()) popupChoices.append({option->text(), option->data().toInt()});
    QList<std::pair<QString, int>> pickerChoices;
    for (int i = 0; i < picker.lengthMenu()->count(); ++i)
        pickerChoices.append({picker.lengthMenu()->itemText(i), picker.lengthMenu()->itemData(i).toInt()});
    EXPECT_EQ(pickerChoices, popupChoices);
    ASSERT_EQ(popupChoices.size(), 5);
    EXPECT_NE(popupChoices[3].first, QStringLiteral("1 hour")) << "the table's own words, not the English";
}

TEST(InspectorBlocks, ADisabledPopupOptionCannotBeChosen) {
    InspectorPopup popup(QStringLiteral("Type"));
    popup.addOption(QStringLiteral("Event"), 0);
    popup.addOption(QStringLiteral("Focus Time"), 2, false);
    int chosen = 0;
    QObject::connect(&popup, &InspectorPopup::chosen, [&] { ++chosen; });
    EXPECT_FALSE(popup.choose(2));
    EXPECT_TRUE(popup.choose(0));
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(popup.accessibleName(), QStringLiteral("Type"));
}

TEST(InspectorBlocks, TheColourDotKeepsItsColourAndAMargin) {
    const QColor colour(0x33, 0x66, 0xff);
    const QImage dot = inspectorColorDot(colour, 1.0).toImage();
    ASSERT_EQ(dot.size(), QSize(10, 10));
    EXPECT_EQ(dot.pixelColor(5, 5).rgb(), colour.rgb());
    EXPECT_EQ(dot.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(dot.pixelColor(0, 5).alpha(), 0) << "1 point of margin on every side";
    // Disabled and selected, as menus draw it, the icon is not a tinted template.
    const QIcon icon = inspectorColorDotIcon(colour);
    for (const QIcon::Mode mode : {QIcon::Disabled, QIcon::Selected})
        EXPECT_EQ(icon.pixmap(QSize(10, 10), 1.0, mode).toImage().pixelColor(5, 5).rgb(), colour.rgb());
}

TEST(InspectorBlocks, TheDeleteFooterIsARedButtonThatCallsItsAction) {
    int deletes = 0;
    InspectorDeleteFooter footer(QStringLiteral("Delete Event…"), [&] { ++deletes; });
    EXPECT_EQ(footer.titleLabel(), nullptr);
    footer.button()->click();
    EXPECT_EQ(deletes, 1);
    EXPECT_TRUE(footer.button()->styleSheet().contains(AppTheme::fallback().palette.danger.name()));
}

}  // namespace
}  // namespace orvu
