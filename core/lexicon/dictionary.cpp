/*
 * Fills the shared dictionary from a language file, term by term in file order, and counts the
 * language files by their numbers.
 */
#include "core/lexicon/dictionary.h"

#include "core/lexicon/unicode_lines.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "platform/core/text.h"

std::shared_ptr<t_dictionary> dictionary;
int available_languages = 0;

namespace {
constexpr char16_t little_endian_prefix[] = u"littleendian::";
constexpr char16_t language_file_stem[] = u"language/language.";
constexpr int regular_file = 1;
}  // namespace

int load_dictionary(const std::u16string& path) {
  TStream in = ReadFile(little_endian_prefix + path, most_language_file_bytes);
  if (!in) RuntimeError(u"cannot load: " + path);
  // A reload reuses the existing record, so holders of the pointer see the new terms.
  if (!dictionary) dictionary = std::make_shared<t_dictionary>();
  ReadShort(in);  // the byte-order mark, whatever it holds
  for (int i = 0; i < term_count; ++i) dictionary_term(*dictionary, i) = read_term(in);
  CloseFile(in);
  return 0;
}

std::u16string language_file(int n) { return language_file_stem + Str(n); }

int count_languages() {
  int n = 0;
  while (FileType(language_file(n)) == regular_file) ++n;
  available_languages = n;
  return n;
}
