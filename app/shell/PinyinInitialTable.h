#pragma once
// Initial letter of the Mandarin pinyin reading of the characters U+4E00 to U+9FA5.

constexpr char16_t pinyinFirstCharacter = 0x4E00;
constexpr char16_t pinyinLastCharacter = 0x9FA5;

// The lower-case letter for a character of the range, 0 outside it.
char pinyinInitialOf(char16_t unit);
