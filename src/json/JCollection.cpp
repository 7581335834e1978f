/*
 * Walks dotted paths through nested collections and guards against storing a collection below
 * itself.
 */
#include "json/JCollection.h"
#include "json/JTokenAllocator.h"

#include "json/JArgumentException.h"
#include "json/JNone.h"

JTokenPtr JCollection::Get(std::string_view path) const {
    JTokenPtr current = Self();
    size_t start = 0;
    while (true) {
        const size_t dot = path.find('.', start);
        const std::string_view segment = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // With "a.b.c" and no member "a", the first lookup gives a JNone, and the next round
        // returns a JNone named "b" without reaching "c".
        if (!current->IsObject() && !current->IsArray()) return MakeToken<JNone>(std::string(segment));
        current = current->At(segment);
        if (dot == std::string_view::npos) return current;
        start = dot + 1;
    }
}

JCollectionPtr JCollection::AsCollection() const { return std::static_pointer_cast<JCollection>(Self()); }
JCollectionPtr JCollection::GetCollection() const { return AsCollection(); }
JCollectionPtr JCollection::OptCollection(JCollectionPtr) const { return AsCollection(); }

// A cycle would make Copy and Write recurse without end and keep the shared pointers alive. The
// search covers the whole subtree of value, so storing a large collection costs a full walk; null
// and scalars return at once.
void JCollection::CheckNotAncestor(const JTokenPtr& value) const {
    if (!value || (!value->IsObject() && !value->IsArray())) return;
    if (value.get() == this || static_cast<const JCollection&>(*value).HoldsCollection(this))
        throw JArgumentException("Can not store a collection inside itself! (name=\"" + Name() + "\")");
}
