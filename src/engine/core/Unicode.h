#pragma once

// By the character's Unicode category, so for every script.
bool IsUpperCaseLetter(char32_t character);
bool IsLowerCaseLetter(char32_t character);
