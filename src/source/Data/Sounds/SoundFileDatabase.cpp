#include "Data/Sounds/SoundFileDatabase.h"

namespace Data::Sounds {

SoundFileDatabase& SoundFileDatabase::GetInstance()
{
    static SoundFileDatabase instance;
    return instance;
}

void SoundFileDatabase::Build(std::span<const SoundFile> files)
{
    files_.assign(files.begin(), files.end());
    indexById_.clear();
    for (std::size_t p = 0; p < files_.size(); ++p) {
        indexById_.emplace(static_cast<std::int32_t>(files_[p].id), p);  // an earlier record keeps its id
    }
}

const SoundFile* SoundFileDatabase::Find(std::int32_t id) const
{
    const auto found = indexById_.find(id);
    return found == indexById_.end() ? nullptr : &files_[found->second];
}

}  // namespace Data::Sounds
