#include "orvu_Calendar/Focus/Folder/FolderNames.h"

namespace orvu {

bool FolderNames::isValid(const QString& name) {
    if (name.isEmpty() || name.size() > kMaxLength || name.front() == u'.') return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                             (u >= u'0' && u <= u'9') || u == u'.' || u == u'_' || u == u'-';
        if (!allowed) return false;
    }
    return true;
}

std::optional<QString> FolderNames::nameOfFile(const QString& fileName, const QString& suffix) {
    if (suffix.isEmpty() || !fileName.endsWith(suffix)) return std::nullopt;
    const QString name = fileName.chopped(suffix.size());
    if (!isValid(name)) return std::nullopt;
    return name;
}

}  // namespace orvu
