#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <atomic>
#include <memory>
#include <vector>

namespace orvu {

// One personal or place name a tagger found: UTF-16 offsets of the sentence.
struct NameToken {
    enum class Kind { personalName, placeName };
    qsizetype location = 0;
    qsizetype length = 0;
    Kind kind = Kind::personalName;
    bool operator==(const NameToken&) const = default;
};

// Finds the names of people and places in a sentence, in sentence order,
// never overlapping. Implementations are immutable and safe to share between
// threads.
class NameTagger {
public:
    virtual ~NameTagger() = default;
    virtual std::vector<NameToken> tag(const QString& sentence) const = 0;
};

// Finds nothing: the parser reads people and places from its patterns only.
class NullNameTagger final : public NameTagger {
public:
    std::vector<NameToken> tag(const QString&) const override { return {}; }
};

// Tags the names the user's own data holds (attendees, past locations,
// directory rooms, local contacts): an immutable snapshot, built off the GUI
// thread and swapped whole (NameTaggerSnapshot). Nothing leaves the machine.
//
// A name is found on case-folded text, with no letter or digit touching
// either end (a name in Chinese, Japanese or Korean script may touch its
// neighbours); at each position the longest name wins, and the scan goes on
// after it. A name that is both a person's and a place's counts as a place.
//
//   GazetteerNameTagger tagger({{"Dara Ko"}, {"Central Station"}});
//   tagger.tag("Coffee at Central Station");  // one place token at 10
class GazetteerNameTagger final : public NameTagger {
public:
    struct Names {
        QStringList people;
        QStringList places;
    };
    explicit GazetteerNameTagger(const Names& names);

    std::vector<NameToken> tag(const QString& sentence) const override;
    int nameCount() const { return m_nameCount; }

private:
    struct Node {
        QHash<char32_t, int> next;
        int length = 0;  // UTF-16 length of the name ending here; 0: none
        NameToken::Kind kind = NameToken::Kind::personalName;
    };
    void add(const QString& name, NameToken::Kind kind);

    std::vector<Node> m_nodes;
    int m_nameCount = 0;
};

// The tagger the parses of the moment read: replaced whole when the local
// names change (after a sync), read from any thread.
class NameTaggerSnapshot {
public:
    std::shared_ptr<const NameTagger> current() const { return std::atomic_load(&m_current); }
    void replace(std::shared_ptr<const NameTagger> tagger) { std::atomic_store(&m_current, std::move(tagger)); }

private:
    std::shared_ptr<const NameTagger> m_current = std::make_shared<NullNameTagger>();
};

}  // namespace orvu
