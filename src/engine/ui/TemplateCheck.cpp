/*
 * Builds templates for real and gathers whatever goes wrong as lines of text. Both checks work
 * alike: open a log capture, load and instantiate, add the problems and the captured lines, then
 * destroy what was built. CheckRegistry follows the window manager's registrations and also binds
 * window fields, while CheckFiles goes by the files in a folder. One failing entry does not end
 * the run.
 */
#include "engine/ui/TemplateCheck.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/Window.h"
#include "engine/ui/WindowManager.h"

namespace Engine {

namespace {

void AddLogged(const LogCapture& log, const std::string& where, std::vector<std::string>& out) {
    for (const auto& line : log.Lines()) out.push_back(where + ": " + line);
}

}  // namespace

std::vector<std::string> TemplateCheck::CheckRegistry(WindowManager& manager) {
    std::vector<std::string> problems;
    World& world = manager.GetWorld();
    // A common parent for the windows built below, so they have a place in the tree while they are
    // bound.
    Node& scratch = world.CreateNode("TemplateCheck", &manager.Layer(WindowLayer::Bottom));
    for (const auto& entry : manager.Registry().Entries()) {
        const std::string where = "window " + std::to_string(entry.id) + " (" + entry.path + ")";
        // One capture for each entry, opened before the load, so that its lines are reported under
        // the right name.
        LogCapture log;
        auto tmpl = world.Assets().Load<Template>(Template::AssetKind, entry.path);
        Node* root = tmpl ? world.Instantiate(*tmpl, &scratch) : nullptr;
        if (!root) {
            problems.push_back(where + ": the template does not load");
            AddLogged(log, where, problems);
            continue;
        }
        Window* window = nullptr;
        // window stays null when there is no factory or it returns nothing; the test below reports
        // both.
        Guard("making window " + entry.path, [&] { window = entry.factory ? entry.factory(*root) : nullptr; });
        if (!window) {
            problems.push_back(where + ": the factory made no window");
        } else {
            std::vector<std::string> errors;
            window->BindFields(*root, errors);
            for (const auto& e : errors) problems.push_back(where + ": " + e);
        }
        // Comes after BindFields so that lines logged while binding are counted too.
        AddLogged(log, where, problems);
        root->Destroy();
    }
    for (const auto& entry : manager.Registry().Components()) {
        const std::string where = "component " + entry.path;
        LogCapture log;
        // Declared after the capture and so destroyed before it, once its lines have been
        // collected.
        std::unique_ptr<UIComponent> component;
        Guard("making component " + entry.path, [&] { component = entry.factory ? entry.factory() : nullptr; });
        if (!component || !component->IsLoaded()) problems.push_back(where + ": the template does not load");
        // A component logs its own binding faults; the capture has them.
        AddLogged(log, where, problems);
    }
    scratch.Destroy();
    // Destroyed nodes are flushed here, so the check does not leave them waiting in the world.
    world.FlushDestroyed();
    return problems;
}

std::vector<std::string> TemplateCheck::CheckFiles(World& world, std::string_view folder) {
    std::vector<std::string> problems;
    const std::filesystem::path dir = world.Assets().RootFolder() / std::string(folder);
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and is reported after it.
    std::error_code ec;
    std::vector<std::string> paths;
    // Asset paths carry no extension: in folder "Windows", Window_Showcase.json becomes
    // "Windows/Window_Showcase".
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") paths.push_back(std::string(folder) + "/" + e.path().stem().string());
    if (ec) problems.push_back(std::string(folder) + ": the folder cannot be read: " + ec.message());
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        LogCapture log;
        auto tmpl = world.Assets().Load<Template>(Template::AssetKind, path);
        Node* root = tmpl ? world.Instantiate(*tmpl) : nullptr;
        // No early exit here: the captured lines after it usually tell why the load failed.
        if (!root) problems.push_back(path + ": the template does not load");
        AddLogged(log, path, problems);
        if (root) root->Destroy();
    }
    world.FlushDestroyed();
    return problems;
}

}  // namespace Engine
