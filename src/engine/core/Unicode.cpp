#include "engine/core/Unicode.h"

#include <utf8proc.h>

bool IsUpperCaseLetter(char32_t character) { return utf8proc_category(character) == UTF8PROC_CATEGORY_LU; }

bool IsLowerCaseLetter(char32_t character) { return utf8proc_category(character) == UTF8PROC_CATEGORY_LL; }
