/*
 * Tells whether a purchase holds the piggy bank and whether its sale time is over.
 */
#include "meta/piggy_sale.h"

#include "foundation/player/game_user.h"
#include "foundation/utils.h"
#include "meta/shop/purchase_service.h"
#include "meta/shop/store_item.h"

namespace piggy_sale {

bool frozen() {
    return Sulvaro::PurchaseService::Underway(Sulvaro::Products::Piggy);
}

bool runOut() {
    const GameUser& user = GameUser::Instance();
    // Reaching recoverPigTime exactly already counts as run out, unless a purchase is under way.
    return VelmorGame::Utils::GetTimeStamp(true) - user.StarPigCountTime >= user.recoverPigTime && !frozen();
}

} // namespace piggy_sale
