#pragma once
// The instant replay of the ring, from its oldest entry on; returns with frame
// as it was and frames 1.

int replay();
