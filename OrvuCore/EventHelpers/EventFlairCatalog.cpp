/*
 * Builds a searchable catalogue from the keyword table on first use and picks the flair that suits
 * an event title. Titles and keywords both pass through normalizedTitle(), so they can be compared
 * character by character. flair() then tries each entry's keywords in the requested language and
 * in English, lets matches() apply the rule chosen for the keyword when the catalogue was built,
 * and keeps the longest hit. Everything reads one shared static catalogue that does not change
 * after it is built.
 */
#include "OrvuCore/EventHelpers/EventFlairCatalog.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <array>

#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

namespace flair_catalog_data {
// These declarations must agree with the definitions in EventFlairCatalogData.cpp in namespace,
// name and type, or the program will not link.
extern const char* const kRows[];
extern const int kRowCount;
}  // namespace flair_catalog_data

namespace {

// The order is that of the table's columns: the language at index i is read from column i + 1,
// because column 0 holds the id. Adding or moving a language here means doing the same in every
// row.
const std::array<QLatin1StringView, 13> kLanguages = {
    QLatin1StringView("en"), QLatin1StringView("de"), QLatin1StringView("es"), QLatin1StringView("fr"),
    QLatin1StringView("it"), QLatin1StringView("ja"), QLatin1StringView("pl"), QLatin1StringView("pt"),
    QLatin1StringView("zh"), QLatin1StringView("ar"), QLatin1StringView("ko"), QLatin1StringView("nl"),
    QLatin1StringView("vi")};

qsizetype characterCount(const QString& text) {
    return text::graphemeCount(text);
}

bool isAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// How a keyword has to occur in a title: `phrase` as consecutive whole words, `word` as one whole
// word, `anywhere` as any substring. The last serves scripts such as Japanese, where words are
// often written without spaces between them.
enum class MatchRule { phrase, anywhere, word };

struct Keyword {
    QString text;
    qsizetype length = 0;
    MatchRule rule = MatchRule::word;
};

// Pairs a flair, whose keywords stay as written, with the folded keywords used for matching.
struct Entry {
    EventFlair flair;
    QHash<QString, QList<Keyword>> keywordsByLanguage;
};

// Both lists follow the row order. `flairs` repeats what `entries` holds so that all() can return
// a reference to a plain list.
struct Catalog {
    QList<EventFlair> flairs;
    QList<Entry> entries;
};

Catalog buildCatalog() {
    Catalog catalog;
    for (int row = 0; row < flair_catalog_data::kRowCount; ++row) {
        // Empty columns are kept by this split, so a language without keywords does not shift the
        // ones after it. A row that is too short gives empty lists, since value() returns an empty
        // string past the end.
        const QStringList columns = QString::fromUtf8(flair_catalog_data::kRows[row]).split(u'|');
        Entry entry;
        entry.flair.id = columns.value(0);
        for (std::size_t i = 0; i < kLanguages.size(); ++i) {
            const QString language(kLanguages[i]);
            const QString written = columns.value(static_cast<qsizetype>(i) + 1);
            QList<Keyword> keywords;
            for (const QString& raw : written.split(u',', Qt::SkipEmptyParts)) {
                // Folded for matching only; the flair keeps the list as written.
                const QString keyword = EventFlairCatalog::normalizedTitle(raw);
                if (keyword.isEmpty()) continue;
                // The space is tested first, so a keyword of several words is a phrase in any
                // script. "happy hour" becomes a phrase, "beer" a word and "ビール" is searched
                // anywhere.
                const MatchRule rule = keyword.contains(u' ') ? MatchRule::phrase
                                       : isAscii(keyword)     ? MatchRule::word
                                                              : MatchRule::anywhere;
                keywords.append({keyword, characterCount(keyword), rule});
            }
            entry.flair.keywords.insert(language, written);
            entry.keywordsByLanguage.insert(language, keywords);
        }
        // The flair must be copied before the next line moves the entry away.
        catalog.flairs.append(entry.flair);
        catalog.entries.append(std::move(entry));
    }
    return catalog;
}

const Catalog& catalog() {
    // buildCatalog() must not call all() or flair(): entering this initialisation again while it
    // runs is undefined behaviour. It uses only normalizedTitle(), which does not touch the
    // catalogue.
    static const Catalog instance = buildCatalog();
    return instance;
}

bool matches(const Keyword& keyword, const QString& title, const QSet<QStringView>& words) {
    switch (keyword.rule) {
        case MatchRule::phrase: {
            const qsizetype at = title.indexOf(keyword.text);
            if (at < 0) return false;
            const qsizetype end = at + keyword.text.size();
            // Both ends must fall on a word boundary, so "ping pong" is not found in "shipping
            // pong", where a "p" stands before it.
            return (at == 0 || title.at(at - 1) == u' ') && (end == title.size() || title.at(end) == u' ');
        }
        case MatchRule::anywhere:
            return title.contains(keyword.text);
        case MatchRule::word:
            // Comparing whole words keeps "art" from matching "party".
            return words.contains(QStringView(keyword.text));
    }
    return false;
}

}  // namespace

