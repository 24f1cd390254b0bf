#pragma once

#include "enemies/EnemyBase.h"

// The screen boss: it stands and, below half health, sends out an icy sound wave every ten
// seconds that stuns a hero; once a life, resting below a third of its health, it powers up.
class BossTVManController : public EnemyBase {
public:
    static constexpr float kWaveEvery = 10.f;
    static constexpr float kPowerUpHeal = 0.2f;
    static constexpr float kPowerUpDamage = 1.2f;

    float timeHoiSongAm = 0.f;
    bool isPowerUp = false;
    engine::Ref<engine::Transform> posSongAm;
    float mauNoiTai = 0.f;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnRevive() override;
    void HandleEvent(const std::string& name) override;
    void EnterAttack() override;
    void EnterAttack50() override;
    void UpdateAttack50() override;
    void EnterFree() override;

    void SpawnSongAm();
};
