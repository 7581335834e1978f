/*
 * Supplies the parsers that turn a template element's fields into an ElementBuild. A parser reads
 * and checks its keys at once, then returns closures that hold the values by copy, since they run
 * later and without the FieldReader. The create closure adds the behaviour to its node and sets it
 * up. The link closures of buttons, sliders and scroll views look up other nodes by path, so they
 * have to wait until the tree is complete. AddTo hands each parser over under its type name.
 */
#include "engine/ui/BuiltinElements.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FieldReader.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// Serves Text under "align" and the layout groups under "childAlignment", so both keys take the
// same nine names.
TextAnchor ReadAnchor(FieldReader& r, std::string_view key, TextAnchor def) {
    return r.Enum<TextAnchor>(key,
                              {{"UpperLeft", TextAnchor::UpperLeft},
                               {"UpperCenter", TextAnchor::UpperCenter},
                               {"UpperRight", TextAnchor::UpperRight},
                               {"MiddleLeft", TextAnchor::MiddleLeft},
                               {"MiddleCenter", TextAnchor::MiddleCenter},
                               {"MiddleRight", TextAnchor::MiddleRight},
                               {"LowerLeft", TextAnchor::LowerLeft},
                               {"LowerCenter", TextAnchor::LowerCenter},
                               {"LowerRight", TextAnchor::LowerRight}},
                              def);
}

// The image or text at a "target" path, which a button or slider tints.
Graphic& ResolveTarget(Node& from, const std::string& path, const std::string& where) {
    auto* g = ElementTypes::Resolve(from, path, where).Get<Graphic>();
    // The node may exist and still carry no Graphic. Resolve has already raised its own error for
    // a path that leads nowhere, so the two mistakes get different messages.
    if (!g) throw LayoutError(where + ": \"target\" " + path + " has no image or text");
    return *g;
}

LayoutGroup::Padding ReadPadding(FieldReader& r) {
    LayoutGroup::Padding p;
    // The numbers fill Padding in the order left, right, top, bottom: [8, 8, 4, 4] means 8 at the
    // sides and 4 above and below. Without the key, p stays as default-constructed.
    if (auto v = r.Numbers("padding", 4)) p = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
    return p;
}

ElementBuild ImageElement(FieldReader& r) {
    auto color = r.Colour("color");
    auto atlas = r.String("atlas");
    auto sprite = r.String("sprite");
    auto path = r.String("path");
    // True when just one of the pair is given, and the error then names the key that is present:
    // "atlas" without "sprite" is reported under "atlas". Leaving out both is allowed.
    if (atlas.has_value() != sprite.has_value()) r.Fail(atlas ? "atlas" : "sprite", "needs \"atlas\" and \"sprite\" together");
    // The check above ties atlas and sprite together, so testing atlas covers the pair.
    if (path && atlas) r.Fail("path", "cannot stand with \"atlas\"");
    auto type = r.Enum<ImageType>("imageType", {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}},
                                  ImageType::Simple);
    auto method = r.Enum<FillMethod>(
        "fillMethod",
        {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial360", FillMethod::Radial360}},
        FillMethod::Horizontal);
    const int origin = r.Int("fillOrigin", 0);
    // Checked whatever the image type or fill method: a Simple image with "fillOrigin": 4 is
    // refused as well.
    if (origin < 0 || origin > 3) r.Fail("fillOrigin", "must be 0 to 3");
    const float amount = r.Float("fillAmount", 1);
    const bool clockwise = r.Bool("fillClockwise", true);
    const bool aspect = r.Bool("preserveAspect", false);
    const bool native = r.Bool("nativeSize", false);
    const bool raycast = r.Bool("raycast", true);
    return {[=](Node& node) {
                auto* img = node.Add<Image>();
                // An absent "color" leaves the colour that a new Image starts with.
                if (color) img->SetColor(*color);
                img->SetType(type);
                img->SetFillMethod(method);
                img->SetFillOrigin(origin);
                img->SetFillAmount(amount);
                img->SetFillClockwise(clockwise);
                img->SetPreserveAspect(aspect);
                img->SetRaycastTarget(raycast);
                AssetStore& assets = node.GetWorld().Assets();
                if (atlas) {
                    // Atlas names are relative to "Atlas/": "Icons" loads "Atlas/Icons". A sprite
                    // name that the atlas lacks is logged and the image stays without that sprite,
                    // so a wrong name does not stop the build.
                    if (auto a = assets.Load<SpriteAtlas>("atlas", "Atlas/" + *atlas)) {
                        if (auto s = a->Get(*sprite))
                            img->SetSprite(s);
                        else
                            Log::Error("[UI] Not exist sprite: " + *atlas + "/" + *sprite);
                    }
                } else if (path) {
                    img->SetSprite(assets.Load<Sprite>("sprite", *path));
                }
                // Comes after both sprite branches, so that the sprite is in place when the image
                // is sized.
                if (native) img->SetNativeSize();
            },
            {}};
}

