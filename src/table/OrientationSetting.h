#pragma once

// The player's orientation setting, kept encrypted under "OrientationSet": 1 portrait,
// 2 landscape (either way round), 3 free rotation. A first start rotates freely on a
// near-square screen and stays upright otherwise.
class OrientationSetting {
public:
    static constexpr int Portrait = 1;
    static constexpr int Landscape = 2;
    static constexpr int Free = 3;

    static int GetOrientationSetting();
    static void ApplyOrientationSetting(int value);
    // Width over height (in pixels) from 0.7 up to, not including, 1.4.
    static bool IsSquareScreen();
};
