// The invitations pane with nothing to list: each tab says so in a line of
// secondary text, and the line goes once an invitation arrives. The
// screenshots (light and dark, scales 1 and 2) land in
// docs/screenshots/invitations/: scripts/screenshots 'InvitationsEmpty*'.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>

#include "InvitationStoreFixture.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/CalendarRepository.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationsPane.h"

namespace orvu::test {
namespace {

using Seeds = InvitationStoreSeeds;

class InvitationsEmpty : public InvitationStoreFixture {
protected:
    void SetUp() override {
        InvitationStoreFixture::SetUp();
        TimeZone::setCurrentForTesting(TimeZone::utc());
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        mainContext = std::make_shared<ModelContext>(m_container);
    }
    void TearDown() override {
        mainContext.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
        InvitationStoreFixture::TearDown();
    }

    std::unique_ptr<InvitationsPane> makePane(ColorScheme scheme = ColorScheme::light) {
        InvitationsPane::Environment environment;
        environment.model = modelDependencies(mainContext);
        environment.calendar = GregorianCalendar(TimeZone::utc(), QStringLiteral("en_US"));
        auto pane = std::make_unique<InvitationsPane>(std::move(environment));
        pane->setTheme(
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard));
        pane->resize(280, 400);
        pane->show();
        load(*pane);
        return pane;
    }
    void load(InvitationsPane& pane) {
        const int loads = pane.model().loadsApplied();
        clock->advance(InvitationsModel::kLoadDebounce);
        EXPECT_TRUE(spinUntil([&] { return pane.model().loadsApplied() > loads; }));
        clock->advance(InvitationsModel::kFilterThrottle);
        QApplication::processEvents();
    }
    // The texts the shown tab's page shows.
    static QStringList shownTexts(InvitationsPane& pane) {
        QStringList texts;
        QWidget* page = pane.findChild<QStackedWidget*>()->currentWidget();
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty()) texts.append(label->text());
        return texts;
    }

    std::shared_ptr<ModelContext> mainContext;
};

TEST_F(InvitationsEmpty, EachEmptyTabSaysSoUntilAnInvitationArrives) {
    auto pane = makePane();
    EXPECT_EQ(shownTexts(*pane), QStringList{QStringLiteral("No invitations to answer")});
    pane->tabBar()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(shownTexts(*pane), QStringList{QStringLiteral("No ignored invitations")});

    pane->tabBar()->setCurrentIndex(0);
    const auto work = seeds().calendar("work", kMe, "owner", true, true, 0, "#039BE5");
    seeds().invitation("review", work, inDays(2), Seeds::awaiting({kMe}), std::nullopt, "Roadmap review");
    context().save();
    center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    load(*pane);
    ASSERT_EQ(pane->rows().size(), 1);
    EXPECT_FALSE(shownTexts(*pane).contains(QStringLiteral("No invitations to answer")));
}

TEST_F(InvitationsEmpty, Screenshots) {
    QTemporaryDir temporary;
    const QString folder = screenshotFolder(temporary, QStringLiteral("invitations"));
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QString suffix =
            scheme == ColorScheme::light ? QStringLiteral("light") : QStringLiteral("dark");
        auto pane = makePane(scheme);
        EXPECT_EQ(saveAtScales(*pane, folder, QStringLiteral("invitations-empty-") + suffix), QString());
    }
}

}  // namespace
}  // namespace orvu::test
