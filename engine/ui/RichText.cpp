/*
 * Splits marked-up text into runs of one style in a single pass. ReadTag decides whether a '<'
 * starts a known tag and how long it is, while Parse holds the current style and a stack of the
 * styles to return to. Characters gather in a pending buffer, which has to be flushed before the
 * style changes because a run takes the style current at the flush. StripTags goes through the
 * same parse, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {

enum class TagKind { Color, Size, Bold, Italic, Link };

struct Style {
    Color color;
    int size;
    bool bold;
    std::string link;
};

struct Tag {
    TagKind kind;
    bool closing;
    std::optional<Color> color;
    int size = 0;
    std::string link = {};
};

std::optional<Color> NamedColor(std::string_view n) {
    if (n == "red")
        return Color::red();
    if (n == "green")
        return Color::green();
    if (n == "blue")
        return Color::blue();
    if (n == "yellow")
        return Color::yellow();
    if (n == "white")
        return Color::white();
    if (n == "black")
        return Color::black();
    if (n == "grey" || n == "gray")
        return Color::gray();
    return std::nullopt;
}

// Reads the tag starting at text[0] == '<'; empty when it is not a known, well-formed tag.
std::optional<Tag> ReadTag(std::string_view text, size_t& length) {
    size_t close = text.find('>');
    if (close == std::string_view::npos)
        return std::nullopt;
    std::string_view body = text.substr(1, close - 1);
    // Set before the tag has been checked, so the caller may use it only when a tag is returned.
    length = close + 1;
    Tag tag{TagKind::Bold, false, std::nullopt};
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    std::string_view name = body, value;
    if (auto eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        // Quotes come off only as a matching pair; the size test keeps a single quote character
        // from counting as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    if (name == "b" && value.empty())
        tag.kind = TagKind::Bold;
    else if (name == "i" && value.empty())
        tag.kind = TagKind::Italic;
    else if (name == "color") {
        tag.kind = TagKind::Color;
        if (!tag.closing) {
            // An unknown colour name or a hex value that does not parse rejects the whole tag,
            // which then shows as text.
            tag.color = value.starts_with('#') ? Color::FromHex(value) : NamedColor(value);
            if (!tag.color)
                return std::nullopt;
        }
    } else if (name == "link") {
        tag.kind = TagKind::Link;
        if (!tag.closing) {
            if (value.empty())
                return std::nullopt;
            tag.link = std::string(value);
        }
    } else if (name == "size") {
        tag.kind = TagKind::Size;
        if (!tag.closing) {
            // The number must fill the whole value: "12px" stops early and is refused, as are an
            // empty value, an overflow, zero and negatives.
            auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), tag.size);
            if (err != std::errc{} || end != value.data() + value.size() || tag.size <= 0)
                return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    // A closing tag carries no value, so "/color=red" is not a tag.
    if (tag.closing && !value.empty())
        return std::nullopt;
    return tag;
}

} // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color color, int size, bool bold) {
    std::vector<TextRun> runs;
    std::vector<std::pair<TagKind, Style>> open; // the style in force before each open tag
    Style style{color, size, bold, {}};
    std::string pending;
    auto flush = [&] {
        if (pending.empty())
            return;
        // Text whose style equals the last run's joins it, so a tag that changes nothing, such as
        // bold within bold, does not split the text.
        if (!runs.empty() && runs.back().color == style.color && runs.back().size == style.size &&
            runs.back().bold == style.bold && runs.back().link == style.link)
            runs.back().text += pending;
        else
            runs.push_back({pending, style.color, style.size, style.bold, style.link});
        pending.clear();
    };
    for (size_t i = 0; i < text.size();) {
        size_t length = 0;
        std::optional<Tag> tag = text[i] == '<' ? ReadTag(text.substr(i), length) : std::nullopt;
        if (tag && tag->closing) {
            // Looks from the innermost open tag outwards for one of the same kind. With none open,
            // the closing tag is dropped as a tag and its characters are kept as text.
            auto it = open.rbegin();
            while (it != open.rend() && it->first != tag->kind)
                ++it;
            if (it == open.rend()) {
                tag.reset();
            } else {
                flush();
                style = it->second;
                // Erases the matched entry and those opened after it. If a link opens inside bold
                // and bold closes first, the link ends too, since the restored style predates
                // both.
                open.erase(std::next(it).base(), open.end());
            }
        } else if (tag) {
            flush();
            open.emplace_back(tag->kind, style);
            // The tag's alpha is scaled by the alpha passed to Parse, so faded text keeps its
            // fade: 0.5 in a label of 0.5 gives 0.25. Nested colours do not multiply with each
            // other.
            if (tag->kind == TagKind::Color)
                style.color = Color(tag->color->r, tag->color->g, tag->color->b, tag->color->a * color.a);
            else if (tag->kind == TagKind::Size)
                style.size = tag->size;
            else if (tag->kind == TagKind::Bold)
                style.bold = true;
            else if (tag->kind == TagKind::Link)
                style.link = tag->link;
        }
        if (tag) {
            i += length;
        } else {
            // Only one character is taken, so a real tag starting later within the rejected
            // stretch is still found.
            pending += text[i];
            ++i;
        }
    }
    flush();
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    // The style arguments are arbitrary, as only the text of the runs is used.
    for (const TextRun& r : Parse(text, Color::white(), 1, false))
        out += r.text;
    return out;
}

} // namespace engine
