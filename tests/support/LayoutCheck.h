// What a player would call a broken layout, read from what the UI would draw
// now (the draw list): a text drawn larger than its rectangle or with lines
// its rectangle leaves out, two texts that
// overlap, a text on a button that is not the button's own, a drawn element
// over a button that is not part of it, a text of one screen lying on what
// another screen drew beneath it (a banner's words on the HUD's panels) with
// no panel of its own under it, and anything outside the window.
// Invisible things (transparent, clipped away, empty texts, whatever lies
// beneath a screen's backdrop that fills the window) are ignored. The battle
// info layer's life bars and pop-up numbers follow their roles wherever the
// board and its camera put them, so their place inside the window is checked,
// and a pop-up number's letters on a text or on another screen's panel (the
// HUD's bars) that it is drawn over or shows through (the layer keeps the
// numbers of roles close by apart itself).
//
// Each fault is one line naming the screen, the nodes and the texts, so a
// test can list them all at once. Shared by the screen layout tests.
//
// SmallTexts is a separate check a screen's test applies where it wants it:
// a text whose font is drawn smaller than a height (in pixels at 960 x 540,
// the smallest window the game supports; scaled with the window's height)
// cannot be read.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/scene/Node.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "ui/battle/widgets/BattleInfoBase.h"
#include "ui/battle/widgets/PopInfo.h"
#include "ui/framework/UIBase.h"

namespace quillfen::test {

class LayoutCheck {
public:
    // Overlaps and overhangs up to this many pixels are taken as rounding.
    static constexpr float Slack = 2.0f;
    static constexpr float Invisible = 0.03f;
    // Only a fully opaque panel hides what was drawn beneath it: through one of 0.95 a pop-up number or the
    // HUD under a role's panel still shows, faintly, where the player reads.
    static constexpr float SeenThrough = 0.999f;
    // A graphic over this share of the window (opaque enough, or taking the pointer) is a backdrop: what was
    // drawn before it under it is out of sight or out of the player's hand.
    static constexpr float BackdropShare = 0.85f;

    // Checks what is drawn now in a window of width x height pixels.
    static std::vector<std::string> Faults(const std::string& screen, float width, float height) {
        LayoutCheck check(screen, width, height);
        check.Run(engine::DrawList::Collect());
        return check.faults_;
    }

    // Names every drawn element of `panel` (its node or below) that covers one of `keepClear`
    // (screen rectangles that must stay in sight, such as the board's cells under the camera).
    static std::vector<std::string> Covering(const std::string& screen, const engine::Node& panel,
                                             const std::vector<engine::Rect>& keepClear) {
        std::vector<std::string> faults;
        for (const engine::DrawItem& item : engine::DrawList::Collect()) {
            const engine::Node* node = item.node.Get();
            if (!node || item.color.a < Invisible || !Within(node, &panel)) continue;
            const engine::Rect& r = item.localRect;
            if (r.width <= 0.5f || r.height <= 0.5f) continue;
            engine::Rect box = Bounds(item, {r.x, r.y}, {r.x + r.width, r.y + r.height});
            if (item.clip) box = engine::Rect::Intersect(box, *item.clip);
            for (std::size_t i = 0; i < keepClear.size(); ++i) {
                if (Meets(box, keepClear[i])) {
                    faults.push_back(screen + ": " + Name(node) + Where(box) + " covers cell " + std::to_string(i) +
                                     Where(keepClear[i]));
                    break;
                }
            }
        }
        return faults;
    }

    // The drawn boxes of every shown text of `panel` (its node or below): what must stay in sight of a screen
    // that other screens stand beside, as the explore map's header beside a trader (see Covering).
    static std::vector<engine::Rect> TextBoxes(const engine::Node& panel) {
        std::vector<engine::Rect> boxes;
        for (const engine::DrawItem& item : engine::DrawList::Collect()) {
            const engine::Node* node = item.node.Get();
            if (item.kind != engine::DrawKind::Text || !node || item.color.a < Invisible || !Within(node, &panel)) {
                continue;
            }
            const engine::Rect& r = item.localRect;
            if (r.width > 0.5f && r.height > 0.5f) boxes.push_back(Bounds(item, {r.x, r.y}, {r.x + r.width, r.y + r.height}));
        }
        return boxes;
    }

    // The smallest readable font at 960 x 540, in pixels.
    static constexpr float MinTextPixels = 10.0f;
    static constexpr float SmallestHeight = 540.0f;

    // The drawn height of a text's font in screen pixels: its size times the vertical scale it is drawn at.
    static float FontPixels(const engine::DrawItem& item) {
        const float scale = std::sqrt(item.axisY.x * item.axisY.x + item.axisY.y * item.axisY.y);
        return static_cast<float>(item.fontSize) * scale;
    }

