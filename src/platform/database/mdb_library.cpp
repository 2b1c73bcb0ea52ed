#include "platform/database/mdb_library.h"

#include "platform/database/date_serial.h"
#include "platform/database/names.h"
#include "platform/database/table_request.h"
#include "platform/format/significant_digits.h"
#include "platform/out_of_memory.h"
#include "platform/progress/long_work.h"

// glib first: mdbtools.h uses its types without including it in C++.
#include <glib.h>
#include <mdbtools.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace tolvane::platform::database::mdb_library {

Value currencyValue(std::int64_t count) {
    constexpr std::int64_t kHeldCounts = 1'000'000'000'000'000;
    if (count > -kHeldCounts && count < kHeldCounts) {
        return static_cast<double>(count) / 10000.0;
    }
    const std::uint64_t magnitude = count < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(count)
                                              : static_cast<std::uint64_t>(count);
    std::string fraction = std::to_string(magnitude % 10000);
    fraction.insert(0, 4 - fraction.size(), '0');
    return (count < 0 ? "-" : "") + std::to_string(magnitude / 10000) + "." + fraction;
}

namespace {

isolation::ChildReason reason(AccessReason why, std::int64_t first = 0, std::int64_t second = 0) {
    return {static_cast<std::uint16_t>(why), {first, second, 0}};
}

// Text and Memo values are converted into buffers of this size; longer memos are cut.  The
// library allocates one such buffer for every value it converts, so it is kept small enough
// for an ordinary heap block (Text fields hold at most 255 characters).  A value that fills the
// buffer refuses its record as one longer than the bound does, so no cut value is read.
constexpr std::size_t kTextBufferBytes = 64 * 1024;
// Every two stored bytes of a Memo value hold at least one byte of its text (a character stored
// in two bytes of Unicode is one to three bytes as text, one stored compressed or in a code page
// at least one), so a memo whose stored length is more than this many times the bound is longer
// than the bound: it is refused before the library reads it.
constexpr std::size_t kStoredBytesPastTheBound = 4;
constexpr int kMemoHeaderBytes = 12; // the stored length with its flags, and where the text lies
constexpr int kHighestKnownVersion = MDB_VER_ACCDB_2019;

FieldType fieldTypeOf(int columnType) {
    switch (columnType) {
    case MDB_BOOL:
        return FieldType::Boolean;
    case MDB_BYTE:
        return FieldType::Byte;
    case MDB_INT:
        return FieldType::Integer;
    case MDB_LONGINT:
        return FieldType::Long;
    case MDB_MONEY:
        return FieldType::Currency;
    case MDB_FLOAT:
        return FieldType::Single;
    case MDB_DOUBLE:
        return FieldType::Double;
    case MDB_DATETIME:
        return FieldType::Date;
    case MDB_BINARY:
        return FieldType::Binary;
    case MDB_TEXT:
        return FieldType::Text;
    case MDB_MEMO:
        return FieldType::Memo;
    default:
        return FieldType::Other;
    }
}

MdbColumn* columnAt(MdbTableDef* table, unsigned int index) {
    return static_cast<MdbColumn*>(g_ptr_array_index(table->columns, index));
}

std::vector<FieldInfo> fieldsOf(MdbTableDef* table, int accessVersion) {
    std::vector<FieldInfo> fields;
    for (unsigned int i = 0; i < table->num_cols; ++i) {
        const MdbColumn* column = columnAt(table, i);
        FieldInfo field;
        field.name = column->name;
        field.type = fieldTypeOf(column->col_type);
        if (field.type == FieldType::Text) {
            // Jet 3 stores one byte a character, later versions two.
            field.size = accessVersion == 0 ? column->col_size : column->col_size / 2;
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

struct TableDeleter {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using TablePointer = std::unique_ptr<MdbTableDef, TableDeleter>;

// A text the library made, freed with the library's allocator however it is left.
using LibraryText = std::unique_ptr<char, void (*)(gpointer)>;
LibraryText libraryText(char* text) {
    return LibraryText(text, g_free);
}
std::string_view viewOf(const LibraryText& text) {
    return text ? std::string_view(text.get()) : std::string_view();
}

// The shortest decimal that reads back as the same single, as the number a user typed.
double singleAsDouble(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = 0.0;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

template <typename T> T littleEndian(const unsigned char* bytes) {
    T value{};
    std::memcpy(&value, bytes, sizeof value); // the file's order is the machine's (x86, ARM)
    return value;
}

// An open libmdb handle with its catalog.
struct LibraryHandle {
    MdbHandle* mdb = nullptr;
    LibraryHandle() = default;
    LibraryHandle(const LibraryHandle&) = delete;
    LibraryHandle& operator=(const LibraryHandle&) = delete;
    ~LibraryHandle() {
        if (mdb)
            mdb_close(mdb);
    }

    // The table's catalog entry, matched without regard to letter case.
    MdbCatalogEntry* table(const std::string& name) const {
        for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
            if (entry->object_type == MDB_TABLE && namesEqual(entry->object_name, name)) {
                return entry;
            }
        }
        return nullptr;
    }
};

// Checks what libmdb cannot check without reading beyond the file, then opens `held`: the
// handle, or nothing with `failure` set.
std::unique_ptr<LibraryHandle> openHandle(const std::string& held, const FileProbe& probe,
                                          isolation::ChildReason& failure) {
    failure = reason(AccessReason::Damaged);
    const auto pageSize = static_cast<std::uint64_t>(accessPageSize(probe.accessVersion));
    if (probe.accessVersion > kHighestKnownVersion || probe.size < 3 * pageSize ||
        probe.size % pageSize != 0) {
        return nullptr;
    }
    auto handle = std::make_unique<LibraryHandle>();
    handle->mdb = mdb_open(held.c_str(), MDB_NOFLAGS);
    if (!handle->mdb) {
        if (::access(held.c_str(), R_OK) != 0)
            failure = reason(AccessReason::NoAccess);
        return nullptr;
    }
    if (!mdb_read_catalog(handle->mdb, MDB_ANY)) {
        return nullptr;
    }
    // The catalog holds one entry per record of MSysObjects; fewer entries than the table
    // counts means pages are missing, and the list of tables would come out short.
    MdbCatalogEntry* objects = handle->table("MSysObjects");
    if (!objects) {
        return nullptr;
    }
    MdbTableDef* catalog = mdb_read_table(objects);
    const bool complete = catalog && handle->mdb->num_catalog >= catalog->num_rows;
    if (catalog) {
        mdb_free_tabledef(catalog);
    }
    if (!complete) {
        return nullptr;
    }
    return handle;
}

TablePointer readTable(MdbCatalogEntry* entry) {
    TablePointer table(mdb_read_table(entry));
    if (!table || !mdb_read_columns(table.get())) {
        return nullptr;
    }
    return table;
}

// How one value of a record decoded.
enum class Decoded { Read, Damaged, TooLong };

class MdbCursor {
public:
    // Reads the table's columns at `columns`.  A value longer than `longestValue` bytes refuses
    // its record.
    MdbCursor(std::unique_ptr<LibraryHandle> handle, TablePointer table,
              std::vector<std::size_t> columns, std::size_t longestValue)
        : handle_(std::move(handle)), table_(std::move(table)), longestValue_(longestValue),
          mdb_(handle_->mdb), pageSize_(mdb_->fmt->pg_size) {
        for (const std::size_t column : columns) {
            const auto index = static_cast<unsigned int>(column);
            columns_.push_back({columnAt(table_.get(), index), index});
        }
        expectedRecords_ = table_->num_rows;
        mdb_rewind_table(table_.get());
    }

    ~MdbCursor() {
        table_.reset();
        handle_.reset();
    }
    MdbCursor(const MdbCursor&) = delete;
    MdbCursor& operator=(const MdbCursor&) = delete;

    // True when a record was read, its values put in `record` (begun there); else false, with
    // `failure` set to why (code 0 at the end of the table) and nothing left in `record`.
    // `failure` is set only then: a record read costs no reason made.
    bool next(isolation::RecordEncoder& record, isolation::ChildReason& failure) {
        if (done_) {
            failure = reason(AccessReason::Read);
            return false;
        }
        if (!mdb_fetch_row(table_.get())) {
            done_ = true;
            // libmdb skips what it cannot read; a short count is the only sign of damage.
            failure = recordsRead_ < expectedRecords_
                          ? reason(AccessReason::DamagedTable, recordsRead_, expectedRecords_)
                          : reason(AccessReason::Read);
            return false;
        }
        ++recordsRead_;
        nullsKnown_ = false;
        Decoded decoded = Decoded::Read;
        record.begin();
        const bool held = refuseWhenMemoryRunsOut(
            [&] {
                for (const ReadColumn& column : columns_)
                    if ((decoded = decode(column, record)) != Decoded::Read)
                        break;
                return true;
            },
            [] { return false; });
        if (held && decoded == Decoded::Read) {
            return true;
        }
        done_ = true;
        record.drop();
        if (!held) {
            failure = reason(AccessReason::RecordNeedsMemory, recordsRead_);
        } else if (decoded == Decoded::TooLong) {
            failure = reason(AccessReason::ValueTooLong, recordsRead_,
                             static_cast<std::int64_t>(longestValue_));
        } else {
            failure = reason(AccessReason::Damaged);
        }
        return false;
    }

    long long recordsRead() const { return recordsRead_; }

private:
    // A field asked for: the library's column, where each record's value lies, and its place
    // among the table's columns.
    struct ReadColumn {
        const MdbColumn* column;
        unsigned int tableColumn;
    };

    // Puts the value of the field `read` of those asked for, from the current record, in
    // `value`: straight from the page, as a batch holds it.
    Decoded decode(const ReadColumn& read, isolation::RecordEncoder& value) {
        MdbHandle* mdb = mdb_;
        const unsigned int tableColumn = read.tableColumn;
        const MdbColumn* column = read.column;
        const int start = column->cur_value_start;
        const int length = column->cur_value_len;
        const long pageSize = pageSize_;
        const unsigned char* page = mdb->pg_buf;
        // Each path puts one value, or none when it refuses the record.
        if (column->col_type == MDB_BOOL) {
            value.putWhole(length == 0 ? 1 : 0); // libmdb passes the bit's inverse here
            return Decoded::Read;
        }
        if (length == 0) {
            const bool text = column->col_type == MDB_TEXT || column->col_type == MDB_MEMO;
            if (text && !isNull(tableColumn)) {
                value.putText({});
            } else {
                value.putNull();
            }
            return Decoded::Read;
        }
        auto fits = [&](int bytes) {
            return start >= 0 && length >= bytes && start + bytes <= pageSize;
        };
        switch (column->col_type) {
        case MDB_BYTE:
            if (!fits(1)) {
                return Decoded::Damaged;
            }
            value.putWhole(page[start]);
            return Decoded::Read;
        case MDB_INT:
            if (!fits(2)) {
                return Decoded::Damaged;
            }
            value.putWhole(littleEndian<std::int16_t>(page + start));
            return Decoded::Read;
        case MDB_LONGINT:
            if (!fits(4)) {
                return Decoded::Damaged;
            }
            value.putWhole(littleEndian<std::int32_t>(page + start));
            return Decoded::Read;
        case MDB_MONEY:
            if (!fits(8)) {
                return Decoded::Damaged;
            }
            value.put(currencyValue(littleEndian<std::int64_t>(page + start)));
            return Decoded::Read;
        case MDB_FLOAT:
            if (!fits(4)) {
                return Decoded::Damaged;
            }
            value.putNumber(singleAsDouble(littleEndian<float>(page + start)));
            return Decoded::Read;
        case MDB_DOUBLE:
            if (!fits(8)) {
                return Decoded::Damaged;
            }
            value.putNumber(littleEndian<double>(page + start));
            return Decoded::Read;
        case MDB_DATETIME:
            if (!fits(8)) {
                return Decoded::Damaged;
            }
            value.putText(formatDateSerial(littleEndian<double>(page + start)));
            return Decoded::Read;
        case MDB_NUMERIC: {
            if (!fits(17)) {
                return Decoded::Damaged;
            }
            const LibraryText made =
                libraryText(mdb_numeric_to_string(mdb, start, column->col_scale, column->col_prec));
            const std::string_view text = viewOf(made);
            double number = 0.0;
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), number);
            // A decimal of more digits than a double holds exactly goes as written, for the
            // program to refuse rather than read rounded.
            if (error == std::errc() && end == text.data() + text.size() &&
                significantDigits(text) <= kHeldSignificantDigits) {
                value.putNumber(number);
            } else {
                value.putText(text);
            }
            return Decoded::Read;
        }
        case MDB_BINARY:
            if (!fits(length)) {
                return Decoded::Damaged;
            }
            value.putText(std::string_view(reinterpret_cast<const char*>(page + start),
                                           static_cast<std::size_t>(length)));
            return Decoded::Read;
        case MDB_TEXT:
        case MDB_MEMO:
        case MDB_REPID: {
            if (!fits(column->col_type == MDB_REPID ? 16 : 1)) {
                return Decoded::Damaged;
            }
            if (column->col_type == MDB_MEMO && fits(kMemoHeaderBytes) &&
                (littleEndian<std::uint32_t>(page + start) & 0x3fffffffU) >
                    kStoredBytesPastTheBound * longestValue_) {
                return Decoded::TooLong;
            }
            const LibraryText made =
                libraryText(mdb_col_to_string(mdb, mdb->pg_buf, start, column->col_type, length));
            const std::string_view text = viewOf(made);
            if (text.size() > longestValue_ || text.size() + 1 >= kTextBufferBytes) {
                return Decoded::TooLong;
            }
            value.putText(text);
            return Decoded::Read;
        }
        default: // OLE objects and attachments are not read
            value.putNull();
            return Decoded::Read;
        }
    }

    // Whether a text field (the table's column `index`) of the current record is null rather
    // than empty: libmdb gives both a length of 0, so the record's null mask is read again.
    bool isNull(unsigned int index) {
        if (!nullsKnown_) {
            nullsKnown_ = true;
            nulls_.assign(table_->num_cols, true);
            MdbTableDef* table = table_.get();
            int rowStart = 0;
            size_t rowSize = 0;
            if (table->cur_row > 0 &&
                mdb_find_row(handle_->mdb, static_cast<int>(table->cur_row - 1), &rowStart,
                             &rowSize) == 0) {
                std::vector<MdbField> cracked(table->num_cols);
                // The count is the record's own column count, which a damaged record may put
                // above the table's; only the table's columns were filled in.
                const int count = mdb_crack_row(table, rowStart & 0x1fff, rowSize, cracked.data());
                const std::size_t filled =
                    std::min(static_cast<std::size_t>(std::max(count, 0)), cracked.size());
                for (std::size_t k = 0; k < filled; ++k) {
                    const auto column = static_cast<std::size_t>(cracked[k].colnum);
                    if (column < nulls_.size()) {
                        nulls_[column] = cracked[k].is_null != 0;
                    }
                }
            }
        }
        return nulls_[index];
    }

    std::unique_ptr<LibraryHandle> handle_;
    TablePointer table_;
    std::vector<ReadColumn> columns_; // the table's columns read, in order
    std::size_t longestValue_;
    // The open file and its page size, which stay as they are while the table is read.
    MdbHandle* mdb_;
    long pageSize_;
    long long expectedRecords_ = 0;
    long long recordsRead_ = 0;
    bool done_ = false;
    bool nullsKnown_ = false;
    std::vector<bool> nulls_;
};

} // namespace

namespace {

// The records of the table of `entry`, of its fields at `columns`, read through `handle`, as
// sendRecords sends them.
isolation::ChildReason sendTableRecords(isolation::RecordSink& sink,
                                        std::unique_ptr<LibraryHandle> handle,
                                        MdbCatalogEntry* entry, const FileProbe& probe,
                                        const std::vector<std::size_t>& columns,
                                        std::size_t longestValue) {
    TablePointer definition = readTable(entry);
    if (!definition)
        return reason(AccessReason::Damaged);
    const auto fields = fieldsOf(definition.get(), probe.accessVersion);
    // A field the catalog gave the table and the table now lacks: the file is not as its
    // catalog said, as the SQLite reader tells it.
    for (const std::size_t column : columns)
        if (column >= fields.size())
            return reason(AccessReason::Damaged);
    // The values' buffers are made this large only now: the library makes one buffer of the size
    // set for every property it reads of the catalog and of each table's definition, some
    // hundreds of them, which keep the library's own smaller size.
    mdb_set_bind_size(handle->mdb, kTextBufferBytes);
    MdbCursor cursor(std::move(handle), std::move(definition), columns, longestValue);
    // A table of millions of records takes seconds; every record sent tells the child's quiet
    // limit that it goes on, which stops only a library that goes round without returning one.
    // The cursor's values go from the page into the batch being sent.
    isolation::RecordEncoder& encoder = sink.encoder();
    isolation::ChildReason failure;
    while (cursor.next(encoder, failure)) {
        if (!sink.sendEncoded())
            return reason(AccessReason::ValueTooLong, cursor.recordsRead(),
                          static_cast<std::int64_t>(longestValue));
    }
    return failure;
}

} // namespace

isolation::ChildReason sendCatalog(isolation::RecordSink& sink, const std::string& held,
                                   const FileProbe& probe, std::size_t longestValue) {
    // One handle for the catalog and the records: the reader opens its input once.
    isolation::ChildReason failure;
    auto handle = openHandle(held, probe, failure);
    if (!handle)
        return failure;
    MdbHandle* mdb = handle->mdb;
    std::vector<MdbCatalogEntry*> tables;
    isolation::PlainRecord record;
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type != MDB_TABLE)
            continue;
        tables.push_back(entry);
        const bool listed = !mdb_is_system_table(entry) && !isSystemTableName(entry->object_name);
        const TablePointer definition = readTable(entry);
        record.assign({std::string(entry->object_name), std::int64_t{listed ? 1 : 0},
                       std::int64_t{definition ? 1 : 0}});
        if (definition) {
            for (const FieldInfo& field : fieldsOf(definition.get(), probe.accessVersion)) {
                record.emplace_back(field.name);
                record.emplace_back(std::int64_t{typeCode(field.type)});
                record.emplace_back(std::int64_t{field.size});
            }
        }
        if (!sink.send(record))
            return reason(AccessReason::Damaged);
        progress::LongWork::stillGoing(); // the child's quiet limit hears of each table
    }
    // The catalog is whole: the program may ask for one table's records.
    const table_request::Asked asked = table_request::awaitTable(sink, tables.size());
    switch (asked.kind) {
    case table_request::Asked::Kind::Nothing:
        return reason(AccessReason::Read);
    case table_request::Asked::Kind::Refused:
        return reason(AccessReason::MissingTable);
    case table_request::Asked::Kind::Table:
        break;
    }
    return sendTableRecords(sink, std::move(handle), tables[asked.table], probe, asked.columns,
                            longestValue);
}

