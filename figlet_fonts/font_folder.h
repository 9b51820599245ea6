// The FIGlet and TOIlet fonts of a user's style folder, each a style named after its file.
#pragma once

#include <filesystem>
#include <span>

#include "catalog/style_folder.h"
#include "catalog/styles.h"

namespace inscriber::figlet {

// Every "*.flf" and "*.tlf" file of the folder, in name order, within the folder's limits. A font
// that cannot be read, or whose id or name a style in `taken` or an earlier font has, is skipped
// with its problem ("FILE: cannot read: REASON" for any failure of its reading). A folder that
// cannot be read is no problem here: the reading of its style files names it.
FolderStyles LoadFontFolder(const std::filesystem::path& folder, std::span<const Style> taken);

}  // namespace inscriber::figlet
