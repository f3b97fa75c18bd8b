// Key-name files keycodes/keycodes.0 (English) and keycodes.1 (Italian):
// a header line, then one line per key code 1..256 with the key's name in
// columns 6..20 and, in column 22, "1" when the key may be bound to a
// control. Codes are the platform's Windows virtual-key numbers.
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen/generators.h"
#include "datagen/glyphs.h"

namespace datagen {

namespace {

struct KeyName {
  int code;
  std::u16string_view english;
  std::u16string_view italian;
  bool bindable;
};

// Keys the platform reports that are not in this table get an empty name and
// cannot be bound. Esc, the function keys and Alt stay unbindable because the
// game uses them itself (leaving a match, match options, the quit keys), and
// so do "=" and "-", which change the match speed.
constexpr KeyName named_keys[] = {
    {8, u"BACKSPACE", u"BACKSPACE", true},
    {9, u"TAB", u"TAB", true},
    {13, u"RETURN", u"INVIO", true},
    {16, u"SHIFT", u"MAIUSC", true},
    {17, u"CTRL", u"CTRL", true},
    {18, u"ALT", u"ALT", false},
    {27, u"ESC", u"ESC", false},
    {32, u"SPACE", u"SPAZIO", true},
    {33, u"PAGE UP", u"PAG SU", true},
    {34, u"PAGE DOWN", u"PAG GI\u00D9", true},
    {35, u"END", u"FINE", true},
    {36, u"HOME", u"INIZIO", true},
    {37, u"LEFT", u"SINISTRA", true},
    {38, u"UP", u"SU", true},
    {39, u"RIGHT", u"DESTRA", true},
    {40, u"DOWN", u"GI\u00D9", true},
    {45, u"INSERT", u"INS", true},
    {46, u"DELETE", u"CANC", true},
    {106, u"KEYPAD *", u"TASTIERINO *", true},
    {107, u"KEYPAD +", u"TASTIERINO +", true},
    {108, u"KEYPAD ENTER", u"INVIO TAST.", true},
    {109, u"KEYPAD -", u"TASTIERINO -", true},
    {110, u"KEYPAD .", u"TASTIERINO .", true},
    {111, u"KEYPAD /", u"TASTIERINO /", true},
    {112, u"F1", u"F1", false},
    {113, u"F2", u"F2", false},
    {114, u"F3", u"F3", false},
    {115, u"F4", u"F4", false},
    {116, u"F5", u"F5", false},
    {117, u"F6", u"F6", false},
    {118, u"F7", u"F7", false},
    {119, u"F8", u"F8", false},
    {120, u"F9", u"F9", false},
    {121, u"F10", u"F10", false},
    {122, u"F11", u"F11", false},
    {123, u"F12", u"F12", false},
    {160, u"LEFT SHIFT", u"MAIUSC SIN.", true},
    {161, u"RIGHT SHIFT", u"MAIUSC DESTRO", true},
    {162, u"LEFT CTRL", u"CTRL SINISTRO", true},
    {163, u"RIGHT CTRL", u"CTRL DESTRO", true},
    {164, u"LEFT ALT", u"ALT SINISTRO", false},
    {165, u"RIGHT ALT", u"ALT GR", false},
    {186, u"SEMICOLON", u"PUNTO E VIRGOLA", true},
    {187, u"EQUALS", u"UGUALE", false},
    {188, u"COMMA", u"VIRGOLA", true},
    {189, u"MINUS", u"MENO", false},
    {190, u"FULL STOP", u"PUNTO", true},
    {191, u"SLASH", u"BARRA", true},
    {192, u"BACKQUOTE", u"APICE INVERSO", true},
    {219, u"LEFT BRACKET", u"QUADRA APERTA", true},
    {220, u"BACKSLASH", u"BARRA INVERSA", true},
    {221, u"RIGHT BRACKET", u"QUADRA CHIUSA", true},
    {222, u"APOSTROPHE", u"APOSTROFO", true},
};

constexpr int key_lines = 256;
constexpr int digit_first = 48, digit_last = 57;
constexpr int letter_first = 65, letter_last = 90;
constexpr int keypad_digit_first = 96, keypad_digit_last = 105;
constexpr size_t name_column = 5;  // 0-based start of columns 6..20
constexpr size_t name_units = 15;
// The key buttons of the control screen are 220 pixels wide, large font.
constexpr int name_room = 210;

struct Key {
  std::u16string name;
  bool bindable = false;
};

std::array<Key, key_lines + 1> key_table(bool english) {
  std::array<Key, key_lines + 1> keys{};
  for (int c = digit_first; c <= digit_last; ++c) {
    keys[size_t(c)] = {std::u16string(1, char16_t(c)), true};
  }
  for (int c = letter_first; c <= letter_last; ++c) {
    keys[size_t(c)] = {std::u16string(1, char16_t(c)), true};
  }
  for (int c = keypad_digit_first; c <= keypad_digit_last; ++c) {
    std::u16string digit(1, char16_t(u'0' + (c - keypad_digit_first)));
    keys[size_t(c)] = {(english ? u"KEYPAD " : u"TASTIERINO ") + digit, true};
  }
  for (const KeyName& k : named_keys) {
    keys[size_t(k.code)] = {std::u16string(english ? k.english : k.italian), k.bindable};
  }
  return keys;
}

std::u16string key_line(int code, const Key& key) {
  if (key.name.size() > name_units || text_width(large_font.size, key.name) > name_room) {
    throw std::runtime_error("key name for code " + std::to_string(code) + " does not fit its button");
  }
  std::string number = std::to_string(code);
  std::u16string line(name_column - 1 - number.size(), u' ');
  line.append(number.begin(), number.end());
  line += u' ';
  line += key.name;
  line.append(name_units - key.name.size(), u' ');
  line += u' ';
  line += key.bindable ? u'1' : u'0';
  return line;
}

void write_keycodes(const path& game_dir, int number, bool english) {
  const auto keys = key_table(english);
  std::vector<std::u16string> lines{english ? u"CODE NAME            BIND"
                                            : u"COD. NOME            ASSEGNABILE"};
  for (int code = 1; code <= key_lines; ++code) {
    lines.push_back(key_line(code, keys[size_t(code)]));
  }
  write_text16(game_dir / ("keycodes/keycodes." + std::to_string(number)), lines);
}

}  // namespace

void generate_keycodes(const path& game_dir) {
  write_keycodes(game_dir, 0, true);
  write_keycodes(game_dir, 1, false);
}

}  // namespace datagen
