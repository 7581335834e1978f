/*
 * Stores members in a vector of slots and finds them by a linear scan or, once their count has
 * passed kIndexFrom, through a hash table of slot numbers. Store and AppendNew fill a slot and
 * then call Admit, which counts it and updates the table; Remove undoes both and leaves the slot
 * vacant for reuse. A vacant slot has a null value, so code that walks slots_ must skip it. Set
 * puts the ancestor check in front of Store, while MergeFrom stores fresh copies and needs none.
 */
#include "json/JObject.h"
#include "json/JTokenAllocator.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "json/JArgumentException.h"
#include "json/JArray.h"
#include "json/JNone.h"
#include "json/JNull.h"
#include "json/JsonReader.h"
#include "json/JsonWriter.h"

namespace {

size_t HashName(std::string_view name) { return std::hash<std::string_view>()(name); }

}  // namespace

JObjectPtr JObject::New() { return MakeToken<JObject>(); }

JObjectPtr JObject::Parse(std::string_view text) {
    JTokenPtr token = JsonReader::Read(text);
    if (token && token->IsObject()) return std::static_pointer_cast<JObject>(token);
    return nullptr;
}

JObjectPtr JObject::OptParse(std::string_view text) { return OptParse(text, New()); }

// Any std::exception from Parse is swallowed here, so the caller cannot tell bad text from text of
// another kind.
JObjectPtr JObject::OptParse(std::string_view text, JObjectPtr def) {
    try {
        if (auto object = Parse(text)) return object;
    } catch (const std::exception&) {
    }
    return def;
}

int JObject::Find(std::string_view name) const {
    if (HasTable()) return FindHashed(name, HashName(name));
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        // The value is tested first because a vacant slot has an empty name and would otherwise
        // match a search for "".
        if (slot.value && slot.name == name) return static_cast<int>(i);
    }
    return -1;
}

// Linear probing over a table whose size is a power of two, so the mask replaces a modulo. The
// loop ends because Admit keeps at least half of the entries at -1. There is no test for vacancy,
// so the table must list occupied slots only.
int JObject::FindHashed(std::string_view name, size_t hash) const {
    const std::vector<int32_t>& table = extra_->table;
    const size_t mask = table.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const int32_t s = table[i];
        if (s < 0) return -1;
        const Slot& slot = slots_[static_cast<size_t>(s)];
        if (slot.hash == hash && slot.name == name) return s;
    }
}

// The pointer goes into slots_ and is valid only until a member is added or the object is cleared.
const JObject::Slot* JObject::SlotOf(std::string_view name) const {
    const int s = Find(name);
    return s >= 0 ? &slots_[static_cast<size_t>(s)] : nullptr;
}

// The slot vacated last is reused first, so a new member can land between older ones: after
// removing b from a, b, c, adding d gives the order a, d, c. The slot may still hold an old hash,
// which Admit overwrites when a table exists.
int JObject::TakeSlot() {
    if (extra_ && !extra_->vacant.empty()) {
        const int s = extra_->vacant.back();
        extra_->vacant.pop_back();
        return s;
    }
    slots_.emplace_back();
    return static_cast<int>(slots_.size() - 1);
}

// Call this after the slot's name and value are set: the hash is taken from the name, and
// BuildIndex passes over slots without a value.
void JObject::Admit(int s) {
    ++count_;
    if (!HasTable()) {
        if (count_ > kIndexFrom) BuildIndex(64);
        return;
    }
    Slot& slot = slots_[static_cast<size_t>(s)];
    slot.hash = HashName(slot.name);
    // Keeps the table at most half full. With 64 entries the 32nd member is simply inserted, while
    // the 33rd needs 66 and causes a rebuild at 128, which takes in the new slot as well.
    if (static_cast<size_t>(count_) * 2 > extra_->table.size())
        BuildIndex(extra_->table.size() * 2);
    else
        IndexInsert(s);
}

void JObject::BuildIndex(size_t tableSize) {
    // Hashes are kept only while an index exists; the first build computes them.
    const bool hashesKnown = HasTable();
    // Rounded up to a power of two, as the masks in the probing code require.
    tableSize = std::bit_ceil(std::max<size_t>(tableSize, static_cast<size_t>(count_) * 2));
    // Entries are slot numbers, and -1 marks a free one. The old contents are dropped, so the loop
    // below enters each occupied slot anew.
    EnsureExtra().table.assign(tableSize, -1);
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (!slot.value) continue;
        if (!hashesKnown) slot.hash = HashName(slot.name);
        IndexInsert(static_cast<int>(i));
    }
}

