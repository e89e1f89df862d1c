#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasurer.h"

namespace quillfen::engine {
namespace {

struct CodePoint {
    std::size_t start;
    std::size_t length;
    std::uint32_t value;
    std::size_t run;
};

// Decodes UTF-8; a malformed byte becomes one code point of its own (U+FFFD) so nothing is lost or overread.
std::vector<CodePoint> Decode(const std::string& s, const std::vector<std::size_t>& runOfByte) {
    std::vector<CodePoint> out;
    for (std::size_t i = 0; i < s.size();) {
        const Utf8::Decoded step = Utf8::Decode(s, i);
        out.push_back({i, step.length, step.codePoint, runOfByte[i]});
        i += step.length;
    }
    return out;
}

// Characters of scripts written without spaces: a line may break before and after each of them.
bool IsWide(std::uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}
bool IsSpace(std::uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

// Lines all of the text's own height stack by multiplying, so texts without size tags place their lines exactly
// as a plain multiple of the line height.
bool Uniform(const std::vector<TextLine>& lines, float lineHeight) {
    return std::all_of(lines.begin(), lines.end(), [&](const TextLine& l) { return l.height == lineHeight; });
}

float StackHeight(const std::vector<TextLine>& lines, std::size_t count, float lineHeight) {
    if (Uniform(lines, lineHeight)) return static_cast<float>(count) * lineHeight;
    float h = 0.0f;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) h += lines[i].height;
    return h;
}


}  // namespace

std::shared_ptr<Component> Text::Clone() const {
    auto c = std::make_shared<Text>();
    CopyGraphicTo(*c);
    c->text_ = text_;
    c->font_ = font_;
    c->fontSize_ = fontSize_;
    c->alignment_ = alignment_;
    c->richText_ = richText_;
    c->lineSpacing_ = lineSpacing_;
    c->horizontalOverflow_ = horizontalOverflow_;
    c->verticalOverflow_ = verticalOverflow_;
    c->bestFitMinSize_ = bestFitMinSize_;
    return c;
}

void Text::Invalidate() {
    unwrapped_.valid = false;
    wrapped_.valid = false;
    SetVerticesDirty();
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetFont(std::string font) {
    if (font == font_) return;
    font_ = std::move(font);
    Invalidate();
}

const std::string& Text::ResolvedFont() const {
    const std::string& language = FontRegistry::LanguageFont();
    if (language.empty()) return font_;
    const Node* node = NodePtr();
    if (node && node->Tag() == FontRegistry::kOwnFontTag) return font_;
    return language;
}

bool Text::Current(const Layout& layout) const {
    return layout.valid && layout.generation == FontRegistry::Generation() && layout.font == &ResolvedFont();
}

void Text::SetFontSize(int size) {
    size = std::max(1, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    Invalidate();
}

void Text::SetRichText(bool value) {
    richText_ = value;
    Invalidate();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    horizontalOverflow_ = mode;
    Invalidate();
}

float Text::LineHeight() const {
    return TextMeasurer::LineHeight(ResolvedFont(), DrawnFontSize()) * lineSpacing_;
}

void Text::SetBestFitMinSize(int size) {
    size = std::max(0, size);
    if (size == bestFitMinSize_) return;
    bestFitMinSize_ = size;
    Invalidate();
}

int Text::DrawnFontSize() const {
    if (horizontalOverflow_ != HorizontalWrapMode::Wrap || bestFitMinSize_ <= 0) return fontSize_;
    return LayoutFor(GetRectTransform().GetRect().width, true).size;
}

Text::Layout Text::Build(float width, bool wrap, int size) const {
    Layout layout;
    layout.valid = true;
    layout.width = width;
    layout.wrap = wrap;
    layout.size = size;
    layout.font = &ResolvedFont();
    layout.generation = FontRegistry::Generation();
    const std::string& font = *layout.font;

    const std::vector<TextRun> runs = RichText::Parse(text_, richText_);
    std::string plain;
    std::vector<std::size_t> runOfByte;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        plain += runs[r].text;
        runOfByte.insert(runOfByte.end(), runs[r].text.size(), r);
    }
    const std::vector<CodePoint> cps = Decode(plain, runOfByte);
    auto bytes = [&](std::size_t a, std::size_t b) -> std::string_view {
        if (a >= b) return {};
        const std::size_t start = cps[a].start;
        const std::size_t end = cps[b - 1].start + cps[b - 1].length;
        return std::string_view(plain).substr(start, end - start);
    };
    // A size tag scales with the text where best fit draws it smaller than its own size.
    auto tagged = [&](std::size_t run) { return ScaledTag(runs[run].size, size); };
    auto sizeOf = [&](std::size_t cp) {
        const int t = tagged(cps[cp].run);
        return t > 0 ? t : size;
    };
    // Each stretch of one size is measured at its size; a text of one size is measured in one piece, as
    // the font kerns it.
    auto measure = [&](std::size_t a, std::size_t b) {
        float w = 0.0f;
        std::size_t from = a;
        for (std::size_t k = a; a < b && k <= b; ++k) {
            if (k == b || sizeOf(k) != sizeOf(from)) {
                w += TextMeasurer::Width(font, sizeOf(from), bytes(from, k));
                from = k;
            }
        }
        return w;
    };

    // Lines as code point ranges [first, second).
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t lineStart = 0;
    std::size_t i = 0;
    bool justCut = false;
    auto finishLine = [&](std::size_t end) { lines.emplace_back(lineStart, end); };
    while (i <= cps.size()) {
        if (i == cps.size()) {
            // A cut that ended exactly at the end leaves no further line; a final line break does.
            if (lineStart < i || lines.empty() || cps.back().value == '\n') finishLine(i);
            break;
        }
        if (cps[i].value == '\n') {
            // A cut that ended right here has already closed this line.
            if (!(justCut && lineStart == i)) finishLine(i);
            justCut = false;
            lineStart = ++i;
            continue;
        }
        justCut = false;
        // The next unit that cannot be split by the break rules: a word, a run of spaces or one wide character.
        std::size_t end = i + 1;
        if (IsSpace(cps[i].value)) {
            while (end < cps.size() && IsSpace(cps[end].value)) ++end;
        } else if (!IsWide(cps[i].value)) {
            while (end < cps.size() && cps[end].value != '\n' && !IsSpace(cps[end].value) && !IsWide(cps[end].value)) {
                ++end;
            }
        }
        if (wrap && !IsSpace(cps[i].value) && measure(lineStart, end) > width + 0.01f) {
            if (lineStart < i) {
                // Start a new line with this unit; spaces at the break are dropped.
                std::size_t trimmed = i;
                while (trimmed > lineStart && IsSpace(cps[trimmed - 1].value)) --trimmed;
                finishLine(trimmed);
                lineStart = i;
                continue;
            }
            // A unit wider than the whole line is cut between characters (at least one per line).
            std::size_t cut = i + 1;
            while (cut < end && measure(lineStart, cut + 1) <= width + 0.01f) ++cut;
            if (cut < end) layout.cutWord = true;
            finishLine(cut);
            lineStart = cut;
            i = cut;
            justCut = true;
            continue;
        }
        i = end;
    }

    const float ownLine = TextMeasurer::LineHeight(font, size) * lineSpacing_;
    for (const auto& [a, b0] : lines) {
        std::size_t b = b0;
        while (wrap && b > a && IsSpace(cps[b - 1].value)) --b;
        TextLine line;
        line.width = measure(a, b);
        std::size_t runStart = a;
        for (std::size_t k = a; k <= b; ++k) {
            if (k == b || cps[k].run != cps[runStart].run) {
                if (k > runStart) {
                    TextRun run;
                    run.text = std::string(bytes(runStart, k));
                    run.color = runs[cps[runStart].run].color;
                    run.size = tagged(cps[runStart].run);
                    run.x = measure(a, runStart);
                    run.width = measure(runStart, k);
                    line.runs.push_back(std::move(run));
                }
                runStart = k;
            }
        }
        // The line is as high as its largest run; an empty line takes the size of the break that ends it.
        int largest = b > a ? 0 : (b0 < cps.size() ? sizeOf(b0) : size);
        for (std::size_t k = a; k < b; ++k) largest = std::max(largest, sizeOf(k));
        line.height = largest == size ? ownLine : TextMeasurer::LineHeight(font, largest) * lineSpacing_;
        const float ascent = TextMeasurer::Ascent(font, largest);
        for (TextRun& run : line.runs) {
            const int runSize = run.size > 0 ? run.size : size;
            if (runSize != largest) run.drop = ascent - TextMeasurer::Ascent(font, runSize);
        }
        layout.lines.push_back(std::move(line));
    }
    // A text that is empty has no lines at all (its preferred height is 0).
    if (text_.empty()) layout.lines.clear();
    for (const TextLine& l : layout.lines) layout.widest = std::max(layout.widest, l.width);
    return layout;
}

const Text::Layout& Text::LayoutFor(float width, bool wrap) const {
    Layout& cache = wrap ? wrapped_ : unwrapped_;
    if (Current(cache) && (!wrap || cache.width == width)) return cache;
    cache = Build(width, wrap, fontSize_);
    // Best fit: the largest size, from the text's own down to the least it may take, at which no word is cut
    // between characters; where none is, the least size. Only the width decides, so a box whose height
    // follows the text (a size fitter) settles at once.
    if (wrap && bestFitMinSize_ > 0) {
        for (int size = fontSize_ - 1; size >= bestFitMinSize_ && cache.cutWord; --size) cache = Build(width, true, size);
    }
    return cache;
}

int Text::ScaledTag(int tag, int size) const {
    if (tag <= 0 || size == fontSize_) return tag;
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(tag) * size / fontSize_)));
}

