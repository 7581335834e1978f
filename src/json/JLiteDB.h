#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "json/JArray.h"
#include "json/JObject.h"

// A small read-only table store held as one JSON document: each member of the document is a
// table {"Columes": [names...], "Values": [[row...], ...]} (the key is spelled "Colume").
class JLiteDB {
public:
    class TableReader;

    class Table : public std::enable_shared_from_this<Table> {
    public:
        // Raises JInvalidTypeException from the accessor that meets a missing or mistyped
        // member, JArgumentException for a column named twice.
        explicit Table(const JTokenPtr& table);

        int RowsCount() const { return static_cast<int>(values_.size()); }
        // -1 for a name that is no column.
        int GetColumeOrdinal(std::string_view name) const;
        // The token at that row and column, or a new JNull outside the table or the row.
        JTokenPtr GetValue(int row, int colume) const;
        // Null outside 0 to RowsCount - 1. Rows are shared with the loaded document.
        JArrayPtr GetRow(int row) const;
        TableReader GetReader() const;

    private:
        std::unordered_map<std::string, int> columes_;
        std::vector<JArrayPtr> values_;
    };

    // A forward-only reader, before the first row until Read() is called.
    class TableReader {
    public:
        explicit TableReader(std::shared_ptr<const Table> table) : table_(std::move(table)) {}

        // Moves to the next row; false once past the end (the index keeps advancing).
        bool Read();
        int Index() const { return index_; }
        // A JNull for a name that is no column, or when the reader is not on a row.
        JTokenPtr operator[](std::string_view columeName) const;
        JTokenPtr Get(std::string_view columeName) const { return (*this)[columeName]; }
        // The current row as compact JSON; empty when not on a row.
        std::string ToString() const;

    private:
        std::shared_ptr<const Table> table_;
        int index_ = -1;
    };

    // Raises the parse error, or JsonError when the text holds no object; the store is then
    // empty and not loaded.
    void Load(std::string_view text);
    // Raises as Table does; the store is then empty and not loaded.
    void Load(const JObjectPtr& document);
    void Reset();
    bool Inited() const { return inited_; }
    // Null while not loaded or when there is no such table.
    std::shared_ptr<const Table> operator[](std::string_view tableName) const;
    std::shared_ptr<const Table> Get(std::string_view tableName) const { return (*this)[tableName]; }

private:
    std::unordered_map<std::string, std::shared_ptr<const Table>> tables_;
    bool inited_ = false;
};
