/*
 * Converts piles and steps to JSON and back, one member at a time. Cards are steps, so the pile
 * functions hand each card to the step functions; the member names must match in both directions,
 * or a value reads back as its default.
 */
#include "progress/PileRecordJson.h"

#include "json/JArray.h"
#include "json/JObject.h"

JObjectPtr PileRecordJson::ToJson(const StepRecord& step) {
    auto json = JObject::New();
    json->Set("id", step.id);
    json->Set("bestPlaceId", step.bestPlaceId);
    json->Set("parentID", step.parentID);
    json->Set("isOpen", step.isOpen);
    return json;
}

JObjectPtr PileRecordJson::ToJson(const PileRecord& pile) {
    auto json = JObject::New();
    json->Set("id", pile.id);
    auto cards = JArray::New();
    for (const StepRecord& card : pile.cards) cards->Add(JTokenPtr(ToJson(card)));
    json->Set("cards", cards);
    return json;
}

StepRecord PileRecordJson::ReadStep(const JTokenPtr& json) {
    // A null token is replaced by an empty object, so every member below falls to its default.
    const JObjectPtr object = json ? json->OptObject() : JObject::New();
    StepRecord step;
    step.id = object->OptInt("id", 0);
    step.bestPlaceId = object->OptInt("bestPlaceId", 0);
    step.parentID = object->OptInt("parentID", 0);
    step.isOpen = object->OptBool("isOpen", false);
    return step;
}

PileRecord PileRecordJson::ReadPile(const JTokenPtr& json) {
    const JObjectPtr object = json ? json->OptObject() : JObject::New();
    PileRecord pile;
    pile.id = object->OptInt("id", 0);
    const JArrayPtr cards = object->OptArray("cards");
    // The order is kept, and a broken card still adds a zeroed record, so the count stays the
    // same.
    for (const JTokenPtr& card : *cards) pile.cards.push_back(ReadStep(card));
    return pile;
}
