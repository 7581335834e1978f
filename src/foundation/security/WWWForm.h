#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The fields of a web form in the order they were added, and their
// application/x-www-form-urlencoded body.
class WWWForm {
public:
    void AddField(std::string_view name, std::string_view value);

    const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }
    std::string EncodedBody() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};
