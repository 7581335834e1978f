#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Builds the game's read-only database from the schema and the tables' text sources, one
// <Table>.tsv per table: UTF-8, tab-separated, the first line the table's column names, one row
// a line; in text cells \t, \n and \\ stand for tab, line feed and backslash; integer lists are
// JSON arrays, booleans 0 or 1, and an empty cell is an empty text, 0 or an empty list.
class DbBuilder {
public:
    // The <Table>.tsv files directly in folder, by name.
    static std::vector<std::filesystem::path> Sources(const std::filesystem::path& folder);

    // Writes output only when every row went in; otherwise the old file stays and Errors()
    // names each fault as "file:line: message".
    bool Build(const std::filesystem::path& schema, const std::vector<std::filesystem::path>& sources,
               const std::filesystem::path& output);

    const std::vector<std::string>& Errors() const { return errors_; }
    int Rows() const { return rows_; }

private:
    std::vector<std::string> errors_;
    int rows_ = 0;
};
