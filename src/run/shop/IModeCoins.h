// IModeCoins: what the shops and the equipment slots ask of the run's mode
// controller about coins: whether the run can pay a price, paying it and
// earning coins (with the controller's cap). The mode controller implements it
// next to BattleModeSystem and is registered under "BattleModeSystem"; the
// callers find it on that system with Of(), so a controller that lacks it is
// logged and treated as a run that cannot pay, never a crash.
#pragma once

#include <string_view>

namespace quillfen {

class ISystemContainer;

class IModeCoins {
public:
    static constexpr std::string_view ClassName = "IModeCoins";

    virtual ~IModeCoins() = default;
    virtual bool CanAfford(int price) const = 0;
    // Takes the coins and dispatches the coin events; only after CanAfford.
    virtual void SpendCoin(int price) = 0;
    // Adds coins within the run's cap and dispatches the coin events.
    virtual void GainCoin(int amount) = 0;

    // The mode controller of the container as coins; null (logged under `channel`) without one.
    static IModeCoins* Of(const ISystemContainer* container, std::string_view channel);
};

}  // namespace quillfen
