#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Owner.h"
#include "engine/core/SequenceHandle.h"
#include "engine/core/TweenHandle.h"
#include "engine/core/Vector.h"

namespace Engine {

class Node;

// Making tweens. Each starts playing at the next frame (OutQuad, one loop, game clock, no
// delay) and reads its start value when its delay is over. Node tweens are owned by, and have
// as target, the node they move. The setter forms are owned by the given owner (a node or a
// behaviour, the target as well) and end with it: this is how interface elements plug in a
// colour, an alpha, a group alpha or a text:
//     Tweens::Float(group, [g = Handle<Group>(group)] { return g->Alpha(); },
//                   [g = Handle<Group>(group)](float a) { g->SetAlpha(a); }, 0.f, 3.0);
namespace Tweens {

TweenHandle AnchorPosX(Node& node, float to, double duration);
TweenHandle AnchorPosY(Node& node, float to, double duration);
TweenHandle AnchorPos(Node& node, Vec2 to, double duration);
TweenHandle LocalMoveX(Node& node, float to, double duration);
TweenHandle LocalMove(Node& node, Vec3 to, double duration);
// World position.
TweenHandle Move(Node& node, Vec3 to, double duration);
TweenHandle Scale(Node& node, Vec3 to, double duration);
TweenHandle Scale(Node& node, float to, double duration);
// Local rotation about z, in degrees, without wrapping (a relative -360 is a full turn).
TweenHandle RotateZ(Node& node, float toDegrees, double duration);
// World position along straight segments through the points, at even speed.
TweenHandle Path(Node& node, std::vector<Vec3> worldPoints, double duration);

TweenHandle Float(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, double duration);
TweenHandle Float(Owner owner, float from, float to, double duration, std::function<void(float)> set);
TweenHandle Colour(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                   double duration);
// Only the alpha of a colour moves; the other channels are read afresh at each step.
TweenHandle Alpha(Owner owner, std::function<Color()> get, std::function<void(Color)> set, float to,
                  double duration);
// Reveals `text` character by character from empty (markup tags whole with rich text).
TweenHandle Text(Owner owner, std::function<void(const std::string&)> set, std::string text, double duration,
                 bool richText = true);

// An empty sequence owned by `owner` (the target as well); build it in the frame it is made.
SequenceHandle Sequence(Owner owner);

}  // namespace Tweens
}  // namespace Engine
