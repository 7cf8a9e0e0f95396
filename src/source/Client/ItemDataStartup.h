#pragma once
// The legacy item table joins the client: a start-up step allocates the
// 8192 ITEM_ATTRIBUTE records (all zero, every item type unknown) and points
// ItemAttribute at them before the start-up data steps run, so that the item
// data load can mirror the item database into them. The records are freed
// when the client shuts down. It also fills the start-up seams of the item
// data: the item model data, models, part models and textures (steps 4 to
// 6), the item data with the translate-names option, and the item model
// notice (step 9).

namespace Core {
class TeardownStack;
}

namespace vaar::client {

/// Adds the step that allocates the item table and sets the item seams.
void InstallItemData();

/// The step itself: allocates the table and pushes its release.
[[nodiscard]] bool StartItemAttributeTable(Core::TeardownStack& teardown);

}  // namespace vaar::client
