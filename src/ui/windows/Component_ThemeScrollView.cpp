/*
 * Lays out a horizontal strip of theme cells in a ScrollRect and keeps them in step with the items
 * of one theme type. RegisterElement makes the list and its cell kinds known to the layout
 * builder, whose fields pick the template, type and refresh event. UpdateData is the full pass: it
 * matches the number of cells to the items, hands out the items and centres the selected one.
 * Events take the lighter path through RefreshCells, which redraws the existing cells without
 * adding, removing or scrolling.
 */
#include "ui/windows/Component_ThemeScrollView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/Client.h"
#include "client/EventManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/ElementTypes.h"
#include "engine/ui/FieldReader.h"
#include "engine/ui/ScrollRect.h"
#include "progress/ThemeManager.h"
#include "ui/audio/AudioButton.h"
#include "ui/windows/Component_Theme_BackdropItem.h"
#include "ui/windows/Component_Theme_CardBackItem.h"
#include "ui/windows/Component_Theme_CardFrontItem.h"
#include "ui/windows/GameFlowHooks.h"

namespace {

ThemeManager* Themes() { return Client::Inst ? Client::Inst->Theme : nullptr; }

// Null when no hook is set; the list then still shows its items but hears no events.
EventManager* Events() {
    const auto& hook = GameFlowHooks::Current().Events;
    return hook ? hook() : nullptr;
}

// A cell kind: the behaviour goes on the cell's root and binds its elements once the cell's
// whole tree stands, so a cell template that lacks one fails where it is built.
template <class Cell>
void RegisterCell(const char* type) {
    Engine::ElementTypes::Register(type, [](Engine::FieldReader& r) {
        // The build steps run after this call, so they carry their own copy of the place for the
        // error text.
        const std::string where = r.Where();
        return Engine::ElementBuild{[](Engine::Node& node) { node.Add<Cell>(); },
                                    [where](Engine::Node& node) {
                                        std::vector<std::string> errors;
                                        if (node.Get<Cell>()->Bind(node, &errors)) return;
                                        // Relies on a failed Bind having added at least one error.
                                        throw Engine::LayoutError(where + ": " + errors.front());
                                    }};
    });
}

}  // namespace

void Component_ThemeScrollView::RegisterElement() {
    Engine::ElementTypes::Register("Component_ThemeScrollView", [](Engine::FieldReader& r) {
        const float size = r.Float("cellSize", DefaultCellSize);
        // Written as a negation so that NaN is refused along with zero and negative sizes.
        if (!(size > 0)) r.Fail("cellSize", "must be above 0");
        const auto cell = r.String("cellTemplate");
        if (!cell) r.Fail("cellTemplate", "is needed: the path of the cell template");
        // Type and event are read separately and both fall back to the backdrop's, so a card back
        // list has to set both: with the type alone it would listen for BackdropRefresh.
        const ItemType kind = r.Enum<ItemType>("themeType",
                                               {{"ThemeBackDrop", ItemType::ThemeBackDrop},
                                                {"ThemeCardBack", ItemType::ThemeCardBack},
                                                {"ThemeCardFront", ItemType::ThemeCardFront}},
                                               ItemType::ThemeBackDrop);
        const ClientEvent event = r.Enum<ClientEvent>("themeEvent",
                                                      {{"BackdropRefresh", ClientEvent::BackdropRefresh},
                                                       {"CardBackRefresh", ClientEvent::CardBackRefresh},
                                                       {"CardFrontRefresh", ClientEvent::CardFrontRefresh}},
                                                      ClientEvent::BackdropRefresh);
        const std::string where = r.Where();
        return Engine::ElementBuild{[=](Engine::Node& node) {
                                        auto* list = node.Add<Component_ThemeScrollView>();
                                        list->cellSize = size;
                                        list->cellTemplate = *cell;
                                        list->themeType = kind;
                                        list->themeEvent = event;
                                    },
                                    [where](Engine::Node& node) {
                                        // Checked in the second step, once the node's other
                                        // elements have been added.
                                        if (!node.Get<Engine::ScrollRect>())
                                            throw Engine::LayoutError(where + ": needs a ScrollRect on its node");
                                    }};
    });
    RegisterCell<Component_Theme_BackdropItem>("Component_Theme_BackdropItem");
    RegisterCell<Component_Theme_CardBackItem>("Component_Theme_CardBackItem");
    RegisterCell<Component_Theme_CardFrontItem>("Component_Theme_CardFrontItem");
}

// Subscribes without redrawing, so filling the list is left to UpdateData.
void Component_ThemeScrollView::OnEnable() {
    EventManager* hub = Events();
    if (!hub) return;
    // The handle reads as null once the component is gone, so a late event does nothing.
    Engine::Handle<Component_ThemeScrollView> self(this);
    refresh_ = hub->Subscribe(
        themeEvent,
        [self](ClientEvent e, const EventArgs& args) {
            if (self) self->OnRefreshUI(e, args);
        },
        Engine::Owner(*this));
    orientation_ = hub->Subscribe(
        ClientEvent::ScreenOrientationRefresh,
        [self](ClientEvent e, const EventArgs& args) {
            if (self) self->OnOrientation(e, args);
        },
        Engine::Owner(*this));
}

void Component_ThemeScrollView::OnDisable() {
    refresh_.Disconnect();
    orientation_.Disconnect();
    // A refresh still waiting from a screen turn must not reach a disabled list.
    orientationTimer_.Cancel();
}

Engine::ScrollRect* Component_ThemeScrollView::Scroll() const { return GetNode().Get<Engine::ScrollRect>(); }