    // Names every shown text of `panel` (its node or below) whose font is drawn smaller than `minPixels` would be
    // at 960 x 540, in a window `height` pixels high. Empty and invisible texts are not looked at.
    static std::vector<std::string> SmallTexts(const std::string& screen, const engine::Node& panel, float height,
                                               float minPixels = MinTextPixels) {
        std::vector<std::string> faults;
        const float least = minPixels * height / SmallestHeight;
        for (const engine::DrawItem& item : engine::DrawList::Collect()) {
            const engine::Node* node = item.node.Get();
            if (item.kind != engine::DrawKind::Text || !node || item.color.a < Invisible || !Within(node, &panel)) {
                continue;
            }
            bool empty = true;
            for (const auto& line : item.lines) empty = empty && line.width < 0.5f;
            if (empty) continue;
            const float drawn = FontPixels(item);
            // A text scaled to nothing (a part growing in) shows nothing yet.
            if (drawn < 1.0f || drawn + 0.01f >= least) continue;
            Shown s{&item, node, {}, true, 0, false};
            char size[64];
            std::snprintf(size, sizeof size, " is drawn %.1f px high (%.1f px at 960 x 540), under %.0f px",
                          drawn, drawn * SmallestHeight / height, minPixels);
            faults.push_back(screen + ": text " + Name(node) + Says(s) + size);
        }
        return faults;
    }

    // Every shown text of the window (what Faults looks at: past the last backdrop, not hidden under a later
    // opaque panel) whose font is drawn smaller than `minPixels` would be at 960 x 540, in a window `height`
    // pixels high: the floor for all that the window shows at once, whatever screen drew it.
    static std::vector<std::string> SmallTextsShown(const std::string& screen, float width, float height,
                                                    float minPixels = MinTextPixels) {
        LayoutCheck check(screen, width, height);
        check.smallest_ = minPixels * height / SmallestHeight;
        check.Run(engine::DrawList::Collect());
        return check.small_;
    }

    // The smallest pointer target at 960 x 540, in pixels each way: what a fingertip or a quick mouse press
    // lands on without a miss (the common 24 px floor of accessibility guides), scaled with the window.
    static constexpr float MinTargetPixels = 24.0f;

    // Names every shown pointer target of `panel` (its node or below: a graphic that takes the pointer, or an
    // interactable control) that the window shows narrower or lower than `minPixels` would be at 960 x 540.
    static std::vector<std::string> SmallTargets(const std::string& screen, const engine::Node& panel, float height,
                                                 float minPixels = MinTargetPixels) {
        std::vector<std::string> faults;
        const float least = minPixels * height / SmallestHeight;
        for (const engine::Graphic* graphic : panel.GetComponentsInChildren<engine::Graphic>()) {
            const engine::Node& node = graphic->GetNode();
            const auto* control = node.GetComponent<engine::Selectable>();
            const bool target = graphic->RaycastTarget() || (control && control->IsInteractable());
            const auto* rect = engine::RectTransform::Of(&node);
            if (!target || !rect || !node.ActiveInHierarchy()) continue;
            const auto corners = rect->GetWorldCorners();
            const float width = std::abs(corners[2].x - corners[0].x), high = std::abs(corners[2].y - corners[0].y);
            // A target scaled to nothing (growing in, or a template) takes no press yet.
            if (width < 1.0f || high < 1.0f || (width + 0.01f >= least && high + 0.01f >= least)) continue;
            char size[96];
            std::snprintf(size, sizeof size, " is %.0f x %.0f px (%.0f x %.0f at 960 x 540), under %.0f px", width,
                          high, width * SmallestHeight / height, high * SmallestHeight / height, minPixels);
            faults.push_back(screen + ": pointer target " + Name(&node) + size);
        }
        return faults;
    }

    // The least font size, in the reference canvas's units, that reads MinTextPixels high at 960 x 540.
    static constexpr int LeastReadableSize = 20;

    // Names every shown text of `panel` (its node or below) whose drawn lines break a word between two of its
    // letters ("Настрой|ки": the word was wider than the box at the size drawn) though the box holds it whole at
    // a readable size (LeastReadableSize, or the text's own where that is smaller), or that a wrap leaves a bare
    // count alone on a line, torn from the word that names it ("..., шаг" over "3"). Breaks at spaces, at
    // explicit line breaks and beside Chinese characters are what lines are for.
    static std::vector<std::string> SplitWords(const std::string& screen, const engine::Node& panel) {
        std::vector<std::string> faults;
        const std::vector<engine::DrawItem> items = engine::DrawList::Collect();
        for (const auto& [shown, plain] : Wrapped(items, panel)) {
            const engine::DrawItem& item = *shown;
            const engine::Node* node = item.node.Get();
            std::vector<std::string> lines;
            for (const engine::TextLine& line : item.lines) {
                std::string drawn;
                for (const engine::TextRun& run : line.runs) drawn += run.text;
                lines.push_back(std::move(drawn));
            }
            const Shown s{&item, node, {}, true, 0, false};
            std::size_t at = plain.find(lines[0]);
            for (std::size_t k = 0; k + 1 < lines.size() && at != std::string::npos; ++k) {
                const std::size_t end = at + lines[k].size();
                const std::size_t next = plain.find(lines[k + 1], end);
                if (next == std::string::npos) break;
                const std::string between = plain.substr(end, next - end);
                if (between.empty() && !lines[k].empty() && !lines[k + 1].empty() &&
                    !IsWideLetter(LastCodePoint(lines[k])) && !IsWideLetter(FirstCodePoint(lines[k + 1]))) {
                    std::size_t from = end, to = end;
                    while (from > 0 && !IsBreak(plain[from - 1])) --from;
                    while (to < plain.size() && !IsBreak(plain[to])) ++to;
                    // A word no box of this width holds at a readable size can only be cut; one that fits there
                    // had to stand whole (the template gives it room, or best fit down to that size).
                    const int least = std::min(item.fontSize, LeastReadableSize);
                    // A file's path or an address breaks at any letter: it is no word.
                    const std::string word = plain.substr(from, to - from);
                    if (word.find_first_of("/\\") != std::string::npos ||
                        engine::TextMeasurer::Width(item.font, least, word) > item.localRect.width + Slack) {
                        at = next;
                        continue;
                    }
                    faults.push_back(screen + ": text " + Name(node) + Says(s) + " breaks the word \"" +
                                     plain.substr(from, end - from) + "|" + plain.substr(end, to - end) +
                                     "\" across lines");
                } else if (between.find('\n') == std::string::npos && IsNumber(lines[k + 1])) {
                    faults.push_back(screen + ": text " + Name(node) + Says(s) + " leaves the number \"" +
                                     lines[k + 1] + "\" alone on a line");
                }
                at = next;
            }
        }
        return faults;
    }

