#include "QuickAddEvalReport.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>

#include "QuickAddCases/QuickAddCase.h"

namespace orvu {

namespace {

struct ReportField {
    const char* name;
    std::vector<const char*> expectKeys;
};

const std::vector<ReportField>& reportFields() {
    static const std::vector<ReportField> fields = {
        {"title", {"title"}},
        {"start", {"start"}},
        {"end", {"end"}},
        {"all-day", {"isAllDay"}},
        {"location", {"location"}},
        {"guests", {"attendeeEmails", "attendeeNames", "attendeeRelations"}},
        {"calendar", {"calendarHint"}},
        {"meet", {"requestsMeet"}},
    };
    return fields;
}

// Whether the comparison compared the field (labelled) and whether any of its
// keys failed.
struct FieldOutcome {
    bool labelled = false;
    bool failed = false;
};

FieldOutcome outcomeOf(const ReportField& field, const CaseComparison& comparison) {
    FieldOutcome outcome;
    for (const FieldComparison& compared : comparison.fields)
        for (const char* key : field.expectKeys)
            if (compared.field == QLatin1String(key)) {
                outcome.labelled = true;
                if (!compared.passed) outcome.failed = true;
            }
    return outcome;
}

QString shareText(const QuickAddEvalReport::FieldTally& tally) {
    if (tally.labelled == 0) return QStringLiteral("-");
    return QString::number(100.0 * tally.read / tally.labelled, 'f', 1) + QLatin1Char('%');
}

void appendGroupText(QString& out, const QString& heading, const QuickAddEvalReport::Group& group) {
    out += heading + QStringLiteral(" (") + QString::number(group.cases) +
           (group.cases == 1 ? QStringLiteral(" case)\n") : QStringLiteral(" cases)\n"));
    const QStringList& names = QuickAddEvalReport::fieldNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QuickAddEvalReport::FieldTally& tally = group.fields[size_t(i)];
        QString line = QStringLiteral("  %1 %2 %3")
                           .arg(names[i], -9)
                           .arg(QString::number(tally.read) + QLatin1Char('/') + QString::number(tally.labelled), 9)
                           .arg(shareText(tally), 7);
        if (!tally.failingIds.isEmpty()) line += QStringLiteral("  failing: ") + tally.failingIds.join(QStringLiteral(", "));
        out += line + QLatin1Char('\n');
    }
}

QJsonObject groupJson(const QuickAddEvalReport::Group& group) {
    QJsonObject fields;
    const QStringList& names = QuickAddEvalReport::fieldNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QuickAddEvalReport::FieldTally& tally = group.fields[size_t(i)];
        QJsonObject field;
        field[QStringLiteral("read")] = tally.read;
        field[QStringLiteral("labelled")] = tally.labelled;
        field[QStringLiteral("share")] =
            tally.labelled == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(double(tally.read) / tally.labelled);
        field[QStringLiteral("failing")] = QJsonArray::fromStringList(tally.failingIds);
        fields[names[i]] = field;
    }
    QJsonObject object;
    object[QStringLiteral("cases")] = group.cases;
    object[QStringLiteral("fields")] = fields;
    return object;
}

}  // namespace

const QStringList& QuickAddEvalReport::fieldNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const ReportField& field : reportFields()) list.append(QString::fromLatin1(field.name));
        return list;
    }();
    return names;
}

QuickAddEvalReport::Group& QuickAddEvalReport::groupOf(const QString& language) {
    const QString name = language.isEmpty() ? QStringLiteral("?") : language;
    for (Group& group : m_languages)
        if (group.language == name) return group;
    m_languages.push_back(Group{name, 0, std::vector<FieldTally>(reportFields().size())});
    return m_languages.back();
}

void QuickAddEvalReport::add(const QString& language, const CaseComparison& comparison) {
    if (m_total.fields.empty()) m_total.fields.resize(reportFields().size());
    Group& group = groupOf(language);
    for (Group* tallied : {&group, &m_total}) {
        ++tallied->cases;
        for (size_t i = 0; i < reportFields().size(); ++i) {
            const FieldOutcome outcome = outcomeOf(reportFields()[i], comparison);
            if (!outcome.labelled) continue;
            FieldTally& tally = tallied->fields[i];
            ++tally.labelled;
            if (outcome.failed)
                tally.failingIds.append(comparison.id);
            else
                ++tally.read;
        }
    }
}

QString QuickAddEvalReport::text() const {
    QString out;
    for (const Group& group : m_languages) {
        appendGroupText(out, group.language, group);
        out += QLatin1Char('\n');
    }
    Group total = m_total;
    if (total.fields.empty()) total.fields.resize(reportFields().size());
    // The failing ids are listed per language already.
    for (FieldTally& tally : total.fields) tally.failingIds.clear();
    appendGroupText(out, QStringLiteral("all languages"), total);
    return out;
}

QByteArray QuickAddEvalReport::json() const {
    Group total = m_total;
    if (total.fields.empty()) total.fields.resize(reportFields().size());
    QJsonArray languages;
    for (const Group& group : m_languages) {
        QJsonObject object = groupJson(group);
        object[QStringLiteral("language")] = group.language;
        languages.append(object);
    }
    QJsonObject root;
    root[QStringLiteral("cases")] = total.cases;
    root[QStringLiteral("fields")] = QJsonArray::fromStringList(fieldNames());
    root[QStringLiteral("languages")] = languages;
    root[QStringLiteral("total")] = groupJson(total);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

}  // namespace orvu
