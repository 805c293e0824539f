#include "OrvuDesktop/Bus/BusArguments.h"

#include <algorithm>

namespace orvu {

QStringList BusArguments::keys() const {
    QStringList keys = m_values.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

const BusArguments* BusArguments::form(const QString& key) const {
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd()) return nullptr;
    if (const auto* form = std::get_if<std::shared_ptr<const BusArguments>>(&found.value()))
        return form->get();
    return nullptr;
}

std::optional<BusArguments::Forms> BusArguments::forms(const QString& key) const {
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd()) return std::nullopt;
    if (const auto* forms = std::get_if<std::shared_ptr<const Forms>>(&found.value())) return **forms;
    return std::nullopt;
}

bool BusArguments::operator==(const BusArguments& other) const {
    if (m_values.size() != other.m_values.size()) return false;
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        const auto theirs = other.m_values.constFind(it.key());
        if (theirs == other.m_values.constEnd() || it.value().index() != theirs.value().index()) return false;
        const bool same = std::visit(
            [&](const auto& mine) {
                using T = std::decay_t<decltype(mine)>;
                const T& other = std::get<T>(theirs.value());
                if constexpr (std::is_same_v<T, std::shared_ptr<const BusArguments>> ||
                              std::is_same_v<T, std::shared_ptr<const Forms>>)
                    return *mine == *other;
                else
                    return mine == other;
            },
            it.value());
        if (!same) return false;
    }
    return true;
}

}  // namespace orvu
