#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/ClientEvent.h"
#include "client/EventManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/core/Scheduler.h"
#include "progress/BagItem.h"
#include "progress/ItemType.h"

class Component_ThemeItem;
namespace Engine {
class ScrollRect;
}

// A horizontal list of the themes of one kind, on a node with a scroll view: one cell of
// `cellTemplate` per item, `cellSize` apart along the scroll axis. The lists of the theme
// window differ only by their template fields: the kind they list and the refresh event that
// follows its selection. A layout template adds it as the element
//   {"type": "Component_ThemeScrollView", "cellSize": 165, "cellTemplate": "Windows/...",
//    "themeType": "ThemeBackDrop", "themeEvent": "BackdropRefresh"}
// (every field but cellTemplate may be left at that default).
class Component_ThemeScrollView : public Engine::Behaviour {
public:
    static constexpr float DefaultCellSize = 165;
    // After a turn of the screen the cells are refreshed this much later, once the layout follows.
    static constexpr double OrientationDelay = 0.01;

    float cellSize = DefaultCellSize;
    std::string cellTemplate;
    ItemType themeType = ItemType::ThemeBackDrop;
    ClientEvent themeEvent = ClientEvent::BackdropRefresh;

    // Registers the element kind with the layout templates.
    static void RegisterElement();

    float CellSize() const { return cellSize; }
    const std::string& CellTemplate() const { return cellTemplate; }

    // Fills the list from the theme module and jumps, without motion, to the selected item
    // in the middle of the view.
    void UpdateData();
    // Shows every cell's item again, so that the selection marks follow a selection.
    void RefreshCells();
    void OnRefreshUI(ClientEvent event, const EventArgs& args);
    void OnOrientation(ClientEvent event, const EventArgs& args);

    // The cells alive, in list order.
    std::vector<Component_ThemeItem*> Cells() const;
    // 0 shows the list's left end, 1 its right end.
    float Position() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ScrollRect* Scroll() const;
    // Makes or removes cells until there is one per item, each at its place.
    void MakeCells(size_t count);
    void CentreOn(size_t index);

    std::vector<Engine::Handle<Component_ThemeItem>> cells_;
    Engine::Subscription refresh_;
    Engine::Subscription orientation_;
    Engine::TimerHandle orientationTimer_;
};
