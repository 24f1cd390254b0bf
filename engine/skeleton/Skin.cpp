/*
 * Stores attachments in a map keyed by slot and name, where a later entry replaces an earlier one.
 */
#include "engine/skeleton/Skin.h"

namespace engine::skeletal {

void Skin::SetAttachment(int slot, std::string attachmentName, Attachment attachment) {
    attachments_[{slot, std::move(attachmentName)}] = std::move(attachment);
}

const Attachment* Skin::GetAttachment(int slot, std::string_view attachmentName) const {
    auto it = attachments_.find(std::pair<int, std::string>{slot, std::string(attachmentName)});
    return it == attachments_.end() ? nullptr : &it->second;
}

// On a shared key the other skin's attachment wins; entries found only here stay.
void Skin::AddSkin(const Skin& other) {
    for (const auto& [key, value] : other.attachments_)
        attachments_[key] = value;
}

} // namespace engine::skeletal
