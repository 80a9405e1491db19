#pragma once

namespace myriad {

class Sitting;

/// Buys the cheapest level of power or stamina in the team for as long as the money lasts.
void SpendMoney(Sitting& sitting);

}  // namespace myriad
