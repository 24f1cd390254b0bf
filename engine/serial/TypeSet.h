#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine::serial {

// The record types a reader is told about, by canonical name (see CanonicalTypeName).
class TypeSet final {
public:
    // Returns false when the name was already there.
    bool Add(std::string canonical) { return names_.insert(std::move(canonical)).second; }
    bool Contains(std::string_view canonical) const { return names_.find(canonical) != names_.end(); }
    const std::set<std::string, std::less<>>& names() const { return names_; }

private:
    std::set<std::string, std::less<>> names_;
};

} // namespace engine::serial
