#include "OrvuCore/Focus/Cloud/FocusSyncState.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <array>
#include <cstring>
#include <string>

#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Files/PrivateFolder.h"
#include "OrvuFoundation/Files/RegularFileReader.h"
#include "OrvuFoundation/Json/JsonPieces.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Base64.h"

namespace orvu {

namespace {

const QString kSystemFieldsPath = QStringLiteral("systemFields");
const QString kPresencePath = QStringLiteral("presence");

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// One sextet's Base64 character as the encoder writes it in a string.
void putSextet(char*& at, unsigned sextet) {
    if (sextet == 63) *at++ = '\\';
    *at++ = kBase64Alphabet[sextet];
}

// The text of twelve bits, two Base64 characters, with "/" escaped.
struct Base64Pair {
    char text[4];
    unsigned char length;
};

const std::array<Base64Pair, 4096>& base64Pairs() {
    static const std::array<Base64Pair, 4096> pairs = [] {
        std::array<Base64Pair, 4096> table{};
        for (unsigned bits = 0; bits < 4096; ++bits) {
            char* at = table[bits].text;
            putSextet(at, bits >> 6);
            putSextet(at, bits & 63);
            table[bits].length = static_cast<unsigned char>(at - table[bits].text);
        }
        return table;
    }();
    return pairs;
}

// The file's text, written member by member into the buffer that becomes
// the result: the system fields are one member per record the backend
// knows, and a document of them would be built and copied again on every
// save. Each piece is the text json::encode() writes for it.
class StateText {
public:
    explicit StateText(qsizetype capacity) { m_out.reserve(capacity); }

    void raw(char c) { m_out.append(c); }
    void key(const char* name) {
        m_scratch.clear();
        json::appendEncodedString(m_scratch, name);
        m_scratch.push_back(':');
        flush();
    }
    void string(const QString& text) {
        // Record names and device ids are plain ASCII: written as they are,
        // without a UTF-8 copy; anything else goes through the encoder.
        const qsizetype start = m_out.size();
        m_out.resize(start + text.size() + 2);
        char* at = m_out.data() + start;
        *at++ = '"';
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u >= 0x80 || u < 0x20 || u == '"' || u == '\\' || u == '/') {
                m_out.truncate(start);
                encodedString(text);
                return;
            }
            *at++ = static_cast<char>(u);
        }
        *at = '"';
    }
    void encodedString(const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        m_scratch.clear();
        json::appendEncodedString(m_scratch,
                                  std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
        flush();
    }
    void value(const json::Value& value) {
        m_scratch.clear();
        json::appendEncoded(m_scratch, value);
        flush();
    }
    // The Base64 text of `bytes` (standard alphabet, "=" padding) as a JSON
    // string, "/" written as "\/" the way the encoder writes it, in one pass
    // straight into the buffer, twelve bits at a time.
    void base64String(const QByteArray& bytes) {
        const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
        const qsizetype length = bytes.size();
        const qsizetype start = m_out.size();
        // At most two characters per sextet ("\/"), and the quotes.
        m_out.resize(start + (length + 2) / 3 * 8 + 2);
        char* at = m_out.data() + start;
        *at++ = '"';
        const auto& pairs = base64Pairs();
        qsizetype i = 0;
        for (; i + 3 <= length; i += 3) {
            const unsigned group = unsigned{in[i]} << 16 | unsigned{in[i + 1]} << 8 | in[i + 2];
            for (const Base64Pair* pair : {&pairs[group >> 12], &pairs[group & 0xfff]}) {
                // Four bytes written, as many kept as the pair needs.
                std::memcpy(at, pair->text, 4);
                at += pair->length;
            }
        }
        if (const qsizetype rest = length - i; rest > 0) {
            const unsigned group = unsigned{in[i]} << 16 | (rest == 2 ? unsigned{in[i + 1]} << 8 : 0u);
            putSextet(at, group >> 18);
            putSextet(at, group >> 12 & 63);
            if (rest == 2)
                putSextet(at, group >> 6 & 63);
            else
                *at++ = '=';
            *at++ = '=';
        }
        *at++ = '"';
        m_out.resize(at - m_out.constData());
    }

    QByteArray take() { return std::move(m_out); }

private:
    void flush() { m_out.append(m_scratch.data(), static_cast<qsizetype>(m_scratch.size())); }

    QByteArray m_out;
    std::string m_scratch;
};

bool isOwnRegularFile(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == ::geteuid();
}

}  // namespace

