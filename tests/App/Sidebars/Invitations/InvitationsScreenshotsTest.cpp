// The invitations pane for a person to look at, light and dark, at scales 1
// and 2: "New" with an expanded series, the same list in a narrow sidebar
// (Ignore as its symbol) and "Ignored". With ORVU_SCREENSHOT_DIR set the
// PNGs land in its "invitations" folder:
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='InvitationsScreenshots*'
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>

#include "InvitationStoreFixture.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationsPane.h"
#include "orvu_Calendar/Sidebars/Invitations/RecurringInvitationRow.h"

namespace orvu::test {
namespace {

using Seeds = InvitationStoreSeeds;

class InvitationsScreenshots : public InvitationStoreFixture {
protected:
    void SetUp() override {
        InvitationStoreFixture::SetUp();
        TimeZone::setCurrentForTesting(TimeZone::utc());
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        mainContext = std::make_shared<ModelContext>(m_container);
        const auto work = seeds().calendar("work", kMe, "owner", true, true, 0, "#039BE5");
        const auto team = seeds().calendar("team", kMe, "reader", true, true, 1, "#8E24AA");
        const auto from = [](const std::shared_ptr<Event>& event, const char* name, const char* email) {
            event->setCreatorDisplayName(QString::fromLatin1(name));
            event->setCreatorEmail(QString::fromLatin1(email));
        };
        for (int i = 0; i < 3; ++i)
            from(seeds().invitation(QStringLiteral("standup_%1").arg(i), team,
                                    inDays(1 + 7 * i).addingSeconds(3600), Seeds::awaiting({kMe}),
                                    QStringLiteral("standup"), "Weekly design standup"),
                 "Maya Chen", "maya@corp.com");
        auto review = seeds().invitation("review", work, inDays(2), Seeds::awaiting({kMe}), std::nullopt,
                                         "Quarterly roadmap review");
        from(review, "Leo Park", "leo@corp.com");
        review->setConferenceLink(QStringLiteral("https://meet.google.com/abc-defg-hij"));
        from(seeds().invitation("offsite", work, inDays(4), Seeds::awaiting({kMe}), std::nullopt,
                                "Team offsite", true),
             "Ana Ruiz", "ana@corp.com");
        from(seeds().invitation("vendor", work, inDays(3), Seeds::awaiting({kMe}), std::nullopt,
                                "Vendor demo"),
             "Sales", "sales@vendor.com");
        context().save();
        m_defaults->set(QStringLiteral("ignoredInvitationIDs"), QStringList{"vendor"});
    }
    void TearDown() override {
        mainContext.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
        InvitationStoreFixture::TearDown();
    }

    std::unique_ptr<InvitationsPane> makePane(const AppTheme& theme) {
        InvitationsPane::Environment environment;
        environment.model = modelDependencies(mainContext);
        environment.calendar = GregorianCalendar(TimeZone::utc(), QStringLiteral("en_US"));
        auto pane = std::make_unique<InvitationsPane>(std::move(environment));
        pane->setTheme(theme);
        pane->resize(280, 560);
        pane->show();
        const int loads = pane->model().loadsApplied();
        clock->advance(InvitationsModel::kLoadDebounce);
        EXPECT_TRUE(spinUntil([&] { return pane->model().loadsApplied() > loads; }));
        clock->advance(InvitationsModel::kFilterThrottle);
        return pane;
    }

    void save(QWidget& widget, const QString& name) {
        QApplication::processEvents();
        const QString failed = saveAtScales(widget, folder, name);
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
    }

    std::shared_ptr<ModelContext> mainContext;
    QTemporaryDir temporary;
    QString folder = screenshotFolder(temporary, QStringLiteral("invitations"));
};

TEST_F(InvitationsScreenshots, NewNarrowAndIgnored) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QString suffix =
            scheme == ColorScheme::light ? QStringLiteral("light") : QStringLiteral("dark");
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        auto pane = makePane(theme);
        auto* series = qobject_cast<RecurringInvitationRow*>(pane->rowFor("recurring_standup"));
        ASSERT_NE(series, nullptr);
        series->setExpanded(true);
        ASSERT_EQ(pane->rows().size(), 3);
        save(*pane, "invitations-new-" + suffix);

        pane->resize(236, 560);
        save(*pane, "invitations-narrow-" + suffix);

        pane->resize(280, 560);
        pane->tabBar()->setCurrentIndex(1);
        ASSERT_EQ(pane->rows().size(), 1);
        save(*pane, "invitations-ignored-" + suffix);
    }
}

}  // namespace
}  // namespace orvu::test