ElementBuild TextElement(FieldReader& r) {
    const std::string text = r.String("text", "");
    auto size = r.Float("size");
    // An absent "size" passes this check and the Text keeps its own font size; 0 and negative
    // values are refused.
    if (size && *size <= 0) r.Fail("size", "must be above 0");
    auto color = r.Colour("color");
    const TextAnchor align = ReadAnchor(r, "align", TextAnchor::UpperLeft);
    const bool wrap = r.Bool("wrap", true);
    const bool rich = r.Bool("rich", true);
    const float spacing = r.Float("lineSpacing", 1);
    // A label has to ask to be a raycast target, while ImageElement makes its image one by
    // default.
    const bool raycast = r.Bool("raycast", false);
    return {[=](Node& node) {
                auto* t = node.Add<Text>();
                t->SetText(text);
                if (size) t->SetFontSize(*size);
                if (color) t->SetColor(*color);
                t->SetAlignment(align);
                t->SetWrap(wrap);
                t->SetRichText(rich);
                t->SetLineSpacing(spacing);
                t->SetRaycastTarget(raycast);
            },
            {}};
}

ElementBuild ButtonElement(FieldReader& r) {
    const bool interactable = r.Bool("interactable", true);
    auto target = r.String("target");
    // Copied now because the link closure runs after parsing is done; it goes at the front of the
    // error, so the message can still tell which element is meant.
    const std::string where = r.Where();
    ElementBuild b;
    b.create = [=](Node& node) { node.Add<Button>()->SetInteractable(interactable); };
    // Without a target, link stays an empty function, so a caller has to test it before the call.
    // The closure counts on create having added the Button to the same node.
    if (target)
        b.link = [=](Node& node) { node.Get<Button>()->SetTargetGraphic(&ResolveTarget(node, *target, where)); };
    return b;
}

ElementBuild SliderElement(FieldReader& r) {
    const float value = r.Float("value", 0);
    const auto direction = r.Enum<SliderDirection>("direction",
                                                   {{"LeftToRight", SliderDirection::LeftToRight},
                                                    {"RightToLeft", SliderDirection::RightToLeft},
                                                    {"BottomToTop", SliderDirection::BottomToTop},
                                                    {"TopToBottom", SliderDirection::TopToBottom}},
                                                   SliderDirection::LeftToRight);
    auto fill = r.String("fill");
    auto handle = r.String("handle");
    auto target = r.String("target");
    const bool interactable = r.Bool("interactable", true);
    const std::string where = r.Where();
    return {[=](Node& node) {
                auto* s = node.Add<Slider>();
                s->SetDirection(direction);
                s->SetInteractable(interactable);
            },
            [=](Node& node) {
                auto* s = node.Get<Slider>();
                // Fill and handle may be any node, so Resolve is enough for them; the target must
                // carry a Graphic and goes through ResolveTarget. All the paths start at the
                // slider's own node.
                if (fill) s->SetFillRect(&ElementTypes::Resolve(node, *fill, where));
                if (handle) s->SetHandleRect(&ElementTypes::Resolve(node, *handle, where));
                if (target) s->SetTargetGraphic(&ResolveTarget(node, *target, where));
                // The value is set here and not in create, so that the fill and handle rects are
                // known when it arrives. This is why a slider has a link step even when it names
                // no paths.
                s->SetValue(value);
            }};
}