    // Names every shown text of `panel` (its node or below) that its rectangle cuts: lines the rectangle leaves
    // out ("Chiến" shown of "Chiến Binh" in a one-line box) or lines drawn past its edges.
    static std::vector<std::string> CutTexts(const std::string& screen, const engine::Node& panel) {
        std::vector<std::string> faults;
        for (const engine::DrawItem& item : engine::DrawList::Collect()) {
            const engine::Node* node = item.node.Get();
            if (item.kind != engine::DrawKind::Text || !node || item.color.a < Invisible || !Within(node, &panel)) {
                continue;
            }
            std::optional<engine::Rect> glyphs;
            for (std::string& cut : CutLines(item, *node, glyphs)) faults.push_back(screen + ": " + std::move(cut));
        }
        return faults;
    }

    // Vietnamese writes each syllable apart, and most of its words are two syllables ("Cửa hàng", "Hướng dẫn"):
    // a wrapped text whose last line is one syllable alone has torn it from the word it ends ("Cửa" over "hàng",
    // "... nhận" over "xu"). Names every shown text of `panel` that does so where its box holds that syllable
    // with the one before it on a line at a readable size (LeastReadableSize, or the text's own where smaller).
    // Breaks at line feeds are the text's own.
    static std::vector<std::string> LoneSyllables(const std::string& screen, const engine::Node& panel) {
        std::vector<std::string> faults;
        const std::vector<engine::DrawItem> items = engine::DrawList::Collect();
        for (const auto& [shown, plain] : Wrapped(items, panel)) {
            const engine::DrawItem& item = *shown;
            const engine::Node* node = item.node.Get();
            std::string last, before;
            for (const engine::TextRun& run : item.lines.back().runs) last += run.text;
            for (const engine::TextRun& run : item.lines[item.lines.size() - 2].runs) before += run.text;
            const std::size_t at = plain.rfind(last);
            // A last line of more syllables (joined by spaces or no-break spaces) holds a word whole.
            if (last.empty() || before.empty() || last.find(' ') != std::string::npos ||
                last.find("\u00A0") != std::string::npos || at == std::string::npos ||
                at == 0 || plain[at - 1] != ' ' || IsWideLetter(FirstCodePoint(last))) {
                continue;
            }
            const std::string pair = before.substr(before.rfind(' ') == std::string::npos ? 0 : before.rfind(' ') + 1) +
                                     " " + last;
            const int least = std::min(item.fontSize, LeastReadableSize);
            if (engine::TextMeasurer::Width(item.font, least, pair) > item.localRect.width + Slack) continue;
            const Shown s{&item, node, {}, true, 0, false};
            faults.push_back(screen + ": text " + Name(node) + Says(s) + " leaves the syllable \"" + last +
                             "\" alone on its last line");
        }
        return faults;
    }

    // Least room between a text's letters and an icon beside it, in the reference canvas's units.
    static constexpr float IconGap = 2.0f;

    // Names every shown text of `panel` (its node or below) whose letters run under, or touch, an icon beside
    // it: a picture of a sibling of the text's node, no higher than three of the text's lines, that is no panel
    // the letters stand on (it does not hold them), such as a button's gem over the last letter of its label.
    static std::vector<std::string> TextsOnIcons(const std::string& screen, const engine::Node& panel) {
        std::vector<std::string> faults;
        const std::vector<engine::DrawItem> items = engine::DrawList::Collect();
        for (const engine::DrawItem& item : items) {
            const engine::Node* node = item.node.Get();
            if (item.kind != engine::DrawKind::Text || !node || !node->Parent() || item.color.a < Invisible ||
                !Within(node, &panel)) {
                continue;
            }
            std::optional<engine::Rect> glyphs;
            CutLines(item, *node, glyphs);
            if (!glyphs) continue;
            const engine::Rect letters =
                Bounds(item, {glyphs->x, glyphs->y}, {glyphs->x + glyphs->width, glyphs->y + glyphs->height});
            const float scale = std::sqrt(item.axisY.x * item.axisY.x + item.axisY.y * item.axisY.y);
            const float gap = IconGap * scale;
            for (const engine::DrawItem& icon : items) {
                const engine::Node* other = icon.node.Get();
                if (icon.kind != engine::DrawKind::Image || !other || other == node || icon.color.a < Invisible ||
                    other->Parent() != node->Parent()) {
                    continue;
                }
                const engine::Rect box = ItemBox(icon);
                if (box.width <= 0.5f || box.height <= 0.5f || box.height > 3.0f * item.lineHeight * scale ||
                    Contains(box, letters)) {
                    continue;
                }
                const engine::Rect near{box.x - gap, box.y - gap, box.width + 2 * gap, box.height + 2 * gap};
                const engine::Rect both = engine::Rect::Intersect(near, letters);
                if (both.width <= 0.0f || both.height <= 0.0f) continue;
                const Shown s{&item, node, {}, true, 0, false};
                faults.push_back(screen + ": text " + Name(node) + Says(s) + Where(letters) + " runs under the icon " +
                                 Name(other) + Where(box));
            }
        }
        return faults;
    }

