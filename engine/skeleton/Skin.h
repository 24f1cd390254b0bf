#pragma once

#include "engine/math/Color.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine::skeletal {

// A picture placed on a slot's bone: a sprite by resource path (none: a plain rectangle in its
// colour), its size and its offset from the bone, in skeleton units.
struct Attachment {
    std::string name;
    std::string sprite;
    float x = 0.f, y = 0.f;
    float rotation = 0.f;
    float width = 1.f, height = 1.f;
    Color color = Color::white();
};

// Attachments by slot and name. Skins can be combined: AddSkin copies another skin's entries over.
class Skin final {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetAttachment(int slot, std::string attachmentName, Attachment attachment);
    const Attachment* GetAttachment(int slot, std::string_view attachmentName) const;
    void AddSkin(const Skin& other);

private:
    std::string name_;
    std::map<std::pair<int, std::string>, Attachment, std::less<>> attachments_;
};

} // namespace engine::skeletal
