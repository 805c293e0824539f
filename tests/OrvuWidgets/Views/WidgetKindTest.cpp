#include <gtest/gtest.h>

#include "OrvuWidgets/Views/WidgetKind.h"
#include "OrvuWidgets/Views/WidgetScene.h"

namespace orvu {
namespace {

TEST(WidgetKinds, KindStringsAndFamiliesAreTheStoredOnes) {
    struct Row {
        WidgetKind kind;
        const char* string;
        std::vector<WidgetFamily> families;
    };
    const std::vector<Row> rows = {
        {WidgetKind::agenda,
         "OrvuAgendaWidget",
         {WidgetFamily::small, WidgetFamily::medium, WidgetFamily::large}},
        {WidgetKind::monthAgenda, "OrvuMonthAgendaWidget", {WidgetFamily::large}},
        {WidgetKind::focus, "OrvuFocusWidget", {WidgetFamily::small, WidgetFamily::medium}},
        {WidgetKind::focusReport, "OrvuFocusReportWidget", {WidgetFamily::medium, WidgetFamily::large}},
    };
    ASSERT_EQ(WidgetKinds::allCases.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.string);
        EXPECT_EQ(WidgetKinds::allCases[i], row.kind);
        EXPECT_EQ(WidgetKinds::kindString(row.kind), QString::fromLatin1(row.string));
        EXPECT_EQ(WidgetKinds::fromKindString(QString::fromLatin1(row.string)), row.kind);
        const auto offered = WidgetKinds::families(row.kind);
        EXPECT_EQ(std::vector<WidgetFamily>(offered.begin(), offered.end()), row.families);
    }
    EXPECT_EQ(WidgetKinds::fromKindString(QStringLiteral("orvuagendawidget")), std::nullopt);
    EXPECT_EQ(WidgetFamilies::fromRawValue(QStringLiteral("Large")), std::nullopt);
    EXPECT_EQ(WidgetFamilies::fromRawValue(QStringLiteral("large")), WidgetFamily::large);
}

TEST(WidgetScene, APressOpensTheTopmostLinkElseTheWidgetsAndMovesWithTheScene) {
    WidgetScene scene;
    scene.widgetURL = QUrl(QStringLiteral("orvu-direct://today"));
    scene.links = {{QRectF(0, 0, 100, 40), QUrl(QStringLiteral("orvu-direct://event/a"))},
                   {QRectF(60, 0, 40, 20), QUrl(QStringLiteral("orvu-direct://conference?url=x"))}};
    EXPECT_EQ(scene.linkAt({70, 10}), QUrl(QStringLiteral("orvu-direct://conference?url=x")));
    EXPECT_EQ(scene.linkAt({10, 30}), QUrl(QStringLiteral("orvu-direct://event/a")));
    EXPECT_EQ(scene.linkAt({10, 50}), QUrl(QStringLiteral("orvu-direct://today")));
    scene.translate({16, 16});
    EXPECT_EQ(scene.linkAt({10, 10}), QUrl(QStringLiteral("orvu-direct://today")));
    EXPECT_EQ(scene.linkAt({20, 20}), QUrl(QStringLiteral("orvu-direct://event/a")));
}

}  // namespace
}  // namespace orvu