    // Names every row of `panel` (its node or below) whose labels are drawn at more than one size: the texts of
    // one name under sibling nodes (the lobby's bar of buttons, each with its "Label"), given one size by their
    // template and standing on one line across, where best fit drew one smaller than its neighbours.
    static std::vector<std::string> MixedRowSizes(const std::string& screen, const engine::Node& panel) {
        struct Label {
            const engine::DrawItem* item;
            const engine::Node* node;
            int own;
            float middle;
        };
        std::vector<Label> labels;
        const std::vector<engine::DrawItem> items = engine::DrawList::Collect();
        for (const engine::DrawItem& item : items) {
            const engine::Node* node = item.node.Get();
            if (item.kind != engine::DrawKind::Text || !node || item.color.a < Invisible || !HasWords(item) ||
                !node->Parent() || !node->Parent()->Parent() || !Within(node, &panel)) {
                continue;
            }
            const auto* text = node->GetComponent<engine::Text>();
            if (!text) continue;
            labels.push_back({&item, node, text->FontSize(), ItemBox(item).y + ItemBox(item).height / 2});
        }
        std::vector<std::string> faults;
        std::vector<bool> named(labels.size(), false);
        for (std::size_t a = 0; a < labels.size(); ++a) {
            if (named[a]) continue;
            std::vector<std::size_t> row{a};
            for (std::size_t b = a + 1; b < labels.size(); ++b) {
                const Label &x = labels[a], &y = labels[b];
                if (y.node->Name() == x.node->Name() && y.node->Parent() != x.node->Parent() &&
                    y.node->Parent()->Parent() == x.node->Parent()->Parent() && y.own == x.own &&
                    std::abs(y.middle - x.middle) <= Slack) {
                    row.push_back(b);
                }
            }
            int least = labels[a].item->fontSize, most = least;
            for (std::size_t k : row) {
                named[k] = true;
                least = std::min(least, labels[k].item->fontSize);
                most = std::max(most, labels[k].item->fontSize);
            }
            if (least == most) continue;
            std::string sizes;
            for (std::size_t k : row) {
                const Shown s{labels[k].item, labels[k].node, {}, true, 0, false};
                sizes += (sizes.empty() ? "" : ", ") + labels[k].node->Parent()->Name() + Says(s) + " at " +
                         std::to_string(labels[k].item->fontSize);
            }
            faults.push_back(screen + ": the row of labels \"" + labels[a].node->Name() + "\" mixes sizes: " + sizes);
        }
        return faults;
    }

    // The three window sizes the screens are laid out for: the reference, a common laptop's, the smallest.
    struct Size {
        int width, height;
    };
    static constexpr Size Sizes[] = {{1920, 1080}, {1280, 720}, {960, 540}};

    // Faults and SmallTexts of `panel` at each of Sizes: `resize(width, height)` sets the window and lets the
    // screen lay out again. Each fault names the screen and the window's width.
    template <class Resize>
    static std::vector<std::string> AtEverySize(const std::string& screen, const engine::Node& panel, Resize resize) {
        std::vector<std::string> faults;
        for (const Size& size : Sizes) {
            resize(size.width, size.height);
            const std::string where = screen + " " + std::to_string(size.width);
            const auto width = static_cast<float>(size.width), height = static_cast<float>(size.height);
            for (std::string& fault : Faults(where, width, height)) faults.push_back(std::move(fault));
            for (std::string& fault : SmallTexts(where, panel, height)) faults.push_back(std::move(fault));
            for (std::string& fault : SplitWords(where, panel)) faults.push_back(std::move(fault));
        }
        return faults;
    }

    // Names every visible graphic drawn after `node`'s own that covers the middle of it: what hides it from
    // the player (a filled frame over a portrait). A node that draws nothing is named as such.
    static std::vector<std::string> DrawnOverIt(const engine::Node& node) {
        const std::vector<engine::DrawItem> items = engine::DrawList::Collect();
        const std::size_t at = IndexOf(items, node);
        if (at == items.size()) return {Name(&node) + " draws nothing"};
        const engine::Rect box = ItemBox(items[at]);
        const engine::Rect middle{box.x + box.width / 4, box.y + box.height / 4, box.width / 2, box.height / 2};
        std::vector<std::string> faults;
        for (std::size_t i = at + 1; i < items.size(); ++i) {
            if (items[i].color.a < Invisible || !Contains(ItemBox(items[i]), middle)) continue;
            faults.push_back(Name(items[i].node.Get()) + Where(ItemBox(items[i])) + " is drawn over " + Name(&node));
        }
        return faults;
    }

