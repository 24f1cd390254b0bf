#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine::sdk {

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

struct FormError {
    int code = 0;
    std::string message;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

using ConsentCallback = std::function<void(std::optional<FormError> error)>;

// The consent SDK's stored answer. The settings (consent.answer) decide what the simulated
// service replies: an information error, a form error, no form needed, or a form the player agrees
// to or declines. Declining leaves ads not requestable.
class ConsentInformation final {
public:
    static void Update(const ConsentRequestParameters& parameters, ConsentCallback callback);
    static bool CanRequestAds();
    static ConsentStatus status();
};

// The consent form. In a window it is an overlay with agree and decline; headless the settings
// answer it.
class ConsentForm final {
public:
    static void LoadAndShowConsentFormIfRequired(ConsentCallback callback);
    static bool showing();
    // The form's buttons: ends the showing form with this answer.
    static void Answer(bool agree);
};

} // namespace engine::sdk
