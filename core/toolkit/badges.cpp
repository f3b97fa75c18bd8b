/*
 * Finds a team's badge and kit images on disk. The team's country and national flag select a
 * region folder, its number gives a zero-padded prefix, and the sorted listing of that folder is
 * searched for names starting with it. load_clnf loads the badge and stores it in the team, while
 * get_custom_path only returns a path. Both fall back on a kit's style when the region folder
 * yields nothing.
 */
#include "core/toolkit/badges.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/toolkit/image_helpers.h"
#include "core/toolkit/loaders.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

// The index is the kit's style number and the text becomes a file name, so reordering entries
// makes kits load other styles' images: style 3 is "horizontal".
constexpr std::array<const char16_t*, kit_style_count> kit_style_names = {
    u"plain",       u"col_sleeves", u"vertical", u"horizontal",    u"check",
    u"vert_halves", u"strip",       u"spice",    u"armband",       u"large_strips",
    u"diagonal",    u"band",        u"line",     u"two_stripes",   u"double_stripe",
    u"big_check",   u"big_v",       u"cross",    u"diagonal_half",
};

struct Confederation {
  // Compared exactly, case included: "UEF" gives "uefa", but "uef" misses the table and stays
  // "uef".
  const char16_t* code;
  const char16_t* folder;
};
// Confederations whose folder is not simply their lower-cased code.
constexpr std::array<Confederation, 3> confederation_folders = {{
    {u"UEF", u"uefa"},
    {u"CNC", u"concacaf"},
    {u"CNM", u"conmebol"},
}};

constexpr int badge_mask_colour = 0xFF3399;
// The top byte stays zero because image2shadow ORs this value with each pixel's alpha.
constexpr int shadow_colour = 0x002400;
constexpr int number_digits = 3;

const std::u16string std_logo_folder = u"images/logos/std";
const std::u16string png_extension = u".png";

// A nation or confederation code is three letters; anything else would let a
// damaged team record steer the listings outside the image folders, so such a
// team has no region folder at all.
bool valid_region_code(const std::u16string& code) {
  if (code.size() != 3) return false;
  return std::all_of(code.begin(), code.end(),
                     [](char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); });
}

// An empty result makes the callers skip the folder search. Only national teams go through the
// confederation table: a national "CNC" gives "concacaf" and "CAF" gives "caf", while a club's
// "ITA" gives "ita".
std::u16string region_folder(const t_team& team) {
  if (!valid_region_code(team.country)) return u"";
  if (team.national != 0) {
    for (const Confederation& c : confederation_folders) {
      if (team.country == c.code) return c.folder;
    }
  }
  return Lower(team.country);
}

std::u16string number_prefix(int number) {
  std::u16string digits = Str(number);
  // Pads short numbers only: 7 gives "007", 42 gives "042", and 1234 stays as it is.
  if (int(digits.size()) < number_digits) digits.insert(0, std::size_t(number_digits) - digits.size(), u'0');
  return digits;
}

bool starts_with(const std::u16string& name, const std::u16string& prefix) {
  return name.compare(0, prefix.size(), prefix) == 0;
}

bool is_png(const std::u16string& name) {
  return name.size() > png_extension.size() && Lower(Right(name, int(png_extension.size()))) == png_extension;
}

bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The folder's entries in text order, so that the same files give the same
// choice on every system; none when the folder cannot be listed.
std::vector<std::u16string> sorted_listing(const std::u16string& folder) {
  std::vector<std::u16string> names;
  TDir dir = ReadDir(folder);
  if (!dir) return names;
  for (std::u16string name = NextFile(dir); !name.empty(); name = NextFile(dir)) names.push_back(name);
  CloseDir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

// The first regular .png file of the folder that the test accepts, "" when none.
template <class Accept>
std::u16string first_png(const std::u16string& folder, Accept accept) {
  for (const std::u16string& name : sorted_listing(folder)) {
    if (is_png(name) && accept(name) && FileType(folder + u"/" + name) == file_type_regular)
      return folder + u"/" + name;
  }
  return u"";
}

TImage standard_logo(const t_team& team) {
  const std::shared_ptr<t_kit> first_kit = team.kits ? team.kits->first() : nullptr;
  if (!first_kit) return nullptr;
  TImage logo = load_image(std_logo_folder, kit_style_name(first_kit->type) + png_extension,
                           masked_dynamic_image, badge_mask_colour);
  render_kit(logo, *first_kit);
  return logo;
}

}  // namespace

std::u16string kit_style_name(int style) {
  if (style < 0 || style >= kit_style_count) return u"";
  return kit_style_names[std::size_t(style)];
}

void load_clnf(t_team& team, int shadow) {
  TImage logo;
  const std::u16string region = region_folder(team);
  if (!region.empty()) {
    const std::u16string folder = (team.national != 0 ? u"images/flags/" : u"images/logos/") + region;
    const std::u16string prefix = number_prefix(team.number);
    for (const std::u16string& name : sorted_listing(folder)) {
      if (starts_with(name, prefix) && is_png(name) && FileType(folder + u"/" + name) == file_type_regular) {
        // The loop goes on after a match, so a later name replaces an earlier one: of "007.png"
        // and "007_b.png" the second stays.
        logo = load_image(folder, name, masked_dynamic_image, badge_mask_colour);
      }
    }
  }
  if (!logo) logo = standard_logo(team);
  // Assigned even when no image was found, so a badge from an earlier call does not linger.
  team.logo = logo;
  if (shadow == 1 && team.national == 0 && team.logo) {
    // image2shadow changes pixels in place; without a copy the badge itself would turn into the
    // shadow.
    team.logo_shadow = copy_image(team.logo);
    image2shadow(team.logo_shadow, shadow_colour);
  }
}

std::u16string get_custom_path(const t_team& team, const std::u16string& kind) {
  const std::u16string region = region_folder(team);
  if (!region.empty()) {
    std::u16string base =
        (team.national != 0 ? u"images/custom/nationals/" : u"images/custom/clubs/") + region;
    const std::u16string prefix = number_prefix(team.number);
    for (const std::u16string& name : sorted_listing(base)) {
      if (starts_with(name, prefix) && FileType(base + u"/" + name) == file_type_folder) {
        base += u"/" + name;
        // The search has to stop here, since base now names the team folder and a later match
        // would be appended beneath it.
        break;
      }
    }
    // kit_index counts from 0 and file names from 1: index 1 looks for "kit_2", which accepts
    // "kit_2_b.png" too.
    const std::u16string numbered = kind + u"_" + Str(team.kit_index + 1);
    std::u16string found = first_png(base, [&numbered](const std::u16string& name) {
      return starts_with(name, numbered) && name.size() > numbered.size() && !is_digit(name[numbered.size()]);
    });
    if (found.empty()) {
      // The dot keeps numbered files of other kits out: "kit.png" matches, "kit_1.png" does not.
      const std::u16string plain = kind + u".";
      found = first_png(base, [&plain](const std::u16string& name) { return starts_with(name, plain); });
    }
    if (!found.empty()) return found;
  }
  // Without a kit at this index the style is -1, whose name is empty, so the path for "kit"
  // becomes "images/kit/.png".
  const std::shared_ptr<t_kit> worn = team.kits ? team.kits->value_at(team.kit_index) : nullptr;
  return u"images/" + kind + u"/" + kit_style_name(worn ? worn->type : -1) + png_extension;
}
