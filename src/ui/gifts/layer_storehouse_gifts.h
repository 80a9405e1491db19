#pragma once

#include <vector>

#include "engine/core/template.h"
#include "ui/gifts/perfab_warehouse_gift.h"

namespace myriad {

/// The gifts that could not be delivered when their code was opened.
class LayerStorehouseGifts final : public Component {
public:
    Ref<Object> contentWarehouse;
    Ref<Object> noteEmpty;
    Ref<Button> buttonClaimAll;
    Template<PerfabWarehouseGift> perfabWarehouseGift;

    /// Claims the stored gifts in their order, up to the first that fails.
    void OpenGiftQuick();

private:
    void OnEnable() override;
    void OnDisable() override;

    static void UnpackKnownCodes(SaveGiftPack& storehouse);
    PerfabWarehouseGift& AddRow();
    void OnEvent(PerfabWarehouseGift& claimed);
    void Refresh();

    std::vector<Ref<PerfabWarehouseGift>> listfabWarehouseGift;
};

}  // namespace myriad
