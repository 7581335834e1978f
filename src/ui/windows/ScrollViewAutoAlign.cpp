/*
 * Turns drags, swipes and taps on a scroll view into a target page, then eases the content towards
 * it. The handlers and SetTargetPage only choose targetEleNum_; Update notices that it differs
 * from lastEleNum_, computes the goal newPos_, reports the page and moves the content a step each
 * frame. While isDragging_ is set the scroll view moves the content and Update only tracks the
 * nearest page. Aim and the settings set by RegisterElement decide where a page comes to rest.
 */
#include "ui/windows/ScrollViewAutoAlign.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Node.h"
#include "json/JArray.h"
#include "engine/core/PointerInput.h"
#include "engine/core/World.h"
#include "engine/ui/ElementTypes.h"
#include "engine/ui/FieldReader.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/ScrollRect.h"
#include "ui/windows/UIHelper.h"

void ScrollViewAutoAlign::RegisterElement() {
    Engine::ElementTypes::Register("ScrollViewAutoAlign", [](Engine::FieldReader& r) -> Engine::ElementBuild {
        const int center = r.Int("centerEle", 2);
        const float time = r.Float("dragTime", 0.3f);
        const float distance = r.Float("dragDistance", 150);
        const float click = r.Float("clickDistance", 20);
        const float pitch = r.Float("distanceBetweenEles", 0);
        const bool fast = r.Bool("isFast", true);
        std::vector<std::string> pages;
        if (JArrayPtr list = r.Array("elements"))
            for (const auto& item : *list) {
                if (!item->IsString()) r.Fail("elements", "must list the pages' paths");
                pages.push_back(item->AsString());
            }
        const std::string where = r.Where();
        // The settings are captured by value, so neither function refers back to the reader. The
        // first adds the component; the second, which looks that component up again, resolves
        // pages and checks the result.
        return {[=](Engine::Node& node) {
                    auto* s = node.Add<ScrollViewAutoAlign>();
                    s->centerEle = center;
                    s->dragTime = time;
                    s->dragDistance = distance;
                    s->clickDistance = click;
                    s->distanceBetweenEles = pitch;
                    s->isFast = fast;
                },
                [=](Engine::Node& node) {
                    auto* s = node.Get<ScrollViewAutoAlign>();
                    for (const auto& path : pages)
                        s->elements.emplace_back(&Engine::ElementTypes::Resolve(node, path, where));
                    if (!s->Scroll()) throw Engine::LayoutError(where + ": needs a ScrollRect on the same node");
                    // LastPage is 0 for an empty list, so without pages only 0 passes and the
                    // default of 2 is refused. Five pages allow 0 to 4.
                    if (s->centerEle < 0 || s->centerEle > s->LastPage())
                        throw Engine::LayoutError(where + ": \"centerEle\" names no page");
                }};
    });
}

ScrollViewAutoAlign::ScrollViewAutoAlign() { HandlePointerEvents(Engine::PointerDown | Engine::PointerClick); }

Engine::ScrollRect* ScrollViewAutoAlign::Scroll() const { return GetNode().Get<Engine::ScrollRect>(); }

Engine::Node* ScrollViewAutoAlign::Content() const {
    Engine::ScrollRect* s = Scroll();
    return s ? s->Content() : nullptr;
}

// Never below 0, even without pages, which keeps the upper bound of the clamp in SetTargetPage
// from falling under its lower one.
int ScrollViewAutoAlign::LastPage() const { return std::max(0, static_cast<int>(elements.size()) - 1); }

void ScrollViewAutoAlign::Awake() {
    // Both numbers start equal, so the first Update reports no page change.
    targetEleNum_ = lastEleNum_ = centerEle;
    if (Engine::ScrollRect* s = Scroll()) {
        scrollRect_ = Engine::Handle<Engine::ScrollRect>(s);
        beginSub_ = s->OnBeginDragging().Connect(Engine::Owner(this), [this] { OnDragBegin(); });
        endSub_ = s->OnEndDragging().Connect(Engine::Owner(this), [this] { OnDragEnd(); });
    }
    // The goal starts at the content's present place, so MoveStep leaves it there until something
    // aims elsewhere.
    if (Engine::Node* content = Content()) newPos_ = content->AnchoredPosition();
}

// Does not move the content itself: the next Update sees the new number, aims and calls OnEndPage.
// Out-of-range requests are clamped, so with five pages 9 becomes 4 and -1 becomes 0.
void ScrollViewAutoAlign::SetTargetPage(int posIndex) {
    isDragging_ = false;
    targetEleNum_ = std::clamp(posIndex, 0, LastPage());
    if (OnBeginPage) OnBeginPage();
}

void ScrollViewAutoAlign::Aim(int target) {
    const Engine::ScrollRect* s = Scroll();
    const float y = s && s->Viewport() ? s->Viewport()->AnchoredPosition().y : 0;
    // Pages above centerEle pull the content left. With a pitch of 600 and centerEle 2, page 3
    // gives x = -600 and page 0 gives x = 1200.
    newPos_ = {-distanceBetweenEles * static_cast<float>(target - centerEle), y};
}

void ScrollViewAutoAlign::RefreshPage() {
    // Aimed here directly because Update aims only when the page number changes, and a new pitch
    // leaves that number alone.
    Aim(targetEleNum_);
    if (OnEndPage) OnEndPage(lastEleNum_);
    MoveStep();
}

