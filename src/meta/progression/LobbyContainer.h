// LobbyContainer: the lobby's systems in one container, and the one way it
// becomes the lobby the layers above reach (LobbySystems). Its owner registers
// the lobby's own systems in their start order (RegisterLobbySystems), adds
// what it composes on top (the ad rewards, the services the systems ask of the
// screens and the app), opens it, and then initialises the systems, so a
// system's Init may already reach its lobby through LobbySystems. Close, or
// the container's end, withdraws it when it is the open one. Main thread only.
#pragma once

#include "core/SystemContainer.h"

namespace quillfen {

class SaveFileManager;

class LobbyContainer {
public:
    LobbyContainer() = default;
    ~LobbyContainer();
    LobbyContainer(const LobbyContainer&) = delete;
    LobbyContainer& operator=(const LobbyContainer&) = delete;

    SystemContainer& Systems() { return systems_; }
    const SystemContainer& Systems() const { return systems_; }

    // The player data (through the given save file manager; null: the app's),
    // chapter progress, player currency, role collection, home shop, card
    // packs, talents and decks, in that order.
    void RegisterLobbySystems(SaveFileManager* saves);

    // Makes this the lobby's container; another one open before is replaced.
    void Open();
    // Withdraws it when it is the open one.
    void Close();
    bool IsOpen() const;

private:
    SystemContainer systems_;
};

}  // namespace quillfen
