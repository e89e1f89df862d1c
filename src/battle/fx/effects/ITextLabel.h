// A text label as an effect handler sees it. Implemented by the UI text component.
#pragma once

#include <string>

namespace quillfen {

class ITextLabel {
public:
    virtual ~ITextLabel() = default;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace quillfen
