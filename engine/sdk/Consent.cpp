/*
 * Simulates the consent flow around one shared ConsentState. Update must deliver first, because it
 * moves the status away from Unknown; the form then shows only while the status is Required.
 * Answer ends the form, stores the decision and replies to the waiting callback. Results reach
 * callers through Reply, which queues them.
 */
#include "engine/sdk/Consent.h"

#include "engine/sdk/Services.h"

#include "engine/core/PlayerPrefs.h"

namespace engine::sdk {
namespace {

struct ConsentState {
    ConsentStatus status = ConsentStatus::Unknown;
    bool agreed = false;
    bool formShowing = false;
    ConsentCallback formCallback;
};

// The player's answer is kept on the device, as a consent SDK keeps it, so the form is asked once
// and not at every start.
constexpr const char* kDecisionKey = "ConsentDecision";

ConsentState& State() {
    static ConsentState state;
    return state;
}

void Reply(std::string label, const ConsentCallback& callback, std::optional<FormError> error, Due due) {
    Services::Post(due, std::move(label), [callback, error] {
        if (callback)
            callback(error);
    });
}

Latency Wait() {
    return Services::settings().consentLatency;
}

} // namespace

void ConsentInformation::Update(const ConsentRequestParameters&, ConsentCallback callback) {
    Services::Post(Due::After(Wait()), "", [callback = std::move(callback)] {
        // Read when the wait is over, so the setting in force at that moment decides. An
        // information error returns before the status is touched, so an earlier result stays
        // valid.
        ConsentAnswer answer = Services::settings().consentAnswer;
        if (answer == ConsentAnswer::InfoError) {
            Reply("consent: information update failed", callback,
                  FormError{1, "Consent information could not be fetched"}, Due::Now());
            return;
        }
        auto& s = State();
        if (answer == ConsentAnswer::NotRequired) {
            s.status = ConsentStatus::NotRequired;
        } else if (PlayerPrefs::HasKey(kDecisionKey)) {
            s.status = ConsentStatus::Obtained;
            // A stored 1 means agreed; another number counts as declined. Either way the status is
            // Obtained and no form is needed.
            s.agreed = PlayerPrefs::GetInt(kDecisionKey) == 1;
        } else {
            s.status = ConsentStatus::Required;
        }
        Reply("consent: information updated", callback, std::nullopt, Due::Now());
    });
}

// The agreed flag counts only together with Obtained, so a leftover value has no effect while the
// status is Unknown or Required.
bool ConsentInformation::CanRequestAds() {
    const auto& s = State();
    return s.status == ConsentStatus::NotRequired || (s.status == ConsentStatus::Obtained && s.agreed);
}

ConsentStatus ConsentInformation::status() {
    return State().status;
}

void ConsentForm::LoadAndShowConsentFormIfRequired(ConsentCallback callback) {
    auto& s = State();
    if (s.status == ConsentStatus::Unknown) {
        Reply("consent: form failed, no consent information", callback,
              FormError{3, "Consent information has not been requested"}, Due::Now());
        return;
    }
    // NotRequired and Obtained both end here without an error, so a caller can go on the same way
    // as after an answered form.
    if (s.status != ConsentStatus::Required) {
        Reply("consent: no form required", callback, std::nullopt, Due::After(Wait()));
        return;
    }
    if (Services::settings().consentAnswer == ConsentAnswer::FormError) {
        Reply("consent: form failed to load", callback, FormError{2, "Consent form could not be loaded"},
              Due::After(Wait()));
        return;
    }
    // A second request is refused before formCallback is assigned, so the first caller's callback
    // isn't overwritten.
    if (s.formShowing) {
        Reply("consent: form already showing", callback, FormError{4, "The consent form is already showing"},
              Due::Now());
        return;
    }
    // Both fields are set before the overlay is told, because Answer ignores calls while
    // formShowing is false and replies through formCallback.
    s.formShowing = true;
    s.formCallback = std::move(callback);
    // With an overlay hook installed, nothing is scheduled here: the form stays open until Answer
    // is called.
    if (Services::overlays.consentFormShown) {
        Services::overlays.consentFormShown();
        return;
    }
    // Without an overlay the settings answer after the wait: Agree agrees, and another value still
    // set by then declines. The form may have been answered meanwhile, hence the check.
    Services::Post(Due::After(Wait()), "", [] {
        if (State().formShowing)
            Answer(Services::settings().consentAnswer == ConsentAnswer::Agree);
    });
}

bool ConsentForm::showing() {
    return State().formShowing;
}

void ConsentForm::Answer(bool agree) {
    auto& s = State();
    if (!s.formShowing)
        return;
    s.formShowing = false;
    s.status = ConsentStatus::Obtained;
    s.agreed = agree;
    PlayerPrefs::SetInt(kDecisionKey, agree ? 1 : 0);
    // Saved before the reply is queued, so the decision is already stored when the callback runs.
    PlayerPrefs::Save();
    Reply(agree ? "consent: form agreed" : "consent: form declined", s.formCallback, std::nullopt,
          Due::Now());
    // Reply has captured its own copy, so clearing this one doesn't cancel the reply; it releases
    // what the callback holds.
    s.formCallback = nullptr;
}

} // namespace engine::sdk
