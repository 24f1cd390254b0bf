#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace engine::sdk {

// The simulated services' face in a window: a full-screen ad naming its placement with a countdown
// and a close button (closing before the countdown ends gives no reward), and the consent form with
// agree and decline. It lives on a canvas above everything, kept across scene loads, and installs
// itself when a window backend runs; headless, the settings decide instead.
class ServiceOverlay final : public Behaviour {
public:
    // Routes the services' ad and consent moments to the overlay from now on.
    static void Install();
    static ServiceOverlay* instance();

    void Update() override;

private:
    static ServiceOverlay& Ensure();
    void Build();
    void Refresh();

    Ref<GameObject> ad_;
    Ref<GameObject> consent_;
    Ref<Text> title_;
    Ref<Text> countdown_;
};

} // namespace engine::sdk
