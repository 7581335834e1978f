/*
 * Builds the path to load for an icon; for an atlas it leaves out the sprite name.
 */
#include "progress/IconSource.h"

std::string IconSource::ResourcePath() const {
    return IsAtlas ? "Atlas/" + AtlasName : "Image/" + AtlasName + "/" + SpriteName;
}
