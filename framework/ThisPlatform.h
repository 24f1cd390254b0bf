#pragma once

// Screen-shape tests.
class ThisPlatform final {
public:
    // A tall phone: height / width is 2.1 or more.
    static bool IsIphoneX();
    // Width / height, rounded to 3 decimals, is 0.75.
    static bool IsTablet();
};
