/*
 * Exercises the two collection kinds of the JSON library through their public calls. Objects are
 * checked for the slot that each member occupies, since printing, key listing and enumeration
 * follow slot order rather than order of insertion. Arrays are checked for index bounds, element
 * equality and their list operations. Both are checked for merging and for refusing cycles, where
 * ownership matters: storing shares a token, while Merge and Copy duplicate it. Every test builds
 * its own tokens, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "json/Json.h"
#include "json/JsonErrorText.h"

namespace {

// Removing x leaves slot 0 vacant, and z moves in there instead of going after y. Code that relies
// on insertion order therefore breaks once a member has been removed.
TEST(JObject, RemoveThenAddTakesTheVacatedSlot) {
    auto object = JObject::New();
    object->Set("x", 1);
    object->Set("y", 2);
    object->Remove("x");
    object->Set("z", 3);
    EXPECT_EQ(object->ToString(), R"({"z":3,"y":2})");
    EXPECT_EQ(object->Keys(), (std::vector<std::string>{"z", "y"}));
}

// The vacancies work as a stack. Slots 1 (b) and 3 (d) are freed in that order, so e gets slot 3,
// f gets slot 1, and g, with no vacancy left, opens slot 4.
TEST(JObject, VacatedSlotsAreReusedLastVacatedFirst) {
    auto object = JObject::Parse(R"({"a":1,"b":2,"c":3,"d":4})");
    object->Remove("b");
    object->Remove("d");
    object->Set("e", 5);  // takes d's slot
    object->Set("f", 6);  // takes b's slot
    object->Set("g", 7);  // a new slot at the end
    object->Set("a", 0);  // replacing keeps the slot
    EXPECT_EQ(object->ToString(), R"({"a":0,"f":6,"c":3,"e":5,"g":7})");
    object->Clear();
    object->Set("h", 8);
    EXPECT_EQ(object->ToString(), R"({"h":8})");
}

// Member order must not depend on whether the object is big enough to have a name index.
TEST(JObject, SlotOrderHoldsForBigObjectsUnderChurn) {
    // Runs random removals and stores against the object and a simple model side by side. The
    // fixed seed makes a failure repeatable, and 300 possible names with twice as many stores as
    // removals keep a couple of hundred members alive.
    auto object = JObject::New();
    std::vector<std::string> slots;  // model: slot -> name, empty when vacant
    std::vector<size_t> vacant;
    std::map<std::string, size_t> where;
    std::mt19937 rng(7);
    for (int step = 0; step < 20000; ++step) {
        const std::string name = "m" + std::to_string(rng() % 300);
        if (rng() % 3 == 0) {
            const bool had = where.count(name) > 0;
            ASSERT_EQ(object->Remove(name), had);
            if (had) {
                // An empty string marks a vacant slot in the model, which works because generated
                // names start with "m". The slot has to be read from where before the erase below;
                // afterwards operator[] would insert the name again with slot 0.
                slots[where[name]].clear();
                vacant.push_back(where[name]);
                where.erase(name);
            }
        } else {
            object->Set(name, step);
            // Only a new name needs a slot. Storing under a present name must leave the model's
            // order untouched, as it does in the object.
            if (!where.count(name)) {
                size_t slot;
                if (!vacant.empty()) {
                    // Taking from the back gives the last vacated slot first, the same rule as the
                    // object follows.
                    slot = vacant.back();
                    vacant.pop_back();
                } else {
                    slot = slots.size();
                    slots.emplace_back();
                }
                slots[slot] = name;
                where[name] = slot;
            }
        }
        // The full comparison walks all slots, so it runs once per thousand steps, first at step
        // 999 and last at step 19999.
        if (step % 1000 == 999) {
            std::vector<std::string> expected;
            for (const auto& s : slots)
                if (!s.empty()) expected.push_back(s);
            ASSERT_EQ(object->Keys(), expected);
            ASSERT_EQ(object->Count(), static_cast<int>(expected.size()));
        }
    }
    for (const auto& [name, slot] : where) ASSERT_TRUE(object->Contains(name)) << name;
    // Names are drawn modulo 300, so "m299" is the highest that can ever have been stored.
    ASSERT_FALSE(object->Contains("m300"));
}

// Storing an empty pointer yields a real null token, so a present member is never an empty
// pointer. Add on a present name replaces the value and does not raise, and an integer key is the
// same as its decimal text, so 3 and "3" reach one member.
TEST(JObject, StoringNamesTheTokenAndNullBecomesJNull) {
    auto object = JObject::New();
    object->Set("k", JTokenPtr());
    ASSERT_TRUE(object->At("k")->IsNull());
    EXPECT_EQ(object->At("k")->Name(), "k");
    object->Add("k", 2);
    EXPECT_EQ(object->Count(), 1);
    EXPECT_EQ(object->At("k")->AsInt(), 2);
    object->Set(3, "three");
    EXPECT_EQ(object->At("3")->AsString(), "three");
    EXPECT_EQ(object->At(3)->Name(), "3");
    // Reading an absent name gives a None token that carries the requested name. It is not stored:
    // the count stays at 2, for "k" and "3".
    auto missing = object->At("gone");
    EXPECT_TRUE(missing->IsNone());
    EXPECT_EQ(missing->Name(), "gone");
    EXPECT_EQ(object->Count(), 2);
    EXPECT_FALSE(object->Remove("gone"));
}

// The slot left by b is skipped by the iterator and by Children, and the iterator's key agrees
// with the name held in each token.
TEST(JObject, EnumerationFollowsSlotOrder) {
    auto object = JObject::Parse(R"({"a":1,"b":2,"c":3})");
    object->Remove("b");
    std::vector<std::string> names;
    std::vector<std::string> keys;
    for (auto it = object->begin(); it != object->end(); ++it) {
        names.push_back((*it)->Name());
        keys.push_back(it.Key());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(keys, names);
    EXPECT_EQ(object->Children().size(), 2u);
}

// Objects merge member by member and arrays index by index, so [1,2,3] merged with [9] becomes
// [9,2,3] and keeps its tail. Other values are replaced, and members new to the target follow the
// existing ones.
TEST(JObject, MergeExample) {
    auto target = JObject::Parse(R"({"a":{"x":1,"y":2},"b":[1,2,3],"keep":"k"})");
    auto other = JObject::Parse(R"({"a":{"y":5},"b":[9],"c":true})");
    EXPECT_EQ(target->Merge(other), target);
    EXPECT_EQ(target->ToString(), R"({"a":{"x":1,"y":5},"b":[9,2,3],"keep":"k","c":true})");
    EXPECT_EQ(other->ToString(), R"({"a":{"y":5},"b":[9],"c":true})");

    // Nothing of other is shared into the merged object.
    other->At("a")->Set("y", 6);
    other->At("b")->Set(0, 8);
    // Here z is absent from the target, so a whole subtree is taken over. It has to be copied
    // deeply; if it were shared, the later Set would make the target print 2 for deep.
    auto c = JObject::Parse(R"({"z":{"deep":1}})");
    target->Merge(c);
    c->At("z")->Set("deep", 2);
    EXPECT_EQ(target->ToString(), R"({"a":{"x":1,"y":5},"b":[9,2,3],"keep":"k","c":true,"z":{"deep":1}})");
}

// When the two sides are not both objects or both arrays, the incoming value replaces the old one
// whole. Merging an object into itself is accepted and returns it, while a null argument raises.
TEST(JObject, MergeReplacesWhenKindsDiffer) {
    auto target = JObject::Parse(R"({"a":1,"b":{"x":1},"c":[1]})");
    target->Merge(JObject::Parse(R"({"a":{"q":1},"b":[2],"c":{"r":3}})"));
    EXPECT_EQ(target->ToString(), R"({"a":{"q":1},"b":[2],"c":{"r":3}})");
    EXPECT_EQ(target->Merge(target), target);
    EXPECT_THROW(target->Merge(nullptr), JArgumentException);
}

TEST(JObject, MergeFromItsOwnDescendantIsSafe) {
    auto target = JObject::Parse(R"({"o":{"o":{"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"j":10,"k":11,"l":12,"m":13,"n":14}}})");
    // The source is a member of the target. Its own member o merges into the target's o, which is
    // the source itself, so a to n are added to the very object being merged from. The merge must
    // cope with its source growing.
    auto inner = target->At("o")->AsObject();
    target->Merge(inner);
    EXPECT_EQ(target->Get("o.a")->AsInt(), 1);
    EXPECT_EQ(target->Get("o.n")->AsInt(), 14);
    EXPECT_TRUE(target->Get("o.o")->IsObject());
}

TEST(JObject, CopyIsDeepAndNameless) {
    auto object = JObject::Parse(R"({"a":{"b":[1,{"c":"d"}]},"e":null,"f":1.5})");
    // Gives the source a name that is not empty, so the empty name on the copy shows that names
    // are left behind.
    object->At("a")->SetName("outer");
    auto copy = object->At("a")->Copy();
    EXPECT_EQ(copy->Name(), "");
    EXPECT_EQ(copy->ToString(), R"({"b":[1,{"c":"d"}]})");
    // Changes an object nested two levels below the copied one; the copy must still read "d", so
    // no level is shared.
    object->Get("a.b.1")->Set("c", "changed");
    EXPECT_EQ(copy->Get("b.1.c")->AsString(), "d");
    EXPECT_EQ(object->Copy()->ToString(), object->ToString());
    EXPECT_TRUE(std::make_shared<JNone>("n")->Copy()->Name().empty());
}

// Tokens are held by shared pointers, so a cycle would never be freed and printing it would never
// end. The check has to look through all levels: list sits in child, which sits in root, so list
// must refuse both of them as well as itself.
TEST(JObject, RefusesToHoldItself) {
    auto root = JObject::New();
    auto child = JObject::New();
    auto list = JArray::New();
    root->Set("child", child);
    child->Set("list", list);
    EXPECT_THROW(root->Set("self", root), JArgumentException);
    EXPECT_THROW(child->Set("root", root), JArgumentException);
    EXPECT_THROW(list->Add(root), JArgumentException);
    EXPECT_THROW(list->Insert(0, child), JArgumentException);
    EXPECT_THROW(list->Add(list), JArgumentException);
    // Puts an element at index 0 so that the Set below has a valid index and can only fail because
    // of the cycle.
    list->Add(1);
    EXPECT_THROW(list->Set(0, root), JArgumentException);
    // The name in the message is that of the collection asked to store the token, not the new
    // member's name "x".
    EXPECT_EQ(ErrorOf([&] { child->Set("x", root); }), "Can not store a collection inside itself! (name=\"child\")");
    // Nothing changed, and the tree still prints.
    EXPECT_EQ(root->ToString(), R"({"child":{"list":[1]}})");
    // The same token in two places is no cycle.
    auto leaf = JObject::New();
    root->Set("l1", leaf);
    child->Set("l2", leaf);
    EXPECT_EQ(root->ToString(), R"({"child":{"list":[1],"l2":{}},"l1":{}})");
}

// A string index is trimmed and read as an integer, so " -0 " means 0. Text that is no integer is
// reported as a wrong operation for an array, not as a bad index.
TEST(JArray, IndexersAndRanges) {
    auto array = JArray::Parse("[10,20,30]");
    EXPECT_EQ(array->At("1")->AsInt(), 20);
    EXPECT_EQ(array->At(" -0 ")->AsInt(), 10);
    EXPECT_EQ(ErrorOf([&] { array->At(5); }), "Index 5 out of array range! (count=3,name=\"\")");
    EXPECT_EQ(ErrorOf([&] { array->At(-1); }), "Index -1 out of array range! (count=3,name=\"\")");
    EXPECT_EQ(ErrorOf([&] { array->At("x"); }), "Try to do Get[string]() on Array token! (name=\"\")");
    EXPECT_EQ(ErrorOf([&] { array->Set("x", 1); }), "Try to do Set[string]() on Array token! (name=\"\")");
    // This number does not fit an int, so it counts as text that is no index and raises the kind
    // error, not the range error.
    EXPECT_THROW(array->At("99999999999"), JInvalidTypeException);
    // Set only replaces. Index 3 equals the count and is refused; growing the array takes Add or
    // Insert.
    EXPECT_THROW(array->Set(3, 1), JIndexOutOfRangeException);
    array->Set("2", "s");
    EXPECT_EQ(array->ToString(), R"([10,20,"s"])");
    auto holder = JObject::New();
    holder->Set("list", array);
    EXPECT_EQ(ErrorOf([&] { array->At(3); }), "Index 3 out of array range! (count=3,name=\"list\")");
}

TEST(JArray, ListOperations) {
    auto array = JArray::New();
    // On an empty array First and Last return an empty pointer, unlike At, which raises for a bad
    // index.
    EXPECT_EQ(array->First(), nullptr);
    EXPECT_EQ(array->Last(), nullptr);
    array->Add(JTokenPtr());
    EXPECT_TRUE(array->At(0)->IsNull());
    array->Add(1);
    array->Insert(0, "first");
    // Inserting at the count is allowed and appends: the array holds three elements here, so 3 is
    // the highest valid position.
    array->Insert(3, 2.5);
    EXPECT_THROW(array->Insert(5, 1), JIndexOutOfRangeException);
    EXPECT_THROW(array->Insert(-1, 1), JIndexOutOfRangeException);
    EXPECT_EQ(array->ToString(), R"(["first",null,1,2.5])");
    EXPECT_EQ(array->First()->AsString(), "first");
    EXPECT_EQ(array->Last()->AsDouble(), 2.5);
    // The search compares by value and by number type, so an int 1 is found at index 2 while a
    // long 1 is not found.
    EXPECT_EQ(array->IndexOf(std::make_shared<JInt>(1)), 2);
    EXPECT_EQ(array->IndexOf(std::make_shared<JLong>(int64_t{1})), -1);
    EXPECT_TRUE(array->Contains(std::make_shared<JNull>()));
    EXPECT_TRUE(array->Remove(std::make_shared<JString>("first")));
    EXPECT_FALSE(array->Remove(std::make_shared<JString>("first")));
    // Removes the null now at the front, leaving [1,2.5], so index 2 below is one past the end.
    array->RemoveAt(0);
    EXPECT_THROW(array->RemoveAt(2), JIndexOutOfRangeException);
    EXPECT_EQ(array->ToString(), "[1,2.5]");
    std::vector<JTokenPtr> target(4);
    // Fills positions 1 and 2 of the four with the array's own tokens, not copies. Starting at 3
    // would need two places where one is left, so it raises.
    array->CopyTo(target, 1);
    EXPECT_EQ(target[1], array->At(0));
    EXPECT_EQ(target[2], array->At(1));
    EXPECT_THROW(array->CopyTo(target, 3), JArgumentException);
    EXPECT_FALSE(array->IsReadOnly());
    array->Clear();
    EXPECT_EQ(array->Count(), 0);
}

// Two empty objects are still different elements. Only the stored object itself is found, so
// changing its contents cannot affect a search for it.
TEST(JArray, CollectionsCompareByIdentity) {
    auto inner = JObject::New();
    auto array = JArray::New();
    array->Add(inner);
    EXPECT_EQ(array->IndexOf(JObject::New()), -1);
    EXPECT_EQ(array->IndexOf(inner), 0);
}

// Storing in an object names the token, but adding to an array does not, so the token keeps the
// name "n" from its first holder.
TEST(JArray, AddLeavesTheNameAlone) {
    auto named = JObject::New();
    auto holder = JObject::New();
    holder->Set("n", named);
    auto array = JArray::New();
    array->Add(named);
    EXPECT_EQ(array->At(0)->Name(), "n");
}

TEST(JArray, ConstructedFromPlainValues) {
    JArray fromVector(std::vector<int>{1, 2});
    EXPECT_EQ(fromVector.Count(), 2);
    auto array = std::make_shared<JArray>(std::vector<std::string>{"a", "b"});
    array->AddRange(std::vector<double>{0.5});
    EXPECT_EQ(array->ToString(), R"(["a","b",0.5])");
}

// Elements are paired by position: the objects combine, [1,2] with [7] gives [7,2], 3 gives way to
// "x", and 4 has no partner and stays. The second merge is longer than the array, so its fifth
// element is appended.
TEST(JArray, MergeIndexByIndex) {
    auto array = JArray::Parse(R"([{"a":1},[1,2],3,4])");
    array->Merge(JArray::Parse(R"([{"b":2},[7],"x"])"));
    EXPECT_EQ(array->ToString(), R"([{"a":1,"b":2},[7,2],"x",4])");
    array->Merge(JArray::Parse(R"([1,2,3,4,5])"));
    EXPECT_EQ(array->ToString(), "[1,2,3,4,5]");
    EXPECT_THROW(array->Merge(nullptr), JArgumentException);
}

}  // namespace
