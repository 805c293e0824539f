#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextCursor>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QPushButton>
#include <tuple>

#include "EventDetailContentColumnTestSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/DescriptionLinkifier.h"
#include "orvu_Calendar/Popovers/EventDetailDescriptionSection.h"

namespace orvu {
namespace {

class EventDetailDescriptionSectionTest : public ::testing::Test, public test::ContentColumnFixture {
protected:
    EventDescriptionContentView* showDescription(const QString& description) {
        auto event = makeEvent();
        event->setEventDescription(description);
        show(event);
        return column().findChild<EventDescriptionContentView*>(QStringLiteral("eventDetailDescription"));
    }
    QPushButton* toggle() {
        auto* found = column().findChild<QPushButton*>(QStringLiteral("eventDetailDescriptionToggle"));
        return found && !found->isHidden() ? found : nullptr;
    }
};

QString lines(int count) {
    QStringList out;
    for (int i = 1; i <= count; ++i) out.append(QStringLiteral("Line %1").arg(i));
    return out.join(QLatin1Char('\n'));
}

// The clamp counts laid-out lines: six are shown whole, a seventh (from a
// line break or from wrapping) cuts the text and offers "Show more".
TEST_F(EventDetailDescriptionSectionTest, SixLinesShownWholeSevenClamped) {
    struct Case {
        const char* name;
        QString text;
        bool cut;
    };
    const std::vector<Case> cases = {
        {"one line", QStringLiteral("Short"), false},
        {"six lines", lines(6), false},
        {"seven lines", lines(7), true},
        {"one paragraph that wraps past six lines", QStringLiteral("word ").repeated(200), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* view = showDescription(c.text);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->isCut(), c.cut) << view->fullHeight() << " " << view->shownHeight();
        EXPECT_EQ(toggle() != nullptr, c.cut);
        if (!c.cut) {
            EXPECT_EQ(view->shownHeight(), std::ceil(view->fullHeight()));
            continue;
        }
        EXPECT_GE(view->lineCount(), 7);
        EXPECT_LT(view->shownHeight() + 1, view->fullHeight());
        EXPECT_EQ(toggle()->text(), QStringLiteral("Show more"));
        toggle()->click();
        settle();
        EXPECT_TRUE(column().isDescriptionExpanded());
        EXPECT_EQ(view->shownHeight(), std::ceil(view->fullHeight()));
        ASSERT_NE(toggle(), nullptr);
        EXPECT_EQ(toggle()->text(), QStringLiteral("Show less"));
        toggle()->click();
        settle();
        EXPECT_FALSE(view->isExpanded());
        EXPECT_EQ(toggle()->text(), QStringLiteral("Show more"));
    }
}

// The first `count` lines of the text view as it laid them out: where each
// starts, how long it is and how high it sits.
QList<std::tuple<int, int, int>> shownLines(EventDescriptionTextView* view, int count) {
    QList<std::tuple<int, int, int>> lines;
    QTextDocument* document = view->document();
    for (QTextBlock block = document->begin(); block.isValid() && lines.size() < count;
         block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount() && lines.size() < count; ++i) {
            const QTextLine line = layout->lineAt(i);
            lines.append({block.position() + line.textStart(), line.textLength(), qRound(line.y())});
        }
    }
    return lines;
}

// A long description clamped to six lines is not laid out whole: the text
// view holds the lines it shows (and the next), laid out as the whole text
// lays them out; expanded, it holds all of it, and collapsed again, the lines.
TEST_F(EventDetailDescriptionSectionTest, AClampedTextHoldsTheLinesItShowsOnly) {
    const QString text = QStringLiteral("A long agenda, item by item. ").repeated(400).trimmed();
    auto* view = showDescription(text);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isCut());
    const QString held = view->textView()->toPlainText();
    EXPECT_LT(held.size(), text.size() / 10);
    EXPECT_TRUE(text.startsWith(held));
    const auto clamped = shownLines(view->textView(), EventDescriptionContentView::kCollapsedLineCount);
    ASSERT_EQ(clamped.size(), EventDescriptionContentView::kCollapsedLineCount);

    ASSERT_NE(toggle(), nullptr);
    toggle()->click();
    settle();
    EXPECT_EQ(view->textView()->toPlainText(), text);
    EXPECT_EQ(shownLines(view->textView(), EventDescriptionContentView::kCollapsedLineCount), clamped);
    EXPECT_EQ(view->shownHeight(), std::ceil(view->fullHeight()));

