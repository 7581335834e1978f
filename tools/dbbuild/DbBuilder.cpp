/*
 * Builds an SQLite file from a schema and tab-separated sources, with the C++ record types as the
 * reference for both. Build matches sources to tables by file name, runs the schema in a temporary
 * file, and has TableLoader compare the result with the records before a row is loaded. Each cell
 * then passes through Convert, which yields a typed value or a reason, and is bound by position to
 * a prepared insert. Faults gather in one error list shared by builder and loader; the temporary
 * file replaces the output only while that list is empty.
 */
#include "dbbuild/DbBuilder.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <tuple>
#include <variant>

#include "client/DataField.h"
#include "client/DataIntList.h"
#include "client/DataRecords.h"

namespace fs = std::filesystem;

namespace {

struct Column {
    std::string_view Name;
    DataKind Kind;
};

// Columns keep the record's field order; the schema check, the header check and the parameter
// numbers all depend on it.
struct Table {
    std::string_view Name;
    std::vector<Column> Columns;
};

template <class Record>
Table TableOf() {
    Table table{Record::TableName, {}};
    // The comma fold runs left to right, so the columns are appended in the order of the Fields()
    // tuple.
    std::apply([&](const auto&... field) { (table.Columns.push_back({field.Name, field.Kind}), ...); },
               Record::Fields());
    return table;
}

std::vector<Table> RecordTables() {
    std::vector<Table> tables;
    ForEachDataRecord([&]<class Record>(std::type_identity<Record>) { tables.push_back(TableOf<Record>()); });
    return tables;
}

// CheckSchema compares this as exact text, so a column declared INT is refused where INTEGER is
// expected.
std::string_view DeclaredType(DataKind kind) {
    switch (kind) {
        case DataKind::Double: return "REAL";
        case DataKind::Text:
        case DataKind::IntList: return "TEXT";
        default: return "INTEGER";
    }
}

// Serves SQL identifiers as well as messages; in SQL the double quotes let a keyword stand as a
// name.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Number(long long value) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion has
    // room and ec needs no test.
    char text[24];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

// An empty file gives an empty string, not nullopt: copying nothing marks the output stream as
// failed, while only the input stream is tested.
std::optional<std::string> ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// Returns views into line, so the text behind it must outlive them. There is at least one cell,
// and empty ones are kept: "a", two tabs and "b" give "a", "" and "b", which keeps later cells in
// their columns.
std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (;;) {
        const size_t end = line.find(separator, start);
        cells.push_back(line.substr(start, end == std::string_view::npos ? line.npos : end - start));
        if (end == std::string_view::npos) return cells;
        start = end + 1;
    }
}

// A cell as it goes into its column, or why it cannot.
using Value = std::variant<long long, double, std::string>;
// Ok is empty exactly when the conversion failed; Error has meaning only then.
struct Converted {
    std::optional<Value> Ok;
    std::string Error;
};

Converted Fail(std::string error) { return {std::nullopt, std::move(error)}; }

Converted Unescape(std::string_view cell) {
    std::string text;
    text.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            text += cell[i];
            continue;
        }
        // Tested before the index moves on, so the read of the next character stays inside the
        // cell.
        if (i + 1 == cell.size()) return Fail("a lone \\ ends the cell (write \\\\ for a backslash)");
        const char next = cell[++i];
        if (next == 't') text += '\t';
        else if (next == 'n') text += '\n';
        else if (next == '\\') text += '\\';
        else return Fail("unknown escape \\" + std::string(1, next) + " (write \\\\ for a backslash)");
    }
    return {std::move(text), {}};
}

