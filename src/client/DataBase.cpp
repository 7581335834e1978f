/*
 * Reads content tables from a read-only SQLite file through prepared statements that are cached
 * per table and kind of query. A read takes a statement from Prepared, binds the id if the query
 * has one, steps it with Next, converts the cells and ends with Release, which readies the
 * statement for its next use. Conversion is strict: a cell of the wrong type or range is logged
 * with its place and replaced by a zero or empty value, while a row with an unusable Id is given
 * up.
 */
#include "client/DataBase.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>

#include "client/DataIntList.h"
#include "engine/core/Log.h"

namespace {

constexpr size_t ShownCellLength = 40;

std::string RowText(int id) {
    // The longest int, -2147483648, takes 11 characters. to_chars writes no terminator, so the
    // string is built from the end pointer.
    char text[16];
    auto [end, ec] = std::to_chars(text, text + sizeof text, id);
    return std::string(text, end);
}

std::string Where(const std::string_view table, const std::string_view column, int rowId) {
    std::string where = "[DataBase] ";
    where += table;
    where += " row ";
    where += RowText(rowId);
    where += ": column ";
    where += column;
    return where;
}

std::string_view TypeName(int type) {
    switch (type) {
        case SQLITE_INTEGER: return "an integer";
        case SQLITE_FLOAT: return "a real";
        case SQLITE_TEXT: return "a text";
        case SQLITE_BLOB: return "a blob";
        default: return "null";
    }
}

std::string ShownText(sqlite3_stmt* statement, int column) {
    // SQLite returns a null pointer for a NULL cell. The cut below counts bytes: a cell of 41
    // bytes is shown as its first 40 and three dots.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    std::string shown = text ? text : "";
    if (shown.size() > ShownCellLength) shown = shown.substr(0, ShownCellLength) + "...";
    return shown;
}

}  // namespace

DataBase::~DataBase() { Close(); }

bool DataBase::Open(const std::string& path) {
    Close();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        // Opening is lazy: a missing header or a file of something else shows on the first read.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        Engine::Log::Error("[DataBase] Cannot open " + path + ": " +
                           (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        // SQLite usually hands out a handle even when opening fails, so it has to be closed here
        // too, and only after its error message has been read.
        sqlite3_close(db);
        return false;
    }
    db_ = db;
    return true;
}

void DataBase::Close() {
    // Statements go first: sqlite3_close refuses a connection that still has unfinalized ones.
    // Pointers handed out by Prepared are dead after this.
    for (auto& [key, statement] : statements_) sqlite3_finalize(statement);
    statements_.clear();
    if (db_ != nullptr) sqlite3_close(db_);
    db_ = nullptr;
}

sqlite3_stmt* DataBase::Prepared(std::string_view table, const std::string& columns, Query query) {
    // The key is "T" for a full read of table T and "T#Id" for a lookup. The columns are not part
    // of it, so a table must be asked for with the same column list each time.
    std::string key(table);
    if (query == Query::ById) key += "#Id";
    if (auto found = statements_.find(key); found != statements_.end()) return found->second;
    if (db_ == nullptr) {
        Engine::Log::Error("[DataBase] No database open, nothing read from " + std::string(table));
        return nullptr;
    }
    // Only the record type's own names are ever spliced into the text; values are bound.
    std::string sql = "SELECT " + columns + " FROM \"" + std::string(table) + "\"";
    if (query == Query::ById) sql += " WHERE \"Id\" = ?1";
    // Fixes which row counts as first: if rowids 3 and 9 share an Id, the lookup returns row 3,
    // and a full read also meets it first.
    sql += " ORDER BY rowid";
    if (query == Query::ById) sql += " LIMIT 1";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        Engine::Log::Error("[DataBase] Cannot read " + std::string(table) + ": " + sqlite3_errmsg(db_));
        sqlite3_finalize(statement);
        return nullptr;
    }
    statements_.emplace(std::move(key), statement);
    return statement;
}

// False means either the end of the rows or a failure; only the log tells them apart.
bool DataBase::Next(sqlite3_stmt* statement, std::string_view table) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE)
        Engine::Log::Error("[DataBase] Reading " + std::string(table) + " failed: " +
                           sqlite3_errmsg(sqlite3_db_handle(statement)));
    return false;
}