    toggle()->click();
    settle();
    const QString heldAgain = view->textView()->toPlainText();
    EXPECT_LT(heldAgain.size(), text.size() / 10);
    EXPECT_TRUE(text.startsWith(heldAgain));
    EXPECT_EQ(shownLines(view->textView(), EventDescriptionContentView::kCollapsedLineCount), clamped);
}

// A clamped text holds only its first lines, yet copying a selection that
// runs to the end of them copies to the end of the description; a selection
// within them copies itself; expanded, the text copies as it is.
TEST_F(EventDetailDescriptionSectionTest, CopyingAClampedTextCopiesTheWholeDescription) {
    const QString text = QStringLiteral("A long agenda, item by item. ").repeated(400).trimmed();
    auto* view = showDescription(text);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isCut());
    EventDescriptionTextView* shown = view->textView();
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto copied = [&](int from, int to) {
        clipboard->clear();
        QTextCursor cursor(shown->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        shown->setTextCursor(cursor);
        shown->copy();
        return clipboard->text();
    };
    const int held = shown->document()->characterCount() - 1;
    ASSERT_LT(held, text.size());

    shown->selectAll();
    clipboard->clear();
    shown->copy();
    EXPECT_EQ(clipboard->text(), text);
    EXPECT_EQ(copied(7, held), text.mid(7));
    EXPECT_EQ(copied(2, 15), text.mid(2, 13));

    toggle()->click();
    settle();
    EXPECT_EQ(copied(7, int(text.size())), text.mid(7));
    EXPECT_EQ(copied(2, 15), text.mid(2, 13));
}

// Each width is laid out once: layouts ask for a few widths in turn, and a
// width asked again is not laid out again; a new width is.
TEST_F(EventDetailDescriptionSectionTest, EachWidthIsMeasuredOnce) {
    auto* view = showDescription(QStringLiteral("word ").repeated(400));
    ASSERT_NE(view, nullptr);
    const int shownHeight = view->heightForWidth(200);
    const int before = view->measureCount();
    EXPECT_EQ(view->heightForWidth(200), shownHeight);
    EXPECT_EQ(view->measureCount(), before);
    const int wider = view->heightForWidth(260);
    EXPECT_EQ(view->measureCount(), before + 1);
    EXPECT_EQ(view->heightForWidth(200), shownHeight);
    EXPECT_EQ(view->heightForWidth(260), wider);
    EXPECT_EQ(view->measureCount(), before + 1);
}

// The calendar facts change rows that show them; the description (and the
// guests) read nothing of them and are kept as laid out.
TEST_F(EventDetailDescriptionSectionTest, CalendarFactsKeepTheDescriptionAsLaidOut) {
    auto event = makeEvent();
    event->setEventDescription(lines(12));
    event->setAttendees({EventAttendee(QStringLiteral("ann@example.com"), std::nullopt, QStringLiteral("Ann"),
                                       QStringLiteral("accepted"), false, false, false, false)});
    show(event);
    QPointer<QWidget> view = row("eventDetailDescription");
    QPointer<QWidget> guests = row("eventDetailGuestsSection");
    ASSERT_TRUE(view && guests);
    ASSERT_NE(toggle(), nullptr);
    toggle()->click();
    settle();
    column().setCalendarContext(EventDetailCalendarContext{QStringLiteral("Work"),
                                                           QStringLiteral("me@example.com"),
                                                           QStringLiteral("owner"),
                                                           {QStringLiteral("Home")},
                                                           {}});
    settle();
    EXPECT_NE(row("eventDetailBlockedOnRow"), nullptr);
    EXPECT_EQ(row("eventDetailDescription"), view.data());
    EXPECT_EQ(row("eventDetailGuestsSection"), guests.data());
    ASSERT_TRUE(view);
    EXPECT_TRUE(column().isDescriptionExpanded());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(toggle()->text(), QStringLiteral("Show less"));
}

