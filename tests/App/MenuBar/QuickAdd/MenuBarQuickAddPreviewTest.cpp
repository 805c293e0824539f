// What the tray's quick-add preview shows for an editor model's reading, how
// its tokens flow into the rows that fit, and how its notice line stays still
// or scrolls on the manual clock.

#include <gtest/gtest.h>

#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "OrvuUI/Symbols/SymbolRenderer.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarNoticeStrip.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarNoticeTicker.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarPreviewView.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddLook.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarTokenView.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarTokensView.h"

namespace orvu::test {
namespace {

using Preview = MenuBarQuickAddPreview;
using Token = MenuBarQuickAddPreview::Token;
using Notice = MenuBarQuickAddPreview::Notice;
using Reading = MenuBarQuickAddPreview::Reading;
using Symbol = QuickAddChip::Symbol;

QString s(const char* text) {
    return QString::fromUtf8(text);
}

Date warsaw(const char* local) {
    return *Date::fromIso8601(QString::fromLatin1(local) + QStringLiteral("+01:00"));
}

Token symbolToken(const char* symbol, const char* text, std::optional<double> maxWidth = std::nullopt) {
    return Token{s(symbol), std::nullopt, s(text), maxWidth};
}

QuickAddChip chip(const char* id, Symbol symbol, const char* text, bool isAI = false) {
    return QuickAddChip{s(id), symbol, s(text), isAI, std::nullopt};
}

EventAttendee attendee(const char* email, std::optional<QString> name = std::nullopt) {
    return EventAttendee(s(email), std::nullopt, std::move(name), {}, {}, {}, {}, {});
}

class MenuBarQuickAddPreviewRules : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(*TimeZone::named(QStringLiteral("Europe/Warsaw")));
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
    }
    void TearDown() override {
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }

    // "Book club thursday 7:30pm" as the editor applied it, on the "home" calendar.
    static Reading bookClub() {
        Reading reading;
        reading.title = s("Book club");
        reading.startDate = warsaw("2026-03-05T19:30:00");
        reading.endDate = warsaw("2026-03-05T20:30:00");
        reading.selectedCalendarID = s("home");
        reading.sentence = kSentence;
        reading.rawPhrase = kSentence;
        reading.appliedSentence = true;
        reading.appliedDateAndTime = true;
        return reading;
    }

    std::optional<Preview> make(const Reading& reading, const QString& typed = kSentence,
                                TimeDisplayMode mode = TimeDisplayMode::twentyFourHour) const {
        return Preview::make(reading, typed, calendars, mode);
    }

    // The tokens after the day, time and calendar ones.
    QList<Token> extraTokens(const Reading& reading) const {
        const auto preview = make(reading);
        EXPECT_TRUE(preview);
        return preview ? preview->tokens.mid(3) : QList<Token>();
    }

    static inline const QString kSentence = QStringLiteral("Book club thursday 7:30pm");
    QList<std::shared_ptr<Calendar>> calendars{
        std::make_shared<Calendar>(s("work__a@x"), s("work"), s("Work"), s("#3366FF"), true, false,
                                   s("owner"), 0, s("a@x")),
        std::make_shared<Calendar>(s("home__a@x"), s("home"), s("Home"), s("#33AA55"), true, false,
                                   s("owner"), 1, s("a@x"))};
};

TEST_F(MenuBarQuickAddPreviewRules, AStaleOrEmptyReadingShowsNothingAndAMissingDateOnlyTheHint) {
    const Preview hintOnly{std::nullopt, {}, {{s("clock"), Preview::dateHint(), false}}};
    struct Case {
        const char* name;
        std::function<void(Reading&)> change;
        QString typed;
        std::optional<Preview> expected;
    };
    const Case cases[] = {
        {"made for another text", [](Reading&) {}, s("Book club thursday 7:30pm!"), std::nullopt},
        {"applied another text", [](Reading& r) { r.rawPhrase = s("Book club"); }, kSentence, std::nullopt},
        {"nothing applied",
         [](Reading& r) {
             r.appliedSentence = false;
             r.rawPhrase.reset();
         },
         kSentence, hintOnly},
        {"applied without a date", [](Reading& r) { r.appliedDateAndTime = false; }, kSentence, hintOnly},
    };
    for (const Case& c : cases) {
        Reading reading = bookClub();
        c.change(reading);
        EXPECT_EQ(make(reading, c.typed), c.expected) << c.name;
    }
}

