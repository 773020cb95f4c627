// The play set-up's process-wide flag lives inline in the header; this unit anchors the
// class in the game library.
#include "game/menus/GamePlayModeSelection.h"
