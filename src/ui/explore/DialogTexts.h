// The display helpers the dialog screens share: a looked-up text used as a
// format whose placeholder "{0}" takes a value, and the copying of role and
// item view templates (the views carry callbacks set by code, so the scene
// graph's own copy leaves them out; these copy the node and give the copy a
// fresh view bound to its own widgets).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace quillfen {

namespace engine {
class Component;
}  // namespace engine
class ItemView;
class RoleView;

namespace dialogscreens {

// Every "{0}" of the format replaced by the value; a format without one is returned as it is.
std::string FormatText(std::string_view format, std::string_view value);
std::string FormatText(std::string_view format, long long value);

// A copy of the view's node made the last child of parent, at local (0, 0, 0) with scale 1, active.
RoleView* CopyRoleView(const RoleView& view, engine::Node& parent);
ItemView* CopyItemView(const ItemView& view, engine::Node& parent);

// A copy of a template node made the scene graph's way, the template's rectangles settled first: a
// rectangle not yet placed would hand its copy a position the copy then reads as a move.
engine::Node::Ptr CloneTemplate(const engine::Node& source);

// Shows or hides the node of a widget; nothing when the widget is gone.
void SetShown(engine::Component* widget, bool shown);

}  // namespace dialogscreens
}  // namespace quillfen
