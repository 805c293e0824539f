/*
 * Checks how an event title is matched to a flair, and the keyword data behind that match. A title
 * is normalized and then searched for keywords of the requested language and of English, with the
 * longest match winning. Keywords are stored in the same normalized form as titles, so the tests
 * of normalizedTitle(), of the catalogue rows and of flair() depend on each other: a change to the
 * folding can break both data and matches.
 */
#include <gtest/gtest.h>

#include "OrvuCore/EventHelpers/EventFlairCatalog.h"

namespace orvu {
namespace {

TEST(EventFlairCatalog, PicksTheLongestMatchingKeyword) {
    struct Case {
        QString title, language;
        std::optional<QString> expected;
    };
    // "Christmas party!" contains both "christmas" and "christmas party", and the longer keyword
    // decides; with "de" it is found through English. "Caminhada" is a keyword of both walk and
    // hiking, and walk, the earlier in the catalogue, is expected. Latin keywords match whole
    // words only, so "Rerunning" does not contain "running", while Chinese, written without
    // spaces, matches inside a longer run of characters.
    const Case cases[] = {
        {"Christmas party!", "en", "xmasparty"},
        {"Christmas party!", "de", "xmasparty"},
        {"Lunar New Year dinner", "en", "chinesenewyear"},
        {"Caminhada", "pt", "walk"},
        {QString::fromUtf8("Caf\u00e9 \u2615"), "es", "coffee"},
        {QString::fromUtf8("Caf\u00e9 \u2615"), "fr", "coffee"},
        {QString::fromUtf8("Caf\u00e9 \u2615"), "pt", "coffee"},
        {QString::fromUtf8("Caf\u00e9 \u2615"), "vi", "coffee"},
        {QString::fromUtf8("Caf\u00e9 \u2615"), "en", std::nullopt},
        {QString::fromUtf8("Caf\u00e9 \u2615"), "de", std::nullopt},
        {"Running late", "en", "running"},
        {"Rerunning tests", "en", std::nullopt},
        {QString::fromUtf8("\u8dd1\u6b65"), "zh", "running"},
        {QString::fromUtf8("\u8dd1\u6b65"), "de", std::nullopt},
        {"unhappy hour", "en", std::nullopt},
        {"Happy hour with the team", "en", "drinks"},
        {"", "en", std::nullopt},
        {"?!... --", "en", std::nullopt},
        {"Team lunch", "xx", "lunch"},  // an unknown language consults English only
        {QString::fromUtf8("\uFF2C\uFF35\uFF2E\uFF23\uFF28"), "en", "lunch"},  // full-width letters
        {QString::fromUtf8("Fu\u00dfball"), "de", "soccer"},
        {QString::fromUtf8("New Year\u2019s Eve"), "en", "newyear"},
        {"Valentine's Day", "en", "valentinesday"},
        {QString::fromUtf8("\u6625\u8282\u5feb\u4e50"), "zh", "chinesenewyear"},
        {"American football", "en", "americanfootball"},
        {QString::fromUtf8("\u00c0 la plage: natation"), "fr", "swimming"},
    };
    for (const auto& c : cases) {
        const auto flair = EventFlairCatalog::flair(c.title, c.language);
        // Reduces the result to an optional id, so that a missing flair and a wrong flair fail
        // through the same comparison.
        const std::optional<QString> id = flair ? std::optional<QString>(flair->id) : std::nullopt;
        EXPECT_EQ(id, c.expected) << c.title.toStdString() << " / " << c.language.toStdString();
    }
}

TEST(EventFlairCatalog, FoldingNeverMakesUnrelatedJapaneseWordsMatch) {
    struct Case {
        const char* title;
        std::optional<QString> expected;
    };
    // Kana voicing marks must survive the folding that strips Latin accents, because they make
    // different letters: without its mark ダ becomes タ, and a chest of drawers would match dancing.
    // The half-width ﾀﾞ is two characters and has to be joined into ダ first. For ブランチ the longer
    // keyword, listed under breakfast, beats the ランチ within it.
    const Case cases[] = {
        {"ダンス教室", "dancing"},
        {"ﾀﾞﾝｽ", "dancing"},             // half-width kana with a half-width voicing
                                         // mark
        {"タンスを買う", std::nullopt},  // a chest of drawers ("tansu"), not dancing ("dansu")
        {"ﾀﾝｽ", std::nullopt},
        {"箪笥の整理", std::nullopt},
        {"ブランチ", "breakfast"},           // brunch, not the lunch ("ランチ") inside it
        {"ライフプラン相談", std::nullopt},  // life ("raifu"), not a live show ("raibu")
        {"ヒールを買う", std::nullopt},      // heels ("hiiru"), not beer ("biiru")
        {"ビール祭り", "beer"},
    };
    for (const auto& c : cases) {
        const auto flair = EventFlairCatalog::flair(QString::fromUtf8(c.title), QStringLiteral("ja"));
        const std::optional<QString> id = flair ? std::optional<QString>(flair->id) : std::nullopt;
        EXPECT_EQ(id, c.expected) << c.title;
    }
}

TEST(EventFlairCatalog, ShowsKeywordsAsWritten) {
    for (const auto& flair : EventFlairCatalog::all()) {
        if (flair.id == u"dancing") {
            // The list keeps the voiced ダ, so the data must not be folded further than titles are.
            EXPECT_EQ(flair.keywords.value("ja"), QString::fromUtf8("ダンス"));
            // Vietnamese keywords are kept in plain letters, which is what normalizing a title
            // with tone marks gives. Lists are separated by bare commas, with no space after them.
            EXPECT_EQ(flair.keywords.value("vi"), QStringLiteral("khieu vu,nhay"));
        }
        if (flair.id == u"breakfast") {
            // The last keyword is the one that keeps a brunch title from being taken for lunch.
            EXPECT_EQ(flair.keywords.value("ja"), QString::fromUtf8("朝食,朝ごはん,ブランチ"));
        }
    }
}

TEST(EventFlairCatalog, NormalizesTitles) {
    struct Case {
        QString title, expected;
    };
    const Case cases[] = {
        {QString::fromUtf8("  Fr\u00fchst\u00fcck -- mit  Anna! "), "fruhstuck mit anna"},
        {QString::fromUtf8("P\u00e9tit D\u00c9JEUNER"), "petit dejeuner"},
        {"back2school", "back2school"},
        {QString::fromUtf8("\u0111i b\u1ed9"), QString::fromUtf8("\u0111i bo")},
        {"!!!", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(EventFlairCatalog::normalizedTitle(c.title), c.expected);
}

TEST(EventFlairCatalog, CatalogueHoldsEveryFlairInOrderWithThirteenLanguages) {
    // The literals are joined into one string before the split, so each piece but the last must
    // end in a space; without it "swimming" and "yoga" would fuse into one id.
    const QStringList expectedOrder =
        QStringLiteral(
            "coffee breakfast lunch dinner drinks beer bbq cooking gym running walk hiking cycling swimming "
            "yoga "
            "climbing dancing massage haircut dentist sleep clean repair art cinema concert bookclub code "
            "videogaming "
            "graduation backtoschool birthday babyshower wedding camping bowling pingpong tennis badminton "
            "soccer "
            "basketball volleyball baseball americanfootball cricket fieldhockey golf skiing rowing kayaking "
            "karate "
            "triathlon artisticgymnastics rhythmicgymnastics halloween thanksgiving xmas xmasparty newyear "
            "chinesenewyear islamicnewyear nowruz valentinesday mardigras pride")
            .split(u' ');
    // Has to be in ascending order, because keys() of a QMap returns its keys sorted.
    const QStringList languages = {"ar", "de", "en", "es", "fr", "it", "ja",
                                   "ko", "nl", "pl", "pt", "vi", "zh"};
    QStringList ids;
    for (const auto& flair : EventFlairCatalog::all()) {
        ids.append(flair.id);
        EXPECT_EQ(flair.keywords.keys(), languages) << flair.id.toStdString();
        // Iterating a QMap this way visits its values, here the comma-separated keyword list of
        // each language.
        for (const QString& list : flair.keywords) {
            EXPECT_FALSE(list.isEmpty()) << flair.id.toStdString();
            for (const QString& keyword : list.split(u','))
                EXPECT_EQ(EventFlairCatalog::normalizedTitle(keyword), keyword) << flair.id.toStdString();
        }
    }
    // Compared as a list, so a moved, doubled or extra flair fails as well as a missing one.
    EXPECT_EQ(ids, expectedOrder);
}

TEST(EventFlairCatalog, KeepsTheListedKeywordRowsExactly) {
    const auto byId = [](const QString& id) {
        for (const auto& flair : EventFlairCatalog::all())
            if (flair.id == id) return flair;
        // An unknown id gives an empty flair, whose keywords read as empty strings, so the
        // expectations below fail instead of stopping the run.
        return EventFlair{};
    };
    const auto coffee = byId("coffee");
    // Coffee is compared as a whole map, so a language too many or too few also fails; the rows
    // further down are checked in three languages only.
    const QMap<QString, QString> coffeeRow = {
        {"en", "coffee,espresso,cappuccino,latte,americano"},
        {"de", "kaffee,espresso,cappuccino"},
        {"es", "cafe,cafecito,espresso"},
        {"fr", "cafe,expresso,cappuccino"},
        {"it", "caffe,espresso,cappuccino"},
        {"ja", QString::fromUtf8("\u30b3\u30fc\u30d2\u30fc,\u30ab\u30d5\u30a7,\u73c8\u7432")},
        {"pl", "kawa,kawka,kawusia,espresso"},
        {"pt", "cafe,cafezinho,expresso"},
        {"zh", QString::fromUtf8("\u5496\u5561")},
        {"ar", QString::fromUtf8("\u0642\u0647\u0648\u0629,\u0627\u0633\u0628\u0631\u064a\u0633\u0648,"
                                 "\u0643\u0627\u0628\u062a\u0634\u064a\u0646\u0648")},
        {"ko", QString::fromUtf8("\ucee4\ud53c,\uce74\ud398,\uc5d0\uc2a4\ud504\ub808\uc18c,\ub77c\ub5bc")},
        {"nl", "koffie,espresso,cappuccino,latte"},
        {"vi", "ca phe,cafe,cappuccino,espresso"},
    };
    EXPECT_EQ(coffee.keywords, coffeeRow);

    struct Row {
        const char* id;
        const char* en;
        const char* pt;
        const char* zh;
    };
    // Walk and hiking share the Portuguese "caminhada", and both rows must keep it. Several
    // Chinese lists carry the simplified and the traditional spelling side by side, since a title
    // may use either.
    const Row rows[] = {
        {"walk", "walk,stroll", "passeio,caminhada", "\u6563\u6b65"},
        {"hiking", "hiking,hike,trek,trekking", "caminhada,trilho,trilha",
         "\u5f92\u6b65,\u8fdc\u8db3,\u9060\u8db3"},
        {"artisticgymnastics", "artistic gymnastics,gymnastics", "ginastica artistica,ginastica",
         "\u4f53\u64cd,\u9ad4\u64cd"},
        {"rhythmicgymnastics", "rhythmic gymnastics", "ginastica ritmica",
         "\u827a\u672f\u4f53\u64cd,\u85dd\u8853\u9ad4\u64cd"},
        {"xmas", "christmas,xmas,christmas eve", "natal,consoada,ceia de natal",
         "\u5723\u8bde,\u5723\u8bde\u8282,\u8056\u8a95,\u8056\u8a95\u7bc0"},
        {"xmasparty", "christmas party,xmas party,holiday party", "festa de natal",
         "\u5723\u8bde\u6d3e\u5bf9,\u8056\u8a95\u6d3e\u5c0d"},
        {"newyear", "new year,new years eve,nye", "ano novo,passagem de ano,reveillon",
         "\u65b0\u5e74,\u8de8\u5e74"},
        {"chinesenewyear", "chinese new year,lunar new year", "ano novo chines",
         "\u6625\u8282,\u519c\u5386\u65b0\u5e74,\u6625\u7bc0,\u8fb2\u66c6\u65b0\u5e74"},
        {"drinks", "drinks,cocktails,happy hour", "bebidas,copos,cocktails,happy hour",
         "\u9152\u4f1a,\u9e21\u5c3e\u9152,\u9152\u6703,\u96de\u5c3e\u9152"},
    };
    for (const auto& row : rows) {
        const auto flair = byId(row.id);
        EXPECT_EQ(flair.keywords.value("en"), QString::fromUtf8(row.en)) << row.id;
        EXPECT_EQ(flair.keywords.value("pt"), QString::fromUtf8(row.pt)) << row.id;
        EXPECT_EQ(flair.keywords.value("zh"), QString::fromUtf8(row.zh)) << row.id;
    }
}

TEST(EventFlair, ImageAddressOnTheStaticContentHost) {
    const auto coffee = EventFlairCatalog::flair("coffee", "en");
    // Stops the test here if nothing matched, because the next statement dereferences the
    // optional.
    ASSERT_TRUE(coffee.has_value());
    EXPECT_EQ(coffee->imageURL(),
              QUrl("https://ssl.gstatic.com/tmly/f8944938hffheth4ew890ht4i8/flairs/xxhdpi/img_coffee.jpg"));
}

}  // namespace
}  // namespace orvu
