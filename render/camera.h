#pragma once
// The match view: a screen-sized window onto the 1700 x 1800 pitch image,
// moved once per physics sub-step. camerax and cameray hold it, let it follow
// the ball with a look-ahead and some inertia, or pan it towards a point, and
// keep it inside the image; the match stores their results, truncated, in the
// camera rings, and every drawing maps the world through the ring entry at
// frame, so a replay shows the view as it was.

// Camera modes.
inline constexpr int camera_hold = 0;    // the view of the previous ring entry
inline constexpr int camera_follow = 1;  // the ball, with look-ahead and inertia
inline constexpr int camera_pan = 2;     // towards the given world point

// The centre spot, world (0, 0), in pitch-image pixels.
inline constexpr int centre_spot_x = 846;
inline constexpr int centre_spot_y = 918;

// Screen position of the picture's top-left corner that puts its pixel
// (offset, offset) on the world point: F2Int(x) + 846 - view x - offset, and
// the same with 918 and the view y. The view is the ring entry at frame.
int drawx(float x, int offset);
int drawy(float y, int offset);
// 1 when the world point maps left of 0, right of the screen width, above 0
// or below the screen height; the right and bottom edges count as on screen.
int out_of_screen(int x, int y);

// The new left edge of the view, a float the caller truncates into
// vcamera_x[frame]. speed 0..2 scales the pull; target (a world x at which the
// view's centre should stand) is read in camera_pan only; restricted 1 keeps a
// display narrower than 1600 pixels within an eighth of its width of the
// corner flags. Every mode but camera_hold clamps the view to the image.
float camerax(int mode, int speed, int target, int restricted);
// The new top edge, likewise; no restricted range.
float cameray(int mode, int speed, int target);
