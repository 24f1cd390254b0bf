#include "engine/runtime/StateHash.h"
#include "engine/serial/Serializer.h"
#include "profile/User.h"

namespace {

// The profile as it stands in memory, encoded as its file would be: a save still in flight
// counts already.
const engine::StateHashPart kProfile("profile", [] {
    const auto& data = User::Instance().userData;
    return data ? engine::serial::Serialize(*data) : std::string("none");
});

} // namespace