// Does not look for duplicates and expects slot.hash to be set and a free entry to exist.
void JObject::IndexInsert(int s) {
    std::vector<int32_t>& table = extra_->table;
    const size_t mask = table.size() - 1;
    size_t i = slots_[static_cast<size_t>(s)].hash & mask;
    while (table[i] >= 0) i = (i + 1) & mask;
    table[i] = s;
}

// Finds the entry through the slot's stored hash, so it has to run before the slot is reused.
void JObject::IndexErase(int s) {
    // Linear probing with backward shift, so lookups never meet a hole inside a probe run.
    std::vector<int32_t>& table = extra_->table;
    const size_t mask = table.size() - 1;
    size_t pos = slots_[static_cast<size_t>(s)].hash & mask;
    while (table[pos] != s) pos = (pos + 1) & mask;
    for (size_t j = (pos + 1) & mask; table[j] >= 0; j = (j + 1) & mask) {
        const size_t home = slots_[static_cast<size_t>(table[j])].hash & mask;
        // An entry stays if its home lies after the hole and no later than its own position,
        // counted around the end of the table. With the hole at 5, an entry at 7 stays if its home
        // is 6 and moves if it is 5. With the hole at 62 in a table of 64, an entry at 1 with home
        // 63 stays.
        const bool stays = pos <= j ? (pos < home && home <= j) : (pos < home || home <= j);
        if (!stays) {
            table[pos] = table[j];
            pos = j;
        }
    }
    table[pos] = -1;
}

void JObject::Store(std::string_view name, JTokenPtr value) {
    // Owned first: the name may be a view of the token's own name, which storing replaces.
    Store(std::string(name), std::move(value));
}

// Replacing a member keeps its slot and so its place in the order; only a new name takes another
// slot and reaches Admit.
void JObject::Store(std::string&& name, JTokenPtr value) {
    if (!value) value = MakeToken<JNull>();
    const int found = Find(name);
    if (found >= 0) {
        value->SetName(std::move(name));
        slots_[static_cast<size_t>(found)].value = std::move(value);
        return;
    }
    const int s = TakeSlot();
    Slot& slot = slots_[static_cast<size_t>(s)];
    // Copied before the next line moves the name into the token, so that slot and token both carry
    // it.
    slot.name = name;
    value->SetName(std::move(name));
    slot.value = std::move(value);
    Admit(s);
}

// Skips the lookup, so the caller must know that the name is not present yet and that value is not
// null. Copy can rely on this because the names in its source are unique.
void JObject::AppendNew(std::string name, JTokenPtr value) {
    const int s = TakeSlot();
    Slot& slot = slots_[static_cast<size_t>(s)];
    slot.name = name;
    value->SetName(std::move(name));
    slot.value = std::move(value);
    Admit(s);
}

// The JNone for a missing name is not stored, so looking a name up never adds a member.
JTokenPtr JObject::At(std::string_view name) const {
    if (const Slot* slot = SlotOf(name)) return slot->value;
    return MakeToken<JNone>(std::string(name));
}

// The number is used as a name, not as a position: At(3) looks for the member "3".
JTokenPtr JObject::At(int index) const { return At(std::to_string(index)); }

void JObject::Set(std::string_view name, JTokenPtr value) {
    // A null value passes this check and becomes a JNull in Store.
    CheckNotAncestor(value);
    Store(name, std::move(value));
}

void JObject::Set(int index, JTokenPtr value) { Set(std::to_string(index), std::move(value)); }

bool JObject::Remove(std::string_view name) {
    const int s = Find(name);
    if (s < 0) return false;
    // The table entry goes first, while the slot still belongs to this member; left behind, it
    // would lead lookups to a vacant slot.
    if (HasTable()) IndexErase(s);
    Slot& slot = slots_[static_cast<size_t>(s)];
    slot.value.reset();
    slot.name.clear();
    EnsureExtra().vacant.push_back(s);
    --count_;
    return true;
}

void JObject::Clear() {
    slots_.clear();
    // Drops the table along with the list of vacant slots, whose numbers would otherwise point
    // past the emptied vector. Lookups are linear again until the count passes kIndexFrom.
    extra_.reset();
    count_ = 0;
}

std::vector<std::string> JObject::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(static_cast<size_t>(count_));
    for (const Slot& slot : slots_)
        if (slot.value) keys.push_back(slot.name);
    return keys;
}

std::vector<JTokenPtr> JObject::Children() const {
    std::vector<JTokenPtr> children;
    children.reserve(static_cast<size_t>(count_));
    for (const Slot& slot : slots_)
        if (slot.value) children.push_back(slot.value);
    return children;
}

