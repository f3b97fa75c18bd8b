// The key table's names are SDL's scancodes.
#include <SDL.h>

#include "platform/sdl/key_table.h"
#include "platform/sdl/sdl_backend.h"

namespace platform::sdl {

// These checks let key_code hand SDL's scancodes to the key table without translating them; a
// constant that disagrees stops the build. For runs of keys only the ends are compared, here a and
// a + 25.
static_assert(usb::a == SDL_SCANCODE_A && usb::a + 25 == SDL_SCANCODE_Z);
// The digits run from 1 to 9 with 0 after them, not before, so 0 has its own check.
static_assert(usb::digit1 == SDL_SCANCODE_1 && usb::digit1 + 8 == SDL_SCANCODE_9 && usb::digit0 == SDL_SCANCODE_0);
static_assert(usb::enter == SDL_SCANCODE_RETURN && usb::escape == SDL_SCANCODE_ESCAPE);
static_assert(usb::backspace == SDL_SCANCODE_BACKSPACE && usb::tab == SDL_SCANCODE_TAB);
static_assert(usb::space == SDL_SCANCODE_SPACE && usb::minus == SDL_SCANCODE_MINUS);
static_assert(usb::equals == SDL_SCANCODE_EQUALS && usb::left_bracket == SDL_SCANCODE_LEFTBRACKET);
static_assert(usb::right_bracket == SDL_SCANCODE_RIGHTBRACKET && usb::backslash == SDL_SCANCODE_BACKSLASH);
// The non-US hash key has a scancode of its own, apart from the backslash checked above.
static_assert(usb::non_us_hash == SDL_SCANCODE_NONUSHASH && usb::semicolon == SDL_SCANCODE_SEMICOLON);
static_assert(usb::apostrophe == SDL_SCANCODE_APOSTROPHE && usb::grave == SDL_SCANCODE_GRAVE);
static_assert(usb::comma == SDL_SCANCODE_COMMA && usb::period == SDL_SCANCODE_PERIOD);
static_assert(usb::slash == SDL_SCANCODE_SLASH && usb::caps_lock == SDL_SCANCODE_CAPSLOCK);
// F1 to F12 form one run; F13 to F24 lie in a separate run further up and are checked on their
// own.
static_assert(usb::f1 == SDL_SCANCODE_F1 && usb::f1 + 11 == SDL_SCANCODE_F12);
static_assert(usb::print_screen == SDL_SCANCODE_PRINTSCREEN && usb::scroll_lock == SDL_SCANCODE_SCROLLLOCK);
static_assert(usb::pause == SDL_SCANCODE_PAUSE && usb::insert == SDL_SCANCODE_INSERT);
static_assert(usb::home == SDL_SCANCODE_HOME && usb::page_up == SDL_SCANCODE_PAGEUP);
static_assert(usb::del == SDL_SCANCODE_DELETE && usb::end == SDL_SCANCODE_END);
static_assert(usb::page_down == SDL_SCANCODE_PAGEDOWN && usb::right == SDL_SCANCODE_RIGHT);
static_assert(usb::left == SDL_SCANCODE_LEFT && usb::down == SDL_SCANCODE_DOWN && usb::up == SDL_SCANCODE_UP);
// SDL's name joins two keys because the same position is Clear on Mac keyboards.
static_assert(usb::num_lock == SDL_SCANCODE_NUMLOCKCLEAR && usb::kp_divide == SDL_SCANCODE_KP_DIVIDE);
static_assert(usb::kp_multiply == SDL_SCANCODE_KP_MULTIPLY && usb::kp_minus == SDL_SCANCODE_KP_MINUS);
static_assert(usb::kp_plus == SDL_SCANCODE_KP_PLUS && usb::kp_enter == SDL_SCANCODE_KP_ENTER);
// The keypad follows the digit row's order, with 0 after 9.
static_assert(usb::kp_1 == SDL_SCANCODE_KP_1 && usb::kp_1 + 8 == SDL_SCANCODE_KP_9);
static_assert(usb::kp_0 == SDL_SCANCODE_KP_0 && usb::kp_period == SDL_SCANCODE_KP_PERIOD);
// The extra key of ISO keyboards, beside the left shift, distinct from the ordinary backslash.
static_assert(usb::non_us_backslash == SDL_SCANCODE_NONUSBACKSLASH && usb::application == SDL_SCANCODE_APPLICATION);
static_assert(usb::f13 == SDL_SCANCODE_F13 && usb::f13 + 11 == SDL_SCANCODE_F24);
// Left and right modifiers have different scancodes, so each side is checked separately.
static_assert(usb::left_ctrl == SDL_SCANCODE_LCTRL && usb::left_shift == SDL_SCANCODE_LSHIFT);
static_assert(usb::left_alt == SDL_SCANCODE_LALT && usb::left_gui == SDL_SCANCODE_LGUI);
static_assert(usb::right_ctrl == SDL_SCANCODE_RCTRL && usb::right_shift == SDL_SCANCODE_RSHIFT);
static_assert(usb::right_alt == SDL_SCANCODE_RALT && usb::right_gui == SDL_SCANCODE_RGUI);
// The count is one past the highest scancode; keeping both equal means the table's range and SDL's
// end at the same place.
static_assert(usb::count == SDL_NUM_SCANCODES);

// The number goes through unchanged, which is right only while the checks above hold. pump calls
// this for each key event that is not a repeat.
int key_code(int scancode) { return key_for_scancode(scancode); }

}  // namespace platform::sdl
