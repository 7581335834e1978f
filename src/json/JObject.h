#pragma once

#include <iterator>

#include "json/IToJson.h"
#include "json/JCollection.h"
#include "json/JTokenAllocator.h"

// Members by unique name, kept in numbered slots: enumeration, printing and Keys follow slot
// order. A new member takes the most recently vacated slot, otherwise a new slot at the end; a
// replaced value keeps its slot. So without removals the order is insertion order.
class JObject final : public JCollection, public IToJson {
    struct Slot {
        std::string name;
        JTokenPtr value;  // empty while the slot is vacant
        size_t hash = 0;
    };

public:
    JObject() : JCollection(JType::Object) {}
    static JObjectPtr New();

    // The text's object; null when it holds an array or nothing. Raises JsonError.
    static JObjectPtr Parse(std::string_view text);
    // The text's object, or a new empty one (or def) on any failure or another kind.
    static JObjectPtr OptParse(std::string_view text);
    static JObjectPtr OptParse(std::string_view text, JObjectPtr def);

    // The member, or a new JNone named name; the object is not changed.
    JTokenPtr At(std::string_view name) const override;
    // The member named by the index's decimal text.
    JTokenPtr At(int index) const override;
    // Stores value (null becomes a new JNull) and names it. Raises JArgumentException when the
    // value is this object or holds it.
    void Set(std::string_view name, JTokenPtr value) override;
    void Set(int index, JTokenPtr value) override;
    using JToken::Set;
    // The same as Set: an existing name is replaced.
    void Add(std::string_view name, JTokenPtr value) { Set(name, std::move(value)); }
    template <JTokenConvertible V>
    void Add(std::string_view name, const V& value) { Set(name, Create(value)); }
    bool Remove(std::string_view name);
    void Clear();
    int Count() const override { return count_; }
    std::vector<std::string> Keys() const;
    bool Contains(std::string_view name) const { return Find(name) >= 0; }

    JObjectPtr ToJson() override;
    // Deep merge in place: objects into objects, arrays into arrays index by index, everything
    // else replaced by a copy. other is never changed nor shared. Returns this object.
    JObjectPtr Merge(const JObjectPtr& other);

    JTokenPtr Copy() const override;
    void Write(JsonWriter& writer) const override;
    std::string ToString() const override;
    std::vector<JTokenPtr> Children() const override;

    JObjectPtr AsObject() const override;
    JObjectPtr GetObject() const override;
    JObjectPtr OptObject(JObjectPtr def) const override;
    using JToken::OptObject;

    // Member reads with a default, for saved state and configuration: a missing or mistyped
    // member gives def.
    using JToken::OptBool;
    using JToken::OptInt;
    using JToken::OptLong;
    using JToken::OptFloat;
    using JToken::OptDouble;
    using JToken::OptArray;
    using JToken::OptEnum;
    bool OptBool(std::string_view name, bool def) const;
    int32_t OptInt(std::string_view name, int32_t def) const;
    int64_t OptLong(std::string_view name, int64_t def) const;
    float OptFloat(std::string_view name, float def) const;
    double OptDouble(std::string_view name, double def) const;
    // On an object a one-argument OptString names a member (the object itself is no text).
    std::string OptString(std::string_view name, std::string def = {}) const;
    // The member when it is an object (array), else a new empty one.
    JObjectPtr OptObject(std::string_view name) const;
    JArrayPtr OptArray(std::string_view name) const;
    // A null default would otherwise read as either a name or a default.
    JObjectPtr OptObject(std::nullptr_t) const { return AsObject(); }
    JArrayPtr OptArray(std::nullptr_t) const { return nullptr; }
    template <class E>
    E OptEnum(std::string_view name, E def) const {
        return static_cast<E>(OptInt(name, static_cast<int32_t>(def)));
    }

    // Iterates the member tokens in slot order.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = JTokenPtr;
        using difference_type = std::ptrdiff_t;
        using pointer = const JTokenPtr*;
        using reference = const JTokenPtr&;

        Iterator() = default;
        reference operator*() const { return slot_->value; }
        pointer operator->() const { return &slot_->value; }
        // The slot's own name (the token's Name is the name it was last stored under).
        const std::string& Key() const { return slot_->name; }
        Iterator& operator++() {
            ++slot_;
            Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iterator& other) const { return slot_ == other.slot_; }

    private:
        friend class JObject;
        Iterator(const Slot* slot, const Slot* end) : slot_(slot), end_(end) { Skip(); }
        void Skip() {
            while (slot_ != end_ && !slot_->value) ++slot_;
        }
        const Slot* slot_ = nullptr;
        const Slot* end_ = nullptr;
    };
    Iterator begin() const { return Iterator(slots_.data(), slots_.data() + slots_.size()); }
    Iterator end() const { return Iterator(slots_.data() + slots_.size(), slots_.data() + slots_.size()); }

    bool HoldsCollection(const JToken* target) const override;

private:
    friend class JsonReader;
    friend class JArray;

    // Small objects (most of a saved document) are searched in a line, which beats hashing;
    // the name index is built once an object grows past this many members.
    static constexpr int kIndexFrom = 12;

    int Find(std::string_view name) const;
    int FindHashed(std::string_view name, size_t hash) const;
    // Stores without the ancestor check: for fresh tokens only (reading, copying, merging).
    void Store(std::string_view name, JTokenPtr value);
    void Store(std::string&& name, JTokenPtr value);
    // Appends a member known to be absent.
    void AppendNew(std::string name, JTokenPtr value);
    int TakeSlot();
    // Counts a freshly filled slot and keeps the name index in step.
    void Admit(int slot);
    void IndexInsert(int slot);
    void IndexErase(int slot);
    void BuildIndex(size_t tableSize);
    void MergeFrom(const JObject& other);
    const Slot* SlotOf(std::string_view name) const;
    // The member's own read with def, or def itself when there is no such member.
    template <class T>
    T OptMember(std::string_view name, T (JToken::*read)(T) const, T def) const;

    std::vector<Slot, JTokenAllocator<Slot>> slots_;
    // Only objects that lose members or grow large need these, so most objects go without.
    struct Extra {
        std::vector<int32_t> vacant;  // vacated slots, reused last-vacated first
        std::vector<int32_t> table;   // open-addressed name index; empty while the object is small
    };
    bool HasTable() const { return extra_ && !extra_->table.empty(); }
    Extra& EnsureExtra() {
        if (!extra_) extra_ = std::make_unique<Extra>();
        return *extra_;
    }
    std::unique_ptr<Extra> extra_;
    int count_ = 0;
};