TEST_F(MenuBarQuickAddPreviewRules, TokensComeInTheirOrderWithTheNoticesAfter) {
    Reading reading = bookClub();
    reading.location = s("Library");
    reading.attendees = {attendee("kim@y.example"), attendee("lee@y.example", s("Lee Ann"))};
    reading.conferenceOption = EventEditorConferenceOption::googleMeet;
    reading.guestMessage = s("Choose a contact for Bo");
    reading.chips = {chip("calendar", Symbol::calendar, "Calendar: Home"),
                     chip("conflict", Symbol::conflict, "Overlaps Standup")};
    const auto preview = make(reading);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->title, s("Book club"));
    const QList<Token> expected{
        symbolToken("clock", "Thu, Mar 5"),
        Token{std::nullopt, std::nullopt, s("19:30\u201320:30"), std::nullopt},
        Token{std::nullopt, QColor(0x33, 0xAA, 0x55), s("Home"), std::nullopt},
        symbolToken("mappin.circle.fill", "Library", Preview::kPlaceMaxWidth),
        symbolToken("person.crop.circle", "kim@y.example"),
        symbolToken("person.crop.circle", "Lee Ann"),
        symbolToken("video.fill", "Meet"),
    };
    EXPECT_EQ(preview->tokens, expected);
    const QList<Notice> notices{
        {s("exclamationmark.triangle.fill"), s("Overlaps Standup"), true},
        {s("person.crop.circle.badge.questionmark"), s("Choose a contact for Bo"), false}};
    EXPECT_EQ(preview->notices, notices);

    reading.isAllDay = true;
    reading.selectedCalendarID = s("gone");
    const auto allDay = make(reading);
    ASSERT_TRUE(allDay);
    EXPECT_EQ(allDay->tokens[1].text, Preview::allDayText());
    EXPECT_EQ(allDay->tokens[2], symbolToken("mappin.circle.fill", "Library", Preview::kPlaceMaxWidth))
        << "no calendar token for a calendar not offered";

    const auto twelveHour = make(bookClub(), kSentence, TimeDisplayMode::twelveHour);
    ASSERT_TRUE(twelveHour);
    EXPECT_TRUE(twelveHour->tokens[1].text.contains(QChar(0x2013)));
    EXPECT_TRUE(twelveHour->tokens[1].text.contains(s("7:30"))) << twelveHour->tokens[1].text.toStdString();
}

TEST_F(MenuBarQuickAddPreviewRules, APlaceChipStandsForTheLocationAndAGuestChipForItsAttendee) {
    struct Case {
        const char* name;
        QList<QuickAddChip> chips;
        QList<EventAttendee> attendees;
        QList<Token> expected;
    };
    const Case cases[] = {
        {"found place",
         {chip("place", Symbol::place, "Harbour Café")},
         {},
         {symbolToken("mappin.circle.fill", "Harbour Café", Preview::kPlaceMaxWidth)}},
        {"place the model found",
         {chip("place", Symbol::place, "Harbour Café", true)},
         {},
         {symbolToken("sparkles", "Harbour Café", Preview::kPlaceMaxWidth)}},
        {"guest chip and its attendee",
         {chip("guest", Symbol::guest, "Lee Ann", true)},
         {attendee("lee@y.example", s("Lee Ann")), attendee("kim@y.example", s("Kim"))},
         {symbolToken("mappin.circle.fill", "harbour", Preview::kPlaceMaxWidth),
          symbolToken("person.crop.circle", "Lee Ann"), symbolToken("person.crop.circle", "Kim")}},
        {"a name in other case is another person",
         {chip("guest", Symbol::guest, "lee ann")},
         {attendee("lee@y.example", s("Lee Ann"))},
         {symbolToken("mappin.circle.fill", "harbour", Preview::kPlaceMaxWidth),
          symbolToken("person.crop.circle", "lee ann"), symbolToken("person.crop.circle", "Lee Ann")}},
    };
    for (const Case& c : cases) {
        Reading reading = bookClub();
        reading.location = s("harbour");
        reading.chips = c.chips;
        reading.attendees = c.attendees;
        EXPECT_EQ(extraTokens(reading), c.expected) << c.name;
    }
}

