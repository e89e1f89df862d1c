// RoleModelLoader: how the role screens stand a role's model at their model
// point: the previous model goes first (so one stands at a time), the row's
// model is made from its resource path, placed at the point's origin,
// unrotated, at the row's screen scale, and bound to the drag area that turns
// it. A model that cannot be made leaves the point empty (logged). The screens
// then put the model on the UI layer (PutOnUiLayer), each through its own step.
//
// The lobby draws no models (only the battle's world pass draws roles, as
// their pictures), so a screen that stands a model also shows the role's
// picture from the tile set over the model's place: ShowPortrait.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace quillfen {

class ModelRotationView;
class RoleCfg;

class RoleModelLoader {
public:
    RoleModelLoader() = delete;

    // Replaces `model` by a new model of the row under `point`; `model` is empty when none could be made.
    static void Load(engine::NodeHandle& model, engine::Node* point, ModelRotationView* rotation, const RoleCfg& role);
    // Destroys the model at once (its point holds nothing afterwards).
    static void Drop(engine::NodeHandle& model);
    // The layer of what the screens draw.
    static constexpr int kUiLayer = 5;
    // Puts the model and every node below it, depth first, on the UI layer, inactive ones too (a part shown
    // later must draw where the rest does); its parent keeps its own.
    static void PutOnUiLayer(engine::Node& model);
    // Shows the row's icon sprite in `portrait` (shown only when the sprite exists; a missing one is logged).
    // Returns whether a picture is shown.
    static bool ShowPortrait(engine::Image* portrait, const RoleCfg& role);
};

}  // namespace quillfen