isolation::ChildReason sendRecords(isolation::RecordSink& sink, const std::string& held,
                                   const FileProbe& probe, const std::string& table,
                                   const std::vector<std::size_t>& columns,
                                   std::size_t longestValue) {
    isolation::ChildReason failure;
    auto handle = openHandle(held, probe, failure);
    if (!handle)
        return failure;
    MdbCatalogEntry* entry = handle->table(table);
    if (!entry)
        return reason(AccessReason::MissingTable);
    return sendTableRecords(sink, std::move(handle), entry, probe, columns, longestValue);
}

namespace {

std::int64_t wholeAt(const isolation::PlainRecord& parameters, std::size_t index) {
    if (index >= parameters.size())
        throw std::invalid_argument("a job's parameter is missing");
    return std::get<std::int64_t>(parameters[index]);
}

FileProbe probeOf(const isolation::PlainRecord& parameters) {
    FileProbe probe;
    probe.kind = FileKind::Access;
    probe.size = static_cast<std::uint64_t>(wholeAt(parameters, 0));
    probe.accessVersion = static_cast<int>(wholeAt(parameters, 1));
    return probe;
}

isolation::ChildReason runCatalogJob(isolation::RecordSink& sink, const std::string& held,
                                     const isolation::PlainRecord& parameters) {
    return sendCatalog(sink, held, probeOf(parameters),
                       static_cast<std::size_t>(wholeAt(parameters, 2)));
}

isolation::ChildReason runRecordsJob(isolation::RecordSink& sink, const std::string& held,
                                     const isolation::PlainRecord& parameters) {
    if (parameters.size() < 4)
        throw std::invalid_argument("a table's records are asked for by name");
    const std::string& table = std::get<std::string>(parameters[2]);
    const auto longest = static_cast<std::size_t>(wholeAt(parameters, 3));
    std::vector<std::size_t> columns;
    for (std::size_t i = 4; i < parameters.size(); ++i)
        columns.push_back(static_cast<std::size_t>(wholeAt(parameters, i)));
    return sendRecords(sink, held, probeOf(parameters), table, columns, longest);
}

isolation::PlainRecord probeParameters(const FileProbe& probe) {
    return {static_cast<std::int64_t>(probe.size), std::int64_t{probe.accessVersion}};
}

} // namespace

const isolation::JobKind kCatalogJob{"access catalog", runCatalogJob};
const isolation::JobKind kRecordsJob{"access records", runRecordsJob};

isolation::ChildJob catalogJob(const FileProbe& probe, std::size_t longestValue) {
    isolation::ChildJob job{&kCatalogJob, probeParameters(probe)};
    job.parameters.emplace_back(static_cast<std::int64_t>(longestValue));
    return job;
}

isolation::ChildJob recordsJob(const FileProbe& probe, const std::string& table,
                               const std::vector<std::size_t>& columns, std::size_t longestValue) {
    isolation::ChildJob job{&kRecordsJob, probeParameters(probe)};
    job.parameters.emplace_back(table);
    job.parameters.emplace_back(static_cast<std::int64_t>(longestValue));
    for (const std::size_t column : columns)
        job.parameters.emplace_back(static_cast<std::int64_t>(column));
    return job;
}

} // namespace tolvane::platform::database::mdb_library
