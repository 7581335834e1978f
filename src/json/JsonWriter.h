#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Writes JSON text, compact (no white space at all) or indented (a leading line feed, 4 spaces
// a level, member names padded to the longest name so far in their object). All non-ASCII text
// is written as \uXXXX escapes of its UTF-16 code units, so the output is plain ASCII.
// Only an object or an array can be the whole document; the writer raises JsonError otherwise.
class JsonWriter {
public:
    explicit JsonWriter(bool pretty = false);

    void WriteObjectStart();
    void WriteObjectEnd();
    void WriteArrayStart();
    void WriteArrayEnd();
    void WritePropertyName(std::string_view name);

    void Write(bool value);
    void Write(int32_t value);
    void Write(int64_t value);
    // Non-finite numbers are written as null, so that every written document reads again.
    void Write(float value);
    void Write(double value);
    void Write(std::string_view value);
    void Write(const char* value) { Write(std::string_view(value)); }
    void WriteNull();

    const std::string& Text() {
        out_.resize(used_);
        return out_;
    }
    std::string TakeText() {
        out_.resize(used_);
        used_ = 0;
        return std::move(out_);
    }

private:
    struct Context {
        bool inArray;
        bool expectingValue;
        int count;
        int padding;
    };

    void BeforeValue();
    void AfterValue();
    void BeforeCollection();
    void EndCollection(bool array);
    void NewLine();
    void Indent();

    // out_ is sized ahead of the text; used_ is how much of it is written.
    char* Room(size_t n) {
        if (out_.size() - used_ < n) Grow(n);
        return out_.data() + used_;
    }
    void Grow(size_t n);
    void Put(char c) {
        *Room(1) = c;
        ++used_;
    }
    void Put(std::string_view text);
    void AppendNumberText(double value, int precision);

    std::string out_;
    size_t used_ = 0;
    std::vector<Context> stack_;
    bool pretty_;
    bool done_ = false;
};
