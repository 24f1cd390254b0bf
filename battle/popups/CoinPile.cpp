/*
 * Animates a pile of coins and returns it to rest. Record stores each coin's position and
 * rotation, Play starts three delayed tweens per coin, and PutBack hides the coins and restores
 * what was stored. Record has to come first, because PutBack leaves alone a coin that has no
 * stored pose.
 */
#include "battle/popups/CoinPile.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kCoinStagger = 0.1f;
constexpr float kPopSeconds = 0.3f;
constexpr float kFlyDelay = 0.5f;
constexpr float kFlySeconds = 0.8f;
constexpr float kTurnDelay = 1.f;
constexpr float kTurnSeconds = 1.f;

// A coin's place in this list is its index into the stored poses, so the order of the children
// must not change between Record and PutBack.
std::vector<engine::RectTransform*> Coins(engine::GameObject& pile) {
    std::vector<engine::RectTransform*> coins;
    for (engine::Transform* child : pile.transform().children())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(child))
            coins.push_back(rect);
    return coins;
}

} // namespace

void CoinPile::Record() {
    if (coinsAmount == 0)
        coinsAmount = kDefaultCoins;
    engine::GameObject* pile = pileOfCoins.get();
    if (!pile)
        return;
    pile->SetActive(true);
    // Sized by the pile itself: a pile with more coins than coinsAmount keeps every pose.
    const std::vector<engine::RectTransform*> coins = Coins(*pile);
    initialPos.assign(coins.size(), {});
    initialRotation.assign(coins.size(), {});
    for (std::size_t i = 0; i < coins.size(); ++i) {
        engine::Tween::KillTarget(*coins[i]);
        initialPos[i] = coins[i]->anchoredPosition();
        initialRotation[i] = coins[i]->localRotation();
    }
}

void CoinPile::Play() {
    engine::GameObject* pile = pileOfCoins.get();
    if (!pile)
        return;
    pile->SetActive(true);
    const std::vector<engine::RectTransform*> coins = Coins(*pile);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        engine::RectTransform& coin = *coins[i];
        // Each coin starts 0.1 s after the one before. The fourth has d = 0.3: it pops from 0.3 to
        // 0.6, flies from 0.8 to 1.6 and turns from 1.3 to 2.3.
        const float d = kCoinStagger * static_cast<float>(i);
        coin.gameObject().SetActive(true);
        // The pop grows from the zero scale that PutBack leaves behind.
        engine::Tween::Scale(coin, 1.f, kPopSeconds).SetDelay(d).SetEase(engine::Ease::OutBack);
        engine::Tween::AnchorPos(coin, kTarget, kFlySeconds)
            .SetDelay(d + kFlyDelay)
            .SetEase(engine::Ease::InBack);
        // The turn ends 2 s after the coin's start and the flight after 1.3 s, so the last coin's
        // turn is the one that closes the whole show.
        engine::Tween turn = engine::Tween::LocalRotate(coin, {0.f, 0.f, 0.f}, kTurnSeconds)
                                 .SetDelay(d + kTurnDelay)
                                 .SetEase(engine::Ease::Flash);
        // The pile rests once its last coin has landed, not while later ones still fly.
        if (i + 1 == coins.size())
            turn.OnComplete([this, pileRef = engine::Ref<engine::GameObject>(pile)] {
                // The captured this is used only while the pile still exists.
                if (pileRef)
                    PutBack();
            });
    }
}

void CoinPile::PutBack() {
    engine::GameObject* pile = pileOfCoins.get();
    if (!pile)
        return;
    const std::vector<engine::RectTransform*> coins = Coins(*pile);
    for (std::size_t i = 0; i < coins.size() && i < initialPos.size(); ++i) {
        // A tween still running would move the coin away again after its pose is restored, so it
        // is stopped first.
        engine::Tween::KillTarget(*coins[i]);
        coins[i]->gameObject().SetActive(false);
        coins[i]->SetAnchoredPosition(initialPos[i]);
        coins[i]->SetLocalRotation(initialRotation[i]);
        coins[i]->SetLocalScale({0.f, 0.f, 0.f});
    }
}
