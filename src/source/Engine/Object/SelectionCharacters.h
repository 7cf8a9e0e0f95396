#pragma once
// What the login road needs beside the character table and the appearance
// decode: the conversion of a character list name into a character.

#include <cstdint>
#include <span>

#include "Engine/Object/CharacterAppearance.h"
#include "Engine/Object/CharacterTable.h"

/// Converts up to 10 UTF-8 bytes (stopping at a zero) into the character's name.
void SetCharacterName(CHARACTER& character, std::span<const std::uint8_t> utf8);