    // Names every visible text drawn before `node`'s own graphic that meets it where no opaque graphic drawn
    // between them hides it: words that show through beneath it (a message drawn over another screen's text).
    static std::vector<std::string> TextsBeneath(const engine::Node& node) {
        const std::vector<engine::DrawItem> items = engine::DrawList::Collect();
        const std::size_t at = IndexOf(items, node);
        if (at == items.size()) return {Name(&node) + " draws nothing"};
        const engine::Rect box = ItemBox(items[at]);
        std::vector<std::string> faults;
        for (std::size_t i = 0; i < at; ++i) {
            const engine::DrawItem& item = items[i];
            if (item.kind != engine::DrawKind::Text || item.color.a < Invisible || !HasWords(item)) continue;
            const engine::Rect both = engine::Rect::Intersect(ItemBox(item), box);
            if (both.width <= Slack || both.height <= Slack) continue;
            bool hidden = false;
            for (std::size_t j = i + 1; j < at && !hidden; ++j) {
                hidden = items[j].kind == engine::DrawKind::Image && items[j].color.a >= SeenThrough &&
                         Contains(ItemBox(items[j]), both);
            }
            if (!hidden) faults.push_back(Name(item.node.Get()) + Where(both) + " shows beneath " + Name(&node));
        }
        return faults;
    }

    // The faults one to a line, for a test's failure message.
    static std::string Listed(const std::vector<std::string>& faults) {
        std::string all = std::to_string(faults.size()) + " faults:";
        for (const std::string& f : faults) all += "\n  " + f;
        return all;
    }

private:
    struct Shown {
        const engine::DrawItem* item = nullptr;
        const engine::Node* node = nullptr;
        engine::Rect box;  // what shows on screen: the text's glyphs, or the graphic's quad, clipped
        bool text = false;
        std::size_t order = 0;
        bool follows = false;  // a life bar or a pop-up number: checked for the window's edges only
    };

    LayoutCheck(std::string screen, float width, float height)
        : screen_(std::move(screen)), window_(0.0f, 0.0f, width, height) {}

