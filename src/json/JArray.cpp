/*
 * Keeps an ordered list of shared token pointers and implements parsing, lookup, editing, merging
 * and writing on it. Add, Insert and Set put a new JNull in place of a null pointer, and the
 * copying, merging and writing code relies on that by calling elements without a null check. The
 * same three run CheckNotAncestor before they store, to keep an array from ending up below itself;
 * MergeFrom goes without because it stores fresh copies.
 */
#include "json/JArray.h"
#include "json/JTokenAllocator.h"

#include "json/JArgumentException.h"
#include "json/JIndexOutOfRangeException.h"
#include "json/JInvalidTypeException.h"
#include "json/JNull.h"
#include "json/JsonReader.h"
#include "json/JsonText.h"
#include "json/JsonWriter.h"

JArrayPtr JArray::New() { return MakeToken<JArray>(); }

JArrayPtr JArray::Parse(std::string_view text) {
    JTokenPtr token = JsonReader::Read(text);
    if (token && token->IsArray()) return std::static_pointer_cast<JArray>(token);
    return nullptr;
}

JArrayPtr JArray::OptParse(std::string_view text) { return OptParse(text, New()); }

// A null from Parse and an exception both end in def, which is returned as it is, even when it is
// null.
JArrayPtr JArray::OptParse(std::string_view text, JArrayPtr def) {
    try {
        if (auto array = Parse(text)) return array;
    } catch (const std::exception&) {
    }
    return def;
}

void JArray::ThrowRange(long long index) const { throw JIndexOutOfRangeException(index, Count(), Name()); }

void JArray::Add(JTokenPtr item) {
    if (!item) item = MakeToken<JNull>();
    CheckNotAncestor(item);
    items_.push_back(std::move(item));
}

void JArray::Insert(int index, JTokenPtr item) {
    // An index equal to Count is accepted and appends: with 3 elements, 3 is valid and 4 raises.
    if (index < 0 || index > Count()) ThrowRange(index);
    if (!item) item = MakeToken<JNull>();
    CheckNotAncestor(item);
    items_.insert(items_.begin() + index, std::move(item));
}

JTokenPtr JArray::At(int index) const {
    if (index < 0 || index >= Count()) ThrowRange(index);
    return items_[static_cast<size_t>(index)];
}

// JCollection::Get comes here for a path segment that meets an array, so "items.2" reads element 2
// of the array under "items".
JTokenPtr JArray::At(std::string_view name) const {
    int32_t index;
    if (!JsonText::ParseInt32(name, index)) ThrowInvalid("Get[string]");
    return At(index);
}

void JArray::Set(int index, JTokenPtr value) {
    if (index < 0 || index >= Count()) ThrowRange(index);
    if (!value) value = MakeToken<JNull>();
    // Checked before the assignment, so a refused value leaves the old element in place.
    CheckNotAncestor(value);
    items_[static_cast<size_t>(index)] = std::move(value);
}

void JArray::Set(std::string_view name, JTokenPtr value) {
    int32_t index;
    if (!JsonText::ParseInt32(name, index)) ThrowInvalid("Set[string]");
    Set(index, std::move(value));
}

int JArray::IndexOf(const JTokenPtr& item) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (Equal(items_[i], item)) return static_cast<int>(i);
    return -1;
}

// Takes out the first match only: removing 1 from [1,2,1] leaves [2,1].
bool JArray::Remove(const JTokenPtr& item) {
    const int index = IndexOf(item);
    if (index < 0) return false;
    items_.erase(items_.begin() + index);
    return true;
}

void JArray::RemoveAt(int index) {
    if (index < 0 || index >= Count()) ThrowRange(index);
    items_.erase(items_.begin() + index);
}

void JArray::CopyTo(std::span<JTokenPtr> target, int start) const {
    // The subtraction comes after start is known to lie within the target, so the unsigned
    // difference cannot wrap. A target of 5 with start 3 has room for 2 elements.
    if (start < 0 || static_cast<size_t>(start) > target.size() || target.size() - static_cast<size_t>(start) < items_.size())
        throw JArgumentException("The target is too small to hold the array's elements!");
    std::copy(items_.begin(), items_.end(), target.begin() + start);
}

JArrayPtr JArray::Merge(const JArrayPtr& other) {
    if (!other) throw JArgumentException("Can not merge from a null array!");
    if (other.get() != this) MergeFrom(*other);
    return std::static_pointer_cast<JArray>(Self());
}

// Merging [5,{"b":2},7] into [1,{"a":1}] gives [5,{"a":1,"b":2},7]: the number is replaced, the
// objects merge and the 7 is appended.
void JArray::MergeFrom(const JArray& other) {
    // By index, with the element copied out: other may lie inside this array and grow.
    for (size_t i = 0; i < other.items_.size(); ++i) {
        const JTokenPtr element = other.items_[i];
        if (i >= items_.size()) {
            items_.push_back(element->Copy());
            continue;
        }
        const JTokenPtr current = items_[i];
        if (current->IsObject() && element->IsObject()) {
            // When both arrays share one and the same object there is nothing to merge, so it is
            // left alone.
            if (current != element) static_cast<JObject&>(*current).MergeFrom(static_cast<const JObject&>(*element));
        } else if (current->IsArray() && element->IsArray()) {
            if (current != element) static_cast<JArray&>(*current).MergeFrom(static_cast<const JArray&>(*element));
        } else {
            items_[i] = element->Copy();
        }
    }
}

// A deep copy, so later edits on either side do not show in the other. The name of this array is
// not passed on.
JTokenPtr JArray::Copy() const {
    auto copy = New();
    copy->items_.reserve(items_.size());
    for (const auto& item : items_) copy->items_.push_back(item->Copy());
    return copy;
}

void JArray::Write(JsonWriter& writer) const {
    writer.WriteArrayStart();
    for (const auto& item : items_) item->Write(writer);
    writer.WriteArrayEnd();
}

std::string JArray::ToString() const {
    JsonWriter writer(false);
    Write(writer);
    return writer.TakeText();
}

// Searches depth first by pointer identity. This array itself is not tested, which is why
// CheckNotAncestor compares it separately.
bool JArray::HoldsCollection(const JToken* target) const {
    for (const auto& item : items_) {
        const JToken* child = item.get();
        if (!child->IsObject() && !child->IsArray()) continue;
        if (child == target || static_cast<const JCollection*>(child)->HoldsCollection(target)) return true;
    }
    return false;
}

JArrayPtr JArray::AsArray() const { return std::static_pointer_cast<JArray>(Self()); }
JArrayPtr JArray::GetArray() const { return AsArray(); }
JArrayPtr JArray::OptArray(JArrayPtr) const { return AsArray(); }