void ScrollViewAutoAlign::SetPageSize(Engine::Vec2 size) {
    for (const auto& page : elements)
        if (Engine::Node* n = page.Get()) n->SetSizeDelta(size);
    // newPos_ still reflects the old pitch until RefreshPage or a page change aims again.
    distanceBetweenEles = size.x;
}

void ScrollViewAutoAlign::MoveStep() {
    Engine::Node* content = Content();
    if (!content) return;
    // The share of the remaining gap covered this frame: 0.02 s gives 0.1. The upper limit makes a
    // frame of 0.2 s or longer land on the goal instead of overshooting it.
    const float k = std::clamp(static_cast<float>(GetWorld().Clock().DeltaTime()) * 5, 0.0f, 1.0f);
    const Engine::Vec2 at = content->AnchoredPosition();
    content->SetAnchoredPosition(at + (newPos_ - at) * k);
}

void ScrollViewAutoAlign::Update() {
    Engine::Node* content = Content();
    if (!content) return;
    if (isDragging_) {
        const Engine::Vec2 gap = content->AnchoredPosition() - newPos_;
        // Within 5 units of the goal the target chosen so far is kept, so a tiny drag does not
        // search for another page.
        if (std::sqrt(gap.Dot(gap)) > 5) {
            const float centre = GetNode().WorldPosition().x;
            std::vector<float> distances;
            for (const auto& page : elements) {
                const Engine::Node* n = page.Get();
                // A page that no longer exists still gets an entry, which keeps the indexes in
                // step with elements; the huge distance stops it from beating a live page.
                distances.push_back(n ? std::abs(centre - n->WorldPosition().x) : std::numeric_limits<float>::max());
            }
            const float nearest = distances.empty() ? 0 : *std::min_element(distances.begin(), distances.end());
            // Later matches overwrite earlier ones, so two pages equally near, within 0.001,
            // resolve to the higher index.
            for (size_t i = 0; i < distances.size(); ++i)
                if (distances[i] - nearest <= 0.001f) targetEleNum_ = static_cast<int>(i);
        }
        // No step towards the goal during a drag, or the easing would pull against the pointer.
        return;
    }
    if (targetEleNum_ != lastEleNum_) {
        Aim(targetEleNum_);
        lastEleNum_ = targetEleNum_;
        if (OnEndPage) OnEndPage(targetEleNum_);
    }
    MoveStep();
}

void ScrollViewAutoAlign::OnPointerDown(const Engine::PointerEvent& e) {
    // This behaviour takes the press from the scroll view, so it stops the glide for it.
    if (Engine::ScrollRect* s = Scroll()) s->StopMovement();
    pressAt_ = e.position;
    pressKnown_ = true;
}

void ScrollViewAutoAlign::OnDragBegin() {
    isDragging_ = true;
    startDragTime_ = GetWorld().Clock().Time();
    // The drag starts past the pointer's threshold; the swipe is measured from the press.
    startDrag_ = pressKnown_ ? pressAt_ : GetWorld().Pointer().Position();
    if (OnBeginPage) OnBeginPage();
}

void ScrollViewAutoAlign::OnDragEnd() {
    const Engine::Vec2 at = GetWorld().Pointer().Position();
    // The time runs from the start of the drag, while the distance below runs from the press when
    // that is known.
    const bool quick = GetWorld().Clock().Time() - startDragTime_ <= dragTime;
    if (quick && isFast) {
        // Moving right goes to a lower page. With dragDistance 150, a dx of 200 from page 2 gives
        // page 1 and -200 gives page 3; exactly 150 is no swipe.
        const float dx = at.x - startDrag_.x;
        if (dx > dragDistance)
            targetEleNum_ = std::max(0, targetEleNum_ - 1);
        else if (dx < -dragDistance)
            targetEleNum_ = std::min(LastPage(), targetEleNum_ + 1);
    }
    isDragging_ = false;
    // Forgotten so that a later drag whose press did not arrive here starts from the pointer
    // instead of this old point.
    pressKnown_ = false;
}

void ScrollViewAutoAlign::OnPointerClick(const Engine::PointerEvent& e) {
    pressKnown_ = false;
    if (!isFast) return;
    const Engine::Vec2 travel = e.position - e.pressPosition;
    // Travel counts in both directions, and the limit itself is excluded: with clickDistance 20, a
    // move of (12, 16) has length 20 and is no tap.
    if (std::sqrt(travel.Dot(travel)) >= clickDistance) return;
    // Hits outside the pages are passed over; the first one that lies in a page decides.
    for (Engine::Node* hit : UIHelper::RaycastAt(GetWorld(), e.position)) {
        const int page = PageOf(hit);
        if (page >= 0) {
            SetTargetPage(page);
            return;
        }
    }
}

// Climbs from the node to the direct child of the content that holds it, then looks that child up
// in elements. The content itself, nodes outside it and children that are not listed give -1.
int ScrollViewAutoAlign::PageOf(const Engine::Node* node) const {
    const Engine::Node* content = Content();
    for (const Engine::Node* n = node; n && n != content; n = n->Parent())
        if (n->Parent() == content)
            for (size_t i = 0; i < elements.size(); ++i)
                if (elements[i].Get() == n) return static_cast<int>(i);
    return -1;
}
