#include "orvu_Calendar/AppServices/Ics/ICSTextPreparation.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace orvu::ICSTextPreparation {

namespace {

// The length of the line break at `at`, 0 when there is none.
qsizetype breakLength(const QByteArray& bytes, qsizetype at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    const qsizetype left = bytes.size() - at;
    switch (byte) {
        case '\r':
            return left > 1 && bytes[at + 1] == '\n' ? 2 : 1;
        case '\n':
        case '\v':
        case '\f':
            return 1;
        case 0xC2:
            return left > 1 && static_cast<unsigned char>(bytes[at + 1]) == 0x85 ? 2 : 0;
        case 0xE2:
            return left > 2 && static_cast<unsigned char>(bytes[at + 1]) == 0x80 &&
                           (static_cast<unsigned char>(bytes[at + 2]) == 0xA8 ||
                            static_cast<unsigned char>(bytes[at + 2]) == 0xA9)
                       ? 3
                       : 0;
        default:
            return 0;
    }
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a content line: the text after the first colon outside a
// quoted parameter value.
std::optional<QByteArrayView> valueOf(QByteArrayView line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == ':' && !quoted) return line.sliced(i + 1);
    }
    return std::nullopt;
}

bool isBasicDateOrTime(QByteArrayView value) {
    const auto digitsAt = [&](qsizetype from, qsizetype count) {
        for (qsizetype i = from; i < from + count; ++i)
            if (!isDigit(value[i])) return false;
        return true;
    };
    if (value.size() == 8) return digitsAt(0, 8);
    if (value.size() != 15 && value.size() != 16) return false;
    if (!digitsAt(0, 8) || value[8] != 'T' || !digitsAt(9, 6)) return false;
    return value.size() == 15 || value[15] == 'Z';
}

bool keepsLine(QByteArrayView line) {
    if (!line.startsWith("DTSTART")) return true;
    if (line.size() > 7 && line[7] != ';' && line[7] != ':') return true;
    const auto value = valueOf(line);
    return value && isBasicDateOrTime(value->trimmed());
}

// Appends `line` with every backslash that does not start a TEXT escape
// doubled, so that it reads back as itself.
void appendLine(QByteArray& out, QByteArrayView line) {
    qsizetype from = 0;
    while (from < line.size()) {
        const auto* found =
            static_cast<const char*>(std::memchr(line.data() + from, '\\', size_t(line.size() - from)));
        if (!found) break;
        const qsizetype at = found - line.data();
        out.append(line.data() + from, at - from);
        const char next = at + 1 < line.size() ? line[at + 1] : '\0';
        if (next == '\\' || next == ';' || next == ',' || next == 'n' || next == 'N') {
            out.append(line.data() + at, 2);
            from = at + 2;
        } else {
            out.append("\\\\", 2);
            from = at + 1;
        }
    }
    out.append(line.data() + from, line.size() - from);
    out.append('\n');
}

// The component name a BEGIN or END line names, trimmed; nullopt for any
// other line.
std::optional<QByteArrayView> componentOf(QByteArrayView line, const char* keyword) {
    const auto length = qsizetype(std::strlen(keyword));
    if (line.size() < length || qstrnicmp(line.data(), keyword, length) != 0) return std::nullopt;
    return line.sliced(length).trimmed();
}

}  // namespace

std::optional<Prepared> prepare(const QString& text, qsizetype maxPropertyBytes) {
    QByteArray bytes = text.toUtf8();
    // libical reads C strings: a NUL would end the file early.
    if (std::memchr(bytes.constData(), '\0', size_t(bytes.size()))) bytes.replace('\0', QByteArray());
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 64);
    // The components open at this point of the text, outermost first, each
    // with where its BEGIN line starts in `out`.
    struct Open {
        QByteArray name;
        qsizetype at = 0;
    };
    std::vector<Open> open;
    QByteArray logical;
    bool haveLogical = false;
    const auto finish = [&]() -> bool {
        if (!haveLogical) return true;
        if (logical.size() > maxPropertyBytes) return false;
        if (const auto name = componentOf(logical, "BEGIN:")) {
            open.push_back({name->toByteArray().toUpper(), out.size()});
            appendLine(out, logical);
        } else if (componentOf(logical, "END:")) {
            if (!open.empty()) {
                open.pop_back();
                appendLine(out, logical);
            }
        } else if (keepsLine(logical)) {
            appendLine(out, logical);
        }
        logical.resize(0);
        haveLogical = false;
        return true;
    };

    qsizetype lineStart = 0;
    qsizetype i = 0;
    const qsizetype size = bytes.size();
    while (lineStart <= size) {
        qsizetype breakSize = 0;
        while (i < size && (breakSize = breakLength(bytes, i)) == 0) ++i;
        const QByteArrayView line = QByteArrayView(bytes).sliced(lineStart, i - lineStart);
        if (!line.isEmpty()) {
            if (line[0] == ' ' || line[0] == '\t') {
                if (haveLogical) {
                    logical.append(line.sliced(1));
                    if (logical.size() > maxPropertyBytes) return std::nullopt;
                }
            } else {
                if (!finish()) return std::nullopt;
                logical.append(line);
                haveLogical = true;
            }
        }
        if (i >= size) break;
        i += breakSize;
        lineStart = i;
    }
    if (!finish()) return std::nullopt;

    Prepared prepared;
    // Cut short: the first open block inside the calendars goes, whole.
    const auto unfinished = std::find_if(open.begin(), open.end(),
                                         [](const Open& component) { return component.name != "VCALENDAR"; });
    if (unfinished != open.end()) {
        out.truncate(unfinished->at);
        open.erase(unfinished, open.end());
        prepared.leftOutUnfinishedBlock = true;
    }
    for (auto component = open.rbegin(); component != open.rend(); ++component)
        out.append("END:" + component->name + '\n');
    prepared.text = std::move(out);
    return prepared;
}

}  // namespace orvu::ICSTextPreparation