TEST_F(MenuBarQuickAddPreviewRules, EachVideoCallReadsItsOwnName) {
    const std::pair<EventEditorConferenceOption, std::optional<Token>> cases[] = {
        {EventEditorConferenceOption::none, std::nullopt},
        {EventEditorConferenceOption::googleMeet, symbolToken("video.fill", "Meet")},
        {EventEditorConferenceOption::zoom, symbolToken("video.fill", "Zoom")},
        {EventEditorConferenceOption::teams, symbolToken("video.fill", "Microsoft Teams")},
        {EventEditorConferenceOption::custom, symbolToken("link", "Custom Link")},
    };
    for (const auto& [option, expected] : cases) {
        Reading reading = bookClub();
        reading.conferenceOption = option;
        const QList<Token> extra = extraTokens(reading);
        EXPECT_EQ(extra.isEmpty() ? std::nullopt : std::optional<Token>(extra.last()), expected)
            << static_cast<int>(option);
    }
}

// ---- Layout of the preview ----

class MenuBarQuickAddPreviewLayout : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    StoredReduceMotionSetting reduceMotion;
};

TEST_F(MenuBarQuickAddPreviewLayout, TokensPastTheRowsThatFitAreHidden) {
    MenuBarPreviewView view(clock, &reduceMotion);
    view.resize(316, 200);
    view.show();
    EXPECT_EQ(view.layoutContent(316), 0) << "no content, no height";

    QList<Token> tokens;
    for (int i = 0; i < 14; ++i) tokens.append(symbolToken("person.crop.circle", "Somebody Longname"));
    const QString longTitle = s("Quarterly planning review with the whole product and design group");
    struct Case {
        const char* name;
        std::optional<QString> title;
        QList<Notice> notices;
        int rows;
        double height;
    };
    const Case cases[] = {
        // 110 − 39 − 20 = 51: two rows under a two-line title with notices.
        {"two-line title and notices", longTitle, {{s("clock"), s("Overlaps"), true}}, 2, 39 + 44 + 5 + 19},
        {"one-line title and notices", s("Review"), {{s("clock"), s("Overlaps"), true}}, 2, 22 + 44 + 5 + 19},
        {"tokens alone", std::nullopt, {}, 4, 92 + 4},
        {"notices alone", std::nullopt, {{s("clock"), s("Overlaps"), true}}, 3, 68 + 5 + 19},
    };
    for (const Case& c : cases) {
        view.setContent(Preview{c.title, tokens, c.notices});
        EXPECT_DOUBLE_EQ(view.layoutContent(316), c.height) << c.name;
        int shownRows = 0;
        for (MenuBarTokenView* token : view.tokensView()->views()) {
            EXPECT_LE(token->geometry().right(), 316) << c.name;
            if (!token->isHidden()) shownRows = std::max(shownRows, token->y() / 24 + 1);
        }
        EXPECT_EQ(shownRows, c.rows) << c.name;
        EXPECT_EQ(view.ticker()->isHidden(), c.notices.isEmpty()) << c.name;
    }

    // A place longer than its limit stops at 170 points; a token never outgrows the row.
    view.setContent(
        Preview{std::nullopt,
                {symbolToken("mappin.circle.fill", "A very long place name that goes on and on", 170),
                 symbolToken("person.crop.circle", "An even longer name that would not fit any row at all")},
                {}});
    view.layoutContent(200);
    EXPECT_EQ(view.tokensView()->views()[0]->width(), 170);
    EXPECT_EQ(view.tokensView()->views()[1]->width(), 200);
    EXPECT_EQ(view.tokensView()->views()[1]->y(), 24);
}

// ---- The notice line ----

class MenuBarNoticeLine : public MenuBarQuickAddPreviewLayout {
protected:
    void TearDown() override { ticker.reset(); }

    MenuBarNoticeTicker& showTicker(int width, QList<Notice> notices) {
        ticker = std::make_unique<MenuBarNoticeTicker>(clock, &reduceMotion);
        ticker->resize(width, 15);
        ticker->show();
        ticker->setNotices(notices);
        return *ticker;
    }

    static QList<Notice> longNotices() {
        return {{s("exclamationmark.triangle.fill"), s("Overlaps Weekly design standup"), true},
                {s("person.crop.circle.badge.questionmark"), s("Choose a contact for Lee and Bo"), false}};
    }