ElementBuild ScrollRectElement(FieldReader& r) {
    const auto axis = r.Enum<ScrollAxis>("axis", {{"Horizontal", ScrollAxis::Horizontal}, {"Vertical", ScrollAxis::Vertical}},
                                         ScrollAxis::Vertical);
    auto content = r.String("content");
    // The link closure dereferences content without another test, so it relies on a missing key
    // being stopped here.
    if (!content) r.Fail("content", "is needed: the path of the node that scrolls");
    auto viewport = r.String("viewport");
    const auto movement = r.Enum<ScrollMovement>(
        "movement", {{"Clamped", ScrollMovement::Clamped}, {"Unrestricted", ScrollMovement::Unrestricted}}, ScrollMovement::Clamped);
    const bool inertia = r.Bool("inertia", true);
    const float deceleration = r.Float("deceleration", 0.135f);
    const std::string where = r.Where();
    return {[=](Node& node) {
                auto* s = node.Add<ScrollRect>();
                s->SetAxis(axis);
                s->SetMovement(movement);
                s->SetInertia(inertia);
                s->SetDecelerationRate(deceleration);
            },
            [=](Node& node) {
                auto* s = node.Get<ScrollRect>();
                // Both paths start at the scroll view's node: with viewport "View", the content is
                // written "View/List". Its parent must be exactly that viewport, so
                // "View/Box/List" is refused. Without a viewport the content has to sit directly
                // under the scroll view.
                Node& c = ElementTypes::Resolve(node, *content, where);
                if (viewport) {
                    Node& v = ElementTypes::Resolve(node, *viewport, where);
                    if (c.Parent() != &v) throw LayoutError(where + ": \"content\" must be a child of the viewport");
                    s->SetViewport(&v);
                } else if (c.Parent() != &node) {
                    throw LayoutError(where + ": \"content\" must be a child of the scroll view");
                }
                // The content is handed over last, once its parent is checked and the viewport, if
                // there is one, is set.
                s->SetContent(&c);
            }};
}

ElementBuild CanvasGroupElement(FieldReader& r) {
    const float alpha = r.Float("alpha", 1);
    const bool interactable = r.Bool("interactable", true);
    const bool blocks = r.Bool("blocksRaycasts", true);
    const bool ignore = r.Bool("ignoreParentGroups", false);
    return {[=](Node& node) {
                auto* g = node.Add<CanvasGroup>();
                // SetAlpha clamps, so "alpha": 1.5 ends as 1. The defaults read above equal those
                // of a new CanvasGroup, and SetInteractable returns early on an unchanged value,
                // so a group without keys retints nothing here.
                g->SetAlpha(alpha);
                g->SetInteractable(interactable);
                g->SetBlocksRaycasts(blocks);
                g->SetIgnoreParentGroups(ignore);
            },
            {}};
}

// Both directions accept the same keys; the flag, fixed at registration, picks only the class that
// create adds.
ElementBuild LinearElement(FieldReader& r, bool horizontal) {
    const auto padding = ReadPadding(r);
    const float spacing = r.Float("spacing", 0);
    const TextAnchor align = ReadAnchor(r, "childAlignment", TextAnchor::UpperLeft);
    const bool cw = r.Bool("controlWidth", false);
    const bool ch = r.Bool("controlHeight", false);
    const bool ew = r.Bool("expandWidth", false);
    const bool eh = r.Bool("expandHeight", false);
    return {[=](Node& node) {
                // The casts give both branches one type, since pointers to two sibling classes
                // have no common type for the conditional operator. The setters below then work
                // through the shared base.
                LinearLayoutGroup* g = horizontal ? static_cast<LinearLayoutGroup*>(node.Add<HorizontalLayoutGroup>())
                                                  : static_cast<LinearLayoutGroup*>(node.Add<VerticalLayoutGroup>());
                g->SetPadding(padding);
                g->SetSpacing(spacing);
                g->SetChildAlignment(align);
                g->SetControlChildWidth(cw);
                g->SetControlChildHeight(ch);
                g->SetChildForceExpandWidth(ew);
                g->SetChildForceExpandHeight(eh);
            },
            {}};
}

