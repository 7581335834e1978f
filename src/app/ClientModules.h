#pragma once

#include <memory>

#include "client/ArchiveManager.h"
#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/EventManager.h"
#include "client/LocalizationManager.h"
#include "client/SystemManager.h"
#include "platform/AdManager.h"
#include "platform/AnalyticsManager.h"
#include "platform/IAPManager.h"
#include "platform/LoginManager.h"
#include "platform/NotificationManager.h"
#include "platform/ZUVManager.h"
#include "progress/BagManager.h"
#include "progress/BankManager.h"
#include "progress/DailyChallengeManager.h"
#include "progress/GameDataManager.h"
#include "progress/IconManager.h"
#include "progress/ItemManager.h"
#include "progress/LevelManager.h"
#include "progress/PlayerManager.h"
#include "progress/ShopManager.h"
#include "progress/TaskManager.h"
#include "progress/ThemeManager.h"

// The one place that knows every module class: creates the client's modules in their fixed
// order. The order is the order of every start-up phase, of the frame, pause and save fan-outs,
// and a module may rely on the ones above it.
class ClientModules {
public:
    template <class T>
    using Plain = T;

    // Installs Create as the client's module factory, and what the ad module reaches above its
    // layer (sound, message box, player) and the orientation listener's banner side.
    static void Install(Client& client);
    static void Create(Client& client) { CreateAs<Plain>(client); }

    // Each module made as Make<Class>, a class derived from it (tests wrap the modules this way).
    template <template <class> class Make>
    static void CreateAs(Client& c) {
        c.AddModule(c.Localization, std::make_unique<Make<LocalizationManager>>());
        c.AddModule(c.Config, std::make_unique<Make<ConfigManager>>());
        c.AddModule(c.ZUV, std::make_unique<Make<ZUVManager>>());
        c.AddModule(c.Login, std::make_unique<Make<LoginManager>>());
        c.AddModule(c.Archive, std::make_unique<Make<ArchiveManager>>());
        c.AddModule(c.Notification, std::make_unique<Make<NotificationManager>>());
        c.AddModule(c.IAP, std::make_unique<Make<IAPManager>>());
        c.AddModule(c.Ad, std::make_unique<Make<AdManager>>());
        c.AddModule(c.Event, std::make_unique<Make<EventManager>>());
        c.AddModule(c.System, std::make_unique<Make<SystemManager>>());
        c.AddModule(c.Analytics, std::make_unique<Make<AnalyticsManager>>());
        c.AddModule(c.Icon, std::make_unique<Make<IconManager>>());
        c.AddModule(c.Item, std::make_unique<Make<ItemManager>>());
        c.AddModule(c.Player, std::make_unique<Make<PlayerManager>>());
        c.AddModule(c.Bag, std::make_unique<Make<BagManager>>());
        c.AddModule(c.Theme, std::make_unique<Make<ThemeManager>>());
        c.AddModule(c.Level, std::make_unique<Make<LevelManager>>());
        c.AddModule(c.Game, std::make_unique<Make<GameDataManager>>());
        c.AddModule(c.DailyChallenge, std::make_unique<Make<DailyChallengeManager>>());
        c.AddModule(c.Task, std::make_unique<Make<TaskManager>>());
        c.AddModule(c.Bank, std::make_unique<Make<BankManager>>());
        c.AddModule(c.Shop, std::make_unique<Make<ShopManager>>());
        // The cloud copy is labelled and compared by the games won in total, which a reset of
        // the statistics leaves alone, so a reset never makes an older cloud copy look further.
        c.Login->Cloud().SetProgressNumber([&c] { return c.Game != nullptr ? c.Game->WinCount : 0; });
    }
};
