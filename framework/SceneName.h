#pragma once

// A scene is loaded by its member's name as text.
enum class SceneName : int {
    SplashScene = 0,
    MenuScene = 1,
    GameScene = 2,
    HomeScene = 3,
    BossWorldScene = 4,
    VoskerMiniGame = 5,
};
