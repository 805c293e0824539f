#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

namespace orvu {

struct CaseComparison;

// The per-language, per-field figures of a labelled evaluation set: for each
// report field, how many of the cases that label it were read as labelled,
// and the ids of those that were not. A field counts for a case when the case
// labels any of its expect keys, and reads as labelled when none of those keys
// failed. Figures are what they are: nothing here judges them. A plain value,
// filled on one thread.
class QuickAddEvalReport {
public:
    // The report fields, in report order: title, start, end, all-day,
    // location, guests (the three attendee lists together), calendar, meet.
    static const QStringList& fieldNames();

    struct FieldTally {
        int read = 0;       // cases read as labelled
        int labelled = 0;   // cases that label the field
        QStringList failingIds;
    };

    struct Group {
        QString language;
        int cases = 0;
        std::vector<FieldTally> fields;  // parallel to fieldNames()
    };

    // Adds one case's comparison under its language (cases without one group
    // under "?"). Languages keep the order they first appear in.
    void add(const QString& language, const CaseComparison& comparison);

    const std::vector<Group>& languages() const { return m_languages; }
    const Group& total() const { return m_total; }

    // The text report: a block per language, then all languages together;
    // each field as "n/m  p%" with its failing ids.
    QString text() const;
    // The same figures as one JSON object (compact, UTF-8):
    // {"cases": N, "fields": [...], "languages": [{"language", "cases",
    //  "fields": {"<field>": {"read", "labelled", "share", "failing"}}}],
    //  "total": {"cases", "fields": {...}}}; "share" is null for a field no
    // case labels.
    QByteArray json() const;

private:
    Group& groupOf(const QString& language);

    std::vector<Group> m_languages;
    Group m_total;
};

}  // namespace orvu