// A reset rewinds the statement but keeps its bound values, hence the second call. SQLite also
// refuses to bind to a statement that has been stepped and not reset.
void DataBase::Release(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

bool DataBase::Bind(sqlite3_stmt* statement, std::int64_t id) {
    return sqlite3_bind_int64(statement, 1, id) == SQLITE_OK;
}

bool DataBase::Bind(sqlite3_stmt* statement, std::string_view id) {
    // The length is passed because a view need not end in a zero byte, and SQLITE_TRANSIENT makes
    // SQLite copy the text, so the view may go away before the step.
    return sqlite3_bind_text(statement, 1, id.data(), static_cast<int>(id.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

std::optional<int> DataBase::ReadId(sqlite3_stmt* statement, std::string_view table) {
    // The Id must be the first selected column. The type is taken before ShownText runs, because
    // sqlite3_column_type is undefined after a text conversion; the ReadCell overloads keep the
    // same order.
    const int type = sqlite3_column_type(statement, 0);
    if (type == SQLITE_INTEGER) {
        const sqlite3_int64 id = sqlite3_column_int64(statement, 0);
        if (id >= INT_MIN && id <= INT_MAX) return static_cast<int>(id);
    }
    Engine::Log::Error("[DataBase] " + std::string(table) + ": a row whose Id is " +
                       std::string(TypeName(type)) + " \"" + ShownText(statement, 0) +
                       "\" is skipped");
    return std::nullopt;
}

void DataBase::ReadCell(sqlite3_stmt* statement, int column, const Cell& cell, int& out) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(statement, column);
        // SQLite integers have 64 bits, so 2147483648 passes the type check but fails here and is
        // read as 0.
        if (value >= INT_MIN && value <= INT_MAX) {
            out = static_cast<int>(value);
            return;
        }
    }
    out = 0;
    Engine::Log::Error(Where(cell.Table, cell.Column, cell.RowId) + " is " + std::string(TypeName(type)) +
                       " \"" + ShownText(statement, column) + "\", not a 32-bit integer; read as 0");
}

void DataBase::ReadCell(sqlite3_stmt* statement, int column, const Cell& cell, double& out) {
    const int type = sqlite3_column_type(statement, column);
    // Integers are accepted because a whole number such as 3 may be stored as one; the check below
    // turns away infinities.
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        const double value = sqlite3_column_double(statement, column);
        if (std::isfinite(value)) {
            out = value;
            return;
        }
    }
    out = 0;
    Engine::Log::Error(Where(cell.Table, cell.Column, cell.RowId) + " is " + std::string(TypeName(type)) +
                       " \"" + ShownText(statement, column) + "\", not a number; read as 0");
}

void DataBase::ReadCell(sqlite3_stmt* statement, int column, const Cell& cell, std::string& out) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // Taking the byte count keeps zero bytes inside the text, and an empty text is a valid
        // value that logs nothing.
        out.assign(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
        return;
    }
    out.clear();
    Engine::Log::Error(Where(cell.Table, cell.Column, cell.RowId) + " is " + std::string(TypeName(type)) +
                       ", not a text; read as empty");
}

void DataBase::ReadCell(sqlite3_stmt* statement, int column, const Cell& cell, bool& out) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(statement, column);
        if (value == 0 || value == 1) {
            out = value == 1;
            return;
        }
    }
    out = false;
    Engine::Log::Error(Where(cell.Table, cell.Column, cell.RowId) + " is " + std::string(TypeName(type)) +
                       " \"" + ShownText(statement, column) + "\", not 0 or 1; read as 0");
}

void DataBase::ReadCell(sqlite3_stmt* statement, int column, const Cell& cell, std::vector<int>& out) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        const std::string_view view(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
        // One bad list is refused as a whole, so `out` ends up empty and not partly filled. The
        // view points into SQLite's memory and holds only until the statement moves on.
        if (auto list = DataIntList::Parse(view)) {
            out = std::move(*list);
            return;
        }
    }
    out.clear();
    Engine::Log::Error(Where(cell.Table, cell.Column, cell.RowId) + " is " + std::string(TypeName(type)) +
                       " \"" + ShownText(statement, column) +
                       "\", not a list of 32-bit integers; read as an empty list");
}

// Only reports the duplicate; keeping the first row is up to the caller.
void DataBase::LogDuplicate(std::string_view table, std::string_view column, std::string_view key) {
    Engine::Log::Error("[DataBase] " + std::string(table) + ": duplicate " + std::string(column) + " " +
                       std::string(key) + ", the first row is kept");
}
