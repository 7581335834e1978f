/*
 * Replaces a marked text element's string in place with its translation; without an enabled marker
 * on the node the string stays as it was.
 */
#include "client/UITextToLocal.h"

#include "client/GameUtil.h"
#include "engine/core/Node.h"

void UITextToLocal::OnTextShown(Engine::Node& node, std::string& text) {
    auto* marker = node.Get<UITextToLocal>();
    if (marker != nullptr && marker->Enabled()) marker->Translate(text);
}

void UITextToLocal::Translate(std::string& text) {
    if (!key_) key_ = text;
    text = GameUtil::Localize(*key_);
}
