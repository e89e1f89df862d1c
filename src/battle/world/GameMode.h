// The game mode lives with the core types, so that the lobby's decks can name it too.
#pragma once
#include "core/GameMode.h"
