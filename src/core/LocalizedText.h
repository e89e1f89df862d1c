// The text table's composite texts: a key's text in the current language with
// its "{n}" marks replaced by the arguments, for the toasts and lines that name
// what happened ("Archer merged: 2 stars!").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Localization.h"

namespace quillfen {

class LocalizedText {
public:
    // The key's text with every "{n}" replaced by argument n; a "{n}" without its argument stays as it is.
    static std::string Format(std::string_view key, const std::vector<std::string>& args) {
        std::string text = Localization::GetText(key);
        for (std::size_t n = 0; n < args.size(); ++n) {
            const std::string mark = "{" + std::to_string(n) + "}";
            for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[n].size()))
                text.replace(at, mark.size(), args[n]);
        }
        return text;
    }
};

}  // namespace quillfen
