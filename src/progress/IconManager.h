#pragma once

#include <map>
#include <optional>

#include "client/ClientModule.h"
#include "client/IconData.h"
#include "progress/IconSource.h"

class DataBase;

// The icons of items, looked up by id. Filled once from the icon table at start; saves nothing.
class IconManager : public ClientModule {
public:
    IconManager();

    // Where the tables are read from.
    void SetDataBase(DataBase* dataBase) { dataBase_ = dataBase; }

    void InitData(Done done) override;

    // Where the icon's picture lives; none, with the error "Not exist icon: <id>", for an id
    // the table does not hold.
    std::optional<IconSource> GetIconSource(int iconId) const;

    const std::map<int, IconData>& Icons() const { return icons_; }

private:
    DataBase* dataBase_ = nullptr;
    std::map<int, IconData> icons_;
};
