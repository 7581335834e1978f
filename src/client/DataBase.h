#pragma once

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "client/DataField.h"

struct sqlite3;
struct sqlite3_stmt;

// The game's fixed content, read from the read-only database the build makes from assets/data.
// A table's name and columns come only from its record type; every value from outside reaches
// SQLite as a bound parameter. A missing file, table or bad cell is logged and read as no row
// or the field's empty value, never thrown.
class DataBase {
public:
    // Where the build puts the database, relative to the runtime asset folder.
    static constexpr std::string_view AssetPath = "data/GameData.db";

    DataBase() = default;
    ~DataBase();
    DataBase(const DataBase&) = delete;
    DataBase& operator=(const DataBase&) = delete;

    // Opens read-only; false (logged) when the file is missing or no database.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    // Every row in stored order.
    template <class T>
    std::vector<T> All();

    // The first row, in stored order, whose Id equals id.
    template <class T>
    std::optional<T> ById(std::int64_t id);
    // An id as it came from outside: bound as text, so only a row whose Id equals it matches.
    template <class T>
    std::optional<T> ById(std::string_view id);

    // The maps the modules keep. A duplicate key is logged and its later rows dropped, so one bad
    // row does not stop start-up.
    template <class T, class Key>
    static std::map<Key, T> Index(std::vector<T> rows, Key T::*key);
    template <class T>
    std::map<int, T> MapById() { return Index(All<T>(), &T::Id); }
    template <class T, class Key>
    std::map<Key, T> MapBy(Key T::*key) { return Index(All<T>(), key); }

private:
    enum class Query { All, ById };

    struct Cell {
        std::string_view Table;
        std::string_view Column;
        int RowId;
    };

    // Leaves a statement ready for its next use, however the read ended.
    struct StatementUse {
        sqlite3_stmt* Statement;
        ~StatementUse() { Release(Statement); }
    };

    template <class T>
    static const std::string& ColumnList();
    template <class T>
    static std::optional<T> ReadRow(sqlite3_stmt* statement);
    template <class T>
    std::optional<T> ReadOne(sqlite3_stmt* statement);
    template <class T, class Key>
    static std::string_view FieldName(Key T::*member);

    sqlite3_stmt* Prepared(std::string_view table, const std::string& columns, Query query);
    static bool Next(sqlite3_stmt* statement, std::string_view table);
    static void Release(sqlite3_stmt* statement);
    static bool Bind(sqlite3_stmt* statement, std::int64_t id);
    static bool Bind(sqlite3_stmt* statement, std::string_view id);

    static std::optional<int> ReadId(sqlite3_stmt* statement, std::string_view table);
    static void ReadCell(sqlite3_stmt* statement, int column, const Cell& cell, int& out);
    static void ReadCell(sqlite3_stmt* statement, int column, const Cell& cell, double& out);
    static void ReadCell(sqlite3_stmt* statement, int column, const Cell& cell, std::string& out);
    static void ReadCell(sqlite3_stmt* statement, int column, const Cell& cell, bool& out);
    static void ReadCell(sqlite3_stmt* statement, int column, const Cell& cell, std::vector<int>& out);

    static void LogDuplicate(std::string_view table, std::string_view column, std::string_view key);

    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

template <class T>
const std::string& DataBase::ColumnList() {
    static const std::string list = [] {
        std::string names;
        std::apply(
            [&](const auto&... field) {
                ((names += (names.empty() ? "\"" : ",\""), names += field.Name, names += '"'), ...);
            },
            T::Fields());
        return names;
    }();
    return list;
}

template <class T>
std::optional<T> DataBase::ReadRow(sqlite3_stmt* statement) {
    const std::optional<int> id = ReadId(statement, T::TableName);
    if (!id) return std::nullopt;
    T row{};
    int column = 0;
    std::apply(
        [&](const auto&... field) {
            (ReadCell(statement, column++, Cell{T::TableName, field.Name, *id}, row.*(field.Member)), ...);
        },
        T::Fields());
    return row;
}

template <class T>
std::vector<T> DataBase::All() {
    std::vector<T> rows;
    sqlite3_stmt* statement = Prepared(T::TableName, ColumnList<T>(), Query::All);
    if (statement == nullptr) return rows;
    StatementUse use{statement};
    while (Next(statement, T::TableName))
        if (auto row = ReadRow<T>(statement)) rows.push_back(std::move(*row));
    return rows;
}

template <class T>
std::optional<T> DataBase::ReadOne(sqlite3_stmt* statement) {
    while (Next(statement, T::TableName))
        if (auto row = ReadRow<T>(statement)) return row;
    return std::nullopt;
}

template <class T>
std::optional<T> DataBase::ById(std::int64_t id) {
    sqlite3_stmt* statement = Prepared(T::TableName, ColumnList<T>(), Query::ById);
    if (statement == nullptr) return std::nullopt;
    StatementUse use{statement};
    if (!Bind(statement, id)) return std::nullopt;
    return ReadOne<T>(statement);
}

template <class T>
std::optional<T> DataBase::ById(std::string_view id) {
    sqlite3_stmt* statement = Prepared(T::TableName, ColumnList<T>(), Query::ById);
    if (statement == nullptr) return std::nullopt;
    StatementUse use{statement};
    if (!Bind(statement, id)) return std::nullopt;
    return ReadOne<T>(statement);
}

template <class T, class Key>
std::string_view DataBase::FieldName(Key T::*member) {
    std::string_view name;
    std::apply(
        [&](const auto&... field) {
            auto match = [&](const auto& f) {
                if constexpr (std::is_same_v<decltype(f.Member), Key T::*>)
                    if (f.Member == member) name = f.Name;
            };
            (match(field), ...);
        },
        T::Fields());
    return name;
}

template <class T, class Key>
std::map<Key, T> DataBase::Index(std::vector<T> rows, Key T::*key) {
    std::map<Key, T> map;
    for (T& row : rows) {
        Key k = row.*key;
        if (map.try_emplace(k, std::move(row)).second) continue;
        if constexpr (std::is_same_v<Key, std::string>) {
            LogDuplicate(T::TableName, FieldName(key), "\"" + k + "\"");
        } else {
            char text[24];
            auto [end, ec] = std::to_chars(text, text + sizeof text, k);
            LogDuplicate(T::TableName, FieldName(key), std::string_view(text, end - text));
        }
    }
    return map;
}
