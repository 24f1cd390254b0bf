/*
 * Rewrites a type name without the assembly parts of its generic arguments, using a small
 * recursive parser. Type copies a name and its array suffixes, and calls Arguments for a generic
 * list, which calls Type again for each argument. Both move one shared position forward and append
 * to one output string.
 */
#include "engine/serial/TypeName.h"

#include <optional>

namespace engine::serial {
namespace {

constexpr int kMaxNesting = 16;

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<std::string> Parse() {
        std::string out;
        // Text left over fails the parse, so "Star, railfort" at the top level comes back whole
        // from CanonicalTypeName.
        if (!Type(out, 0) || pos_ != text_.size())
            return std::nullopt;
        return out;
    }

private:
    bool Peek(char c, size_t ahead = 0) const {
        return pos_ + ahead < text_.size() && text_[pos_ + ahead] == c;
    }

    bool Type(std::string& out, int depth) {
        // The outermost name has depth 0, so arguments may nest 16 deep and the next level fails.
        if (depth > kMaxNesting)
            return false;
        size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != '[' && text_[pos_] != ',' && text_[pos_] != ']')
            ++pos_;
        if (pos_ == start)
            return false;
        out.append(text_.substr(start, pos_ - start));
        // Two brackets open generic arguments; a single one starts an array suffix such as "[]" or
        // "[,]", which is copied below.
        if (Peek('[') && Peek('[', 1) && !Arguments(out, depth))
            return false;
        while (Peek('[')) {
            size_t end = pos_ + 1;
            while (end < text_.size() && text_[end] == ',')
                ++end;
            if (end >= text_.size() || text_[end] != ']')
                return false;
            out.append(text_.substr(pos_, end + 1 - pos_));
            pos_ = end + 1;
        }
        return true;
    }

    bool Arguments(std::string& out, int depth) {
        ++pos_;
        out.push_back('[');
        for (bool first = true;; first = false) {
            if (!first) {
                if (!Peek(','))
                    break;
                ++pos_;
                out.push_back(',');
            }
            if (!Peek('['))
                return false;
            ++pos_;
            out.push_back('[');
            if (!Type(out, depth + 1))
                return false;
            if (Peek(',')) {
                // Skips the assembly part without copying it. Stopping at '[' as well makes a
                // bracket in there fail the check below.
                while (pos_ < text_.size() && text_[pos_] != ']' && text_[pos_] != '[')
                    ++pos_;
            }
            if (!Peek(']'))
                return false;
            ++pos_;
            out.push_back(']');
        }
        if (!Peek(']'))
            return false;
        ++pos_;
        out.push_back(']');
        return true;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

} // namespace

std::string CanonicalTypeName(std::string_view name) {
    auto parsed = Parser(name).Parse();
    return parsed ? *parsed : std::string(name);
}

} // namespace engine::serial
