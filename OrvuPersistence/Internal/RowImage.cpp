#include "OrvuPersistence/Internal/RowImage.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "OrvuPersistence/Internal/SqliteDatabase.h"
#include "OrvuPersistence/Internal/StoreSchemaSql.h"
#include "OrvuPersistence/PersistenceError.h"

namespace orvu::persistence {

RowImage RowImage::read(const SqliteStatement& statement, const EntityTable& table, Scratch& scratch) {
    const size_t fieldCount = table.entity->fields.size();
    // Every column of the row is already decoded by the statement, so the
    // reads go by kind. Text and bytes first: SQLite's pointers stay valid
    // while other columns are read, so they are copied once the block's size
    // is known.
    sqlite3_stmt* row = statement.handle();
    scratch.sources.clear();
    size_t byteCount = 0;
    auto keepBytes = [&](int field, Kind kind, const void* data, int size) {
        const quint32 length = static_cast<quint32>(std::max(size, 0));
        byteCount += length;
        scratch.sources.push_back({static_cast<const char*>(data), length, field, kind});
    };
    for (const EntityTable::ReadColumn& read : table.textColumns) {
        sqlite3_value* value = sqlite3_column_value(row, read.column);
        if (const unsigned char* text = sqlite3_value_text(value))
            keepBytes(read.field, Kind::Text, text, sqlite3_value_bytes(value));
        else
            scratch.sources.push_back({nullptr, 0, read.field, Kind::Null});
    }
    for (const EntityTable::ReadColumn& read : table.dataColumns) {
        sqlite3_value* value = sqlite3_column_value(row, read.column);
        if (sqlite3_value_type(value) == SQLITE_NULL) {
            scratch.sources.push_back({nullptr, 0, read.field, Kind::Null});
        } else {
            const void* data = sqlite3_value_blob(value);
            keepBytes(read.field, Kind::Data, data, data ? sqlite3_value_bytes(value) : 0);
        }
    }
    if (byteCount > std::numeric_limits<quint32>::max())
        throw PersistenceError(SQLITE_TOOBIG, SQLITE_TOOBIG, 0,
                               QStringLiteral("a %1 row is too large to read").arg(table.entity->name));

    RowImage image;
    image.m_fieldCount = static_cast<quint32>(fieldCount);
    image.m_held = static_cast<quint32>(table.columnFields.size());
    image.m_block =
        std::make_unique_for_overwrite<quint64[]>(fieldCount + kindWords(fieldCount) + (byteCount + 7) / 8);
    quint64* words = image.m_block.get();
    Kind* kinds = image.kinds();
    // Fields without a column (ToMany) hold nothing.
    std::memset(kinds, static_cast<int>(Kind::Taken), fieldCount);
    char* out = const_cast<char*>(image.bytes());
    quint64 offset = 0;
    for (const Scratch::Source& source : scratch.sources) {
        kinds[source.field] = source.kind;
        if (source.kind == Kind::Null) continue;
        words[source.field] = offset << 32 | source.size;
        if (source.size > 0) std::memcpy(out + offset, source.data, source.size);
        offset += source.size;
    }
    // A number reads as zero when NULL, so only a zero needs the type test.
    for (const EntityTable::ReadColumn& read : table.integerColumns) {
        sqlite3_value* value = sqlite3_column_value(row, read.column);
        const qint64 integer = sqlite3_value_int64(value);
        words[read.field] = static_cast<quint64>(integer);
        kinds[read.field] =
            integer == 0 && sqlite3_value_type(value) == SQLITE_NULL ? Kind::Null : Kind::Integer;
    }
    for (const EntityTable::ReadColumn& read : table.realColumns) {
        sqlite3_value* value = sqlite3_column_value(row, read.column);
        const double real = sqlite3_value_double(value);
        words[read.field] = std::bit_cast<quint64>(real);
        kinds[read.field] = real == 0.0 && sqlite3_value_type(value) == SQLITE_NULL ? Kind::Null : Kind::Real;
    }
    return image;
}

namespace {

// One SQL function call takes at most this many arguments (SQLite's default
// and, before 3.48, its hard limit).
constexpr int kMaxPackArguments = 127;

// Layout letters, one per field.
constexpr char kTextField = 't';
constexpr char kIntegerField = 'i';  // flags, integers, references
constexpr char kRealField = 'r';     // doubles, instants
constexpr char kDataField = 'b';
constexpr char kNoColumn = '-';  // ToMany

char layoutLetter(FieldType type) {
    switch (type) {
        case FieldType::Text:
            return kTextField;
        case FieldType::Bool:
        case FieldType::Integer:
        case FieldType::ToOne:
            return kIntegerField;
        case FieldType::Double:
        case FieldType::Date:
            return kRealField;
        case FieldType::Data:
            return kDataField;
        case FieldType::ToMany:
            break;
    }
    return kNoColumn;
}

}  // namespace

std::string RowImage::packExpression(const EntitySchema& entity, const QStringList& quotedColumns) {
    if (quotedColumns.size() + 1 > kMaxPackArguments) return {};
    std::string layout;
    for (const FieldSpec& field : entity.fields) layout += layoutLetter(field.type);
    return "orvu_row('" + layout + "'," + quotedColumns.join(u',').toStdString() + ")";
}

namespace {

// A layout parsed once per connection: which argument holds which field, by kind.
struct PackPlan {
    struct Argument {
        int argument;
        int field;
    };
    size_t fieldCount = 0;
    int argumentCount = 1;  // the layout, then one per column
    std::vector<Argument> text, data, integer, real;
    // The store keeps text as UTF-8 (SQLite's default, and every store this
    // runtime makes): a text argument's bytes are then taken as they stand,
    // without the terminated copy sqlite3_value_text makes of text that
    // comes straight from a page.
    bool utf8Store = false;
};

bool storesUtf8(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    bool utf8 = false;
    if (db && sqlite3_prepare_v2(db, "PRAGMA encoding", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        utf8 = name && std::strcmp(name, "UTF-8") == 0;
    }
    sqlite3_finalize(statement);
    return utf8;
}

std::unique_ptr<PackPlan> parsePackPlan(const char* layout, size_t fieldCount) {
    auto plan = std::make_unique<PackPlan>();
    plan->fieldCount = fieldCount;
    for (size_t f = 0; f < fieldCount; ++f) {
        const PackPlan::Argument argument{plan->argumentCount, static_cast<int>(f)};
        switch (layout[f]) {
            case kTextField:
                plan->text.push_back(argument);
                break;
            case kDataField:
                plan->data.push_back(argument);
                break;
            case kIntegerField:
                plan->integer.push_back(argument);
                break;
            case kRealField:
                plan->real.push_back(argument);
                break;
            case kNoColumn:
                continue;
            default:
                return nullptr;
        }
        ++plan->argumentCount;
    }
    return plan;
}

// What "orvu_row" keeps for the life of its connection: the plan of each
// layout it met and the store's text encoding, which is fixed once the
// store holds a table. SQLite drops a statement's auxiliary data whenever
// the statement is reset, so without these every one-row read would parse
// its layout and ask the store for its encoding again.
struct PackPlans {
    std::mutex mutex;
    std::unordered_map<std::string, std::unique_ptr<const PackPlan>> byLayout;
    std::optional<bool> utf8Store;
};

// The plan of `layout` on this connection, parsed at its first use; null for
// an invalid layout.
const PackPlan* connectionPlan(sqlite3_context* context, const char* layout, size_t length) {
    auto* plans = static_cast<PackPlans*>(sqlite3_user_data(context));
    const std::lock_guard lock(plans->mutex);
    const std::string key(layout, length);
    if (const auto found = plans->byLayout.find(key); found != plans->byLayout.end())
        return found->second.get();
    std::unique_ptr<PackPlan> parsed = parsePackPlan(layout, length);
    if (!parsed) return nullptr;
    if (!plans->utf8Store) plans->utf8Store = storesUtf8(sqlite3_context_db_handle(context));
    parsed->utf8Store = *plans->utf8Store;
    return plans->byLayout.emplace(key, std::move(parsed)).first->second.get();
}

}  // namespace

void RowImage::registerPackFunction(sqlite3* db) {
    sqlite3_create_function_v2(db, "orvu_row", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               new PackPlans, &RowImage::packRow, nullptr, nullptr,
                               [](void* plans) { delete static_cast<PackPlans*>(plans); });
}

// orvu_row(layout, column...): the block of a RowImage. Each column reads as
// the column accessors read it in its field's type.
void RowImage::packRow(sqlite3_context* context, int argumentCount, sqlite3_value** arguments) {
    // The layout is a constant of the statement, so its plan is kept with it.
    const auto* plan =
        argumentCount > 0 ? static_cast<const PackPlan*>(sqlite3_get_auxdata(context, 0)) : nullptr;
    if (!plan) {
        const char* layout =
            argumentCount > 0 ? reinterpret_cast<const char*>(sqlite3_value_text(arguments[0])) : nullptr;
        if (layout)
            plan = connectionPlan(context, layout, static_cast<size_t>(sqlite3_value_bytes(arguments[0])));
        if (!plan) {
            sqlite3_result_error(context, "orvu_row: no valid layout", -1);
            return;
        }
        // The connection owns the plan; the statement only points at it.
        sqlite3_set_auxdata(context, 0, const_cast<PackPlan*>(plan), nullptr);
    }
    if (plan->argumentCount != argumentCount || argumentCount > kMaxPackArguments) {
        sqlite3_result_error(context, "orvu_row: the columns do not match the layout", -1);
        return;
    }
    const size_t fieldCount = plan->fieldCount;

    // Text and bytes first: their pointers stay valid while other arguments
    // are read, and are copied once the block's size is known. A null
    // pointer marks NULL; present but empty bytes point anywhere.
    struct Bytes {
        const void* data;
        quint32 size;
        int field;
        Kind kind;
    };
    Bytes bytes[kMaxPackArguments];
    int byteFields = 0;
    size_t byteCount = 0;
    for (const PackPlan::Argument& a : plan->text) {
        sqlite3_value* value = arguments[a.argument];
        if (plan->utf8Store) {
            // Another storage class converts as sqlite3_value_text would;
            // null for NULL and for empty text.
            const void* text = sqlite3_value_blob(value);
            const quint32 size = text ? static_cast<quint32>(sqlite3_value_bytes(value)) : 0u;
            if (!text && sqlite3_value_type(value) != SQLITE_NULL) text = plan;  // present, empty
            bytes[byteFields++] = {text, size, a.field, Kind::Text};
            byteCount += size;
            continue;
        }
        const unsigned char* text = sqlite3_value_text(value);
        const quint32 size = text ? static_cast<quint32>(sqlite3_value_bytes(value)) : 0u;
        bytes[byteFields++] = {text, size, a.field, Kind::Text};
        byteCount += size;
    }
    for (const PackPlan::Argument& a : plan->data) {
        sqlite3_value* value = arguments[a.argument];
        if (sqlite3_value_type(value) == SQLITE_NULL) {
            bytes[byteFields++] = {nullptr, 0, a.field, Kind::Data};
            continue;
        }
        const void* data = sqlite3_value_blob(value);
        const quint32 size = data ? static_cast<quint32>(sqlite3_value_bytes(value)) : 0u;
        bytes[byteFields++] = {data ? data : plan, size, a.field, Kind::Data};
        byteCount += size;
    }
    if (byteCount > std::numeric_limits<quint32>::max()) {
        sqlite3_result_error_toobig(context);
        return;
    }

    const size_t size = (fieldCount + kindWords(fieldCount)) * sizeof(quint64) + byteCount;
    auto* words = static_cast<quint64*>(sqlite3_malloc64(std::max<size_t>(size, 1)));
    if (!words) {
        sqlite3_result_error_nomem(context);
        return;
    }
    auto* kinds = reinterpret_cast<Kind*>(words + fieldCount);
    char* out = reinterpret_cast<char*>(words + fieldCount + kindWords(fieldCount));
    std::memset(kinds, static_cast<int>(Kind::Taken), kindWords(fieldCount) * sizeof(quint64));
    quint64 offset = 0;
    for (int i = 0; i < byteFields; ++i) {
        const Bytes& b = bytes[i];
        if (!b.data) {
            kinds[b.field] = Kind::Null;
            continue;
        }
        kinds[b.field] = b.kind;
        words[b.field] = offset << 32 | b.size;
        if (b.size > 0) std::memcpy(out + offset, b.data, b.size);
        offset += b.size;
    }
    // A number reads as zero when NULL, so only a zero needs the type test.
    for (const PackPlan::Argument& a : plan->integer) {
        sqlite3_value* value = arguments[a.argument];
        const qint64 integer = sqlite3_value_int64(value);
        words[a.field] = static_cast<quint64>(integer);
        kinds[a.field] =
            integer == 0 && sqlite3_value_type(value) == SQLITE_NULL ? Kind::Null : Kind::Integer;
    }
    for (const PackPlan::Argument& a : plan->real) {
        sqlite3_value* value = arguments[a.argument];
        const double real = sqlite3_value_double(value);
        words[a.field] = std::bit_cast<quint64>(real);
        kinds[a.field] = real == 0.0 && sqlite3_value_type(value) == SQLITE_NULL ? Kind::Null : Kind::Real;
    }
    sqlite3_result_blob64(context, words, size, sqlite3_free);
}

RowImage RowImage::readPacked(const SqliteStatement& statement, int column, const EntityTable& table) {
    const size_t fieldCount = table.entity->fields.size();
    sqlite3_value* value = sqlite3_column_value(statement.handle(), column);
    const void* block = sqlite3_value_blob(value);
    const size_t size = static_cast<size_t>(sqlite3_value_bytes(value));
    if (!block || size < (fieldCount + kindWords(fieldCount)) * sizeof(quint64))
        throw PersistenceError(SQLITE_MISMATCH, SQLITE_MISMATCH, 0,
                               QStringLiteral("a %1 row did not come back packed").arg(table.entity->name));
    RowImage image;
    image.m_fieldCount = static_cast<quint32>(fieldCount);
    image.m_held = static_cast<quint32>(table.columnFields.size());
    image.m_block = std::make_unique_for_overwrite<quint64[]>((size + sizeof(quint64) - 1) / sizeof(quint64));
    std::memcpy(image.m_block.get(), block, size);
    return image;
}

Value RowImage::columnValue(const SqliteStatement& statement, int column, const FieldSpec& spec) {
    // One column call; the value calls take no connection lock.
    sqlite3_value* value = sqlite3_column_value(statement.handle(), column);
    if (sqlite3_value_type(value) == SQLITE_NULL) return spec.optional ? Value() : spec.initialValue();
    switch (spec.type) {
        case FieldType::Text: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            return Value(QString::fromUtf8(text, text ? sqlite3_value_bytes(value) : 0));
        }
        case FieldType::Data: {
            const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
            const int size = data ? sqlite3_value_bytes(value) : 0;
            // Present but empty bytes stay present.
            return Value(size ? QByteArray(data, size) : QByteArray(""));
        }
        case FieldType::Bool:
            return Value(sqlite3_value_int64(value) != 0);
        case FieldType::Integer:
            return Value(static_cast<qint64>(sqlite3_value_int64(value)));
        case FieldType::Double:
            return Value(sqlite3_value_double(value));
        case FieldType::Date:
            return Value(Date(sqlite3_value_double(value)));
        case FieldType::ToOne:
        case FieldType::ToMany:
            break;
    }
    return Value();
}

qint64 RowImage::takeKey(int field) {
    const qint64 key =
        kinds()[field] == Kind::Integer ? static_cast<qint64>(m_block[static_cast<size_t>(field)]) : 0;
    release(field);
    return key;
}

void RowImage::release(int field) {
    kinds()[field] = Kind::Taken;
    if (--m_held == 0) {
        m_block.reset();
        m_fieldCount = 0;
    }
}

bool RowImage::holds(int field) const {
    return m_held > 0 && field >= 0 && static_cast<quint32>(field) < m_fieldCount &&
           kinds()[field] != Kind::Taken;
}

Value RowImage::take(int field, const FieldSpec& spec) {
    const quint64 word = m_block[static_cast<size_t>(field)];
    const char* data = bytes() + (word >> 32);
    const qsizetype size = static_cast<qsizetype>(word & 0xffffffffu);
    Value value;
    switch (kinds()[field]) {
        case Kind::Taken:
            return Value();
        case Kind::Null:
            if (!spec.optional) value = spec.initialValue();
            break;
        case Kind::Integer: {
            const qint64 integer = static_cast<qint64>(word);
            value = spec.type == FieldType::Bool ? Value(integer != 0) : Value(integer);
            break;
        }
        case Kind::Real: {
            const double real = std::bit_cast<double>(word);
            value = spec.type == FieldType::Date ? Value(Date(real)) : Value(real);
            break;
        }
        case Kind::Text:
            value = Value(QString::fromUtf8(data, size));
            break;
        // Present but empty bytes stay present.
        case Kind::Data:
            value = Value(size ? QByteArray(data, size) : QByteArray(""));
            break;
    }
    release(field);
    return value;
}

}  // namespace orvu::persistence
