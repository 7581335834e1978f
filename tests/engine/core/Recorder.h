/*
 * Turns engine callbacks into text entries, so that a test can check call order by comparing
 * strings. The overrides funnel into Note, which appends "name:event"; recorders given the same
 * list therefore interleave their entries in the order the engine called them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"

// A behaviour that writes every hook and pointer event it gets into a shared list, prefixed
// with its name, so that a test can compare the whole order at once.
class Recorder : public Engine::Behaviour {
public:
    // The list is held by reference, so it must outlive the recorder, whose OnDestroy still writes
    // to it. The pointer event mask goes straight to HandlePointerEvents; its default of 0 asks
    // for none.
    Recorder(std::vector<std::string>& log, std::string name, uint32_t pointerEvents = 0, bool hitTarget = false)
        : log_(log), name_(std::move(name)), hitTarget_(hitTarget) {
        HandlePointerEvents(pointerEvents);
    }

    // Off by default, because an entry per frame would swamp the hooks a test compares.
    bool recordUpdates = false;
    bool IsHitTarget() const override { return hitTarget_; }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordUpdates) Note("Update");
    }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnPointerDown(const Engine::PointerEvent&) override { Note("Down"); }
    void OnPointerUp(const Engine::PointerEvent&) override { Note("Up"); }
    void OnPointerClick(const Engine::PointerEvent&) override { Note("Click"); }
    void OnBeginDrag(const Engine::PointerEvent&) override { Note("BeginDrag"); }
    void OnDrag(const Engine::PointerEvent&) override { Note("Drag"); }
    void OnEndDrag(const Engine::PointerEvent&) override { Note("EndDrag"); }
    void OnPointerCancel(const Engine::PointerEvent&) override { Note("Cancel"); }
    void OnPointerEnter(const Engine::PointerEvent&) override { Note("Enter"); }
    void OnPointerExit(const Engine::PointerEvent&) override { Note("Exit"); }

private:
    void Note(const char* what) { log_.push_back(name_ + ":" + what); }

    std::vector<std::string>& log_;
    std::string name_;
    bool hitTarget_;
};