// Skips cells whose nodes were destroyed elsewhere, so the result can be shorter than cells_.
std::vector<Component_ThemeItem*> Component_ThemeScrollView::Cells() const {
    std::vector<Component_ThemeItem*> live;
    for (const auto& cell : cells_)
        if (Component_ThemeItem* c = cell.Get()) live.push_back(c);
    return live;
}

// Without a theme manager the list counts as empty, and the cells made earlier are removed.
void Component_ThemeScrollView::UpdateData() {
    ThemeManager* themes = Themes();
    const ThemeManager::Items* items = themes ? themes->GetItems(themeType) : nullptr;
    const ThemeManager::Items none;
    const ThemeManager::Items& list = items ? *items : none;
    MakeCells(list.size());
    const std::vector<Component_ThemeItem*> cells = Cells();
    // Both bounds matter: MakeCells can stop early and leave fewer cells than items.
    for (size_t i = 0; i < cells.size() && i < list.size(); ++i) {
        // Named after its item, so that a script can press a theme by id.
        cells[i]->GetNode().SetName(std::to_string(static_cast<int>(list[i]->GetId())));
        cells[i]->UpdateContent(list[i]);
    }
    const std::shared_ptr<BagItem> selected = themes ? themes->GetSelected(themeType) : nullptr;
    // Compares pointers, so the selected item must be the same object as in the list. If it is not
    // found, or nothing is selected, the list centres on the first cell.
    const auto at = std::find(list.begin(), list.end(), selected);
    CentreOn(at == list.end() ? 0 : static_cast<size_t>(at - list.begin()));
}

void Component_ThemeScrollView::MakeCells(size_t count) {
    Engine::ScrollRect* scroll = Scroll();
    Engine::Node* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    // Dead handles go first, because the loops below count the entries and dereference the last
    // one.
    std::erase_if(cells_, [](const Engine::Handle<Component_ThemeItem>& c) { return !c; });
    // Surplus cells go from the end and the rest are reused: with 8 cells and 5 items, the last
    // three are destroyed.
    while (cells_.size() > count) {
        cells_.back()->GetNode().Destroy();
        cells_.pop_back();
    }
    if (cells_.size() < count) {
        auto tmpl = GetWorld().Assets().Load<Engine::Template>(Engine::Template::AssetKind, cellTemplate);
        while (tmpl && cells_.size() < count) {
            Engine::Node* node = GetWorld().Instantiate(*tmpl, content);
            auto* cell = node ? node->Get<Component_ThemeItem>() : nullptr;
            // Leaving the loop is essential here: cells_ did not grow, so going on would
            // instantiate the same template forever.
            if (!cell) {
                Engine::Log::Error("[UI] " + cellTemplate + " is no theme cell");
                if (node) node->Destroy();
                break;
            }
            // Done for new cells only, since reused ones were given theirs when they were made.
            AudioButton::AddToButtons(*node);
            cells_.emplace_back(cell);
        }
    }
    // Left to right from the content's left edge, the content as wide as its cells.
    content->SetSizeDelta({cellSize * static_cast<float>(cells_.size()), content->SizeDelta().y});
    for (size_t i = 0; i < cells_.size(); ++i) {
        Engine::Node& node = cells_[i]->GetNode();
        node.SetAnchors({0, 0.5f}, {0, 0.5f});
        node.SetPivot({0.5f, 0.5f});
        node.SetAnchoredPosition({cellSize * (static_cast<float>(i) + 0.5f), 0});
    }
}

void Component_ThemeScrollView::CentreOn(size_t index) {
    Engine::ScrollRect* scroll = Scroll();
    Engine::Node* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    // Leftover scroll speed would carry the list away from the place set below.
    scroll->StopMovement();
    content->SetAnchoredX(0);
    const float contentWidth = content->RectSize().x;
    const float viewWidth = scroll->Viewport()->RectSize().x;
    // A list narrower than its view rests where its pivot puts it.
    if (contentWidth <= viewWidth) return;
    const float middle = cellSize * (static_cast<float>(index) + 0.5f);
    // The content must be wider than the view here, or the divisor would be zero or negative. With
    // ten cells of 200 and a view of 600, index 4 has its middle at 900 and gives 600 / 1400,
    // about 0.43. Index 0 gives a negative value and index 9 one above 1, so the clamp rests the
    // end cells against the edges.
    scroll->SetNormalizedPosition(std::clamp((middle - viewWidth / 2) / (contentWidth - viewWidth), 0.0f, 1.0f));
}

float Component_ThemeScrollView::Position() const {
    const Engine::ScrollRect* scroll = Scroll();
    return scroll ? scroll->NormalizedPosition() : 0;
}

void Component_ThemeScrollView::RefreshCells() {
    // Handing a cell its own item makes it read the selected state again, so both the old and the
    // new choice change their marks. The pointer is passed by value, so moving it back into the
    // same field is fine.
    for (Component_ThemeItem* cell : Cells()) cell->UpdateContent(cell->itemInfo);
}

void Component_ThemeScrollView::OnRefreshUI(ClientEvent, const EventArgs&) { RefreshCells(); }

void Component_ThemeScrollView::OnOrientation(ClientEvent, const EventArgs&) {
    // Each turn restarts the wait, so several in quick succession end in one refresh after the
    // last.
    orientationTimer_.Cancel();
    Engine::Handle<Component_ThemeScrollView> self(this);
    orientationTimer_ = GetWorld().Timers().After(
        OrientationDelay, Engine::Owner(*this),
        [self] {
            if (self) self->RefreshCells();
        },
        Engine::ClockKind::Unscaled);
}
