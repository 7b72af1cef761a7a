#include "game/game_info.h"

int main() { return 0; }
