#include <gtest/gtest.h>

#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Settings/SettingsAdvanced.h"
#include "orvu_Calendar/Settings/SettingsForm.h"
#include "orvu_Calendar/Settings/SettingsFormScrollConfigurator.h"
#include "orvu_Calendar/Settings/SettingsScrollableHeader.h"
#include "orvu_Calendar/Settings/SettingsSection.h"
#include "orvu_Calendar/Settings/SettingsSectionHeader.h"

namespace orvu {
namespace {

TEST(SettingsFormScrollConfigurator, ADocumentMoreThanHalfAPointOffTheViewportTakesItsWidth) {
    struct Case {
        double document, viewport, expected;
    };
    const Case cases[] = {
        {600.6, 600, 600}, {599.4, 600, 600}, {600.4, 600, 600.4}, {599.6, 600, 599.6},
        {320, 600, 600},   {900, 600, 600},   {320, 0, 320},       {320, -5, 320},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SettingsFormScrollConfigurator::fittedWidth(c.document, c.viewport), c.expected)
            << c.document << " in " << c.viewport;
}

TEST(SettingsForm, TheDocumentFollowsTheViewportWidthAndItsContentHeight) {
    SettingsForm form;
    SettingsSection* section = form.addSection(QStringLiteral("Sync"));
    section->addRow(QStringLiteral("Interval"), new QLabel(QStringLiteral("5 minutes")));
    form.resize(420, 300);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.document()->width(), form.viewport()->width());
    EXPECT_EQ(form.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(form.viewport()->autoFillBackground());

    form.resize(610, 300);
    QApplication::processEvents();
    EXPECT_EQ(form.document()->width(), form.viewport()->width());
    EXPECT_EQ(section->geometry().left(), SettingsForm::kContentMargins.left());
    EXPECT_EQ(section->geometry().right(),
              form.document()->width() - 1 - SettingsForm::kContentMargins.right());
    EXPECT_EQ(section->geometry().top(), SettingsForm::kContentMargins.top());

    // Content added later makes the document taller and scrollable.
    const int before = form.document()->height();
    for (int i = 0; i < 12; ++i)
        section->addRow(QStringLiteral("Row %1").arg(i), new QLabel(QStringLiteral("x")));
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GT(form.document()->height(), before);
    EXPECT_GT(form.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(form.document()->width(), form.viewport()->width());
}

TEST(SettingsSection, ARowHiddenByItsControlTakesItsLabelAndItsHeightAlong) {
    SettingsSection section(QStringLiteral("Sync"));
    auto* interval = new QLabel(QStringLiteral("5 minutes"));
    section.addRow(QStringLiteral("Interval"), interval);
    auto* progress = new QLabel(QStringLiteral("Syncing…"));
    section.addRow(progress);
    section.addRow(QStringLiteral("Mode"), new QLabel(QStringLiteral("Live")));
    section.show();
    QApplication::processEvents();
    const int full = section.sizeHint().height();
    QLabel* title = nullptr;
    for (QLabel* label : section.findChildren<QLabel*>())
        if (label->buddy() == interval) title = label;
    ASSERT_NE(title, nullptr);

    section.setRowVisible(interval, false);
    section.setRowVisible(progress, false);
    QApplication::processEvents();  // the layouts settle on the event loop
    EXPECT_FALSE(title->isVisibleTo(&section)) << "the label goes with its control";
    EXPECT_FALSE(progress->isVisibleTo(&section));
    EXPECT_EQ(section.sizeHint().height(), full - 2 * SettingsSection::kRowHeight);

    QLabel outside(QStringLiteral("elsewhere"));
    outside.show();
    section.setRowVisible(&outside, false);
    EXPECT_TRUE(outside.isVisible()) << "a widget of no row is left alone";
    section.setRowVisible(interval, true);
    section.setRowVisible(progress, true);
    QApplication::processEvents();
    EXPECT_TRUE(title->isVisibleTo(&section));
    EXPECT_EQ(section.sizeHint().height(), full);
}

TEST(SettingsAdvanced, AnUnwrittenGroupStartsClosedAndAClickOpensOnlyItsPane) {
    auto defaults = UserDefaults::inMemory();
    auto* accountsContent = new QLabel(QStringLiteral("accounts"));
    SettingsAdvanced accounts(defaults, QStringLiteral("accounts"), accountsContent);
    SettingsAdvanced general(defaults, QStringLiteral("general"), new QLabel(QStringLiteral("general")));
    accounts.show();
    general.show();
    QApplication::processEvents();

    QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(accounts.toggle());
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(accounts.toggle()->objectName(), QStringLiteral("settings-advanced-toggle"));
    EXPECT_FALSE(accounts.isExpanded());
    EXPECT_FALSE(accountsContent->isVisible());
    EXPECT_EQ(toggle->text(QAccessible::Value), QStringLiteral("Collapsed"));
    EXPECT_TRUE(defaults->snapshot().isEmpty()) << "showing a group writes nothing";

    QTest::mouseClick(accounts.toggle(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(defaults->boolean(QStringLiteral("settingsAdvancedExpanded.accounts")),
              std::optional<bool>(true));
    EXPECT_TRUE(accountsContent->isVisible());
    EXPECT_EQ(toggle->text(QAccessible::Value), QStringLiteral("Expanded"));
    EXPECT_FALSE(defaults->contains(QStringLiteral("settingsAdvancedExpanded.general")));
    EXPECT_FALSE(general.isExpanded());
    EXPECT_FALSE(general.content()->isVisible());

    // A second click closes it again; a write from elsewhere is followed.
    toggle->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(defaults->boolean(QStringLiteral("settingsAdvancedExpanded.accounts")),
              std::optional<bool>(false));
    EXPECT_FALSE(accountsContent->isVisible());
    defaults->set(QStringLiteral("settingsAdvancedExpanded.general"), true);
    EXPECT_TRUE(general.content()->isVisible());
    EXPECT_EQ(SettingsAdvancedToggle::chevronRotation(true), 90.0);
    EXPECT_EQ(SettingsAdvancedToggle::chevronRotation(false), 0.0);
}

TEST(SettingsSectionHeader, TheDescriptionIsCutAfterItsSecondLine) {
    const QFont font = QApplication::font();
    const QString longText = QStringLiteral(
        "Choose which widgets the right sidebar shows, in which order, and how much room each takes when "
        "several are shown together, so the column fits the way you plan your day.");
    const QStringList cut = SettingsSectionHeader::descriptionLines(longText, font, 220);
    ASSERT_EQ(cut.size(), 2);
    EXPECT_TRUE(cut.last().endsWith(QChar(0x2026))) << cut.last().toStdString();
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(cut.last()), 220);

    const QStringList whole = SettingsSectionHeader::descriptionLines(QStringLiteral("Short."), font, 220);
    EXPECT_EQ(whole, QStringList{QStringLiteral("Short.")});

    SettingsScrollableHeader row(QStringLiteral("Right Sidebar"), longText,
                                 QStringLiteral("sidebar.trailing"));
    row.resize(300, row.heightForWidth(300) > 0 ? row.heightForWidth(300) : 80);
    row.show();
    QApplication::processEvents();
    EXPECT_EQ(row.header()->shownDescriptionLines().size(), 2);
    EXPECT_EQ(row.header()->title(), QStringLiteral("Right Sidebar"));
}

TEST(SettingsSectionHeader, TheGradientIsOrangeForTheSidebarAndLighterAtItsEndInDark) {
    const QColor accent(10, 132, 255);
    struct Case {
        const char* symbol;
        ColorScheme scheme;
        QColor base;
        double endOpacity;
    };
    const Case cases[] = {
        {"sidebar.trailing", ColorScheme::light, QColor(255, 149, 0), 0.72},
        {"sidebar.trailing", ColorScheme::dark, QColor(255, 149, 0), 0.58},
        {"gear", ColorScheme::light, accent, 0.72},
        {"checklist", ColorScheme::dark, accent, 0.58},
    };
    for (const Case& c : cases) {
        const auto [start, end] =
            SettingsSectionHeader::gradientStops(QString::fromLatin1(c.symbol), accent, c.scheme);
        EXPECT_EQ(start, c.base) << c.symbol;
        EXPECT_EQ(end.rgb(), c.base.rgb()) << c.symbol;
        EXPECT_NEAR(end.alphaF(), c.endOpacity, 0.005) << c.symbol;
    }
}

}  // namespace
}  // namespace orvu
