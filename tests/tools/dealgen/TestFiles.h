/*
 * Turns a data file into text, text into lines and a line into tab-separated fields, for tests
 * over the data folder.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Reading the shipped data files in the tests.
inline std::filesystem::path DataFolder() { return std::filesystem::path(KL_SOURCE_DIR) / "assets" / "data"; }

// A file that cannot be opened gives an empty string.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Empty fields are kept: "a\t\tb" gives three fields, and an empty line gives one empty field.
inline std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t pos = 0;
    for (;;) {
        const size_t end = line.find('\t', pos);
        fields.push_back(line.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        if (end == std::string::npos) return fields;
        pos = end + 1;
    }
}
