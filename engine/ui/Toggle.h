#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyOn(Toggle* t);
    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

// An on/off control: a tap flips it, its graphic (a check mark) shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool v);
    void SetIsOnWithoutNotify(bool v);
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    Event<bool> onValueChanged;

    void OnEnable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& e) override;
    std::string DumpInfo() const override;

private:
    void Set(bool v, bool notify);
    bool isOn_ = true;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

} // namespace engine
