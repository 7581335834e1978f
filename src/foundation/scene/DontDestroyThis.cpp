/*
 * Hands its node to the world's DontDestroyOnLoad on awaking.
 */
#include "foundation/scene/DontDestroyThis.h"

#include "engine/core/World.h"

void DontDestroyThis::Awake() { GetWorld().DontDestroyOnLoad(GetNode()); }