QString EventFlairCatalog::normalizedTitle(const QString& title) {
    const QString folded = text::fold(title);
    QString result;
    result.reserve(folded.size());
    bool pendingSpace = false;
    // Goes by code points rather than UTF-16 units, so a letter stored as a surrogate pair is
    // judged as one character.
    for (const char32_t codePoint : folded.toUcs4()) {
        if (!QChar::isLetterOrNumber(codePoint)) {
            // A separator is only remembered here and written when the next letter or digit
            // arrives. Runs therefore shrink to one space and none appears at either end: " Yoga
            // -- class!" becomes "yoga class".
            pendingSpace = !result.isEmpty();
            continue;
        }
        if (pendingSpace) result += u' ';
        pendingSpace = false;
        result += QString::fromUcs4(&codePoint, 1);
    }
    return result;
}

const QList<EventFlair>& EventFlairCatalog::all() {
    return catalog().flairs;
}

std::optional<EventFlair> EventFlairCatalog::flair(const QString& title, const QString& language) {
    const QString normalized = normalizedTitle(title);
    if (normalized.isEmpty()) return std::nullopt;
    // The views point into `normalized`, which must stay alive and unchanged as long as the set is
    // used.
    QSet<QStringView> words;
    for (const QStringView word : QStringView(normalized).split(u' ', Qt::SkipEmptyParts)) words.insert(word);
    if (words.isEmpty()) return std::nullopt;

    const Entry* best = nullptr;
    qsizetype bestLength = 0;
    const QString english = QStringLiteral("en");
    for (const Entry& entry : catalog().entries) {
        // A language code the table does not list is skipped, leaving the English keywords. When
        // `language` is itself "en" the list is read twice, which changes nothing because a hit
        // must be strictly longer.
        for (const QString& lang : {language, english}) {
            const auto list = entry.keywordsByLanguage.constFind(lang);
            if (list == entry.keywordsByLanguage.cend()) continue;
            for (const Keyword& keyword : *list) {
                // For "Christmas party" the keyword "christmas" of "xmas" matches with length 9,
                // then "christmas party" of "xmasparty" replaces it with 15. Testing the length
                // first also spares the text search for keywords that could not win.
                if (keyword.length > bestLength && matches(keyword, normalized, words)) {
                    best = &entry;
                    bestLength = keyword.length;
                }
            }
        }
    }
    if (!best) return std::nullopt;
    return best->flair;
}

// The id becomes part of the image's file name, so "coffee" asks for "img_coffee.jpg"; changing an
// id in the table changes the picture requested.
std::optional<QUrl> EventFlair::imageURL() const {
    QUrl url(QStringLiteral("https://ssl.gstatic.com/tmly/f8944938hffheth4ew890ht4i8/flairs/xxhdpi/img_") +
                 id + QStringLiteral(".jpg"),
             QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    return url;
}

}  // namespace orvu
