// A marker component of effect resources that does nothing.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

namespace quillfen {

class BaseMagic : public engine::Component {
public:
    static constexpr std::string_view ClassName = "BaseMagic";
    std::string_view TypeName() const override { return ClassName; }
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<BaseMagic>(); }
};

}  // namespace quillfen
