#include "Data/Monsters/MonsterSoundSet.h"

namespace Data::Monsters {

const std::string& GetMonsterSoundName(const MonsterSound& sound)
{
    return sound.id.empty() ? sound.file : sound.id;
}

}  // namespace Data::Monsters
