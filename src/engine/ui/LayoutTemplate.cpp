/*
 * Reads a JSON template into a tree of NodeSpec values, then replays that tree on a node at each
 * build. Reading ends every object with Finish, so leftover keys surface before any node exists.
 * Building runs in three steps: BuildNode creates nodes and elements depth first, then the queued
 * link steps run, then the orientation fits are attached. An included template goes through all
 * three within BuildNode, before the including node's own keys are applied.
 */
#include "engine/ui/LayoutTemplate.h"

#include "engine/core/AssetStore.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/FieldReader.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/OrientationFits.h"
#include "json/JArray.h"
#include "json/JsonError.h"

namespace Engine {

namespace {

struct ElementSpec {
    std::string type;
    ElementBuild build;
};

struct NodeSpec {
    std::string name;
    RectValues rect;
    RectValues portrait;
    RectValues landscape;
    std::string include;
    std::vector<ElementSpec> elements;
    std::vector<NodeSpec> children;
};

RectValues ReadPlacement(FieldReader& r, bool allowActive) {
    RectValues v;
    v.anchorMin = r.Vector2("anchorMin");
    v.anchorMax = r.Vector2("anchorMax");
    if (r.Bool("stretch", false)) {
        if (v.anchorMin || v.anchorMax) r.Fail("stretch", "cannot stand with \"anchorMin\" or \"anchorMax\"");
        v.anchorMin = Vec2{0, 0};
        v.anchorMax = Vec2{1, 1};
        v.size = Vec2{0, 0};
    }
    v.pivot = r.Vector2("pivot");
    v.position = r.Vector2("pos");
    // Only a given size replaces the zero from stretch: stretch with size [-20, 0] makes the node
    // 20 narrower than its parent.
    if (auto size = r.Vector2("size")) v.size = size;
    v.scale = r.Scale("scale");
    v.rotation = r.Float("rotation");
    // Left unread in the root's orientation blocks, so that Finish there meets "active" as an
    // unknown key.
    if (allowActive) v.active = r.Bool("active");
    return v;
}

NodeSpec ReadNode(const JObject& o, const std::string& where, bool isRoot) {
    FieldReader r(o, where);
    NodeSpec s;
    s.name = r.String("name", "");
    s.include = r.String("include", "");
    // A child with an include may go unnamed, as the included template can name it.
    if (s.name.empty() && !isRoot && s.include.empty()) r.Fail("name", "is needed on every child");
    if (s.name.find('/') != std::string::npos) r.Fail("name", "cannot hold \"/\"");
    s.rect = ReadPlacement(r, true);
    for (auto [key, placement] : {std::pair{"portrait", &s.portrait}, std::pair{"landscape", &s.landscape}}) {
        if (auto overrides = r.Object(key)) {
            FieldReader fields(*overrides, where + " (" + key + ")");
            *placement = ReadPlacement(fields, !isRoot);
            fields.Finish();
        }
    }
    if (auto elements = r.Array("elements")) {
        for (int i = 0; i < elements->Count(); ++i) {
            JObjectPtr e = elements->At(i)->GetObject();
            const std::string ewhere = where + " element " + std::to_string(i);
            if (!e) throw LayoutError(ewhere + ": must be an object");
            FieldReader er(*e, ewhere);
            auto type = er.String("type");
            if (!type) er.Fail("type", "is needed");
            const ElementTypes::Parser* parser = ElementTypes::Find(*type);
            if (!parser) er.Fail("type", "names no element kind: " + *type);
            // A second reader on the same object, so that errors from here on name the kind. It
            // reads "type" again because Finish would otherwise take it for an unknown key.
            FieldReader fields(*e, where + " " + *type);
            fields.String("type");
            ElementSpec spec{*type, (*parser)(fields)};
            fields.Finish();
            s.elements.push_back(std::move(spec));
        }
    }
    if (auto children = r.Array("children")) {
        for (int i = 0; i < children->Count(); ++i) {
            JObjectPtr c = children->At(i)->GetObject();
            if (!c) throw LayoutError(where + ": child " + std::to_string(i) + " must be an object");
            // Only for error messages: the name, else the include path, else the index, as in
            // "Shop/2" for an unnamed third child.
            const std::string childName = c->OptString("name", c->OptString("include", std::to_string(i)));
            s.children.push_back(ReadNode(*c, where + "/" + childName, false));
        }
    }
    r.Finish();
    return s;
}

// Work put off until the whole tree stands. The raw pointers lead into the NodeSpec tree that the
// template's build function keeps alive; nodes are held by handle, as one may be gone by then.
struct BuildState {
    std::vector<std::pair<NodeHandle, const ElementBuild*>> links;
    std::vector<std::pair<NodeHandle, const NodeSpec*>> oriented;
};

// Counts the includes now being built on this thread. Each nested build starts with its own
// BuildState, so the count has to live outside it.
thread_local int g_includeDepth = 0;

// The overrides laid over the node's own values for every key either of them names.
RectValues Overlay(const RectValues& base, const RectValues& over) {
    RectValues v = base;
    if (over.anchorMin) v.anchorMin = over.anchorMin;
    if (over.anchorMax) v.anchorMax = over.anchorMax;
    if (over.pivot) v.pivot = over.pivot;
    if (over.position) v.position = over.position;
    if (over.size) v.size = over.size;
    if (over.scale) v.scale = over.scale;
    if (over.rotation) v.rotation = over.rotation;
    if (over.active) v.active = over.active;
    return v;
}

// The node is left in its portrait placement, which the fit takes as the values to restore.
// A node that only landscape shows is built shown, so that its fit wakes and can hide it.
void AttachOrientationFit(Node& node, const NodeSpec& s) {
    const RectValues base = RectValues::Capture(node, s.portrait, s.landscape);
    const RectValues portrait = Overlay(base, s.portrait);
    const RectValues landscape = Overlay(base, s.landscape);
    RectValues built = portrait;
    // Portrait false and landscape true gives a node built shown; false in both stays hidden. An
    // unset landscape value counts as shown.
    if (built.active) built.active = *portrait.active || landscape.active.value_or(true);
    built.ApplyTo(node);
    // When Attach returns false, the showing forced above is taken back.
    if (!OrientationFits::Attach(node, portrait, landscape) && portrait.active) node.SetActive(*portrait.active);
}

void BuildNode(Node& node, const NodeSpec& s, BuildState& st) {
    World& world = node.GetWorld();
    if (!s.include.empty()) {
        // The count goes up after this test, so 16 nested includes build and the 17th throws.
        if (g_includeDepth >= LayoutTemplate::MaxIncludeDepth)
            throw LayoutError(node.Name() + ": includes nest deeper than " + std::to_string(LayoutTemplate::MaxIncludeDepth) +
                              " (a template that includes itself?)");
        auto tmpl = world.Assets().Load<Template>(Template::AssetKind, s.include);
        if (!tmpl) throw LayoutError(node.Name() + ": included template " + s.include + " does not load");
        ++g_includeDepth;
        try {
            tmpl->Build(node);
        } catch (...) {
            // Without this a failed include would leave the count raised and shrink the limit for
            // later builds on the thread.
            --g_includeDepth;
            throw;
        }
        --g_includeDepth;
    }
    if (!s.name.empty()) node.SetName(s.name);
    s.rect.ApplyTo(node);
    for (const ElementSpec& e : s.elements) {
        e.build.create(node);
        if (e.build.link) st.links.emplace_back(NodeHandle(node), &e.build);
    }
    if (!s.portrait.Empty() || !s.landscape.Empty()) st.oriented.emplace_back(NodeHandle(node), &s);
    for (const NodeSpec& c : s.children) {
        Node& child = world.CreateNode(c.name.empty() ? "Node" : c.name, &node);
        BuildNode(child, c, st);
    }
}

}  // namespace

TemplateRef LayoutTemplate::Parse(std::string name, std::string_view jsonText) {
    JObjectPtr root;
    try {
        root = JObject::Parse(jsonText);
    } catch (const JsonError& e) {
        throw LayoutError(name + ": " + e.what());
    }
    if (!root) throw LayoutError(name + ": a template is one JSON object");
    // Shared by every build and never changed, so one parsed template can be built many times.
    auto spec = std::make_shared<const NodeSpec>(ReadNode(*root, name, true));
    return std::make_shared<const Template>(name, [spec](Node& root) {
        BuildState st;
        BuildNode(root, *spec, st);
        // Links come after the tree, as one element may refer to a node that a later sibling
        // created.
        for (auto& [node, build] : st.links)
            if (Node* n = node.Get()) build->link(*n);
        for (auto& [node, s] : st.oriented)
            if (Node* n = node.Get()) AttachOrientationFit(*n, *s);
    });
}

void LayoutTemplate::RegisterLoader(AssetStore& store) {
    store.RegisterLoader<Template>(Template::AssetKind, {".json"}, [](const std::filesystem::path& file) -> std::shared_ptr<Template> {
        auto text = AtomicFile::ReadAllText(file);
        if (!text) return nullptr;
        // An unreadable file and a template in error both load as null; exceptions other than
        // LayoutError pass through.
        try {
            return std::const_pointer_cast<Template>(Parse(file.stem().string(), *text));
        } catch (const LayoutError& e) {
            Log::Error(std::string("[UI] Layout ") + e.what());
            return nullptr;
        }
    });
}

}  // namespace Engine