// Turns one cell into the value to bind. The numeric kinds must use up the whole cell: from_chars
// stops at the first character that does not fit, so "12x" parses as 12 but is refused because end
// is short of the cell's end.
Converted Convert(std::string_view cell, DataKind kind) {
    switch (kind) {
        case DataKind::Int:
        case DataKind::Bool: {
            if (cell.empty()) return {0LL, {}};
            // Parsing into an int rather than a long long sets the range: 2147483648 is reported
            // as out of range instead of being stored.
            int value = 0;
            auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
            if (ec != std::errc() || end != cell.data() + cell.size())
                return Fail(Quoted(cell) + " is not a 32-bit integer");
            if (kind == DataKind::Bool && value != 0 && value != 1) return Fail(Quoted(cell) + " is not 0 or 1");
            return {static_cast<long long>(value), {}};
        }
        case DataKind::Double: {
            if (cell.empty()) return {0.0, {}};
            double value = 0;
            auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
            // from_chars also accepts "inf" and "nan", which the finite test turns away.
            if (ec != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value))
                return Fail(Quoted(cell) + " is not a number");
            return {value, {}};
        }
        case DataKind::IntList: {
            if (cell.empty()) return {std::string("[]"), {}};
            auto list = DataIntList::Parse(cell);
            if (!list) return Fail(Quoted(cell) + " is not a JSON list of 32-bit integers");
            // Stores the list as Format writes it, not as the source spelled it.
            return {DataIntList::Format(*list), {}};
        }
        // Only text reaches Unescape; in the other kinds a backslash has no special meaning.
        case DataKind::Text: break;
    }
    return Unescape(cell);
}

// Owns one prepared statement and finalizes it on destruction; copying is off because two owners
// would finalize it twice. Get() is null when the SQL did not compile. An instance must be gone
// before the connection closes, since sqlite3_close refuses while statements remain.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK) {
            sqlite3_finalize(statement_);
            statement_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* Get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// Checks and fills the tables of one open database. It borrows the connection and writes straight
// into the caller's error list and row count, so all three must outlive it.
class TableLoader {
public:
    TableLoader(sqlite3* db, std::vector<std::string>& errors, int& rows) : db_(db), errors_(errors), rows_(rows) {}

