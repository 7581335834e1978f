/*
 * Measures text through one process-wide metrics object, with a built-in estimate when none is
 * installed. SetCurrent swaps the object and marks every root of the current world for layout, and
 * Current hands out whichever applies.
 */
#include "engine/ui/FontMetrics.h"

#include <cstring>

#include "engine/core/World.h"

namespace Engine {

namespace {

std::shared_ptr<const FontMetrics>& Installed() {
    static std::shared_ptr<const FontMetrics> metrics;
    return metrics;
}

float Advance(unsigned char c) {
    // The order of the tests matters: I, M and W have to match their narrow or wide class before
    // the general test for capitals.
    if (c == ' ') return 0.318f;
    if (c >= '0' && c <= '9') return 0.636f;
    if (std::strchr("iljI'.,:;!|", c)) return 0.28f;
    if (std::strchr("ftr()[]{}-\"`/\\", c)) return 0.39f;
    if (std::strchr("mwMW@%", c)) return 0.93f;
    if (c >= 'A' && c <= 'Z') return 0.70f;
    return 0.61f;
}

}  // namespace

const FontMetrics& FontMetrics::Current() {
    static const ApproximateFontMetrics fallback;
    const auto& m = Installed();
    // The reference may dangle once SetCurrent replaces the metrics, so fetch it afresh rather
    // than keep it.
    return m ? *m : fallback;
}

void FontMetrics::SetCurrent(std::shared_ptr<const FontMetrics> metrics) {
    Installed() = std::move(metrics);
    // Every text measures differently now.
    if (World* world = World::Current())
        for (size_t i = 0; i < world->RootCount(); ++i) world->MarkLayoutDirty(*world->Root(i));
}

float ApproximateFontMetrics::Width(std::string_view utf8, float size) const {
    float em = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            // "Will" at size 10 adds 0.93 + 3 × 0.28 = 1.77 em, giving 17.7 units.
            em += Advance(c);
        } else if ((c & 0xC0) != 0x80) {
            // A character outside ASCII: its lead byte counts once, as a wide letter.
            em += 0.8f;
        }
    }
    return em * size;
}

}  // namespace Engine