float Text::PreferredWidth() const {
    // Read for every other number's box each time a number is shown: the widest line is kept with the lines,
    // so it is forgotten with them whenever the text, font, size or anything else the lines depend on changes.
    if (Current(unwrapped_)) return unwrapped_.widest;
    return LayoutFor(0.0f, false).widest;
}

float Text::PreferredHeight() const {
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    const Layout& layout = LayoutFor(wrap ? GetRectTransform().GetRect().width : 0.0f, wrap);
    return StackHeight(layout.lines, layout.lines.size(), TextMeasurer::LineHeight(*layout.font, layout.size) * lineSpacing_);
}

std::size_t Text::LinesShown(const Layout& layout, float height) const {
    const std::vector<TextLine>& lines = layout.lines;
    const float lh = TextMeasurer::LineHeight(*layout.font, layout.size) * lineSpacing_;
    if (verticalOverflow_ != VerticalWrapMode::Truncate || lh <= 0.0f) return lines.size();
    std::size_t fit = 0;
    if (Uniform(lines, lh)) {
        fit = static_cast<std::size_t>(std::max(0.0f, std::floor(height / lh + 0.001f)));
    } else {
        for (float used = 0.0f; fit < lines.size() && used + lines[fit].height <= height + 0.001f * lh; ++fit) {
            used += lines[fit].height;
        }
    }
    // A font whose line stands taller than its size (the Chinese font's is near one and a half times it)
    // would leave a one-row box empty though its letters fit: the first line shows whenever its size fits
    // the box, placed by the alignment like any line, its leading hanging over the box's edges.
    if (fit == 0 && !lines.empty()) {
        int size = layout.size;
        for (const TextRun& run : lines.front().runs) size = std::max(size, run.size);
        if (static_cast<float>(size) <= height + 0.001f * lh) fit = 1;
    }
    return std::min(fit, lines.size());
}

std::vector<TextLine> Text::LayoutLines() const {
    const Rect r = GetRectTransform().GetRect();
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    const Layout& layout = LayoutFor(wrap ? r.width : 0.0f, wrap);
    std::vector<TextLine> lines = layout.lines;
    lines.resize(LinesShown(layout, r.height));
    const float lh = TextMeasurer::LineHeight(*layout.font, layout.size) * lineSpacing_;
    const bool uniform = Uniform(lines, lh);
    const float total = StackHeight(lines, lines.size(), lh);
    const float ay = AlignmentOnAxis(alignment_, 1);
    const float ax = AlignmentOnAxis(alignment_, 0);
    const float top = (r.y + r.height) - (r.height - total) * ay;
    float below = 0.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].top = top - (uniform ? static_cast<float>(i) * lh : below);
        lines[i].x = r.x + (r.width - lines[i].width) * ax;
        below += lines[i].height;
    }
    return lines;
}

void Text::FillDrawItem(DrawItem& item) const {
    item.kind = DrawKind::Text;
    item.lines = LayoutLines();
    item.font = ResolvedFont();
    item.fontSize = DrawnFontSize();
    item.lineHeight = LineHeight();
}

}  // namespace quillfen::engine
