/*
 * Reads, edits and writes a short list of time zone identifiers. cleaned() holds the rules: the
 * constructors store its result, and add() and replace() accept a change only if it passes through
 * cleaned() unharmed. stored() and legacy() produce the two texts that the reading constructor
 * reconciles, so after a change both have to be saved together.
 */
#include "OrvuCore/Preferences/AdditionalTimeZones.h"

#include "OrvuCore/Preferences/CharacterCount.h"
#include "OrvuFoundation/Json/Json.h"

#include <QtCore/QSet>

#include <nlohmann/json.hpp>

namespace orvu {

namespace {

constexpr qsizetype kMaxIdentifierLength = 64;

std::optional<QStringList> decodeStringArray(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const auto document = nlohmann::json::parse(utf8.constBegin(), utf8.constEnd(), nullptr, false);
    if (document.is_discarded() || !document.is_array())
        return std::nullopt;
    QStringList list;
    for (const auto& element : document) {
        if (!element.is_string())
            return std::nullopt;
        list.append(QString::fromStdString(element.get<std::string>()));
    }
    return list;
}

}  // namespace

QStringList AdditionalTimeZones::cleaned(const QStringList& ids, const std::optional<TimeZone>& local) {
    QStringList result;
    QSet<QString> seen;
    for (const QString& identifier : ids) {
        // Checked first, so an overlong text never reaches the zone lookup.
        if (characterCount(identifier) > kMaxIdentifierLength)
            continue;
        if (!TimeZone::named(identifier))
            continue;
        if (seen.contains(identifier))
            continue;
        seen.insert(identifier);
        if (local && identifier == local->identifier())
            continue;
        result.append(identifier);
        // Only accepted entries count towards the limit; rejected ones before them don't use up a
        // place.
        if (result.size() == maxCount)
            break;
    }
    return result;
}

AdditionalTimeZones::AdditionalTimeZones(const QStringList& ids, const std::optional<TimeZone>& local)
    : m_ids(cleaned(ids, local)) {}

AdditionalTimeZones::AdditionalTimeZones(const QString& stored, const QString& legacy,
                                         const std::optional<TimeZone>& local) {
    // Both texts are first cleaned without `local`, so the comparison sees the real first entries.
    // Take stored Paris, Tokyo with legacy Paris, and Paris now local: dropping Paris this early
    // would make the two disagree and lose Tokyo as well, whereas the last step leaves Tokyo.
    const QStringList legacyList = cleaned({legacy}, std::nullopt);
    const QString first = legacyList.isEmpty() ? QString() : legacyList.first();
    QStringList result;
    if (const std::optional<QStringList> decoded = decodeStringArray(stored)) {
        const QStringList list = cleaned(*decoded, std::nullopt);
        const QString storedFirst = list.isEmpty() ? QString() : list.first();
        if (first == storedFirst) {
            result = list;
        } else if (!first.isEmpty()) {
            // The older key names another zone, which takes over the first place only: stored
            // Paris, Tokyo with legacy London becomes London, Tokyo.
            result = list;
            if (result.isEmpty())
                result.append(first);
            else
                result[0] = first;
        } else {
            // Without a usable legacy zone the first place counts as cleared, and the later
            // entries move up.
            result = list.mid(1);
        }
    } else if (!first.isEmpty()) {
        result.append(first);
    }
    // Applies `local` and removes a repeat made above: legacy Tokyo over Paris, Tokyo gives Tokyo,
    // Tokyo, then a single Tokyo.
    m_ids = cleaned(result, local);
}

QString AdditionalTimeZones::stored() const {
    if (m_ids.isEmpty())
        return {};
    json::Value array = json::Value::array();
    for (const QString& identifier : m_ids)
        array.push_back(identifier.toStdString());
    try {
        return QString::fromUtf8(json::encode(array));
    } catch (const std::exception&) {
        return {};
    }
}

QString AdditionalTimeZones::legacy() const {
    return m_ids.isEmpty() ? QString() : m_ids.first();
}

bool AdditionalTimeZones::add(const QString& identifier, const std::optional<TimeZone>& local) {
    if (m_ids.size() >= maxCount)
        return false;
    // The list must come out exactly one longer, which refuses an unknown, overlong, repeated or
    // local zone.
    if (cleaned(m_ids + QStringList{identifier}, local).size() != m_ids.size() + 1)
        return false;
    m_ids.append(identifier);
    return true;
}

bool AdditionalTimeZones::replace(qsizetype position, const QString& identifier, const std::optional<TimeZone>& local) {
    if (position < 0 || position >= m_ids.size())
        return false;
    QStringList candidate = m_ids;
    candidate[position] = identifier;
    // Any entry that cleaned() would drop makes the lists differ, so m_ids stays untouched.
    // Putting the same zone back in its own place succeeds.
    if (cleaned(candidate, local) != candidate)
        return false;
    m_ids = candidate;
    return true;
}

void AdditionalTimeZones::remove(qsizetype position) {
    if (position >= 0 && position < m_ids.size())
        m_ids.removeAt(position);
}

void AdditionalTimeZones::move(qsizetype position, qsizetype offset) {
    const qsizetype target = position + offset;
    if (position < 0 || position >= m_ids.size() || target < 0 || target >= m_ids.size())
        return;
    // The entries between keep their places: moving the first of A, B, C by 2 gives C, B, A.
    m_ids.swapItemsAt(position, target);
}

}  // namespace orvu