    static engine::Rect Bounds(const engine::DrawItem& item, engine::Vector2 a, engine::Vector2 b) {
        const engine::Vector2 points[] = {item.LocalToScreen(a), item.LocalToScreen({a.x, b.y}),
                                          item.LocalToScreen({b.x, a.y}), item.LocalToScreen(b)};
        engine::Vector2 lo = points[0], hi = points[0];
        for (const engine::Vector2& p : points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return engine::Rect::FromMinMax(lo, hi);
    }
    // Every shown text of `panel` (its node or below) that the draw list shows on two lines or more, with the
    // letters of its text (its size and colour tags left out).
    static std::vector<std::pair<const engine::DrawItem*, std::string>> Wrapped(
        const std::vector<engine::DrawItem>& items, const engine::Node& panel) {
        std::vector<std::pair<const engine::DrawItem*, std::string>> wrapped;
        for (const engine::DrawItem& item : items) {
            const engine::Node* node = item.node.Get();
            if (item.kind != engine::DrawKind::Text || !node || item.color.a < Invisible || item.lines.size() < 2 ||
                !Within(node, &panel)) {
                continue;
            }
            const auto* text = node->GetComponent<engine::Text>();
            if (!text) continue;
            std::string plain;
            for (const engine::TextRun& run : engine::RichText::Parse(text->GetText(), text->RichTextEnabled())) {
                plain += run.text;
            }
            wrapped.emplace_back(&item, std::move(plain));
        }
        return wrapped;
    }
    // What a shown text's rectangle does to its lines: lines a too-low rectangle leaves out (a cut text too) and
    // lines drawn past its edges, each a fault "text <path> ...". `glyphs` gets the box the lines' letters take in
    // the text's own space, or nothing where no line draws a letter.
    static std::vector<std::string> CutLines(const engine::DrawItem& item, const engine::Node& node,
                                             std::optional<engine::Rect>& glyphs) {
        std::vector<std::string> faults;
        const Shown s{&item, &node, {}, true, 0, false};
        const engine::Rect& r = item.localRect;
        if (const auto* text = node.GetComponent<engine::Text>();
            text && text->VerticalOverflow() == engine::VerticalWrapMode::Truncate && text->LineHeight() > 0.0f) {
            const auto wanted = static_cast<std::size_t>(text->PreferredHeight() / text->LineHeight() + 0.5f);
            if (wanted > item.lines.size()) {
                faults.push_back("text " + Name(&node) + Says(s) + " shows " + std::to_string(item.lines.size()) +
                                 " of its " + std::to_string(wanted) + " lines (\"" + text->GetText().substr(0, 40) +
                                 "\")");
            }
        }
        glyphs.reset();
        if (item.lines.empty()) return faults;
        float left = item.lines.front().x, right = left;
        for (const auto& line : item.lines) {
            left = std::min(left, line.x);
            right = std::max(right, line.x + line.width);
        }
        const float top = item.lines.front().top;
        const float bottom = item.lines.back().top - item.lineHeight;
        if (right - left < 0.5f) return faults;
        // Glyph boxes carry the font's own line gap; allow it before calling the text too tall.
        const float gap = item.lineHeight * 0.2f;
        if (left < r.x - Slack || right > r.x + r.width + Slack || bottom < r.y - gap - Slack ||
            top > r.y + r.height + gap + Slack) {
            faults.push_back("text " + Name(&node) + Says(s) + " is " + std::to_string(static_cast<int>(right - left)) +
                             "x" + std::to_string(static_cast<int>(top - bottom)) + ", its rectangle " +
                             std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)));
        }
        glyphs = engine::Rect::FromMinMax({left, bottom + gap}, {right, top - gap});
        return faults;
    }
    static bool Meets(const engine::Rect& a, const engine::Rect& b) {
        const engine::Rect both = engine::Rect::Intersect(a, b);
        return both.width > Slack && both.height > Slack;
    }
    static std::string Name(const engine::Node* node) { return node ? node->Path() : "<gone>"; }
    // A byte where a line may break: a space or a line break.
    static bool IsBreak(char c) { return c == ' ' || c == '\t' || c == '\n'; }
    static std::uint32_t Decoded(std::string_view s) { return s.empty() ? 0 : engine::Utf8::Decode(s, 0).codePoint; }
    static std::uint32_t FirstCodePoint(const std::string& s) { return Decoded(s); }
    static std::uint32_t LastCodePoint(const std::string& s) {
        std::size_t start = s.size();
        while (start > 0 && (static_cast<unsigned char>(s[start - 1]) & 0xC0) == 0x80) --start;
        return Decoded(std::string_view(s).substr(start > 0 ? start - 1 : 0));
    }
    // Chinese (and the other scripts written without spaces) break between any two characters.
    static bool IsWideLetter(std::uint32_t cp) {
        return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
               (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
    }
    // A line that is a bare count ("3", "12"): the number a word before it names.
    static bool IsNumber(const std::string& line) {
        return !line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
    }
    // Where `node`'s own graphic stands in the draw order; items.size() when it draws nothing.
    static std::size_t IndexOf(const std::vector<engine::DrawItem>& items, const engine::Node& node) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].node.Get() == &node) return i;
        }
        return items.size();
    }
    // An item's quad on the screen, clipped by the scroll views around it.
    static engine::Rect ItemBox(const engine::DrawItem& item) {
        const engine::Rect& r = item.localRect;
        const engine::Rect box = Bounds(item, {r.x, r.y}, {r.x + r.width, r.y + r.height});
        return item.clip ? engine::Rect::Intersect(box, *item.clip) : box;
    }
    static bool HasWords(const engine::DrawItem& item) {
        for (const auto& line : item.lines) {
            if (line.width >= 0.5f) return true;
        }
        return false;
    }
    // The screen a drawn node belongs to (the nearest screen component above it), null outside every screen.
    static const UIBase* ScreenOf(const engine::Node* node) {
        return node ? node->GetComponentInParent<UIBase>() : nullptr;
    }
    static bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
        return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack &&
               inner.x + inner.width <= outer.x + outer.width + Slack &&
               inner.y + inner.height <= outer.y + outer.height + Slack;
    }
    static std::string Says(const Shown& s) {
        if (!s.text || s.item->lines.empty()) return "";
        std::string words;
        for (const auto& line : s.item->lines) {
            for (const auto& run : line.runs) words += run.text;
            words += ' ';
        }
        if (words.size() > 40) words = words.substr(0, 40) + "...";
        return " \"" + words.substr(0, words.size() - 1) + "\"";
    }
    static std::string Where(const engine::Rect& r) {
        return " at (" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
               std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)) + ")";
    }
    // A control the player presses (a disabled or display-only one is no button).
    static bool IsButton(const engine::Node* node) {
        const auto* control = node ? node->GetComponent<engine::Selectable>() : nullptr;
        return control && control->IsInteractable();
    }
    static bool Within(const engine::Node* node, const engine::Node* ancestor) {
        return node == ancestor || (node && node->IsChildOf(ancestor));
    }

    void Fault(const std::string& what) { faults_.push_back(screen_ + ": " + what); }

    void Run(const std::vector<engine::DrawItem>& items) {
        std::vector<Shown> shown;
        std::vector<Shown> followers;
        // The last backdrop that fills the window hides all that was drawn before it: an opaque one from
        // sight, a dimming one that takes the pointer (a dialog's) from the player's hand.
        // A backdrop that leaves a band of the window free (a trader's below the explore map's header) leaves
        // what lies in that band in sight: it is checked with the screen over it.
        std::size_t first = 0;
        engine::Rect backdrop = window_;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const engine::DrawItem& item = items[i];
            if (item.kind == engine::DrawKind::Text || !item.node.Get()) continue;
            const auto* graphic = item.node.Get()->GetComponent<engine::Graphic>();
            const bool blocks = graphic && graphic->RaycastTarget() && item.color.a > 0.0f;
            if (item.color.a < 0.5f && !blocks) continue;
            const engine::Rect& r = item.localRect;
            const engine::Rect covered =
                engine::Rect::Intersect(Bounds(item, {r.x, r.y}, {r.x + r.width, r.y + r.height}), window_);
            if (covered.width * covered.height >= BackdropShare * window_.width * window_.height) {
                first = i;
                backdrop = covered;
            }
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            const engine::DrawItem& item = items[i];
            const engine::Node* node = item.node.Get();
            if (!node || item.color.a < Invisible) continue;
            if (i < first) {
                const engine::Rect& r = item.localRect;
                const engine::Rect box = Bounds(item, {r.x, r.y}, {r.x + r.width, r.y + r.height});
                if (Meets(box, backdrop) || !Contains(window_, box)) continue;
            }
            // Life bars and pop-up numbers follow their roles over the board: what lies under them is the
            // board's, but they must stay inside the window.
            const bool follows = node->GetComponentInParent<BattleInfoBase>() != nullptr;
            Shown s{&item, node, {}, item.kind == engine::DrawKind::Text, i, follows};
            const engine::Rect& r = item.localRect;
            if (s.text) {
                std::optional<engine::Rect> glyphs;
                for (const std::string& cut : CutLines(item, *node, glyphs)) Fault(cut);
                if (!glyphs) continue;
                s.box = Bounds(item, {glyphs->x, glyphs->y}, {glyphs->x + glyphs->width, glyphs->y + glyphs->height});
            } else {
                if (r.width <= 0.5f || r.height <= 0.5f) continue;
                s.box = Bounds(item, {r.x, r.y}, {r.x + r.width, r.y + r.height});
            }
            if (item.clip) {
                const engine::Rect clipped = engine::Rect::Intersect(s.box, *item.clip);
                if (clipped.width < 0.5f || clipped.height < 0.5f) continue;
                s.box = clipped;
            }
            (s.follows ? followers : shown).push_back(s);
        }
        for (const Shown& s : followers) {
            const engine::Rect inside = engine::Rect::Intersect(s.box, window_);
            if (inside.width < s.box.width - Slack || inside.height < s.box.height - Slack) {
                Fault(std::string(s.text ? "text " : "graphic ") + Name(s.node) + Says(s) + Where(s.box) +
                      " lies outside the window");
            }
        }

        // A text under an opaque panel drawn later (a pop-up over the screen) cannot be seen, so it
        // overlaps nothing.
        std::vector<bool> hidden(shown.size(), false);
        for (std::size_t t = 0; t < shown.size(); ++t) {
            if (!shown[t].text) continue;
            for (std::size_t o = t + 1; o < shown.size() && !hidden[t]; ++o) {
                const Shown& over = shown[o];
                hidden[t] = !over.text && over.item->color.a > 0.9f && !Within(shown[t].node, over.node) &&
                            engine::Rect::Intersect(over.box, shown[t].box) == shown[t].box;
            }
        }
        // A pop-up number on a screen's text (a fight's hit on the round's banner) garbles the letters the player
        // is meant to read: drawn after the text, or before it but showing through a see-through panel the text
        // stands on. One under an opaque panel of the text's own is hidden and harms nothing.
        for (const Shown& f : followers) {
            if (!f.text || !f.node->GetComponentInParent<PopInfo>()) continue;
            for (std::size_t t = 0; t < shown.size(); ++t) {
                const Shown& s = shown[t];
                if (!s.text || hidden[t] || !Meets(s.box, f.box)) continue;
                bool covered = false;
                if (f.order < s.order) {
                    for (std::size_t o = 0; o < t && !covered; ++o) {
                        const Shown& under = shown[o];
                        covered = !under.text && under.order > f.order && under.item->color.a >= SeenThrough &&
                                  Contains(under.box, engine::Rect::Intersect(s.box, f.box));
                    }
                }
                if (covered) continue;
                Fault("text " + Name(s.node) + Says(s) + (f.order > s.order ? " is overdrawn by" : " has showing through its panel") +
                      " the pop-up number " + Name(f.node) + Says(f) + Where(engine::Rect::Intersect(s.box, f.box)));
            }
        }
        // A pop-up number on another screen's panel (a back-row role's hit drifting up into the HUD's top bar)
        // shows where the player reads the HUD: drawn after the panel it lies on it, drawn before a see-through
        // one it shows through. Under an opaque panel drawn later it is hidden and harms nothing.
        for (const Shown& f : followers) {
            if (!f.text || !f.node->GetComponentInParent<PopInfo>()) continue;
            const UIBase* own = ScreenOf(f.node);
            for (const Shown& panel : shown) {
                if (panel.text || panel.item->color.a < 0.5f || !Meets(panel.box, f.box)) continue;
                const UIBase* screen = ScreenOf(panel.node);
                if (!screen || screen == own || (panel.order > f.order && panel.item->color.a >= SeenThrough)) continue;
                Fault("the pop-up number " + Name(f.node) + Says(f) +
                      (panel.order < f.order ? " is drawn over " : " shows through ") + Name(panel.node) +
                      Where(engine::Rect::Intersect(panel.box, f.box)) + ", a panel of another screen");
            }
        }
        if (smallest_ > 0.0f) {
            for (std::size_t t = 0; t < shown.size(); ++t) {
                const Shown& s = shown[t];
                if (!s.text || hidden[t]) continue;
                const float drawn = FontPixels(*s.item);
                if (drawn < 1.0f || drawn + 0.01f >= smallest_) continue;
                char size[64];
                std::snprintf(size, sizeof size, " is drawn %.1f px high (%.1f px at 960 x 540), under %.0f px", drawn,
                              drawn * SmallestHeight / window_.height, smallest_ * SmallestHeight / window_.height);
                small_.push_back(screen_ + ": text " + Name(s.node) + Says(s) + size);
            }
        }
        // A text of one screen on a graphic that another screen drew before it (a banner's words on the HUD's
        // bar, a toast's on a title): its letters stand on what they do not belong to, unless its own screen laid
        // a panel under it after that graphic.
        std::vector<const UIBase*> screens(shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) screens[i] = ScreenOf(shown[i].node);
        // The panel a text stands on: the last graphic of its own screen drawn before it that holds it.
        const auto ownPanelUnder = [&](std::size_t t) -> std::optional<std::size_t> {
            for (std::size_t o = t; o-- > 0;) {
                const Shown& under = shown[o];
                if (!under.text && screens[o] == screens[t] && under.item->color.a >= 0.5f &&
                    Contains(under.box, shown[t].box)) {
                    return o;
                }
            }
            return std::nullopt;
        };
        for (std::size_t t = 0; t < shown.size(); ++t) {
            const Shown& s = shown[t];
            if (!s.text || hidden[t] || !screens[t]) continue;
            const std::size_t backed = ownPanelUnder(t).value_or(0);
            for (std::size_t g = t; g-- > backed;) {
                const Shown& under = shown[g];
                if (under.text || !screens[g] || screens[g] == screens[t] || under.item->color.a < 0.5f ||
                    !Meets(under.box, s.box)) {
                    continue;
                }
                Fault("text " + Name(s.node) + Says(s) + " lies on " + Name(under.node) + Where(under.box) +
                      ", a graphic of another screen");
                break;
            }
        }
        // A text stands on its own screen's panel (the last one drawn before it that holds it). Whatever was drawn
        // beneath that panel, other than the panel's own parents, shows through a panel that is not fully opaque
        // and muddles the letters (a role's panel over the HUD, a tip over the list it explains).
        for (std::size_t t = 0; t < shown.size(); ++t) {
            const Shown& s = shown[t];
            if (!s.text || hidden[t] || !screens[t]) continue;
            const std::optional<std::size_t> panel = ownPanelUnder(t);
            if (!panel || shown[*panel].item->color.a >= SeenThrough) continue;
            const Shown& p = shown[*panel];
            for (std::size_t o = *panel; o-- > 0;) {
                const Shown& under = shown[o];
                if (Within(p.node, under.node) || !Meets(under.box, s.box)) continue;
                char alpha[32];
                std::snprintf(alpha, sizeof alpha, " (alpha %.2f)", p.item->color.a);
                Fault("text " + Name(s.node) + Says(s) + " stands on the see-through panel " + Name(p.node) + alpha +
                      ": " + Name(under.node) + Says(under) + " shows through it");
                break;
            }
        }
        for (const Shown& s : shown) {
            const engine::Rect inside = engine::Rect::Intersect(s.box, window_);
            if (inside.width < s.box.width - Slack || inside.height < s.box.height - Slack) {
                Fault(std::string(s.text ? "text " : "graphic ") + Name(s.node) + Says(s) + Where(s.box) +
                      " lies outside the window");
            }
        }
        for (std::size_t a = 0; a < shown.size(); ++a) {
            if (!shown[a].text || hidden[a]) continue;
            for (std::size_t b = a + 1; b < shown.size(); ++b) {
                if (shown[b].text && !hidden[b] && Meets(shown[a].box, shown[b].box)) {
                    Fault("texts " + Name(shown[a].node) + Says(shown[a]) + " and " + Name(shown[b].node) +
                          Says(shown[b]) + " overlap" + Where(engine::Rect::Intersect(shown[a].box, shown[b].box)));
                }
            }
        }
        for (const Shown& button : shown) {
            if (button.text || !IsButton(button.node)) continue;
            // A button that fills the window is a tap-anywhere backdrop: what lies on it is the screen.
            const engine::Rect filled = engine::Rect::Intersect(button.box, window_);
            if (filled.width * filled.height >= 0.9f * window_.width * window_.height) continue;
            for (std::size_t o = 0; o < shown.size(); ++o) {
                const Shown& other = shown[o];
                if ((other.text && hidden[o]) || Within(other.node, button.node) || !Meets(button.box, other.box)) {
                    continue;
                }
                // A button drawn inside another control (a toggle's item, a card's own button) belongs to it.
                if (Within(button.node, other.node) && !other.text) continue;
                if (other.text) {
                    Fault("text " + Name(other.node) + Says(other) + " lies on button " + Name(button.node));
                } else if (other.order > button.order) {
                    Fault("graphic " + Name(other.node) + " covers button " + Name(button.node) +
                          Where(engine::Rect::Intersect(button.box, other.box)));
                }
            }
        }
    }

    std::string screen_;
    engine::Rect window_;
    std::vector<std::string> faults_;
    // With a floor (SmallTextsShown), the shown texts drawn under it.
    float smallest_ = 0.0f;
    std::vector<std::string> small_;
};

}  // namespace quillfen::test