ElementBuild GridElement(FieldReader& r) {
    const auto padding = ReadPadding(r);
    const Vec2 cell = r.Vector2("cellSize").value_or(Vec2{100, 100});
    const Vec2 spacing = r.Vector2("spacing").value_or(Vec2{0, 0});
    const TextAnchor align = ReadAnchor(r, "childAlignment", TextAnchor::UpperLeft);
    const auto constraint = r.Enum<GridLayoutGroup::Constraint>("constraint",
                                                                {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                                                 {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                                                 {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}},
                                                                GridLayoutGroup::Constraint::Flexible);
    const int count = r.Int("count", 2);
    // Tested whatever the constraint is: "count": 0 fails even with Flexible.
    if (count < 1) r.Fail("count", "must be at least 1");
    // One bad axis is enough: [100, 0] is refused. The default of 100 by 100 passes.
    if (cell.x <= 0 || cell.y <= 0) r.Fail("cellSize", "must be above 0");
    return {[=](Node& node) {
                auto* g = node.Add<GridLayoutGroup>();
                g->SetPadding(padding);
                g->SetCellSize(cell);
                g->SetSpacing(spacing);
                g->SetChildAlignment(align);
                g->SetConstraint(constraint);
                g->SetConstraintCount(count);
            },
            {}};
}

ElementBuild FitterElement(FieldReader& r) {
    using Fit = ContentSizeFitter::Fit;
    // One name table for both axes. Its backing array lives as long as fits, to the end of this
    // function, which is enough because both reads happen here and the closure captures just h and
    // v.
    std::initializer_list<std::pair<std::string_view, Fit>> fits{
        {"Unconstrained", Fit::Unconstrained}, {"MinSize", Fit::MinSize}, {"PreferredSize", Fit::PreferredSize}};
    const Fit h = r.Enum<Fit>("horizontal", fits, Fit::Unconstrained);
    const Fit v = r.Enum<Fit>("vertical", fits, Fit::Unconstrained);
    return {[=](Node& node) {
                auto* f = node.Add<ContentSizeFitter>();
                f->SetHorizontalFit(h);
                f->SetVerticalFit(v);
            },
            {}};
}

ElementBuild LayoutElementElement(FieldReader& r) {
    // Braced initialisers are evaluated left to right, and the setters below depend on the
    // positions: 0 and 1 are the minimum, 2 and 3 the preferred and 4 and 5 the flexible size,
    // width before height. An absent key passes -1 on to its setter.
    const float v[] = {r.Float("minWidth", -1),       r.Float("minHeight", -1),     r.Float("preferredWidth", -1),
                       r.Float("preferredHeight", -1), r.Float("flexibleWidth", -1), r.Float("flexibleHeight", -1)};
    const bool ignore = r.Bool("ignoreLayout", false);
    // Capture by value copies the whole array into the closure, so nothing points back at this
    // function's local.
    return {[=](Node& node) {
                auto* le = node.Add<LayoutElement>();
                le->SetMinWidth(v[0]);
                le->SetMinHeight(v[1]);
                le->SetPreferredWidth(v[2]);
                le->SetPreferredHeight(v[3]);
                le->SetFlexibleWidth(v[4]);
                le->SetFlexibleHeight(v[5]);
                le->SetIgnoreLayout(ignore);
            },
            {}};
}

ElementBuild AudioSourceElement(FieldReader& r) {
    auto clip = r.String("clip");
    const bool loop = r.Bool("loop", false);
    const float volume = r.Float("volume", 1);
    const bool mute = r.Bool("mute", false);
    const bool playOnAwake = r.Bool("playOnAwake", false);
    return {[=](Node& node) {
                auto* s = node.Add<AudioSource>();
                s->SetLoop(loop);
                // SetVolume clamps, so "volume": 1.5 becomes 1. Volume and mute may be set in
                // either order, because SetMute keeps the stored volume and applies it again.
                s->SetVolume(volume);
                s->SetMute(mute);
                s->SetPlayOnAwake(playOnAwake);
                // Setting the clip starts no sound; that takes Play, which OnEnable calls when
                // playOnAwake is set.
                if (clip) s->SetClip(node.GetWorld().Assets().Load<AudioClip>("audio", *clip));
            },
            {}};
}

}  // namespace

// The caller decides where the parsers go; ElementTypes passes a function that fills its table. A
// new built-in kind needs an entry here before templates can name it.
void BuiltinElements::AddTo(const std::function<void(std::string, ElementTypes::Parser)>& add) {
    add("Image", ImageElement);
    add("Text", TextElement);
    add("Button", ButtonElement);
    add("Slider", SliderElement);
    add("ScrollRect", ScrollRectElement);
    add("CanvasGroup", CanvasGroupElement);
    // RectMask takes no keys, so the reader goes unused, and the empty braces leave link unset.
    add("RectMask", [](FieldReader&) { return ElementBuild{[](Node& node) { node.Add<RectMask>(); }, {}}; });
    // A Parser receives the reader alone, so a lambda supplies the direction.
    add("HorizontalLayout", [](FieldReader& r) { return LinearElement(r, true); });
    add("VerticalLayout", [](FieldReader& r) { return LinearElement(r, false); });
    add("GridLayout", GridElement);
    add("ContentSizeFitter", FitterElement);
    add("LayoutElement", LayoutElementElement);
    add("AudioSource", AudioSourceElement);
}

}  // namespace Engine
