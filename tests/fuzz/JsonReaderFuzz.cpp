// Feeds arbitrary bytes to the JSON reader. Besides not crashing, whatever reads must print,
// and the printed text must read back to the same text, in both forms, through copy and merge.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "json/Json.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    JTokenPtr document;
    try {
        document = JToken::Parse(text);
    } catch (const JsonError&) {
        Check(JToken::OptParse(text, nullptr) == nullptr);
        Check(JObject::OptParse(text)->Count() == 0);
        return 0;
    }
    if (!document) return 0;
    Check(document->IsObject() || document->IsArray());

    const std::string compact = document->ToString();
    const std::string pretty = document->ToFormatString();
    for (unsigned char c : compact) Check(c >= 32 && c <= 126);

    JTokenPtr again = JToken::Parse(compact);
    Check(again && again->ToString() == compact);
    JTokenPtr fromPretty = JToken::Parse(pretty);
    Check(fromPretty && fromPretty->ToString() == compact);

    Check(document->Copy()->ToString() == compact);
    if (auto object = document->GetObject()) {
        Check(JObject::New()->Merge(object)->ToString() == compact);
        Check(object->Copy()->AsObject()->Merge(object)->ToString() == compact);
        // A key holding "." is a path; a segment applied to an array that is no index raises
        // by design, and that is the only error a path lookup may give.
        for (const auto& key : object->Keys()) {
            try {
                object->Get(key);
            } catch (const JInvalidTypeException&) {
            } catch (const JIndexOutOfRangeException&) {
            }
        }
    } else if (auto array = document->GetArray()) {
        Check(JArray::New()->Merge(array)->ToString() == compact);
    }
    return 0;
}
