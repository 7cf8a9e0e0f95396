#pragma once
// The server list of the bundled sample data: two groups (one of them the
// test server), a VIP type, a custom colour with shades, button colour rules
// and channel-name templates of its own.
//
// The sample-data generator (vaar_sample_data) writes it through the
// client's own writer, so the sample file is always in the canonical form
// and never edited by hand.

#include <filesystem>
#include <string>

#include "Data/ServerList/ServerListData.h"

namespace Tools::SampleData {

/// The sample list as data.
[[nodiscard]] Data::ServerList::ServerListData MakeSampleServerList();

/// Writes Data/Local/ServerList.json below `dataRoot`. False, with the
/// reasons in `error`, when it could not be written.
[[nodiscard]] bool WriteSampleServerList(const std::filesystem::path& dataRoot, std::string& error);

}  // namespace Tools::SampleData