    // The schema must declare exactly the record types' tables and columns, so that the game
    // reads what was built.
    bool CheckSchema(const fs::path& schema, const std::vector<Table>& tables) {
        const std::string where = schema.string() + ": ";
        // The list is shared, so success means that this call added nothing, not that the list is
        // empty.
        const size_t before = errors_.size();
        // Ordering by cid gives the declared column order. With fields a, b and a schema of a, x,
        // b, the loop reports that column 2 is "x" instead of "b", then that "b" is not a field of
        // the record.
        Statement columns(db_, "SELECT name, type FROM pragma_table_info(?1) ORDER BY cid");
        for (const Table& table : tables) {
            // The statement is reused for each table and must be reset before a new name can be
            // bound.
            sqlite3_reset(columns.Get());
            sqlite3_bind_text(columns.Get(), 1, table.Name.data(), static_cast<int>(table.Name.size()),
                              SQLITE_TRANSIENT);
            size_t index = 0;
            while (sqlite3_step(columns.Get()) == SQLITE_ROW) {
                const std::string name = Text(columns.Get(), 0);
                const std::string type = Text(columns.Get(), 1);
                if (index >= table.Columns.size()) {
                    errors_.push_back(where + "table " + std::string(table.Name) + ": column " + Quoted(name) +
                                      " is not a field of the record");
                } else if (name != table.Columns[index].Name) {
                    errors_.push_back(where + "table " + std::string(table.Name) + ": column " +
                                      Number(static_cast<long long>(index + 1)) + " is " + Quoted(name) +
                                      ", the record's field is " + Quoted(table.Columns[index].Name));
                } else if (type != DeclaredType(table.Columns[index].Kind)) {
                    errors_.push_back(where + "table " + std::string(table.Name) + ": column " + Quoted(name) +
                                      " is " + type + ", the record's field needs " +
                                      std::string(DeclaredType(table.Columns[index].Kind)));
                }
                ++index;
            }
            if (index == 0)
                errors_.push_back(where + "no table " + std::string(table.Name));
            else if (index < table.Columns.size())
                errors_.push_back(where + "table " + std::string(table.Name) + ": column " +
                                  Quoted(table.Columns[index].Name) + " is missing");
        }
        // Looks the other way, for schema tables without a record. SQLite's own sqlite_ tables are
        // left out; the underscore is escaped because LIKE would otherwise let it match any
        // character.
        Statement all(db_, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        while (sqlite3_step(all.Get()) == SQLITE_ROW) {
            const std::string name = Text(all.Get(), 0);
            if (std::none_of(tables.begin(), tables.end(), [&](const Table& t) { return t.Name == name; }))
                errors_.push_back(where + "table " + name + " belongs to no record type");
        }
        return errors_.size() == before;
    }

    // Adds one source file to its table. A bad header ends the file, since its cells could not be
    // matched to columns; a bad row is reported and the next one still tried, so one run shows
    // many faults.
    void Load(const Table& table, const fs::path& source) {
        const std::string file = source.string();
        auto text = ReadWhole(source);
        if (!text) {
            errors_.push_back(file + ": cannot be read");
            return;
        }
        std::string_view rest = *text;
        // Drops a UTF-8 byte order mark, which would otherwise become part of the first column
        // name and fail the header check.
        if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
        if (rest.empty()) {
            errors_.push_back(file + ": the first line, the column names, is missing");
            return;
        }

        // For table T with columns a and b this gives INSERT INTO "T" ("a", "b") VALUES (?1, ?2).
        std::string sql = "INSERT INTO " + Quoted(table.Name) + " (";
        for (size_t i = 0; i < table.Columns.size(); ++i) sql += (i ? ", " : "") + Quoted(table.Columns[i].Name);
        sql += ") VALUES (";
        for (size_t i = 0; i < table.Columns.size(); ++i) sql += (i ? ", ?" : "?") + Number(static_cast<long long>(i + 1));
        sql += ")";
        Statement insert(db_, sql);
        if (insert.Get() == nullptr) {
            errors_.push_back(file + ": " + sqlite3_errmsg(db_));
            return;
        }

        bool header = true;
        int lineNumber = 0;
        for (std::string_view line : Split(rest, '\n')) {
            // Counts the header and blank lines too, so the number matches what an editor shows.
            ++lineNumber;
            // The file is read in binary, so lines ending in CR LF still carry the CR, which would
            // stick to the last cell.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            const std::string where = file + ":" + Number(lineNumber) + ": ";
            if (header) {
                header = false;
                if (!CheckHeader(table, Split(line, '\t'), where)) return;
                continue;
            }
            // A final line feed leaves an empty last piece after the split; it is not a row.
            if (line.empty()) continue;
            Insert(table, Split(line, '\t'), insert.Get(), where);
        }
    }

private:
    // Copies at once, because SQLite's pointer is valid only until the statement is stepped or
    // reset. NULL becomes an empty string.
    static std::string Text(sqlite3_stmt* statement, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? text : "";
    }

    // Names must agree in order as well as in spelling, because cells are bound by position. The
    // loop runs to the longer of the two lists to catch extra and missing columns alike.
    bool CheckHeader(const Table& table, const std::vector<std::string_view>& names, const std::string& where) {
        for (size_t i = 0; i < names.size() || i < table.Columns.size(); ++i) {
            if (i >= table.Columns.size()) {
                errors_.push_back(where + "column " + Quoted(names[i]) + " is not in table " + std::string(table.Name));
                return false;
            }
            if (i >= names.size()) {
                errors_.push_back(where + "column " + Quoted(table.Columns[i].Name) + " is missing");
                return false;
            }
            if (names[i] != table.Columns[i].Name) {
                errors_.push_back(where + "column " + Number(static_cast<long long>(i + 1)) + " is " +
                                  Quoted(names[i]) + ", the table's is " + Quoted(table.Columns[i].Name));
                return false;
            }
        }
        return true;
    }

    // Converts, binds and runs one row. The first bad cell abandons the row before the step, so no
    // partial row is stored.
    void Insert(const Table& table, const std::vector<std::string_view>& cells, sqlite3_stmt* insert,
                const std::string& where) {
        if (cells.size() != table.Columns.size()) {
            errors_.push_back(where + Number(static_cast<long long>(cells.size())) + " cells, table " +
                              std::string(table.Name) + " has " +
                              Number(static_cast<long long>(table.Columns.size())) + " columns");
            return;
        }
        // The previous row left the statement stepped, or half bound if a cell failed; both calls
        // return it to a clean start.
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
        for (size_t i = 0; i < cells.size(); ++i) {
            Converted cell = Convert(cells[i], table.Columns[i].Kind);
            if (!cell.Ok) {
                errors_.push_back(where + "column " + std::string(table.Columns[i].Name) + ": " + cell.Error);
                return;
            }
            const int index = static_cast<int>(i + 1);
            if (auto* integer = std::get_if<long long>(&*cell.Ok)) sqlite3_bind_int64(insert, index, *integer);
            else if (auto* real = std::get_if<double>(&*cell.Ok)) sqlite3_bind_double(insert, index, *real);
            else {
                const std::string& text = std::get<std::string>(*cell.Ok);
                // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because cell dies
                // at the end of this pass, before the statement runs.
                sqlite3_bind_text(insert, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
        }
        // Constraint violations from the schema surface here and are reported with the row's line.
        if (sqlite3_step(insert) != SQLITE_DONE) {
            errors_.push_back(where + sqlite3_errmsg(db_));
            return;
        }
        ++rows_;
    }

    sqlite3* db_;
    std::vector<std::string>& errors_;
    int& rows_;
};

}  // namespace

// Sorted because directory iteration has no fixed order. A folder that cannot be opened gives an
// empty list, and the extension match is case-sensitive on the path text.
std::vector<fs::path> DbBuilder::Sources(const fs::path& folder) {
    std::vector<fs::path> sources;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".tsv") sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());
    return sources;
}

