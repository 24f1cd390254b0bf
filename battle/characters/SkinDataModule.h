#pragma once

#include <string>
#include <vector>

class CharacterSkin;

// Base of the records of a figure's table and skeleton description: each knows the skin that
// owns it once the data has been prepared.
class SkinDataModule {
public:
    virtual ~SkinDataModule() = default;

    CharacterSkin* root() const { return _root; }
    void root(CharacterSkin* skin) { _root = skin; }

    virtual void Validate(CharacterSkin& skin) { _root = &skin; }
    // The owning skin's bone names; empty without an owner.
    std::vector<std::string> GetBoneNames() const;

private:
    CharacterSkin* _root = nullptr;
};
