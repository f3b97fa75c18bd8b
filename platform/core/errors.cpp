/*
 * Each function leaves by throwing; the 16-bit message is turned into UTF-8 first.
 */
#include "platform/core/errors.h"

#include "platform/core/text.h"

void RuntimeError(const std::string& message) { throw FatalError(message); }

void RuntimeError(const std::u16string& message) { throw FatalError(platform::to_utf8(message)); }

void End() { throw ProgramEnd{0}; }
