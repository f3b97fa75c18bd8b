#pragma once
// The match's images and sounds: the pitch in the palette of its type and
// light, the players' body and hair sheets in their kits and skins, the crowd,
// goals, ball, weather, overlays, badges, shadows, coaches, the nine match
// sounds and the commentary, and the match's channels; crowd_limit is set
// once the crowd placements are read.
void load_match_assets();
