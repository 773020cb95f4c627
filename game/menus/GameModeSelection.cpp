// The mode selection's process-wide flags live inline in the header; this unit anchors the
// class in the game library.
#include "game/menus/GameModeSelection.h"
