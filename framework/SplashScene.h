#pragma once

#include "engine/core/Routine.h"
#include "framework/BaseScene.h"
#include "framework/Theme.h"

// The controller of the start-up scene. Its start runs the start-up sequence, one step a frame,
// in place of the base's start.
class SplashScene final : public Vardo::Core::BaseScene {
public:
    // How long the sequence waits for the consent service to answer before it moves on without it;
    // time the player spends on the consent form does not count.
    static constexpr double kConsentTimeout = 30.0;

    Theme _theme = Theme::Normal;

    void Start() override;

    // The day-of-year and days-played counters, from today's local date.
    static void UpdateDayCounters();

private:
    engine::Routine StartRoutine();
    engine::Routine WaitForConsent();
};
