/*
 * Turns a JSON document into named tables and reads them by row number and column name. Load
 * builds a Table from each member, and a Table maps column names to positions and keeps pointers
 * to the document's row arrays. A TableReader holds its table through a shared pointer, so it goes
 * on working after the store is reset or loaded again.
 */
#include "json/JLiteDB.h"
#include "json/JTokenAllocator.h"

#include "json/JArgumentException.h"
#include "json/JNull.h"
#include "json/JsonError.h"

JLiteDB::Table::Table(const JTokenPtr& table) {
    const JArrayPtr columes = table->At("Columes")->AsArray();
    for (int i = 0; i < columes->Count(); ++i) {
        // The position in "Columes" becomes the ordinal, which is also the index of that column's
        // value in each row.
        std::string name = columes->At(i)->AsString();
        if (!columes_.emplace(name, i).second)
            throw JArgumentException("An item with the same key has already been added. Key: " + name);
    }
    const JArrayPtr values = table->At("Values")->AsArray();
    values_.reserve(static_cast<size_t>(values->Count()));
    for (const JTokenPtr& row : *values) values_.push_back(row->AsArray());
}

int JLiteDB::Table::GetColumeOrdinal(std::string_view name) const {
    auto it = columes_.find(std::string(name));
    return it == columes_.end() ? -1 : it->second;
}

// Row lengths are not checked on loading, so a short row gives JNull for its last columns. The -1
// that GetColumeOrdinal returns for an unknown name ends in JNull too.
JTokenPtr JLiteDB::Table::GetValue(int row, int colume) const {
    if (row >= 0 && row < RowsCount()) {
        const JArrayPtr& values = values_[static_cast<size_t>(row)];
        if (colume >= 0 && colume < values->Count()) return values->At(colume);
    }
    return MakeToken<JNull>();
}

JArrayPtr JLiteDB::Table::GetRow(int row) const {
    if (row < 0 || row >= RowsCount()) return nullptr;
    return values_[static_cast<size_t>(row)];
}

// shared_from_this needs a table owned by a shared pointer, which Load provides through
// make_shared.
JLiteDB::TableReader JLiteDB::Table::GetReader() const { return TableReader(shared_from_this()); }

// The index starts at -1, so with 2 rows the calls return true, true, false and leave it at 0, 1
// and 2.
bool JLiteDB::TableReader::Read() {
    ++index_;
    return index_ < table_->RowsCount();
}

JTokenPtr JLiteDB::TableReader::operator[](std::string_view columeName) const {
    return table_->GetValue(index_, table_->GetColumeOrdinal(columeName));
}

std::string JLiteDB::TableReader::ToString() const {
    JArrayPtr row = table_->GetRow(index_);
    return row ? row->ToString() : std::string();
}

void JLiteDB::Load(std::string_view text) {
    // Emptied before parsing, so a parse error does not leave the previous tables in place.
    Reset();
    JObjectPtr document = JObject::Parse(text);
    if (!document) throw JsonError("The table text holds no JSON object");
    Load(document);
}

void JLiteDB::Load(const JObjectPtr& document) {
    Reset();
    if (!document) throw JArgumentException("Can not load tables from a null document!");
    // Built aside, so that a table that does not read leaves the store empty.
    std::unordered_map<std::string, std::shared_ptr<const Table>> tables;
    for (auto it = document->begin(); it != document->end(); ++it)
        tables[it.Key()] = std::make_shared<const Table>((*it)->AsObject());
    tables_ = std::move(tables);
    // Set last, after each table has been built. A document without members also counts as loaded.
    inited_ = true;
}

void JLiteDB::Reset() {
    tables_.clear();
    inited_ = false;
}

std::shared_ptr<const JLiteDB::Table> JLiteDB::operator[](std::string_view tableName) const {
    if (!inited_) return nullptr;
    auto it = tables_.find(std::string(tableName));
    return it == tables_.end() ? nullptr : it->second;
}
