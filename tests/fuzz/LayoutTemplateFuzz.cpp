// Layout templates are the windows' JSON files. The input is read as a template and, when it
// reads, built into the world, laid out and drawn. It is also filed as "Fuzz", so a template
// may include itself, and the packaged templates are there to be included.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/ui/UiFixture.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/LayoutTemplate.h"
#include "engine/ui/UiAssets.h"

namespace {

// The UI tests' world: round font metrics (no font file is needed) and a recording renderer.
struct Ui : UiFixture {
    Ui() {
        Fuzz::QuietLog();
        world.Assets().SetRootFolder(KL_SOURCE_DIR "/assets");
        Engine::UiAssets::RegisterHeadless(world.Assets());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Ui ui;
    if (size > 8192) return 0;
    Engine::TemplateRef tmpl;
    try {
        tmpl = Engine::LayoutTemplate::Parse("Fuzz", Fuzz::Text(data, size));
    } catch (const Engine::LayoutError&) {
        return 0;
    }
    Fuzz::Check(tmpl != nullptr);
    ui.world.Assets().Put<Engine::Template>(Engine::Template::AssetKind, "Fuzz", std::const_pointer_cast<Engine::Template>(tmpl));
    Engine::Node* root = nullptr;
    try {
        root = ui.world.Instantiate(*tmpl);
    } catch (const Engine::LayoutError&) {
        // An include that does not load or nests too deep is found only while building.
    }
    ui.clock.Step();
    ui.renderer.Clear();
    ui.world.Draw(ui.renderer);
    // Both orientations: the placement keys apply on a turn.
    ui.world.Screen().SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    ui.clock.Step();
    ui.world.Screen().SetOrientation(Engine::ScreenOrientation::Portrait);
    if (root) root->Destroy();
    for (Engine::Node* r : ui.world.Roots()) r->Destroy();
    ui.clock.Step();
    ui.world.Assets().Put<Engine::Template>(Engine::Template::AssetKind, "Fuzz", std::shared_ptr<Engine::Template>());
    return 0;
}
