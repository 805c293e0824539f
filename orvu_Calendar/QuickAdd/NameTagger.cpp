/*
 * Names are kept as a tree of case-folded code points, which tag walks from one start position
 * after another in the sentence. The constructor fills the tree through add, and tag only reads it
 * afterwards. Nodes refer to each other by index into one vector, with the root at index 0, and a
 * node with a non-zero length ends a name.
 */
#include "orvu_Calendar/QuickAdd/NameTagger.h"

#include <QtCore/QChar>

#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuFoundation/Text/UnicodeCategories.h"
#include "orvu_Calendar/QuickAdd/PhraseSearch.h"

namespace orvu {

namespace {

// Simple case folding keeps one code point for one, so offsets in the folded
// sentence are offsets in the sentence.
char32_t folded(char32_t codePoint) {
    return QChar::toCaseFolded(codePoint);
}

// Code point 0 stands for the start or end of the sentence and never blocks a match. With "Ko"
// stored, the "t" in "Kota" blocks it, while a space or comma does not.
bool touches(char32_t neighbour, char32_t edge) {
    if (neighbour == 0 || !text::isAlphanumeric(neighbour)) return false;
    return !(isUnspacedScript(neighbour) || isUnspacedScript(edge));
}

}  // namespace

GazetteerNameTagger::GazetteerNameTagger(const Names& names) {
    m_nodes.emplace_back();
    for (const QString& person : names.people) add(person, NameToken::Kind::personalName);
    for (const QString& place : names.places) add(place, NameToken::Kind::placeName);
}

void GazetteerNameTagger::add(const QString& name, NameToken::Kind kind) {
    const QString trimmedName = text::trimmed(name);
    if (trimmedName.isEmpty()) return;
    int node = 0;
    for (qsizetype at = 0; at < trimmedName.size();) {
        const CodePoint point = codePointAt(trimmedName, at);
        const char32_t key = folded(point.value);
        auto next = m_nodes[static_cast<size_t>(node)].next.constFind(key);
        if (next == m_nodes[static_cast<size_t>(node)].next.constEnd()) {
            // Growing the vector may move every node, so the parent is looked up again by index
            // afterwards; a reference taken before this line would dangle.
            m_nodes.emplace_back();
            const int created = static_cast<int>(m_nodes.size()) - 1;
            m_nodes[static_cast<size_t>(node)].next.insert(key, created);
            node = created;
        } else {
            node = *next;
        }
        at += point.units;
    }
    Node& end = m_nodes[static_cast<size_t>(node)];
    // Adding "ROME" after "Rome" reaches the same node and is not counted twice. A place kind
    // overwrites a person kind, never the reverse.
    if (end.length == 0) ++m_nameCount;
    if (end.length == 0 || kind == NameToken::Kind::placeName) end.kind = kind;
    end.length = static_cast<int>(trimmedName.size());
}

std::vector<NameToken> GazetteerNameTagger::tag(const QString& sentence) const {
    std::vector<NameToken> tokens;
    if (m_nameCount == 0) return tokens;
    qsizetype at = 0;
    while (at < sentence.size()) {
        const CodePoint first = codePointAt(sentence, at);
        const char32_t before = codePointBefore(sentence, at);
        std::optional<NameToken> longest;
        if (!touches(before, first.value)) {
            int node = 0;
            qsizetype position = at;
            char32_t last = 0;
            while (position < sentence.size()) {
                const CodePoint point = codePointAt(sentence, position);
                const auto next = m_nodes[static_cast<size_t>(node)].next.constFind(folded(point.value));
                if (next == m_nodes[static_cast<size_t>(node)].next.constEnd()) break;
                node = *next;
                position += point.units;
                last = point.value;
                const Node& reached = m_nodes[static_cast<size_t>(node)];
                if (reached.length == 0) continue;
                const char32_t after = position < sentence.size() ? codePointAt(sentence, position).value : 0;
                // A later hit replaces an earlier one. With "Ann" and "Ann Lee" stored, "Ann Lee"
                // gives one token of length 7, but in "Ann Leeds" the "d" refuses the longer name
                // and "Ann" stays.
                if (!touches(after, last)) longest = NameToken{at, position - at, reached.kind};
            }
        }
        if (longest) {
            tokens.push_back(*longest);
            at += longest->length;
        } else {
            at += first.units;
        }
    }
    return tokens;
}

}  // namespace orvu
