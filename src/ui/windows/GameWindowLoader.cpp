/*
 * Splits the requested ids by whether the registry knows them, preloads the known ones and reports
 * the rest as loaded afterwards.
 */
#include "ui/windows/GameWindowLoader.h"

#include "engine/ui/WindowManager.h"
#include "ui/windows/GameWindows.h"

std::vector<int> GameWindowLoader::WindowIds() const { return GameWindows::AllIds(); }

void GameWindowLoader::LoadWindows(const std::vector<int>& ids, std::function<void(int)> onLoaded,
                                   std::function<void()> onAllLoaded) {
    std::vector<int> built;
    std::vector<int> pending;
    for (int id : ids) (manager_.Registry().Find(id) ? built : pending).push_back(id);
    // With ids 1, 2, 3 and only 2 unregistered, 1 and 3 go to Preload; its completion then reports
    // 2 and finally calls onAllLoaded.
    manager_.Preload(std::move(built), onLoaded, [pending, onLoaded, onAllLoaded] {
        for (int id : pending)
            if (onLoaded) onLoaded(id);
        if (onAllLoaded) onAllLoaded();
    });
}