    std::unique_ptr<MenuBarNoticeTicker> ticker;
};

TEST_F(MenuBarNoticeLine, NoticesThatFitStayStill) {
    auto& line = showTicker(316, {{s("clock"), Preview::dateHint(), false}});
    ASSERT_NE(line.strip(), nullptr);
    EXPECT_FALSE(line.isScrolling());
    EXPECT_EQ(line.strip()->shownNotices(), 1);
    clock->advance(std::chrono::seconds(5));
    EXPECT_EQ(line.strip()->mapTo(&line, QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(line.toolTip(), Preview::dateHint());
}

TEST_F(MenuBarNoticeLine, ALongerLineScrollsAt24PointsASecondWithRests) {
    auto& line = showTicker(120, longNotices());
    ASSERT_TRUE(line.isScrolling());
    const double full = MenuBarNoticeStrip::widthOf(longNotices());
    EXPECT_EQ(line.strip()->width(), static_cast<int>(std::ceil(full))) << "the whole line, nothing cut";
    const double distance = full - 120 + 12;
    const double travel = distance / 24;
    const double start = std::chrono::duration<double>(clock->monotonicNow()).count();
    // The offset the line stands at `seconds` after it started, checked
    // against where the strip is drawn (moved on the last 16 ms frame).
    const auto after = [&](double seconds) {
        const double now = std::chrono::duration<double>(clock->monotonicNow()).count();
        clock->advance(std::chrono::duration_cast<Clock::Duration>(
            std::chrono::duration<double>(start + seconds - now)));
        const double offset = line.currentOffset();
        EXPECT_NEAR(-line.strip()->mapTo(&line, QPoint(0, 0)).x(), offset, 1.0) << seconds;
        return offset;
    };
    EXPECT_DOUBLE_EQ(after(1.0), 0) << "resting at the start";
    EXPECT_DOUBLE_EQ(after(1.5 + 1), 24);
    EXPECT_DOUBLE_EQ(after(1.5 + 2), 48);
    EXPECT_DOUBLE_EQ(after(1.5 + travel + 1), distance) << "resting at the end";
    EXPECT_NEAR(after(3 + travel + 1), distance - 24, 1e-6) << "sliding back";
    EXPECT_NEAR(after(2 * (1.5 + travel) + 1), 0, 1e-6) << "and again from the start";

    // Layouts in between keep the running line; a hidden one starts over.
    MenuBarNoticeStrip* strip = line.strip();
    line.layoutStrip();
    EXPECT_EQ(line.strip(), strip);
    after(2 * (1.5 + travel) + 1.5 + 1);
    line.hide();
    EXPECT_EQ(line.strip(), nullptr);
    line.show();
    ASSERT_TRUE(line.isScrolling());
    EXPECT_EQ(line.strip()->mapTo(&line, QPoint(0, 0)).x(), 0);
    clock->advance(std::chrono::milliseconds(1000));
    EXPECT_EQ(line.strip()->mapTo(&line, QPoint(0, 0)).x(), 0) << "its first rest";
}

TEST_F(MenuBarNoticeLine, ReduceMotionKeepsALongLineStillAndLeavesOutWhatDoesNotFit) {
    reduceMotion.setReduceMotionOn(true);
    auto& line = showTicker(120, longNotices());
    EXPECT_FALSE(line.isScrolling());
    ASSERT_NE(line.strip(), nullptr);
    EXPECT_LE(line.strip()->width(), 120);
    EXPECT_EQ(line.strip()->shownNotices(), 1) << "the second notice has no room";
    const auto& parts = line.strip()->parts();
    ASSERT_FALSE(parts.isEmpty());
    EXPECT_TRUE(parts.last().shown.endsWith(QChar(0x2026))) << "the shown text is cut";
    clock->advance(std::chrono::seconds(10));
    EXPECT_EQ(line.strip()->mapTo(&line, QPoint(0, 0)), QPoint(0, 0));

    // Switching the setting off rebuilds the line on the next layout, scrolling.
    reduceMotion.setReduceMotionOn(false);
    line.layoutStrip();
    EXPECT_TRUE(line.isScrolling());
}

TEST_F(MenuBarNoticeLine, SameTextsWithAnotherWarningFlagChangeNothing) {
    auto& line = showTicker(120, longNotices());
    clock->advance(std::chrono::seconds(3));
    MenuBarNoticeStrip* strip = line.strip();
    const int offset = strip->mapTo(&line, QPoint(0, 0)).x();
    ASSERT_LT(offset, 0);
    QList<Notice> flipped = longNotices();
    for (Notice& notice : flipped) notice.isWarning = !notice.isWarning;
    line.setNotices(flipped);
    EXPECT_EQ(line.strip(), strip);
    EXPECT_EQ(line.strip()->mapTo(&line, QPoint(0, 0)).x(), offset);

    line.setNotices({});
    EXPECT_EQ(line.strip(), nullptr);
    EXPECT_FALSE(line.isScrolling());
}

TEST_F(MenuBarNoticeLine, MarkupInANoticeShowsAsTypedInTheTooltip) {
    const QString title = s("Overlaps <b>x</b><img src=y>");
    auto& line =
        showTicker(316, {{s("exclamationmark.triangle.fill"), title, true}, {s("clock"), s("a & b"), false}});
    const QString joined = title + s(" \u00B7 a & b");
    EXPECT_EQ(line.accessibleName(), joined);
    QTextDocument shown;
    if (Qt::mightBeRichText(line.toolTip()))
        shown.setHtml(line.toolTip());
    else
        shown.setPlainText(line.toolTip());
    EXPECT_EQ(shown.toPlainText(), joined);
    EXPECT_EQ(line.strip()->parts()[1].shown, title) << "drawn as plain text";
}

TEST_F(MenuBarNoticeLine, AStripLimitedToAWidthEndsAtTheNoticeWithoutRoom) {
    const QList<Notice> notices{
        {s("clock"), s("One"), false}, {s("clock"), s("Two"), false}, {s("clock"), s("Three"), false}};
    const AppTheme& theme = AppTheme::fallback();
    const MenuBarNoticeStrip unlimited(notices, 0, true, theme);
    EXPECT_EQ(unlimited.shownNotices(), 3);
    EXPECT_EQ(unlimited.width(), static_cast<int>(std::ceil(MenuBarNoticeStrip::widthOf(notices))));
    for (int width = 0; width <= unlimited.width() + 10; width += 7) {
        const MenuBarNoticeStrip limited(notices, width, false, theme);
        EXPECT_GE(limited.shownNotices(), 1) << width;
        // What is drawn stays inside: symbols whole, texts cut to the room left.
        for (const auto& part : limited.parts()) {
            if (part.kind == MenuBarNoticeStrip::Part::Kind::symbol) {
                EXPECT_LE(part.frame.right(), std::max(width, 11)) << width;
            } else if (part.kind == MenuBarNoticeStrip::Part::Kind::text) {
                EXPECT_LE(part.frame.right() - 2, std::max<double>(width, part.frame.left() + 2)) << width;
            }
        }
        if (width >= unlimited.width()) {
            EXPECT_EQ(limited.shownNotices(), 3) << width;
        }
    }
}

TEST(MenuBarQuickAddSymbols, EverySymbolThePreviewNamesIsDrawn) {
    for (const char* name :
         {"clock", "mappin.circle.fill", "sparkles", "person.crop.circle", "video.fill", "link",
          "exclamationmark.triangle.fill", "person.crop.circle.badge.questionmark"})
        EXPECT_TRUE(SymbolRenderer::render(MenuBarQuickAddLook::drawnSymbol(s(name)), 10, 2)) << name;
}

TEST(MenuBarNoticeScroll, OffsetFollowsRestsAndSlides) {
    // 48 points: 2 s of travel, a period of 7 s.
    const std::pair<double, double> cases[] = {{0, 0},    {1.5, 0}, {2.5, 24}, {3.5, 48}, {4.9, 48},
                                               {5.5, 36}, {7.0, 0}, {9.5, 24}, {-1, 0}};
    for (const auto& [seconds, offset] : cases)
        EXPECT_DOUBLE_EQ(MenuBarNoticeTicker::scrollOffset(48, seconds), offset) << seconds;
    EXPECT_EQ(MenuBarNoticeTicker::scrollOffset(0, 3), 0);
}

}  // namespace
}  // namespace orvu::test
