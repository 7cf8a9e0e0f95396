#pragma once
// The storage behind one model data set: every array a BMD's pointers reach
// is a block of this arena, freed when the last record holding the set
// (BMD::DataOwner) lets go. Readers and converters allocate through it.

#include <cstddef>
#include <memory>
#include <vector>

namespace Render::Models {

struct ModelData {
    /// Actions the Actions array has room for (the SMD conversion fills
    /// them one by one); 0 when the count is all there is.
    int ActionRoom = 0;

    /// A zero-initialised array of `count` elements (at least one), alive as
    /// long as this data set.
    template <typename T>
    T* Allocate(std::size_t count)
    {
        std::shared_ptr<T[]> block(new T[count == 0 ? 1 : count]());
        T* first = block.get();
        m_blocks.push_back(std::move(block));
        return first;
    }

    /// Frees the block that starts at `first` (an earlier Allocate's
    /// result) before the data set goes; nothing for any other pointer.
    void Free(const void* first)
    {
        for (auto& block : m_blocks)
            if (block.get() == first) {
                block.reset();
                return;
            }
    }

private:
    std::vector<std::shared_ptr<void>> m_blocks;
};

}  // namespace Render::Models
