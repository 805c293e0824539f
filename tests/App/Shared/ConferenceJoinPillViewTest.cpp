/*
 * Checks that the join pill takes its colour from the conference link, keeps it when the
 * typography changes, and grows with the text scale.
 */
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include "OrvuCore/EventHelpers/EventDisplayHelpers.h"
#include "orvu_Calendar/Shared/ConferenceJoinPillView.h"

namespace orvu {
namespace {

TEST(ConferenceJoinPillView, TakesTheServiceColourAndFollowsTheTextScale) {
    const QString zoom = QStringLiteral("https://us02web.zoom.us/j/12345678901");
    ConferenceJoinPillView view(zoom, AppTypography::standard());
    EXPECT_EQ(view.pill().color(), conferenceAccentColor(zoom));
    EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents)) << "the join control takes the click";
    const QSize standard = view.sizeHint();

    view.setTypography(AppTypography{AppFontFamily::system, AppTextScale::huge});
    EXPECT_GT(view.sizeHint().width(), standard.width());
    EXPECT_EQ(view.pill().color(), conferenceAccentColor(zoom));

    // The grab needs the hinted size, so that the sampled point lies inside the pill, near its
    // left edge at half height. Comparing rgb() leaves transparency out of it.
    view.resize(view.sizeHint());
    const QImage image = view.grab().toImage();
    EXPECT_EQ(image.pixelColor(6, image.height() / 2).rgb(), conferenceAccentColor(zoom).rgb());

    const ConferenceJoinPillView meet(QStringLiteral("https://meet.google.com/abc-defg-hij"),
                                      AppTypography::standard());
    // The link on the right belongs to no known service, so equality shows that Meet gets the
    // fallback colour.
    EXPECT_EQ(meet.pill().color(), conferenceAccentColor("https://video.example.org/x")) << "the shared green";
}

}  // namespace
}  // namespace orvu
