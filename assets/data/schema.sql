-- The game's fixed content: one table per record type, named after it, with one column per
-- field in the record's order. Integer lists are JSON text ("[1001,10]"), booleans 0 and 1.
-- Every table is keyed and stored in the order of "Id". Rows come from the <Table>.tsv files
-- beside this one; the build turns both into GameData.db.

CREATE TABLE "BankData" (
    "Id"    INTEGER NOT NULL PRIMARY KEY,
    "Limit" INTEGER NOT NULL,
    "IAPId" INTEGER NOT NULL
);

CREATE TABLE "IAPData" (
    "Id"        INTEGER NOT NULL PRIMARY KEY,
    "Name"      TEXT    NOT NULL,
    "Desc"      TEXT    NOT NULL,
    "Type"      INTEGER NOT NULL,
    "CNPrice"   REAL    NOT NULL,
    "USPrice"   REAL    NOT NULL,
    "GPStoreID" TEXT    NOT NULL,
    "APStoreID" TEXT    NOT NULL
);

CREATE TABLE "IconData" (
    "Id"         INTEGER NOT NULL PRIMARY KEY,
    "AtlasName"  TEXT    NOT NULL,
    "SpriteName" TEXT    NOT NULL,
    "IsAtlas"    INTEGER NOT NULL CHECK ("IsAtlas" IN (0, 1))
);

CREATE TABLE "ItemData" (
    "Id"          INTEGER NOT NULL PRIMARY KEY,
    "Name"        TEXT    NOT NULL,
    "Desc"        TEXT    NOT NULL,
    "ItemType"    INTEGER NOT NULL,
    "InitAmount"  INTEGER NOT NULL,
    "MaxAmount"   INTEGER NOT NULL,
    "RestoreTime" INTEGER NOT NULL,
    "CanOverflow" INTEGER NOT NULL CHECK ("CanOverflow" IN (0, 1)),
    "IconId"      INTEGER NOT NULL,
    "UnlockLevel" INTEGER NOT NULL,
    "Cost"        TEXT    NOT NULL,
    "IsHide"      INTEGER NOT NULL CHECK ("IsHide" IN (0, 1)),
    "Effect"      TEXT    NOT NULL
);

CREATE TABLE "LevelDifficulty" (
    "Id"              INTEGER NOT NULL PRIMARY KEY,
    "OneDifficulty"   INTEGER NOT NULL,
    "ThreeDifficulty" INTEGER NOT NULL
);

CREATE TABLE "LocalizationData" (
    "Id"  INTEGER NOT NULL PRIMARY KEY,
    "EN"  TEXT    NOT NULL UNIQUE,
    "ZH"  TEXT    NOT NULL,
    "ZHT" TEXT    NOT NULL,
    "JP"  TEXT    NOT NULL,
    "KR"  TEXT    NOT NULL
);

CREATE TABLE "OneCardData" (
    "Id"          INTEGER NOT NULL PRIMARY KEY,
    "LevelConfig" TEXT    NOT NULL
);

CREATE TABLE "ThreeCardData" (
    "Id"          INTEGER NOT NULL PRIMARY KEY,
    "LevelConfig" TEXT    NOT NULL
);

CREATE TABLE "ShopItemData" (
    "Id"          INTEGER NOT NULL PRIMARY KEY,
    "OrderIndex"  INTEGER NOT NULL,
    "Name"        TEXT    NOT NULL,
    "Desc"        TEXT    NOT NULL,
    "Recommend"   TEXT    NOT NULL,
    "IconId"      INTEGER NOT NULL,
    "Type"        INTEGER NOT NULL,
    "Goods"       TEXT    NOT NULL,
    "UnlockLevel" INTEGER NOT NULL,
    "RestoreTime" INTEGER NOT NULL,
    "LimitCount"  INTEGER NOT NULL,
    "LimitTime"   INTEGER NOT NULL,
    "IAPId"       INTEGER NOT NULL
);

CREATE TABLE "TaskData" (
    "Id"      INTEGER NOT NULL PRIMARY KEY,
    "Name"    TEXT    NOT NULL,
    "Desc"    TEXT    NOT NULL,
    "Checker" TEXT    NOT NULL,
    "Goal"    INTEGER NOT NULL,
    "Param"   TEXT    NOT NULL,
    "Stage"   INTEGER NOT NULL
);
