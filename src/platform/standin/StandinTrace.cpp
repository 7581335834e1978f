/*
 * Turns calls, messages and notes into JSON text lines that pile up in memory until Flush writes
 * them out. Each recorder builds an object, passes nested JSON through Redact and hands it to Add,
 * which stores the text and sets dirty_. Flush joins all lines since the start, not just the new
 * ones, so lines_ must keep its old entries.
 */
#include "platform/standin/StandinTrace.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/core/AtomicFile.h"
#include "json/JArray.h"
#include "json/JObject.h"

StandinTrace::StandinTrace(std::filesystem::path file) : file_(std::move(file)) {}

// Compares the whole key without regard to case: "User_Id" becomes "user_id" and matches. New
// entries must be lower case, and the array size has to grow with them.
bool StandinTrace::IsPersonalKey(std::string_view key) {
    static constexpr std::array<std::string_view, 10> Personal = {
        "email", "name", "nickname", "nick_name", "userid", "user_id", "url", "address", "path", "filepath"};
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(Personal.begin(), Personal.end(), lower) != Personal.end();
}

// Builds new containers on the way down, so the caller's JSON stays untouched. A personal key
// masks its whole value, even an object or array, without descending into it.
std::shared_ptr<JToken> StandinTrace::Redact(const std::shared_ptr<JToken>& token) {
    if (!token) return token;
    if (auto object = token->GetObject()) {
        auto copy = JObject::New();
        for (auto it = object->begin(); it != object->end(); ++it) {
            if (IsPersonalKey(it.Key()))
                copy->Set(it.Key(), std::string(Redacted));
            else
                copy->Set(it.Key(), Redact(*it));
        }
        return copy;
    }
    if (auto array = token->GetArray()) {
        auto copy = JArray::New();
        for (const auto& item : array->Children()) copy->Add(Redact(item));
        return copy;
    }
    return token->Copy();
}

void StandinTrace::Add(const std::shared_ptr<JObject>& line) {
    lines_.push_back(line->ToString());
    dirty_ = true;
}

void StandinTrace::Call(double t, std::string_view method, std::shared_ptr<JArray> args,
                        std::shared_ptr<JToken> result) {
    auto line = JObject::New();
    line->Set("t", t);
    line->Set("call", method);
    line->Set("args", args ? Redact(args) : JArray::New());
    if (result) line->Set("result", Redact(result));
    Add(line);
}

void StandinTrace::Message(double t, bool event, std::string_view head, std::string_view content) {
    auto line = JObject::New();
    line->Set("t", t);
    line->Set("message", event ? "event" : "callback");
    line->Set("head", head);
    // Text that does not parse leaves only its length: "abc" gives a null content and raw 3, while
    // empty content gives null and no raw.
    auto json = content.empty() ? nullptr : JObject::OptParse(content, nullptr);
    if (json) {
        line->Set("content", Redact(json));
    } else {
        line->Set("content", nullptr);
        if (!content.empty()) line->Set("raw", static_cast<int32_t>(content.size()));
    }
    Add(line);
}

void StandinTrace::Note(double t, std::string_view note, std::shared_ptr<JObject> details) {
    auto line = JObject::New();
    line->Set("t", t);
    line->Set("note", note);
    if (details)
        for (auto it = details->begin(); it != details->end(); ++it) line->Set(it.Key(), Redact(*it));
    Add(line);
}

bool StandinTrace::Flush() {
    if (!dirty_ || file_.empty()) return true;
    std::string text;
    for (const auto& l : lines_) {
        text += l;
        text += '\n';
    }
    // A failed write leaves dirty_ set, so the next Flush tries again with the full text.
    if (!Engine::AtomicFile::WriteAllText(file_, text)) return false;
    dirty_ = false;
    return true;
}
