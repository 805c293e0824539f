#include "orvu_Calendar/Focus/BlockPhase.h"

#include <limits>

namespace orvu {

json::Value BlockPhase::toJson() const {
    json::Value object = json::Value::object();
    object["isBreak"] = isBreak;
    object["minutes"] = minutes;
    return object;
}

BlockPhase BlockPhase::fromJson(const json::Value& object, const QString& path) {
    if (!object.is_object()) throw json::DecodeError(path, QStringLiteral("expected an object"));
    const bool isBreak = json::requiredBool(object, "isBreak", path);
    const qint64 minutes = json::requiredInteger(object, "minutes", path);
    if (minutes < std::numeric_limits<int>::min() || minutes > std::numeric_limits<int>::max())
        throw json::DecodeError(json::childPath(path, "minutes"), QStringLiteral("out of range"));
    return BlockPhase{.isBreak = isBreak, .minutes = int(minutes)};
}

}  // namespace orvu
