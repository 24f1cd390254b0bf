/*
 * Switches toggles on and off and keeps those sharing a group exclusive. Each change goes through
 * Toggle::Set, which may refuse it, then updates the graphic, has the group turn the others off,
 * and raises the event last. The group calls back into Set for those others, so the order of steps
 * there matters.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff() {
    bool keep = allowSwitchOff_;
    // Lifted for the loop, since otherwise Set would refuse to turn off the last toggle that is
    // on.
    allowSwitchOff_ = true;
    // Iterates over a copy because listeners run inside the loop and may change the membership.
    for (auto& t : std::vector<Ref<Toggle>>(toggles_))
        if (t)
            t->SetIsOn(false);
    allowSwitchOff_ = keep;
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end())
        toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Empty references are swept out along with the toggle that leaves.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r == t; });
}

void ToggleGroup::NotifyOn(Toggle* on) {
    for (auto& t : std::vector<Ref<Toggle>>(toggles_))
        if (t && t.get() != on)
            t->SetIsOn(false);
}

void Toggle::SetIsOn(bool v) {
    Set(v, true);
}

void Toggle::SetIsOnWithoutNotify(bool v) {
    Set(v, false);
}

void Toggle::Set(bool v, bool notify) {
    if (!v && isOn_ && group_ && !group_->allowSwitchOff() && group_->enabled()) {
        // The last toggle on in a strict group stays on.
        bool another = false;
        for (auto& t : group_->toggles_)
            another = another || (t && t.get() != this && t->isOn());
        if (!another)
            return;
    }
    bool changed = v != isOn_;
    // Stored before NotifyOn. When B replaces A in a strict group, A may go off only because it
    // already finds B on.
    isOn_ = v;
    if (Graphic* g = graphic_.get())
        g->SetEnabled(isOn_);
    if (isOn_ && group_)
        group_->NotifyOn(this);
    // The toggles switched off by the group have raised their own events by now.
    if (changed && notify)
        onValueChanged.Invoke(isOn_);
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    if (g)
        g->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_)
        group_->Unregister(this);
    group_ = g;
    if (g) {
        g->Register(this);
        // A toggle that joins while on wins over the members already there.
        if (isOn_)
            g->NotifyOn(this);
    }
}

void Toggle::OnEnable() {
    if (Graphic* g = graphic_.get())
        g->SetEnabled(isOn_);
}

void Toggle::OnDestroy() {
    if (group_)
        group_->Unregister(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable())
        SetIsOn(!isOn_);
}

std::string Toggle::DumpInfo() const {
    return std::string(isOn_ ? "on" : "off") + (IsInteractable() ? "" : " not-interactable");
}

} // namespace engine