FocusSyncStateError::FocusSyncStateError(QString reason)
    : m_reason(std::move(reason)), m_what((QStringLiteral("focus sync state: ") + m_reason).toUtf8()) {}

QByteArray FocusSyncState::encoded() const {
    // Room for a typical archive per record; only what is written is touched.
    StateText out(static_cast<qsizetype>(256 + systemFields.size() * 512 + presence.size() * 256));
    out.raw('{');
    if (engineState) {
        out.key("engineState");
        out.value(engineState->toJson());
        out.raw(',');
    }
    out.key("systemFields");
    out.raw('{');
    // The entries' texts lie apart on the heap and a save finds them out of
    // the cache: those a few entries ahead are asked for while one is written.
    constexpr int kPrefetchDistance = 8;
    auto ahead = systemFields.begin();
    for (int i = 0; i < kPrefetchDistance && ahead != systemFields.end(); ++i) ++ahead;
    for (auto entry = systemFields.begin(); entry != systemFields.end(); ++entry) {
        if (ahead != systemFields.end()) {
            __builtin_prefetch(ahead->first.constData());
            for (qsizetype offset = 0; offset < ahead->second.size(); offset += 64)
                __builtin_prefetch(ahead->second.constData() + offset);
            ++ahead;
        }
        if (entry != systemFields.begin()) out.raw(',');
        out.string(entry->first);
        out.raw(':');
        out.base64String(entry->second);
    }
    out.raw('}');
    if (clearedAt) {
        out.raw(',');
        out.key("clearedAt");
        out.value(json::fromDate(*clearedAt));
    }
    out.raw(',');
    out.key("presence");
    out.raw('{');
    bool first = true;
    for (const auto& [deviceID, lease] : presence) {
        if (!first) out.raw(',');
        first = false;
        out.string(deviceID);
        out.raw(':');
        out.value(lease.toJson());
    }
    out.raw('}');
    out.raw('}');
    return out.take();
}

FocusSyncState FocusSyncState::decode(const QByteArray& bytes) {
    const json::Value document = json::parse(bytes);
    if (!document.is_object()) throw json::DecodeError(QString(), QStringLiteral("expected an object"));

    FocusSyncState state;
    if (const json::Value* engine = json::optionalObject(document, "engineState"))
        state.engineState = FocusSyncEngineState::fromJson(*engine, QStringLiteral("engineState"));

    for (const auto& [name, archive] : json::requiredObject(document, "systemFields").items()) {
        if (!archive.is_string())
            throw json::DecodeError(kSystemFieldsPath, QStringLiteral("expected Base64 text"));
        std::optional<QByteArray> bytesOfArchive = text::base64Decode(json::toQString(archive));
        if (!bytesOfArchive)
            throw json::DecodeError(kSystemFieldsPath, QStringLiteral("expected Base64 text"));
        state.systemFields.insert_or_assign(QString::fromStdString(name), std::move(*bytesOfArchive));
    }

    state.clearedAt = json::optionalDate(document, "clearedAt");

    for (const auto& [deviceID, lease] : json::requiredObject(document, "presence").items())
        state.presence.insert_or_assign(QString::fromStdString(deviceID),
                                        PresenceLease::fromJson(lease, kPresencePath));
    return state;
}

FocusSyncState FocusSyncState::load(const QString& path) {
    const QFileInfo info(path);
    if (!isOwnRegularFile(path)) return {};
    const std::optional<QByteArray> bytes =
        RegularFileReader::read(info.absolutePath(), info.fileName(), kMaxFileBytes);
    if (!bytes) return {};
    try {
        return decode(*bytes);
    } catch (const json::DecodeError& error) {
        qCWarning(log::category("FocusCloudSync")).noquote()
            << QStringLiteral("state file not read, starting over: %1")
                   .arg(log::privateValue(error.reason()));
        return {};
    }
}

void FocusSyncState::save(const QString& path) const {
    const QFileInfo info(path);
    if (path.isEmpty() || info.fileName().isEmpty())
        throw FocusSyncStateError(QStringLiteral("the state file has no name"));
    QString reason;
    const QString folder = info.absolutePath();
    if (!PrivateFolder::prepare(folder, &reason)) throw FocusSyncStateError(reason);
    QByteArray bytes;
    try {
        bytes = encoded();
    } catch (const json::EncodeError& error) {
        throw FocusSyncStateError(error.reason());
    }
    try {
        AtomicFile::write(info.absoluteFilePath(), bytes, AtomicFile::kPrivateMode);
    } catch (const AtomicFileError& error) {
        throw FocusSyncStateError(error.reason());
    }
}

}  // namespace orvu
