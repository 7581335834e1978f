#pragma once

#include "json/JToken.h"

// An object or an array: children, a count and dotted-path lookup. Only collections hand out
// references to themselves, so scalars, most of a document, carry no back-reference.
class JCollection : public JToken, public std::enable_shared_from_this<JCollection> {
public:
    // Splits at every "." (empty segments count); each segment goes through the string
    // indexer, and a segment applied to a token that is no collection gives a JNone named by it.
    JTokenPtr Get(std::string_view path) const override;

    JCollectionPtr AsCollection() const override;
    JCollectionPtr GetCollection() const override;
    JCollectionPtr OptCollection(JCollectionPtr def) const override;
    using JToken::OptCollection;

    // The children in order (members in slot order for an object).
    virtual std::vector<JTokenPtr> Children() const = 0;
    // Whether target is one of the collections below this one.
    virtual bool HoldsCollection(const JToken* target) const = 0;

protected:
    using JToken::JToken;

    JCollectionPtr Self() const { return std::const_pointer_cast<JCollection>(shared_from_this()); }

    // Refuses to store value here when that would make this collection its own descendant.
    void CheckNotAncestor(const JTokenPtr& value) const;
};
