/*
 * Begin lays out the path once, and Apply sets the point at the current progress along it.
 */
#include "engine/core/PathTween.h"

namespace Engine {

Vec3 PathTween::PointAlong(const std::vector<Vec3>& path, float k) {
    if (path.empty()) return {};
    // The negated test sends NaN to the start too.
    if (path.size() == 1 || !(k > 0)) return path.front();
    if (k >= 1) return path.back();
    float total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += Vec3::Distance(path[i - 1], path[i]);
    if (total <= 0) return path.back();
    float remaining = k * total;
    for (size_t i = 1; i < path.size(); ++i) {
        const float segment = Vec3::Distance(path[i - 1], path[i]);
        // For points at 0, 10 and 40 on a line and k 0.5, remaining falls from 20 to 10, a third
        // of the second segment, giving 20.
        if (remaining <= segment && segment > 0) return Vec3::Lerp(path[i - 1], path[i], remaining / segment);
        remaining -= segment;
    }
    return path.back();
}

void PathTween::Begin() {
    path_.clear();
    path_.push_back(get_ ? get_() : (points_.empty() ? Vec3{} : points_.front()));
    path_.insert(path_.end(), points_.begin(), points_.end());
}

void PathTween::Apply(double loopTime, int loopIndex, bool) {
    set_(PointAlong(path_, Progress(loopTime, loopIndex)));
}

}  // namespace Engine
