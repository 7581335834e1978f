#pragma once

#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PropField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Engine {

// A props field holding one value that Commit pushes into one member of the element at its
// path. Assigning marks it for the next commit; reading gives the value last assigned.
// Traits name the element kind, how to find it on a node, what else it must satisfy, and how
// the value is applied.
template <class Traits>
class PropValue : public PropField {
public:
    using Element = typename Traits::Element;
    using Value = typename Traits::Value;

    PropValue(Props& owner, std::string path, Value initial = Value{})
        : PropField(owner, std::move(path)), value_(std::move(initial)) {}

    PropValue& operator=(Value v) {
        Set(std::move(v));
        return *this;
    }
    void Set(Value v) {
        value_ = std::move(v);
        dirty_ = true;
    }
    const Value& Get() const { return value_; }
    operator const Value&() const { return value_; }
    // The bound element, while it lives.
    Element* GetElement() const {
        Node* n = BoundNode();
        return n ? Traits::Find(*n) : nullptr;
    }

    void Push() override {
        if (!dirty_) return;
        if (Element* e = GetElement()) {
            Traits::Apply(*e, value_);
            dirty_ = false;
        }
    }

protected:
    bool Attach(Node& node, std::string& error) override {
        Element* e = Traits::Find(node);
        if (!e) {
            error = Traits::Missing;
            return false;
        }
        return Traits::Check(*e, error);
    }

private:
    Value value_;
    bool dirty_ = false;
};

// The usual traits: the element is the first of its kind on the node, and any such element
// will do. A trait states its Missing message and its Apply.
template <class E, class V>
struct ElementTraits {
    using Element = E;
    using Value = V;
    static E* Find(Node& n) { return n.Get<E>(); }
    static bool Check(E&, std::string&) { return true; }
};

// Shown or hidden: the node's own active state.
struct ActiveTraits : ElementTraits<Node, bool> {
    static constexpr const char* Missing = "";
    static Node* Find(Node& n) { return &n; }
    static void Apply(Node& n, bool v) { n.SetActive(v); }
};

struct TextTraits : ElementTraits<Text, std::string> {
    static constexpr const char* Missing = "no Text element for a text field";
    static void Apply(Text& t, const std::string& v) { t.SetText(v); }
};

// A null sprite is never pushed: the image keeps what it shows.
struct SpriteTraits : ElementTraits<Image, SpriteRef> {
    static constexpr const char* Missing = "no Image element for a sprite field";
    static void Apply(Image& i, const SpriteRef& v) {
        if (v) i.SetSprite(v);
    }
};

struct ColorTraits : ElementTraits<Graphic, Color> {
    static constexpr const char* Missing = "no Image or Text element for a colour field";
    static void Apply(Graphic& g, const Color& v) { g.SetColor(v); }
};

struct FillTraits : ElementTraits<Image, float> {
    static constexpr const char* Missing = "no Image element for a fill field";
    static bool Check(Image& i, std::string& error) {
        if (i.Type() == ImageType::Filled) return true;
        error = "the Image is not of the Filled type a fill field needs";
        return false;
    }
    static void Apply(Image& i, float v) { i.SetFillAmount(v); }
};

// Set silently, as code sets a slider.
struct SliderTraits : ElementTraits<Slider, float> {
    static constexpr const char* Missing = "no Slider element for a slider field";
    static void Apply(Slider& s, float v) { s.SetValue(v); }
};

struct InteractableTraits : ElementTraits<Selectable, bool> {
    static constexpr const char* Missing = "no Button or Slider element for an interactable field";
    static void Apply(Selectable& s, bool v) { s.SetInteractable(v); }
};

using PropActive = PropValue<ActiveTraits>;
using PropText = PropValue<TextTraits>;
using PropSprite = PropValue<SpriteTraits>;
using PropColor = PropValue<ColorTraits>;
using PropFill = PropValue<FillTraits>;
using PropSlider = PropValue<SliderTraits>;
using PropInteractable = PropValue<InteractableTraits>;

}  // namespace Engine
