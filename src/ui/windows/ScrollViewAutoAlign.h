#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/core/Vector.h"

namespace Engine {
class ScrollRect;
}  // namespace Engine

// Snaps a horizontal scroll view's content to whole pages: after a slow drag the page nearest
// the view's centre wins, a quick swipe steps one page, and a tap goes to the page tapped. It
// sits before the scroll view on the same node (the template element "ScrollViewAutoAlign"
// lists it first), so that a press on a page reaches it as a click while drags still reach the
// scroll view.
class ScrollViewAutoAlign : public Engine::Behaviour {
public:
    // The template element: its fields are the settings below, "elements" being the pages'
    // paths from the node.
    static void RegisterElement();

    ScrollViewAutoAlign();

    // Pages, children of the scroll view's content.
    std::vector<Engine::NodeHandle> elements;
    // The page that sits at content position 0.
    int centerEle = 2;
    // The longest drag, in seconds, that counts as a swipe.
    float dragTime = 0.3f;
    // The horizontal pointer travel of a swipe.
    float dragDistance = 150;
    // The largest pointer travel of a tap.
    float clickDistance = 20;
    // The page pitch.
    float distanceBetweenEles = 0;
    // Swipes and taps change pages.
    bool isFast = true;
    std::function<void()> OnBeginPage;
    std::function<void(int)> OnEndPage;

    // Ends any drag and aims at the page, kept within the pages there are.
    void SetTargetPage(int posIndex);
    // Aims at the current target again, after the pitch changed.
    void RefreshPage();
    // Gives every page that size and makes its width the pitch.
    void SetPageSize(Engine::Vec2 size);

    int TargetPage() const { return targetEleNum_; }
    bool IsDragging() const { return isDragging_; }
    Engine::ScrollRect* Scroll() const;

protected:
    void Awake() override;
    void Update() override;
    void OnPointerDown(const Engine::PointerEvent& e) override;
    void OnPointerClick(const Engine::PointerEvent& e) override;

private:
    void OnDragBegin();
    void OnDragEnd();
    // The page whose subtree holds the node, or -1.
    int PageOf(const Engine::Node* node) const;
    void Aim(int target);
    void MoveStep();
    int LastPage() const;
    Engine::Node* Content() const;

    Engine::Handle<Engine::ScrollRect> scrollRect_;
    Engine::Subscription beginSub_;
    Engine::Subscription endSub_;
    Engine::Vec2 newPos_{};
    int targetEleNum_ = 0;
    int lastEleNum_ = 0;
    bool isDragging_ = false;
    double startDragTime_ = 0;
    Engine::Vec2 startDrag_{};
    // Where the current press began, when the press reached this behaviour.
    Engine::Vec2 pressAt_{};
    bool pressKnown_ = false;
};
