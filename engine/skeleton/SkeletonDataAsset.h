#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Skeleton data by name, read once from data/Skeleton/<name>.json. The format, by example:
//
//   {
//     "bones": [ {"name": "root"},
//                {"name": "arm", "parent": "root", "x": 0.4, "y": 1.2, "rotation": -10,
//                 "scaleX": 1, "scaleY": 1, "length": 0.5} ],
//     "slots": [ {"name": "arm", "bone": "arm", "attachment": "arm", "color": "#FFFFFF"} ],
//     "skins": [ {"name": "default",
//                 "attachments": {"arm": {"arm": {"sprite": "Arm", "x": 0.25, "y": 0, "rotation": 0,
//                                                  "width": 0.5, "height": 0.15, "color": "#D9A066"}}}} ],
//     "animations": {
//       "wave": {"duration": 1.0,
//                "bones": {"arm": {"rotate": [[0, 0], [0.5, 40], [1.0, 0]],
//                                  "translate": [[0, 0, 0], [0.5, 0, 0.1]],
//                                  "scale": [[0, 1, 1], [0.5, 1.2, 1.2]]}},
//                "slots": {"arm": {"attachment": [[0, "arm"], [0.8, null]]}},
//                "events": [{"name": "hit", "time": 0.5, "int": 0, "float": 0, "string": ""}]}
//     },
//     "mix": {"default": 0.1, "pairs": [{"from": "run", "to": "idle", "duration": 0.2}]},
//     "aim": [ {"name": "aim", "bone": "arm", "minRotation": -30, "maxRotation": 60} ]
//   }
//
// Bones list parents before children; slots are in draw order, back to front; the first skin
// should be "default" (attachments other skins lack come from it). Keys are [time, values...]:
// translations add to the set-up position, rotations add degrees, scales multiply. A missing
// duration is the last key's or event's time. An aim constraint turns its bone toward a target the
// game binds by the constraint's name; its limits (both or neither) bound the bone's rotation
// relative to its parent. Sizes are bounded; a file that breaks the format is
// refused with an error line.
class SkeletonDataAsset final {
public:
    // Null (logged) when the file is missing or malformed.
    static std::shared_ptr<const skeletal::SkeletonData> Load(std::string_view name);
    // The same from already-parsed data; `error` says why when it fails.
    static std::shared_ptr<const skeletal::SkeletonData> Parse(std::string name, const nlohmann::json& json,
                                                               std::string& error);
    static void ClearCache();
};

} // namespace engine
