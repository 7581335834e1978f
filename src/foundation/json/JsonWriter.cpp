/*
 * Builds JSON text in out_ while stack_ holds one Context per open object or array. Each scalar
 * Write is framed by BeforeValue, which puts the comma and line break in an array or checks that a
 * name came first in an object, and AfterValue, which counts the value in its container. In an
 * object, WritePropertyName must come before each value and writes the comma itself. Calls out of
 * order throw JsonError.
 */
#include "foundation/json/JsonWriter.h"

#include <charconv>

#include "foundation/json/JsonError.h"
#include "foundation/json/JsonText.h"

JsonWriter::JsonWriter(bool pretty) : pretty_(pretty) { stack_.reserve(16); }

void JsonWriter::NewLine() { out_ += '\n'; }

void JsonWriter::Indent() { out_.append(stack_.size() * 4, ' '); }

void JsonWriter::BeforeValue() {
    if (stack_.empty()) throw JsonError("Only an object or an array can be the top-level value of a JSON text");
    Context& context = stack_.back();
    if (context.inArray) {
        if (context.count > 0) out_ += ',';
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
    // A top-level collection has no parent to check; with pretty_ on, the text itself starts with
    // a line break.
    if (stack_.empty()) {
        if (done_) throw JsonError("A JSON text holds one top-level value");
        if (pretty_) NewLine();
    } else {
        BeforeValue();
    }
}

void JsonWriter::EndCollection(bool array) {
    if (stack_.empty() || stack_.back().inArray != array || stack_.back().expectingValue)
        throw JsonError(array ? "No array to end here" : "No object to end here");
    // Popped before indenting, so that the closing bracket stands one level out and AfterValue
    // below counts the finished collection in its parent.
    stack_.pop_back();
    if (pretty_) {
        NewLine();
        Indent();
    }
    out_ += array ? ']' : '}';
    if (stack_.empty())
        done_ = true;
    else
        AfterValue();
}

void JsonWriter::WriteObjectStart() {
    // Has to run before the push, since it looks at the parent's Context and indents by the
    // current depth.
    BeforeCollection();
    out_ += '{';
    stack_.push_back({false, false, 0, 0});
}

void JsonWriter::WriteObjectEnd() { EndCollection(false); }

void JsonWriter::WriteArrayStart() {
    BeforeCollection();
    out_ += '[';
    stack_.push_back({true, false, 0, 0});
}

void JsonWriter::WriteArrayEnd() { EndCollection(true); }

void JsonWriter::WritePropertyName(std::string_view name) {
    if (stack_.empty() || stack_.back().inArray || stack_.back().expectingValue)
        throw JsonError("A member name can only stand in an object");
    Context& context = stack_.back();
    if (context.count > 0) out_ += ',';
    if (pretty_) {
        NewLine();
        Indent();
    }
    JsonText::AppendQuoted(out_, name);
    if (pretty_) {
        const int length = JsonText::Utf16Length(name);
        if (length > context.padding) context.padding = length;
        // Lines the colons up with the longest name so far: after a 4-character name, a
        // 1-character name gets 4 spaces, the usual one plus 3. Shorter names already written are
        // not widened.
        out_.append(static_cast<size_t>(context.padding - length + 1), ' ');
        out_ += ": ";
    } else {
        out_ += ':';
    }
    context.expectingValue = true;
}

void JsonWriter::Write(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
    AfterValue();
}

void JsonWriter::Write(int32_t value) {
    BeforeValue();
    char buf[16];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, result.ptr);
    AfterValue();
}

void JsonWriter::Write(int64_t value) {
    BeforeValue();
    char buf[24];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, result.ptr);
    AfterValue();
}

void JsonWriter::Write(float value) {
    BeforeValue();
    // At 7 digits 0.1f comes out as 0.1, not as the longer expansion it has as a double.
    JsonText::AppendNumber(out_, value, 7);
    AfterValue();
}

void JsonWriter::Write(double value) {
    BeforeValue();
    JsonText::AppendNumber(out_, value, 15);
    AfterValue();
}

void JsonWriter::Write(std::string_view value) {
    BeforeValue();
    JsonText::AppendQuoted(out_, value);
    AfterValue();
}

void JsonWriter::WriteNull() {
    BeforeValue();
    out_ += "null";
    AfterValue();
}
