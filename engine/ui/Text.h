// A UI text: content (with optional colour and size tags), font name, size,
// alignment, wrapping, line spacing. It measures itself with the real font
// (TextMeasurer), so its preferred width (one line per explicit line break)
// and preferred height (wrapped at its present width) are what the window
// shows; layout groups, fitters and the text size fitters read them. The
// draw list takes its laid-out lines.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLine.h"

namespace quillfen::engine {

enum class HorizontalWrapMode : std::uint8_t { Wrap, Overflow };
enum class VerticalWrapMode : std::uint8_t { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
public:
    std::string_view TypeName() const override { return "Text"; }
    ILayoutElement* AsLayoutElement() override { return this; }
    std::shared_ptr<Component> Clone() const override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // The font the text names (a template's, or what code set).
    const std::string& Font() const { return font_; }
    void SetFont(std::string font);
    // The font it is measured and drawn in: the language font (FontRegistry::LanguageFont) when one is set
    // and the text's node does not carry FontRegistry::kOwnFontTag, else the font it names.
    const std::string& ResolvedFont() const;
    int FontSize() const { return fontSize_; }
    // Sizes below 1 are raised to 1.
    void SetFontSize(int size);
    // Test seam: the prefab tests read the alignment a prefab gave.
    TextAnchor Alignment() const { return alignment_; }

    void SetAlignment(TextAnchor a) { alignment_ = a; }
    // Test seam: the prefab tests read the rich text switch.
    bool RichTextEnabled() const { return richText_; }

    void SetRichText(bool value);
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    // Test seam: the layout checks find texts that cut lines off.
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }

    // Best fit: a wrapping text with a word wider than its rectangle at its size (which would be cut between
    // characters) is laid out and drawn at the largest smaller size, down to this one, at which every word
    // stands whole on a line; where none does, at this size. Size tags scale with it. 0 (the default), or a
    // size not below the text's own, keeps the text at its size.
    void SetBestFitMinSize(int size);
    // The size the text is laid out and drawn at now: its own, or a smaller one that best fit chose.
    int DrawnFontSize() const;

    // Height of one line at the present font, drawn size and spacing (a line with a larger size tag is higher).
    float LineHeight() const;
    // The widest line when nothing wraps, at the text's own size.
    float PreferredWidth() const override;
    // All lines, wrapped at the rectangle's present width when wrapping is on, at the drawn size.
    float PreferredHeight() const override;
    float MinWidth() const override { return 0.0f; }
    float MinHeight() const override { return 0.0f; }

    // Lines as they wrap at the present width, placed in the local rectangle by the alignment
    // (lines that do not fit are dropped when the vertical overflow truncates).
    std::vector<TextLine> LayoutLines() const;
    void FillDrawItem(DrawItem& item) const override;

private:
    struct Layout {
        bool valid = false;
        // What the lines were measured with: the font chosen and the font registry's generation then.
        const std::string* font = nullptr;
        unsigned generation = 0;
        float width = -1.0f;
        bool wrap = false;
        int size = 0;                 // the size the lines are laid out at
        bool cutWord = false;         // a word wider than a line was cut between characters
        std::vector<TextLine> lines;  // x and top still 0: placement happens later
        float widest = 0.0f;          // the widest line, kept with the lines (asked for far more often)
    };
    Layout Build(float width, bool wrap, int size) const;
    // Whether a kept layout was measured in the font the text resolves to now.
    bool Current(const Layout& layout) const;
    const Layout& LayoutFor(float width, bool wrap) const;
    // How many of the layout's lines a rectangle `height` high shows (all, unless the vertical overflow truncates).
    std::size_t LinesShown(const Layout& layout, float height) const;
    // A size tag's size where the text is laid out at `size` instead of its own.
    int ScaledTag(int tag, int size) const;
    void Invalidate();

    std::string text_;
    std::string font_ = "Default";
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    int bestFitMinSize_ = 0;
    mutable Layout unwrapped_;
    mutable Layout wrapped_;
};

}  // namespace quillfen::engine
