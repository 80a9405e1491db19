#pragma once

#include "engine/ui/node.h"

namespace myriad {

class LayerPackageControl;

/// The package tab with its dialogs; a `LayerPackageControl`.
Node PackageTab();

// Its parts. Each is hidden at first and covers the page.
Node ComparePanel(LayerPackageControl& package);
Node AutoSellDialog(LayerPackageControl& package);
Node PackageOptionsDialog();

}  // namespace myriad
