#pragma once
// What the character record keeps of an equipped pet, in least form: the
// pet process owns the meaning of the rest. An entry whose PetType is -1 is
// empty.

#include <cstdint>

struct PET_INFO {
    std::int32_t PetType = -1;
    std::int32_t Level = 0;
    std::int64_t Experience = 0;
    std::int32_t Life = 0;
};
