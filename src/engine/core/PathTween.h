#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Tween.h"
#include "engine/core/Vector.h"

namespace Engine {

// Moves along straight segments through the given points, at even speed along the path's
// length; the path starts from the getter's position when the tween begins.
class PathTween : public Tween {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(const Vec3&)>;
    PathTween(std::vector<Vec3> points, Getter get, Setter set)
        : points_(std::move(points)), get_(std::move(get)), set_(std::move(set)) {}

    // The point at share `k` (0 to 1) of the polyline's length.
    static Vec3 PointAlong(const std::vector<Vec3>& path, float k);

protected:
    void Begin() override;
    void Apply(double loopTime, int loopIndex, bool) override;

private:
    std::vector<Vec3> points_;
    std::vector<Vec3> path_;
    Getter get_;
    Setter set_;
};

}  // namespace Engine