// Other people's markup never reaches the text engine: the view gets our
// escaped runs, loads no resource and opens nothing but accepted links,
// which go to the card's opener.
TEST_F(EventDetailDescriptionSectionTest, OnlyOurAnchorsAndOnlyOpenableLinksOpen) {
    const QString description = QStringLiteral(
        "<p>Notes <a href=\"javascript:alert(1)\">run</a> <a href=\"file:///etc/passwd\">file</a> "
        "<a href=\"orvu-evil://x\">custom</a> <a href=\"https://docs.example.com/a\">doc</a> "
        "<a href=\"http://plain.example/\">plain</a> "
        "<img src=\"https://tracker.example/p.png\"> see https://bare.example.org/x</p>");
    auto* view = showDescription(description);
    ASSERT_NE(view, nullptr);
    const QString html = view->renderedHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("javascript")));
    EXPECT_FALSE(html.contains(QStringLiteral("file:")));
    EXPECT_FALSE(html.contains(QStringLiteral("orvu-evil")));
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
    EXPECT_FALSE(html.contains(QStringLiteral("<p>")));
    EXPECT_FALSE(html.contains(QStringLiteral("http://plain.example")));  // refused by the opener: plain text
    EXPECT_TRUE(html.contains(QStringLiteral(" plain ")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"https://docs.example.com/a\">doc</a>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"https://bare.example.org/x\">")));

    EventDescriptionTextView* text = view->textView();
    EXPECT_FALSE(text->openLinks());
    EXPECT_FALSE(text->openExternalLinks());
    EXPECT_FALSE(text->loadResource(QTextDocument::ImageResource,
                                    QUrl(QStringLiteral("https://tracker.example/p.png")))
                     .isValid());
    EXPECT_FALSE(
        text->loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("file:///etc/passwd")))
            .isValid());

    for (const char* link :
         {"javascript:alert(1)", "file:///etc/passwd", "orvu-evil://x", "http://plain.example/"})
        Q_EMIT text->anchorClicked(QUrl(QString::fromLatin1(link)));
    EXPECT_TRUE(opened.empty());
    Q_EMIT text->anchorClicked(QUrl(QStringLiteral("https://docs.example.com/a")));
    Q_EMIT text->anchorClicked(QUrl(QStringLiteral("mailto:ann@example.com")));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://docs.example.com/a")));
    EXPECT_EQ(opened[1], QUrl(QStringLiteral("mailto:ann@example.com")));
}

// A description without any anchor is shown as stored, with no address
// detected in it; markup in it is shown as its text, not as tags.
TEST_F(EventDetailDescriptionSectionTest, DescriptionWithoutAnchorsShownAsItsText) {
    struct Case {
        QString description;
        QString shown;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("Bring https://bare.example.org & a < b > c\n\n\nbye"),
         QStringLiteral("Bring https://bare.example.org & a < b > c\n\n\nbye")},
        {QStringLiteral("<p>Agenda: <b>Q2</b> &amp; hiring</p><p>Notes: https://docs.example.com/q2</p>"),
         QStringLiteral("Agenda: Q2 & hiring\nNotes: https://docs.example.com/q2")},
        {QStringLiteral("<img src=\"https://tracker.example/p.png\">Hi"), QStringLiteral("Hi")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        auto* view = showDescription(c.description);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->textView()->toPlainText().toStdString(), c.shown.toStdString());
        EXPECT_FALSE(view->renderedHtml().contains(QStringLiteral("<a ")));
        EXPECT_FALSE(view->renderedHtml().contains(QStringLiteral("<img")));
    }
}

// Hostile descriptions stay within the linkifier's bounds when the card
// shows them: a 1 MB description of 10,000 links is linked in its first
// 256 KiB only, and one made to backtrack is shown as text.
TEST_F(EventDetailDescriptionSectionTest, HostileDescriptionsRenderWithinTheLimits) {
    QString many = QStringLiteral("<a href=\"https://a.example/\">a</a> ");
    for (int i = 0; i < 10'000; ++i)
        many += QStringLiteral("https://example.com/%1/").arg(i, 5, 10, QChar(u'0')).leftJustified(99, u'x') +
                u' ';
    ASSERT_GT(many.size(), 1'000'000);
    auto* view = showDescription(many);
    ASSERT_NE(view, nullptr);
    const qsizetype anchors = view->renderedHtml().count(QStringLiteral("<a "));
    EXPECT_GT(anchors, 2000);
    EXPECT_LE(anchors, DescriptionLinkifier::kMaxLinkifiedLength / 100 + 2);
    EXPECT_TRUE(view->isCut());

    QString crafted;
    while (crafted.size() < 300'000) crafted += QStringLiteral("a.a.a.a.a.a.a.a@a-a-a-a-a-a-a-a-.www");
    crafted = QStringLiteral("<a href=\"https://a.example/\">a</a> ") + crafted +
              QStringLiteral(" https://example.com/end");
    view = showDescription(crafted);
    ASSERT_NE(view, nullptr);
    EXPECT_LT(view->renderedHtml().count(QStringLiteral("<a ")), crafted.size() / 30);
    EXPECT_TRUE(view->textView()->toPlainText().startsWith(QStringLiteral("a a.a.a.a")));
}

}  // namespace
}  // namespace orvu
