#pragma once
// The highlight clips of a match: recording the ring as a clip and showing the
// clips after the match.

// Stores the ring as the next clip and adds 1 to hl_recorded.
int record_action();
int view_highlights();
