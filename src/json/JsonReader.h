#pragma once

#include <string_view>
#include <vector>

#include "json/JObject.h"
#include "json/JToken.h"

// Reads JSON text into a tree. The text is RFC 8259 JSON with these differences: the top-level
// value must be an object or an array; "//" and "/* */" comments may stand between tokens;
// strings may be single-quoted, and \' is an escape. Numbers with ".", "e" or "E" become
// JDouble, other numbers JInt when they fit 32 bits, else JLong, else JDouble. Only the first
// top-level value is read, but the token after it must be well formed. Collections nest at
// most MaxDepth levels. Malformed text raises JsonError naming the line and column.
class JsonReader {
public:
    static constexpr int MaxDepth = 512;

    // The top-level collection, or null when the text holds no token at all.
    static JTokenPtr Read(std::string_view text);

private:
    explicit JsonReader(std::string_view text);

    JTokenPtr ReadDocument();
    JTokenPtr ReadValue(int depth);
    JTokenPtr ReadObject(int depth);
    JTokenPtr ReadArray(int depth);
    void ReadString(std::string& out);
    void ReadColon();
    JTokenPtr ReadNumber();
    void ReadLiteral(std::string_view word);
    // Most tokens follow each other directly, so the common case stays inline.
    void SkipSpace() {
        if (p_ < end_ && static_cast<unsigned char>(*p_) > ' ' && *p_ != '/') return;
        SkipSpaceAndComments();
    }
    void SkipSpaceAndComments();
    void CheckNextToken();
    uint32_t ReadHex4();

    [[noreturn]] void Fail(std::string_view what, const char* at) const;
    [[noreturn]] void FailUnexpected(const char* at) const;

    const char* begin_;
    const char* p_;
    const char* end_;
    // Members and elements of the collections being read, innermost last, so that each
    // collection is stored in one allocation of its final size.
    std::vector<JObject::Slot> pendingMembers_;
    std::vector<JTokenPtr> pendingItems_;
};
