#pragma once

#include <functional>
#include <span>

#include "json/JCollection.h"
#include "json/JObject.h"
#include "json/JTokenAllocator.h"

// An ordered list of tokens.
class JArray final : public JCollection {
public:
    JArray() : JCollection(JType::Array) {}
    // Each plain value becomes a token through JToken::Create.
    template <std::ranges::input_range R>
        requires(!std::is_convertible_v<const R&, std::string_view> && !std::is_same_v<std::remove_cvref_t<R>, JArray>)
    explicit JArray(const R& values) : JArray() {
        AddRange(values);
    }
    static JArrayPtr New();

    // The text's array; null when it holds an object or nothing. Raises JsonError.
    static JArrayPtr Parse(std::string_view text);
    // The text's array, or a new empty one (or def) on any failure or another kind.
    static JArrayPtr OptParse(std::string_view text);
    static JArrayPtr OptParse(std::string_view text, JArrayPtr def);

    template <std::ranges::input_range R>
    void AddRange(const R& values) {
        for (const auto& value : values) Add(Create(value));
    }
    // A null item is stored as a new JNull; Add leaves the item's Name alone. Raises
    // JArgumentException when the item is this array or holds it.
    void Add(JTokenPtr item);
    template <JTokenConvertible V>
    void Add(const V& value) { Add(Create(value)); }
    // Index 0 to Count; raises JIndexOutOfRangeException outside.
    void Insert(int index, JTokenPtr item);
    template <JTokenConvertible V>
    void Insert(int index, const V& value) { Insert(index, Create(value)); }

    // Raises JIndexOutOfRangeException outside 0 to Count - 1.
    JTokenPtr At(int index) const override;
    // A name that reads as a decimal 32-bit integer is an index; anything else raises.
    JTokenPtr At(std::string_view name) const override;
    void Set(int index, JTokenPtr value) override;
    void Set(std::string_view name, JTokenPtr value) override;
    using JToken::Set;

    // Null when empty.
    JTokenPtr First() const { return items_.empty() ? nullptr : items_.front(); }
    JTokenPtr Last() const { return items_.empty() ? nullptr : items_.back(); }

    // By token equality: scalars by kind and value, collections by identity.
    bool Remove(const JTokenPtr& item);
    int IndexOf(const JTokenPtr& item) const;
    bool Contains(const JTokenPtr& item) const { return IndexOf(item) >= 0; }
    void RemoveAt(int index);
    void Clear() { items_.clear(); }
    // Copies the elements into target from start on; raises JArgumentException when they do
    // not fit.
    void CopyTo(std::span<JTokenPtr> target, int start) const;
    int Count() const override { return static_cast<int>(items_.size()); }
    bool IsReadOnly() const { return false; }

    // Index by index in place: objects and arrays merge, everything else is replaced by a copy,
    // extra elements are appended; an array is never shortened. Returns this array.
    JArrayPtr Merge(const JArrayPtr& other);

    JTokenPtr Copy() const override;
    void Write(JsonWriter& writer) const override;
    std::string ToString() const override;
    std::vector<JTokenPtr> Children() const override { return {items_.begin(), items_.end()}; }

    JArrayPtr AsArray() const override;
    JArrayPtr GetArray() const override;
    JArrayPtr OptArray(JArrayPtr def) const override;
    using JToken::OptArray;

    // Each element's ToJson() (elements are IToJson objects or pointers to them).
    template <class Seq>
    static JArrayPtr From(Seq&& sequence) {
        auto array = New();
        for (auto&& element : sequence) {
            if constexpr (requires { element->ToJson(); })
                array->Add(JTokenPtr(element->ToJson()));
            else
                array->Add(JTokenPtr(element.ToJson()));
        }
        return array;
    }
    // map(element) for each element; a null result is stored as JNull.
    template <class Seq, class Map>
    static JArrayPtr From(Seq&& sequence, Map&& map) {
        auto array = New();
        for (auto&& element : sequence) array->Add(Create(map(element)));
        return array;
    }
    // Count elements, element i being map(this[i]); without a map Count default values.
    template <class T>
    std::vector<T> ToArray(const std::function<T(const JTokenPtr&)>& map) const {
        std::vector<T> result(items_.size());
        if (map)
            for (size_t i = 0; i < items_.size(); ++i) result[i] = map(items_[i]);
        return result;
    }
    // map(this[i]) in order; without a map an empty list.
    template <class T>
    std::vector<T> ToList(const std::function<T(const JTokenPtr&)>& map) const {
        std::vector<T> result;
        if (!map) return result;
        result.reserve(items_.size());
        for (const auto& item : items_) result.push_back(map(item));
        return result;
    }

    using const_iterator = std::vector<JTokenPtr, JTokenAllocator<JTokenPtr>>::const_iterator;
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    bool HoldsCollection(const JToken* target) const override;

private:
    friend class JsonReader;
    friend class JObject;

    void MergeFrom(const JArray& other);
    [[noreturn]] void ThrowRange(long long index) const;

    std::vector<JTokenPtr, JTokenAllocator<JTokenPtr>> items_;
};
