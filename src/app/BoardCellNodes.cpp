#include "app/BoardCellNodes.h"

#include "battle/board/ModelGridHandler.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"

namespace quillfen {

engine::Node* BoardCellNodes::Make(engine::Node& parent, const std::string& name, int node, int boardWidth,
                                   bool enemy) {
    engine::Node* cell = parent.CreateChild(name);
    cell->SetPosition({static_cast<float>(node % boardWidth), 0.0f, static_cast<float>(node / boardWidth)});
    if (enemy) cell->SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // The pointer finds the cell through the camera's physics raycaster: a thin box over the cell's square.
    cell->AddComponent<engine::BoxCollider>(engine::Vector3{1.0f, 0.1f, 1.0f});
    auto* handler = cell->AddComponent<ModelGridHandler>();
    for (const char* marker : {"Hover", "Marker"}) {
        engine::Node* m = cell->CreateChild(marker);
        m->SetActive(false);
        handler->Nodes.push_back(m->Handle());
    }
    return cell;
}

}  // namespace quillfen
