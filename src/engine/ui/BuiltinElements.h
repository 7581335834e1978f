#pragma once

#include <functional>
#include <string>

#include "engine/ui/ElementTypes.h"

namespace Engine {

// The toolkit's own element kinds for layout templates, and the keys each accepts:
//   Image        color, atlas + sprite, path (a sprite file), imageType (Simple|Sliced|Filled),
//                fillMethod (Horizontal|Vertical|Radial360), fillOrigin, fillAmount,
//                fillClockwise, preserveAspect, nativeSize, raycast
//   Text         text, size, color, align (UpperLeft .. LowerRight), wrap, rich, lineSpacing,
//                raycast
//   Button       interactable, target (path of the graphic it tints)
//   Slider       value, direction (LeftToRight|RightToLeft|BottomToTop|TopToBottom), fill,
//                handle (paths), interactable, target
//   ScrollRect   axis (Horizontal|Vertical), content, viewport (paths), movement
//                (Clamped|Unrestricted), inertia, deceleration
//   CanvasGroup  alpha, interactable, blocksRaycasts, ignoreParentGroups
//   RectMask     (nothing)
//   HorizontalLayout, VerticalLayout   padding [l, r, t, b], spacing, childAlignment,
//                controlWidth, controlHeight, expandWidth, expandHeight
//   GridLayout   padding, cellSize [w, h], spacing [x, y], childAlignment,
//                constraint (Flexible|FixedColumnCount|FixedRowCount), count
//   ContentSizeFitter  horizontal, vertical (Unconstrained|MinSize|PreferredSize)
//   LayoutElement      minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
//                      flexibleHeight, ignoreLayout
//   AudioSource  clip (an audio path), loop, volume, mute, playOnAwake
class BuiltinElements {
public:
    static void AddTo(const std::function<void(std::string, ElementTypes::Parser)>& add);
};

}  // namespace Engine
