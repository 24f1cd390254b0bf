#pragma once

#include <string>
#include <vector>

namespace Talven::GameCore {

// A component that knows the names of the animations it can play.
class IAnimated {
public:
    virtual ~IAnimated() = default;
    virtual std::vector<std::string> GetAnimationNames() const = 0;
};

} // namespace Talven::GameCore
