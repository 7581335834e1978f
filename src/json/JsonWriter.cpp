/*
 * Builds a JSON text in one growing buffer while a stack of open objects and arrays checks that
 * calls come in a legal order. A scalar write runs BeforeValue, puts its text and runs AfterValue;
 * a collection splits the same steps over its start and end calls, with a context pushed and
 * popped between them. In an object, WritePropertyName must come before each value, and it writes
 * the comma. A call out of order raises JsonError before it adds any text.
 */
#include "json/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "json/JsonError.h"
#include "json/JsonText.h"

JsonWriter::JsonWriter(bool pretty) : pretty_(pretty) { stack_.reserve(16); }

// At least doubles, so a long text is moved only a few times, but one large request can ask for
// more. With 256 characters held, 250 used and 600 wanted, the size becomes max(512, 850, 256) =
// 850.
void JsonWriter::Grow(size_t n) { out_.resize(std::max({out_.size() * 2, used_ + n, size_t{256}})); }

void JsonWriter::Put(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    used_ += text.size();
}

void JsonWriter::NewLine() { Put('\n'); }

void JsonWriter::Indent() {
    const size_t n = stack_.size() * 4;
    std::memset(Room(n), ' ', n);
    used_ += n;
}

void JsonWriter::BeforeValue() {
    if (stack_.empty()) throw JsonError("Only an object or an array can be the top-level value of a JSON text");
    Context& context = stack_.back();
    if (context.inArray) {
        if (context.count > 0) Put(',');
        if (pretty_) {
            NewLine();
            Indent();
        }
    } else if (!context.expectingValue) {
        throw JsonError("A member value must follow its name");
    }
}

void JsonWriter::AfterValue() {
    if (stack_.empty()) return;
    Context& context = stack_.back();
    ++context.count;
    context.expectingValue = false;
}

void JsonWriter::BeforeCollection() {
    if (stack_.empty()) {
        if (done_) throw JsonError("A JSON text holds one top-level value");
        if (pretty_) NewLine();
    } else {
        BeforeValue();
    }
}

void JsonWriter::EndCollection(bool array) {
    // An object whose last name still waits for its value cannot be closed either.
    if (stack_.empty() || stack_.back().inArray != array || stack_.back().expectingValue)
        throw JsonError(array ? "No array to end here" : "No object to end here");
    // Popped before Indent runs, so the closing bracket stands at the depth of the line that
    // opened it.
    stack_.pop_back();
    if (pretty_) {
        NewLine();
        Indent();
    }
    Put(array ? ']' : '}');
    if (stack_.empty())
        done_ = true;
    else
        AfterValue();
}

void JsonWriter::WriteObjectStart() {
    // Must precede the push: the comma and the indent belong to the parent's context.
    BeforeCollection();
    Put('{');
    stack_.push_back({false, false, 0, 0});
}

void JsonWriter::WriteObjectEnd() { EndCollection(false); }

void JsonWriter::WriteArrayStart() {
    BeforeCollection();
    Put('[');
    stack_.push_back({true, false, 0, 0});
}

void JsonWriter::WriteArrayEnd() { EndCollection(true); }

void JsonWriter::WritePropertyName(std::string_view name) {
    if (stack_.empty() || stack_.back().inArray || stack_.back().expectingValue)
        throw JsonError("A member name can only stand in an object");
    Context& context = stack_.back();
    if (context.count > 0) Put(',');
    if (pretty_) {
        NewLine();
        Indent();
    }
    char* at = Room(JsonText::QuotedBound(name.size()) + 1);
    used_ = static_cast<size_t>(JsonText::WriteQuoted(at, name) - out_.data());
    if (pretty_) {
        const int length = JsonText::Utf16Length(name);
        // The padding only grows, and names already written stay as they are. After "id" and
        // "name" the padding is 4, so "x" gets 4 - 1 + 1 = 4 spaces before its colon.
        if (length > context.padding) context.padding = length;
        const size_t spaces = static_cast<size_t>(context.padding - length + 1);
        std::memset(Room(spaces), ' ', spaces);
        used_ += spaces;
        Put(": ");
    } else {
        Put(':');
    }
    context.expectingValue = true;
}

void JsonWriter::Write(bool value) {
    BeforeValue();
    Put(value ? std::string_view("true") : std::string_view("false"));
    AfterValue();
}

void JsonWriter::Write(int32_t value) {
    BeforeValue();
    // The longest value, -2147483648, takes 11 characters, so to_chars cannot run out of room.
    char* at = Room(16);
    used_ = static_cast<size_t>(std::to_chars(at, at + 16, value).ptr - out_.data());
    AfterValue();
}

void JsonWriter::Write(int64_t value) {
    BeforeValue();
    char* at = Room(24);
    used_ = static_cast<size_t>(std::to_chars(at, at + 24, value).ptr - out_.data());
    AfterValue();
}

void JsonWriter::Write(float value) {
    BeforeValue();
    AppendNumberText(value, 7);
    AfterValue();
}

void JsonWriter::Write(double value) {
    BeforeValue();
    AppendNumberText(value, 15);
    AfterValue();
}

void JsonWriter::Write(std::string_view value) {
    BeforeValue();
    // Reserves the worst case, six characters a byte and two quotes (20 for 3 bytes); used_ then
    // moves only by what was written.
    char* at = Room(JsonText::QuotedBound(value.size()));
    used_ = static_cast<size_t>(JsonText::WriteQuoted(at, value) - out_.data());
    AfterValue();
}

void JsonWriter::WriteNull() {
    BeforeValue();
    Put("null");
    AfterValue();
}

void JsonWriter::AppendNumberText(double value, int precision) {
    char* at = Room(32);
    used_ = static_cast<size_t>(JsonText::WriteNumber(at, value, precision) - out_.data());
}
