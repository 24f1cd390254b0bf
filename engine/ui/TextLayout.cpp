/*
 * Breaks styled runs into lines by a greedy fill. Tokenize cuts the runs into words, single spaces
 * and newlines, and Build adds them to the last line, opening a new one when a word does not fit.
 * Neighbouring tokens of the same style are joined into one piece, and a last pass applies line
 * spacing and sums the total size.
 */
#include "engine/ui/TextLayout.h"

#include "engine/render/Font.h"

#include <algorithm>

namespace engine {
namespace {

struct Token {
    std::string text;
    // Points into the vector given to Tokenize, which must outlive the tokens.
    const TextRun* run;
    bool space;
    bool newline;
};

std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> out;
    for (const TextRun& r : runs) {
        // A word also ends with its run, so a word whose style changes midway gives two tokens.
        std::string word;
        auto flush = [&] {
            if (!word.empty())
                out.push_back({word, &r, false, false});
            word.clear();
        };
        for (char c : r.text) {
            if (c == '\n') {
                flush();
                out.push_back({"", &r, false, true});
            } else if (c == ' ') {
                flush();
                out.push_back({" ", &r, true, false});
            } else {
                word += c;
            }
        }
        flush();
    }
    return out;
}

} // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing) {
    TextLayout layout;
    layout.lines.emplace_back();
    auto lineOf = [&](const TextRun& r, Line& line) {
        // Measuring an empty string takes the height from size and weight alone, whatever the
        // letters are.
        Vector2 m = Font::Measure("", r.size, r.bold);
        line.height = std::max(line.height, m.y);
        line.ascent = std::max(line.ascent, Font::Ascent(r.size, r.bold));
    };
    for (const Token& t : Tokenize(runs)) {
        Line* line = &layout.lines.back();
        if (t.newline) {
            lineOf(*t.run, *line);
            layout.lines.emplace_back();
            continue;
        }
        float w = Font::Measure(t.text, t.run->size, t.run->bold).x;
        // With a limit of 100, a line at 70 and a word of 40 wrap. The test for a width above zero
        // lets an overlong word stay on an empty line instead of leaving a blank one before it.
        if (maxWidth > 0.f && !t.space && line->width > 0.f && line->width + w > maxWidth) {
            while (!line->pieces.empty() && line->pieces.back().text == " ") {
                line->width -= line->pieces.back().width;
                line->pieces.pop_back();
            }
            layout.lines.emplace_back();
            // Fetched again because adding a line can move the vector's storage.
            line = &layout.lines.back();
        }
        // When wrapping, spaces that would begin a later line are dropped; the first line keeps
        // its own.
        if (t.space && line->pieces.empty() && layout.lines.size() > 1 && maxWidth > 0.f)
            continue;
        lineOf(*t.run, *line);
        // An empty line gets a blank piece here. Its empty text makes the style test fail, and the
        // new piece then overwrites it.
        Piece& last = line->pieces.empty() ? line->pieces.emplace_back() : line->pieces.back();
        bool same = !last.text.empty() && last.size == t.run->size && last.bold == t.run->bold &&
                    last.color == t.run->color && last.link == t.run->link;
        if (same) {
            last.text += t.text;
            last.width += w;
        } else {
            Piece p{t.text,
                    t.run->size,
                    t.run->bold,
                    t.run->color,
                    line->width,
                    w,
                    Font::Ascent(t.run->size, t.run->bold),
                    t.run->link};
            if (last.text.empty())
                last = p;
            else
                line->pieces.push_back(p);
        }
        line->width += w;
    }
    for (Line& l : layout.lines) {
        // A line that received no token, such as the one after a final newline, takes its height
        // from the last run.
        if (l.height <= 0.f && !runs.empty())
            lineOf(runs.back(), l);
        l.height *= lineSpacing;
        layout.width = std::max(layout.width, l.width);
        layout.height += l.height;
    }
    return layout;
}

} // namespace engine
