// The focus report sheet for a person to look at: a day and a week with
// sessions over three calendars, and a day with none, light and dark, at
// scales 1 and 2. With ORVU_SCREENSHOT_DIR set the PNGs land in its
// focus-planning/ folder:
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_main_window_tests
//       --gtest_filter='FocusReportScreenshots*'
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "Support/Coro.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/MainWindow/FocusReport/FocusReportContent.h"
#include "orvu_Calendar/MainWindow/FocusReport/FocusReportView.h"
#include "orvu_Calendar/MainWindow/RightSidebarContentModifier.h"
#include "tests/App/MainWindow/FocusReport/FocusReportFixture.h"

namespace orvu::test {
namespace {

class FocusReportScreenshots : public FocusReportFixture {
protected:
    void shoot(const QString& name, FocusReportModel::Scope scope) {
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            const AppTheme theme =
                AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
            QDialog sheet;
            auto* layout = new QVBoxLayout(&sheet);
            layout->setContentsMargins(0, 0, 0, 0);
            auto* view = new FocusReportView(environment(), theme, &sheet);
            layout->addWidget(view);
            sheet.setFixedSize(RightSidebarContentModifier::kFocusReportWidth,
                               RightSidebarContentModifier::kFocusReportHeight);
            view->model().setScope(scope);
            sheet.show();
            ASSERT_TRUE(test::settleEvents());
            EXPECT_FALSE(view->titleLabel()->text().isEmpty());
            const QString schemeName =
                scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
            const QString failed =
                saveAtScales(sheet, m_shots, QStringLiteral("report-%1-%2").arg(name, schemeName));
            EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        }
    }

    QTemporaryDir m_temporary;
    QString m_shots = screenshotFolder(m_temporary, QStringLiteral("focus-planning"));
};

TEST_F(FocusReportScreenshots, DayWeekAndEmpty) {
    shoot(QStringLiteral("empty"), FocusReportModel::Scope::day);
    storeWeekOfFocus();
    shoot(QStringLiteral("day"), FocusReportModel::Scope::day);
    shoot(QStringLiteral("week"), FocusReportModel::Scope::week);
}

}  // namespace
}  // namespace orvu::test
