/*
 * Finds stored tasks by id and takes a task id apart into the keys it was made from. The lookup
 * joins each task to its list by Google id and account, because an entity needs both; the decoder
 * works on the text alone and reads no store.
 */
#include "orvu_Calendar/Automation/Assistant/AssistantTaskQuery.h"

#include <QtCore/QSet>
#include <QtCore/QStringConverter>

#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Text/Base64.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {

QList<AssistantTaskEntity> AssistantTaskQuery::entities(const QStringList& ids, ModelContext& context,
                                                        const GregorianCalendar& calendar) {
    const QSet<QString> wanted(ids.begin(), ids.end());
    const auto lists = context.fetch<TaskList>();
    QList<AssistantTaskEntity> entities;
    if (wanted.isEmpty()) return entities;
    QList<Value> values;
    for (const QString& id : wanted) values << Value(id);
    for (const auto& task : context.fetch<TaskItem>(FetchDescriptor{Predicate::field("id").in(values)})) {
        if (task->isDeleted()) continue;
        // A task whose list is not stored gets no entity. Both keys are compared, so a list of
        // another account is not taken, and the break gives a task one entity at most.
        for (const auto& list : lists) {
            if (list->googleID() != task->taskListGoogleID() || list->accountEmail() != task->accountEmail())
                continue;
            entities << AssistantTaskEntity::from(*task, *list, calendar);
            break;
        }
    }
    return entities;
}

std::optional<AssistantTaskQuery::TaskKey> AssistantTaskQuery::decodeTaskID(const QString& id) {
    static const QString prefix = QStringLiteral("tasks.item.");
    if (!id.startsWith(prefix)) return std::nullopt;
    const QStringList parts = id.mid(prefix.size()).split(u'.');
    // Base64 has no dot in its alphabet, so the dots can only separate the three parts.
    if (parts.size() != 3) return std::nullopt;
    QStringList texts;
    for (const QString& part : parts) {
        const auto bytes = text::base64Decode(part);
        if (!bytes) return std::nullopt;
        // Stateless makes a UTF-8 sequence cut off at the end an error instead of input held back
        // for a next call.
        auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(*bytes);
        if (decoder.hasError()) return std::nullopt;
        texts << decoded;
    }
    TaskKey key{texts[0], texts[1], texts[2]};
    // Encoding the keys again must give the very same id, so another spelling that decodes to the
    // same texts is refused.
    if (TaskItem::makeID(key.googleID, key.taskListGoogleID, key.accountEmail) != id) return std::nullopt;
    return key;
}

}  // namespace orvu
