#pragma once

// What the game hands the SDK with "setCallback": it stands for the SDK's callback interface and
// carries no handlers of the game's own. The SDK answers through the inbox instead.
class ZUVBridgeProxy {};