// Returns this same object, not a copy, so changes made through the result show here.
JObjectPtr JObject::ToJson() { return std::static_pointer_cast<JObject>(Self()); }

JObjectPtr JObject::Merge(const JObjectPtr& other) {
    if (!other) throw JArgumentException("Can not merge from a null object!");
    if (other.get() != this) MergeFrom(*other);
    return std::static_pointer_cast<JObject>(Self());
}

// Merging {"a":[3],"b":{"y":2}} into {"a":1,"b":{"x":1}} gives {"a":[3],"b":{"x":1,"y":2}}. A
// JNull in other counts as a value and replaces what is here.
void JObject::MergeFrom(const JObject& other) {
    // By index, with the member copied out: other may lie inside this object and grow while
    // it is being walked.
    for (size_t i = 0; i < other.slots_.size(); ++i) {
        if (!other.slots_[i].value) continue;
        const std::string name = other.slots_[i].name;
        const JTokenPtr member = other.slots_[i].value;
        const int s = Find(name);
        const JTokenPtr current = s >= 0 ? slots_[static_cast<size_t>(s)].value : nullptr;
        if (current && current->IsObject() && member->IsObject()) {
            if (current != member) static_cast<JObject&>(*current).MergeFrom(static_cast<const JObject&>(*member));
        } else if (current && current->IsArray() && member->IsArray()) {
            if (current != member) static_cast<JArray&>(*current).MergeFrom(static_cast<const JArray&>(*member));
        } else {
            // The copy keeps the two documents from sharing tokens, and storing gives it the
            // member's name, which Copy leaves out.
            Store(std::string_view(name), member->Copy());
        }
    }
}

// Members are packed in order without the vacant slots, and each gets its name back from
// AppendNew.
JTokenPtr JObject::Copy() const {
    auto copy = New();
    copy->slots_.reserve(static_cast<size_t>(count_));
    for (const Slot& slot : slots_)
        if (slot.value) copy->AppendNew(slot.name, slot.value->Copy());
    return copy;
}

void JObject::Write(JsonWriter& writer) const {
    writer.WriteObjectStart();
    for (const Slot& slot : slots_) {
        if (!slot.value) continue;
        writer.WritePropertyName(slot.name);
        slot.value->Write(writer);
    }
    writer.WriteObjectEnd();
}

std::string JObject::ToString() const {
    JsonWriter writer(false);
    Write(writer);
    return writer.TakeText();
}

// Looks only below this object and compares by address, so an equal but separate collection does
// not count.
bool JObject::HoldsCollection(const JToken* target) const {
    for (const Slot& slot : slots_) {
        const JToken* child = slot.value.get();
        if (!child || (!child->IsObject() && !child->IsArray())) continue;
        if (child == target || static_cast<const JCollection*>(child)->HoldsCollection(target)) return true;
    }
    return false;
}

JObjectPtr JObject::AsObject() const { return std::static_pointer_cast<JObject>(Self()); }
JObjectPtr JObject::GetObject() const { return AsObject(); }
JObjectPtr JObject::OptObject(JObjectPtr) const { return AsObject(); }

// A missing name gives def without creating a JNone. For a member that exists, its own Opt method
// decides, so def can still come back when the kind does not fit. The type of the parameter read
// selects the overload that takes a single default.
template <class T>
T JObject::OptMember(std::string_view name, T (JToken::*read)(T) const, T def) const {
    const Slot* slot = SlotOf(name);
    return slot ? (*slot->value.*read)(std::move(def)) : def;
}

bool JObject::OptBool(std::string_view name, bool def) const { return OptMember(name, &JToken::OptBool, def); }

int32_t JObject::OptInt(std::string_view name, int32_t def) const { return OptMember(name, &JToken::OptInt, def); }

int64_t JObject::OptLong(std::string_view name, int64_t def) const { return OptMember(name, &JToken::OptLong, def); }

float JObject::OptFloat(std::string_view name, float def) const { return OptMember(name, &JToken::OptFloat, def); }

double JObject::OptDouble(std::string_view name, double def) const { return OptMember(name, &JToken::OptDouble, def); }

std::string JObject::OptString(std::string_view name, std::string def) const {
    return OptMember(name, &JToken::OptString, std::move(def));
}

// The empty object for a missing name is not stored here, so filling it does not change this
// object.
JObjectPtr JObject::OptObject(std::string_view name) const {
    const Slot* slot = SlotOf(name);
    return slot ? slot->value->OptObject() : New();
}

// As with OptObject, an array made for a missing name stays detached from this object.
JArrayPtr JObject::OptArray(std::string_view name) const {
    const Slot* slot = SlotOf(name);
    return slot ? slot->value->OptArray() : JArray::New();
}
