#pragma once

#include <string>
#include <vector>

// A component that knows the local names of the sounds it plays through its object's ContentSound.
class ISounded {
public:
    virtual ~ISounded() = default;
    virtual std::vector<std::string> GetSoundNames() const = 0;
};
