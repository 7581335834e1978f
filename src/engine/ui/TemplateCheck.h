#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class WindowManager;
class World;

// The check that every template the interface uses is sound, for a test to run:
//   CheckRegistry  every registered window and component: its template loads and builds,
//                  and every field of the window and of its props record finds an element of
//                  the right kind at its path. Window Init does not run, so declare every
//                  element a window uses as a field.
//   CheckFiles     every template file in a folder of the assets parses strictly and builds.
// Each problem is one line naming the template; lines logged while building count as problems
// too (a sprite or atlas that does not exist, say).
class TemplateCheck {
public:
    static std::vector<std::string> CheckRegistry(WindowManager& manager);
    static std::vector<std::string> CheckFiles(World& world, std::string_view folder);
};

}  // namespace Engine
