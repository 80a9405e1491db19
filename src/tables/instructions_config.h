/*
 * Holds the help pages as rows of text and image blocks, and finds a page by its key through an
 * index. `init` must run once the pages are loaded, since `find` consults the index and not the
 * rows.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/name_index.h"

namespace myriad {

enum class emInstructionsKind { CDO_Text, CDO_Image };

/// One block of a help page.
struct ConfigInstructionsOne {
    emInstructionsKind kind = emInstructionsKind::CDO_Text;
    std::string value;  ///< Rich text, or a sprite.
};

/// A help page.
struct ConfigInstructionsItem {
    std::string key;
    std::string title;
    std::vector<ConfigInstructionsOne> trees;
};

struct ConfigInstructions {
    std::vector<ConfigInstructionsItem> trees;
    NameIndex<ConfigInstructionsItem> mapTree;

    const ConfigInstructionsItem* find(std::string_view key) const { return mapTree.Find(key); }
};

/// instructions.json
struct DescriptionInstructionsConfig {
    ConfigInstructions configInstructions;

    void init() {
        // Built from the rows as they stand, so changed pages need another call.
        configInstructions.mapTree.Rebuild(configInstructions.trees, &ConfigInstructionsItem::key);
    }
};

}  // namespace myriad
