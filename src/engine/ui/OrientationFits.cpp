/*
 * Keeps the registered factory in one function-local static and hands layout pairs on to it.
 */
#include "engine/ui/OrientationFits.h"

namespace Engine {

namespace {

// Built on first use, so a factory can be registered from another static initialiser whatever the
// initialisation order.
OrientationFits::Factory& Registered() {
    static OrientationFits::Factory factory;
    return factory;
}

}  // namespace

void OrientationFits::SetFactory(Factory factory) { Registered() = std::move(factory); }

bool OrientationFits::HasFactory() { return static_cast<bool>(Registered()); }

bool OrientationFits::Attach(Node& node, const RectValues& portrait, const RectValues& landscape) {
    const Factory& factory = Registered();
    if (!factory) return false;
    factory(node, portrait, landscape);
    return true;
}

}  // namespace Engine