bool DbBuilder::Build(const fs::path& schema, const std::vector<fs::path>& sources, const fs::path& output) {
    // Clears the results of an earlier call, so one builder can be used again.
    errors_.clear();
    rows_ = 0;
    const std::vector<Table> tables = RecordTables();

    // The keys view the table's own name, not the local stem, which is destroyed after each pass.
    std::map<std::string_view, fs::path> sourceOf;
    for (const fs::path& source : sources) {
        const std::string stem = source.stem().string();
        auto table = std::find_if(tables.begin(), tables.end(), [&](const Table& t) { return t.Name == stem; });
        if (table == tables.end())
            errors_.push_back(source.string() + ": there is no table " + stem);
        else
            sourceOf[table->Name] = source;
    }
    const auto schemaText = ReadWhole(schema);
    if (!schemaText) errors_.push_back(schema.string() + ": cannot be read");
    // Unknown table names and an unreadable schema are reported together, before anything on disk
    // is touched.
    if (!errors_.empty()) return false;

    std::error_code ec;
    if (output.has_parent_path()) fs::create_directories(output.parent_path(), ec);
    // Built beside the output and renamed over it, so the game never sees half a database.
    const fs::path temp = output.string() + ".tmp";
    // A leftover from an interrupted run would be opened as an existing database, and its tables
    // would clash with the schema's.
    fs::remove(temp, ec);

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(temp.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        errors_.push_back(temp.string() + ": " + (db ? sqlite3_errmsg(db) : "cannot be created"));
        // A failed open usually still yields a handle that must be closed; closing null does
        // nothing.
        sqlite3_close(db);
        fs::remove(temp, ec);
        return false;
    }
    // Keeps the rollback journal in memory, so no journal file appears beside the temporary one.
    sqlite3_exec(db, "PRAGMA journal_mode = MEMORY", nullptr, nullptr, nullptr);
    char* message = nullptr;
    if (sqlite3_exec(db, schemaText->c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        errors_.push_back(schema.string() + ": " + (message ? message : "cannot be run"));
        sqlite3_free(message);
    } else {
        TableLoader loader(db, errors_, rows_);
        if (loader.CheckSchema(schema, tables)) {
            // One transaction for all tables spares a commit for each row.
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            // Tables load in record order, whatever the order of sources; a table without a source
            // stays empty.
            for (const Table& table : tables)
                if (auto source = sourceOf.find(table.Name); source != sourceOf.end())
                    loader.Load(table, source->second);
            if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
                errors_.push_back(temp.string() + ": " + sqlite3_errmsg(db));
        }
    }
    // Closing comes before the rename, so the file is complete and released when it takes the
    // output's name.
    if (sqlite3_close(db) != SQLITE_OK) errors_.push_back(temp.string() + ": cannot be closed");
    if (errors_.empty()) {
        fs::rename(temp, output, ec);
        if (ec) errors_.push_back(output.string() + ": " + ec.message());
    }
    // Also catches a failed rename. The count returns to 0 because the rows went into a discarded
    // file.
    if (!errors_.empty()) {
        fs::remove(temp, ec);
        rows_ = 0;
        return false;
    }
    return true;
}
