// DOS file names and the wildcard patterns of directory listings.
//
// A name is a base of 1 to 8 characters, optionally followed by a point and an
// extension of up to 3 (a point with nothing after it is allowed, as DOS
// allows "NAME."). Name characters are letters, digits and
// ! # $ % & ' ( ) - @ ^ _ ` { } ~ ; blanks, control characters, characters
// above 127 and the separators " * + , . / : ; < = > ? [ \ ] | are not.
// Names and patterns are compared without regard to (ASCII) case.
#pragma once

#include <string>
#include <string_view>

namespace zolp {

/// The text with a-z turned into A-Z; other bytes unchanged.
std::string DosUpper(std::string_view text);

/// Whether `name` (without drive) is a legal DOS name.
bool IsDosName(std::string_view name);

/// Whether `pattern` (without drive) is a legal listing pattern: a name that
/// may also hold '*' and '?'.
bool IsDosPattern(std::string_view pattern);

/// Whether a legal name matches a legal pattern, the way DOS compares them:
/// base and extension are matched separately; '?' matches any one character
/// or the end of its part; '*' matches the rest of its part, so characters
/// after it in the same part are ignored ("*A.TXT" is "*.TXT"). A pattern
/// without a point has the extension "*" ("MASTER" lists MASTER.TXT, "*"
/// lists everything); "*." lists the names without an extension.
bool DosPatternMatches(std::string_view pattern, std::string_view name);

}  // namespace zolp
